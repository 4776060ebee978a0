<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Coinwick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail Support…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished">Schließen</translation>
    </message>
</context>
<context>
    <name>CategoryEdit</name>
    <message>
        <source>Edit Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished">Kategorien</translation>
    </message>
    <message>
        <source>Double-click a name to rename it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnvelopeWindow</name>
    <message>
        <source>Envelopes</source>
        <translation type="unfinished">Umschläge</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished">Schließen</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>B&amp;udget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget Worksheet…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;gister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an entry to this month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carry &amp;Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selected entries into the next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Categories…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, rename and delete categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelo&amp;pes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set this month&apos;s envelope amounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coinwick &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Coinwick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go to Month…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Envelopes…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source>Coinwick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
</context>
<context>
    <name>PrefWindow</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort each month&apos;s entries by day when a file is loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the data file&apos;s folder in sync with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Git</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Fernhollow when Coinwick starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard: one budget per month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelopes: a budget per category and month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carry envelopes over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is left in an envelope at the end of a month, or overspent, carries into the next month&apos;s envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished">Schließen</translation>
    </message>
</context>
<context>
    <name>ProgWindow</name>
    <message>
        <source>Coinwick</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Clear Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WSBudget</name>
    <message>
        <source>Budget Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bi-weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bi-monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay cheque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay cheques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished">Monate</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished">Schließen</translation>
    </message>
</context>
<context>
    <name>cwChangeHistory</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” cannot be read, so there is no saved version to go back to.
Your changes are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert to the saved version of “%1”?
Your changes will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cwCsvReader</name>
    <message>
        <source>a quoted field is never closed</source>
        <translation>ein Feld in Anführungszeichen wird nie geschlossen</translation>
    </message>
</context>
<context>
    <name>cwCsvStatement</name>
    <message>
        <source>the row has no column %1</source>
        <translation>die Zeile hat keine Spalte %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; does not read as %2</source>
        <translation>das Datum „%1“ lässt sich nicht als %2 lesen</translation>
    </message>
    <message>
        <source>the type &quot;%1&quot; is neither debit nor credit</source>
        <translation>die Art „%1“ ist weder Soll noch Haben</translation>
    </message>
    <message>
        <source>the row has neither a debit nor a credit</source>
        <translation>die Zeile hat weder einen Soll- noch einen Haben-Betrag</translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; is not a number</source>
        <translation>der Betrag „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; is too large</source>
        <translation>der Betrag „%1“ ist zu groß</translation>
    </message>
    <message>
        <source>Choose the column that holds the date.</source>
        <translation>Wählen Sie die Spalte mit dem Datum.</translation>
    </message>
    <message>
        <source>Choose the column that holds the amount, or the debit and credit columns.</source>
        <translation>Wählen Sie die Spalte mit dem Betrag oder die Spalten für Soll und Haben.</translation>
    </message>
    <message>
        <source>Choose the column that holds the description.</source>
        <translation>Wählen Sie die Spalte mit der Beschreibung.</translation>
    </message>
    <message>
        <source>Choose the date format.</source>
        <translation>Wählen Sie das Datumsformat.</translation>
    </message>
</context>
<context>
    <name>cwDocumentKeeper</name>
    <message>
        <source>Restore &amp;Backup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened or saved here.
Overwrite it with this window&apos;s year, save the year under another name, or cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>No backup was kept of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program.
Click OK to reload it; changes made here since it was last saved are lost.
Click Cancel to keep this window&apos;s year; saving will ask before overwriting the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no backups yet.
One is kept each time a save replaces a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a saved version. It opens as an untitled year, to be saved where you want it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source File %1 not found!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation type="unfinished">WARNUNG</translation>
    </message>
</context>
<context>
    <name>cwExportCommands</name>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>The export needs a file of its own:
choose another name.</source>
        <translation>Der Export braucht eine eigene Datei:
wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>The CSV file could not be written:
%1</source>
        <translation>Die CSV-Datei konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportiert</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Budget Table as CSV…</source>
        <translation>&amp;Budgettabelle als CSV…</translation>
    </message>
    <message>
        <source>Export Budget Table AS CSV</source>
        <translation>Budgettabelle als CSV exportieren</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>&amp;Register as CSV…</source>
        <translation>&amp;Kassenbuch als CSV…</translation>
    </message>
    <message>
        <source>Export Register</source>
        <translation>Kassenbuch exportieren</translation>
    </message>
    <message>
        <source>Export the register of %1, or of the whole year?</source>
        <translation>Das Kassenbuch des Monats %1 exportieren oder das des ganzen Jahres?</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Diesen Monat</translation>
    </message>
    <message>
        <source>Whole Year</source>
        <translation>Ganzes Jahr</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export Register AS CSV</source>
        <translation>Kassenbuch als CSV exportieren</translation>
    </message>
    <message>
        <source>register %1</source>
        <translation>Kassenbuch %1</translation>
    </message>
    <message>
        <source>register</source>
        <translation>Kassenbuch</translation>
    </message>
</context>
<context>
    <name>cwFileChooser</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cwFillSheet</name>
    <message>
        <source>Envelopes of:</source>
        <translation>Umschläge von:</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Fill Budgets</source>
        <translation>Budgets füllen</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>To the cent</source>
        <translation>Auf den Cent</translation>
    </message>
    <message>
        <source>To 1</source>
        <translation>Auf 1</translation>
    </message>
    <message>
        <source>To 10</source>
        <translation>Auf 10</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Grundlage:</translation>
    </message>
    <message>
        <source>Rounded:</source>
        <translation>Gerundet:</translation>
    </message>
    <message>
        <source>Months:</source>
        <translation>Monate:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The month before</source>
        <translation>Der Vormonat</translation>
    </message>
    <message>
        <source>Average spending of the last 3 months</source>
        <translation>Durchschnittliche Ausgaben der letzten 3 Monate</translation>
    </message>
    <message>
        <source>Average spending of the last 6 months</source>
        <translation>Durchschnittliche Ausgaben der letzten 6 Monate</translation>
    </message>
    <message>
        <source>Average spending of the last 12 months</source>
        <translation>Durchschnittliche Ausgaben der letzten 12 Monate</translation>
    </message>
    <message>
        <source>The same month last year: spent</source>
        <translation>Derselbe Monat im Vorjahr: ausgegeben</translation>
    </message>
    <message>
        <source>The same month last year: enveloped</source>
        <translation>Derselbe Monat im Vorjahr: Umschläge</translation>
    </message>
    <message>
        <source>The same month last year: budgeted</source>
        <translation>Derselbe Monat im Vorjahr: Budget</translation>
    </message>
    <message>
        <source>A yearly amount, spread evenly</source>
        <translation>Ein Jahresbetrag, gleichmäßig verteilt</translation>
    </message>
    <message>
        <source>One amount for every month</source>
        <translation>Ein Betrag für jeden Monat</translation>
    </message>
    <message>
        <source>Type the yearly amount.</source>
        <translation>Geben Sie den Jahresbetrag ein.</translation>
    </message>
    <message>
        <source>Type the amount.</source>
        <translation>Geben Sie den Betrag ein.</translation>
    </message>
    <message>
        <source>Check the categories whose envelopes are filled.</source>
        <translation>Kreuzen Sie die Kategorien an, deren Umschläge gefüllt werden.</translation>
    </message>
    <message>
        <source>%1 cell changes, %2 left as it is.</source>
        <translation>%1 Zelle ändert sich, %2 bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>%1 cell changes, %2 left as they are.</source>
        <translation>%1 Zelle ändert sich, %2 bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>%1 cells change, %2 left as it is.</source>
        <translation>%1 Zellen ändern sich, %2 bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>%1 cells change, %2 left as they are.</source>
        <translation>%1 Zellen ändern sich, %2 bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Fills the envelopes of the categories checked.</source>
        <translation>Füllt die Umschläge der angekreuzten Kategorien.</translation>
    </message>
    <message>
        <source>Fills the Budget row&apos;s months.</source>
        <translation>Füllt die Monate der Budget-Zeile.</translation>
    </message>
    <message>
        <source>No last year&apos;s file is chosen (Budget ▸ Last Year&apos;s File…): the fill reads this year&apos;s months only.</source>
        <translation>Es ist keine Datei des Vorjahres gewählt (Budget ▸ Datei des Vorjahres…): Das Füllen liest nur die Monate dieses Jahres.</translation>
    </message>
    <message>
        <source>Last year&apos;s file: %1</source>
        <translation>Datei des Vorjahres: %1</translation>
    </message>
    <message>
        <source>Last year&apos;s file %1 is not there any more: the fill reads this year&apos;s months only.</source>
        <translation>Die Datei des Vorjahres %1 ist nicht mehr vorhanden: Das Füllen liest nur die Monate dieses Jahres.</translation>
    </message>
    <message>
        <source>Last year&apos;s file %1 cannot be read (%2): the fill reads this year&apos;s months only.</source>
        <translation>Die Datei des Vorjahres %1 kann nicht gelesen werden (%2): Das Füllen liest nur die Monate dieses Jahres.</translation>
    </message>
    <message>
        <source>Filled 1 budget</source>
        <translation>1 Budget gefüllt</translation>
    </message>
    <message>
        <source>Filled %1 budgets</source>
        <translation>%1 Budgets gefüllt</translation>
    </message>
    <message>
        <source>Save this year first:
its last year&apos;s file is kept by its file&apos;s name.</source>
        <translation>Speichern Sie dieses Jahr zuerst:
seine Datei des Vorjahres wird unter dem Namen seiner Datei gemerkt.</translation>
    </message>
    <message>
        <source>Last Year&apos;s File</source>
        <translation>Datei des Vorjahres</translation>
    </message>
    <message>
        <source>Choose the file of the year before %1</source>
        <translation>Wählen Sie die Datei des Jahres vor %1</translation>
    </message>
    <message>
        <source>Last year&apos;s file is another file than this year&apos;s:
choose another one.</source>
        <translation>Die Datei des Vorjahres muss eine andere sein als die dieses Jahres:
wählen Sie eine andere.</translation>
    </message>
</context>
<context>
    <name>cwFindPanel</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Words, 19, &gt;100, 20..50, category:Food, month:mar, is:reconciled, -word, OR</source>
        <translation>Wörter, 19, &gt;100, 20..50, category:Lebensmittel, month:mar, is:reconciled, -Wort, OR</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the search (Esc)</source>
        <translation>Suche schließen (Esc)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>1 entry, total %1</source>
        <translation>1 Buchung, Summe %1</translation>
    </message>
    <message>
        <source>%1 entries, total %2</source>
        <translation>%1 Buchungen, Summe %2</translation>
    </message>
</context>
<context>
    <name>cwHelpWindow</name>
    <message>
        <source>Coinwick Help</source>
        <translation>Coinwick-Hilfe</translation>
    </message>
    <message>
        <source>The help page %1 is missing: Coinwick is not installed completely.</source>
        <translation>Die Hilfeseite %1 fehlt: Coinwick ist nicht vollständig installiert.</translation>
    </message>
</context>
<context>
    <name>cwImportSheet</name>
    <message>
        <source>Leave out</source>
        <translation>Auslassen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Columns of the CSV statement</source>
        <translation>Spalten des CSV-Kontoauszugs</translation>
    </message>
    <message>
        <source>The first row names the columns</source>
        <translation>Die erste Zeile benennt die Spalten</translation>
    </message>
    <message>
        <source>Decimal comma (1.234,56)</source>
        <translation>Dezimalkomma (1.234,56)</translation>
    </message>
    <message>
        <source>The statement writes spending negative</source>
        <translation>Der Kontoauszug schreibt Ausgaben negativ</translation>
    </message>
    <message>
        <source>Dates are written day first (05/04 is 5 April)</source>
        <translation>Datumsangaben beginnen mit dem Tag (05/04 ist der 5. April)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import Statement</source>
        <translation>Kontoauszug importieren</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation>Senkrechter Strich</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Start at line:</source>
        <translation>Beginnen in Zeile:</translation>
    </message>
    <message>
        <source>written as</source>
        <translation>geschrieben als</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>or debit</source>
        <translation>oder Soll</translation>
    </message>
    <message>
        <source>and credit</source>
        <translation>und Haben</translation>
    </message>
    <message>
        <source>sign from type</source>
        <translation>Vorzeichen aus Art</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Import the year:</source>
        <translation>Jahr importieren:</translation>
    </message>
    <message>
        <source>Category of rows without one:</source>
        <translation>Kategorie für Zeilen ohne Kategorie:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please create a category first.</source>
        <translation>Bitte legen Sie zuerst eine Kategorie an.</translation>
    </message>
    <message>
        <source>No Categories Defined</source>
        <translation>Keine Kategorien angelegt</translation>
    </message>
    <message>
        <source>Bank statements</source>
        <translation>Kontoauszüge</translation>
    </message>
    <message>
        <source>Import Statement (CSV, OFX, QFX or QIF)</source>
        <translation>Kontoauszug importieren (CSV, OFX, QFX oder QIF)</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The statement %1 cannot be imported:
%2</source>
        <translation>Der Kontoauszug %1 kann nicht importiert werden:
%2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Ausgelassen: %1</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Imported %1 transactions from %2</source>
        <translation>%1 Buchungen aus %2 importiert</translation>
    </message>
    <message>
        <source>Every date reads day first and month first alike: read as %1. If the statement writes the month first, untick “Dates are written day first”.</source>
        <translation>Jedes Datum lässt sich mit dem Tag wie mit dem Monat zuerst lesen: gelesen als %1. Schreibt der Kontoauszug den Monat zuerst, entfernen Sie den Haken bei „Datumsangaben beginnen mit dem Tag“.</translation>
    </message>
    <message>
        <source>Every date reads day first and month first alike: read as %1. If the statement writes the day first, tick “Dates are written day first”.</source>
        <translation>Jedes Datum lässt sich mit dem Tag wie mit dem Monat zuerst lesen: gelesen als %1. Schreibt der Kontoauszug den Tag zuerst, setzen Sie den Haken bei „Datumsangaben beginnen mit dem Tag“.</translation>
    </message>
    <message>
        <source>Every date reads day first and month first alike: read as %1. If the statement writes the month first, choose %2 above.</source>
        <translation>Jedes Datum lässt sich mit dem Tag wie mit dem Monat zuerst lesen: gelesen als %1. Schreibt der Kontoauszug den Monat zuerst, wählen Sie oben %2.</translation>
    </message>
    <message>
        <source>Every date reads day first and month first alike: read as %1. If the statement writes the day first, choose %2 above.</source>
        <translation>Jedes Datum lässt sich mit dem Tag wie mit dem Monat zuerst lesen: gelesen als %1. Schreibt der Kontoauszug den Tag zuerst, wählen Sie oben %2.</translation>
    </message>
    <message>
        <source>Line %1 does not read</source>
        <translation>Zeile %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Already in the year</source>
        <translation>Schon im Jahr</translation>
    </message>
    <message>
        <source>Please choose one of the listed categories.</source>
        <translation>Bitte wählen Sie eine der aufgeführten Kategorien.</translation>
    </message>
    <message>
        <source>Invalid Category</source>
        <translation>Ungültige Kategorie</translation>
    </message>
    <message>
        <source>%1 new, %2 already in the year, %3 of other years left out.</source>
        <translation>%1 neu, %2 schon im Jahr, %3 aus anderen Jahren ausgelassen.</translation>
    </message>
    <message>
        <source> %1 left out by hand.</source>
        <translation> %1 von Hand ausgelassen.</translation>
    </message>
    <message>
        <source> %1 that do not read: leave them out, or change the columns or the first line.</source>
        <translation> %1 nicht lesbar: Lassen Sie sie aus oder ändern Sie die Spalten oder die erste Zeile.</translation>
    </message>
    <message>
        <source> %1 without a category: choose one.</source>
        <translation> %1 ohne Kategorie: Wählen Sie eine.</translation>
    </message>
</context>
<context>
    <name>cwNewYearSheet</name>
    <message>
        <source>Copy December&apos;s unreconciled entries into January</source>
        <translation>Nicht abgeglichene Buchungen des Dezembers in den Januar kopieren</translation>
    </message>
    <message>
        <source>Add December&apos;s left-overs to January&apos;s envelopes</source>
        <translation>Reste des Dezembers zu den Umschlägen des Januars hinzufügen</translation>
    </message>
    <message>
        <source>New Year from This One</source>
        <translation>Neues Jahr aus diesem</translation>
    </message>
    <message>
        <source>The new year keeps this year&apos;s categories, budgets and envelopes,
without register entries.</source>
        <translation>Das neue Jahr behält die Kategorien, Budgets und Umschläge dieses Jahres,
ohne die Buchungen des Kassenbuchs.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue…</source>
        <translation>Weiter…</translation>
    </message>
    <message>
        <source>Carry the entry that repeats every month into every month</source>
        <translation>Die Buchung, die sich jeden Monat wiederholt, in jeden Monat übernehmen</translation>
    </message>
    <message>
        <source>Carry the %1 entries that repeat every month into every month</source>
        <translation>Die %1 Buchungen, die sich jeden Monat wiederholen, in jeden Monat übernehmen</translation>
    </message>
    <message>
        <source>Save New Year AS</source>
        <translation>Neues Jahr speichern unter</translation>
    </message>
    <message>
        <source>The new year needs a file of its own:
choose another name.</source>
        <translation>Das neue Jahr braucht eine eigene Datei:
wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>Copied 1 entry into January</source>
        <translation>1 Buchung in den Januar kopiert</translation>
    </message>
    <message>
        <source>Copied %1 entries into January</source>
        <translation>%1 Buchungen in den Januar kopiert</translation>
    </message>
</context>
<context>
    <name>cwOfxReader</name>
    <message>
        <source>the text before the first tag</source>
        <translation>der Text vor dem ersten Element</translation>
    </message>
    <message>
        <source>the text after &lt;%1&gt;</source>
        <translation>der Text nach &lt;%1&gt;</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 runs over more than %2 lines</source>
        <translation>%1 erstreckt sich über mehr als %2 Zeilen</translation>
    </message>
    <message>
        <source>the tags are nested more than %1 deep</source>
        <translation>die Elemente sind mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>a tag is longer than %1 characters</source>
        <translation>ein Elementname ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>The statement %1 cannot be read.</source>
        <translation>Der Kontoauszug %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>this is not an OFX statement</source>
        <translation>dies ist kein OFX-Kontoauszug</translation>
    </message>
    <message>
        <source>The statement holds no transactions.</source>
        <translation>Der Kontoauszug enthält keine Buchungen.</translation>
    </message>
    <message>
        <source>the transaction has no date</source>
        <translation>die Buchung hat kein Datum</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; is not a date</source>
        <translation>das Datum „%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>the transaction has no amount</source>
        <translation>die Buchung hat keinen Betrag</translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; is not a plain number</source>
        <translation>der Betrag „%1“ ist keine einfache Zahl</translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; is too large</source>
        <translation>der Betrag „%1“ ist zu groß</translation>
    </message>
    <message>
        <source>the transaction cannot be read</source>
        <translation>die Buchung kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the statement holds transactions of other kinds than bank transactions</source>
        <translation>der Kontoauszug enthält andere Buchungen als Bankbuchungen</translation>
    </message>
</context>
<context>
    <name>cwOverviewCharts</name>
    <message>
        <source>Whole Year</source>
        <translation>Ganzes Jahr</translation>
    </message>
    <message>
        <source>Budget and Spending by Month</source>
        <translation>Budget und Ausgaben nach Monat</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Umschläge</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Remaining This Year</source>
        <translation>Verbleibend in diesem Jahr</translation>
    </message>
    <message>
        <source>Spending by Category: %1</source>
        <translation>Ausgaben nach Kategorie: %1</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Umschlag</translation>
    </message>
    <message>
        <source>Spending by Category and Year</source>
        <translation>Ausgaben nach Kategorie und Jahr</translation>
    </message>
</context>
<context>
    <name>cwOverviewWindow</name>
    <message>
        <source>Year Overview</source>
        <translation>Jahresübersicht</translation>
    </message>
    <message>
        <source>Spending in:</source>
        <translation>Ausgaben für:</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Save Chart…</source>
        <translation>Diagramm speichern…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Chart files</source>
        <translation>Diagrammdateien</translation>
    </message>
    <message>
        <source>Save Chart AS (PNG, SVG or PDF)</source>
        <translation>Diagramm speichern unter (PNG, SVG oder PDF)</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>Das Diagramm konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
</context>
<context>
    <name>cwQifReader</name>
    <message>
        <source>%1 (&quot;%2&quot;, %3 record)</source>
        <translation>%1 („%2“, %3 Eintrag)</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;, %3 records)</source>
        <translation>%1 („%2“, %3 Einträge)</translation>
    </message>
    <message>
        <source>a list of accounts</source>
        <translation>eine Liste von Konten</translation>
    </message>
    <message>
        <source>a list of categories</source>
        <translation>eine Liste von Kategorien</translation>
    </message>
    <message>
        <source>a list of classes</source>
        <translation>eine Liste von Klassen</translation>
    </message>
    <message>
        <source>memorized transactions</source>
        <translation>gespeicherte Buchungsvorlagen</translation>
    </message>
    <message>
        <source>investment transactions</source>
        <translation>Wertpapierbuchungen</translation>
    </message>
    <message>
        <source>a list of securities</source>
        <translation>eine Liste von Wertpapieren</translation>
    </message>
    <message>
        <source>a list of prices</source>
        <translation>eine Liste von Kursen</translation>
    </message>
    <message>
        <source>a section of no bank transactions</source>
        <translation>ein Abschnitt ohne Bankbuchungen</translation>
    </message>
    <message>
        <source>the transaction does not end with a line &quot;^&quot;</source>
        <translation>die Buchung endet nicht mit einer Zeile „^“</translation>
    </message>
    <message>
        <source>the transaction has no date</source>
        <translation>die Buchung hat kein Datum</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; is not a date</source>
        <translation>das Datum „%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>the transaction has no amount</source>
        <translation>die Buchung hat keinen Betrag</translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; is not a number</source>
        <translation>der Betrag „%1“ ist keine Zahl</translation>
    </message>
</context>
<context>
    <name>cwRepeatSheet</name>
    <message>
        <source>Every month</source>
        <translation>Jeden Monat</translation>
    </message>
    <message>
        <source>Every 2 months</source>
        <translation>Alle 2 Monate</translation>
    </message>
    <message>
        <source>Every 3 months</source>
        <translation>Alle 3 Monate</translation>
    </message>
    <message>
        <source>Every N weeks</source>
        <translation>Alle N Wochen</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Repeat Entry</source>
        <translation>Buchung wiederholen</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> Wochen</translation>
    </message>
    <message>
        <source>The year&apos;s number: the lengths of its months and its weeks follow from it</source>
        <translation>Die Jahreszahl: Aus ihr ergeben sich die Längen der Monate und die Wochen</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>In the year:</source>
        <translation>Im Jahr:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No copy to add: each is there already.</source>
        <translation>Keine Kopie hinzuzufügen: Jede ist schon vorhanden.</translation>
    </message>
    <message>
        <source>1 copy to add.</source>
        <translation>1 Kopie hinzuzufügen.</translation>
    </message>
    <message>
        <source>%1 copies to add.</source>
        <translation>%1 Kopien hinzuzufügen.</translation>
    </message>
    <message>
        <source>Please select item(s) to repeat.</source>
        <translation>Bitte wählen Sie die zu wiederholenden Buchungen aus.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Repeats “%1” of %2 in the months ahead.</source>
        <translation>Wiederholt „%1“ aus dem %2 in den folgenden Monaten.</translation>
    </message>
    <message>
        <source>Repeats the %1 selected entries of %2 in the months ahead.</source>
        <translation>Wiederholt die %1 ausgewählten Buchungen aus dem %2 in den folgenden Monaten.</translation>
    </message>
    <message>
        <source>Through December</source>
        <translation>Bis Dezember</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Bis %1</translation>
    </message>
    <message>
        <source>Added 1 entry</source>
        <translation>1 Buchung hinzugefügt</translation>
    </message>
    <message>
        <source>Added %1 entries</source>
        <translation>%1 Buchungen hinzugefügt</translation>
    </message>
</context>
<context>
    <name>cwStatement</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>cwStatementFile</name>
    <message>
        <source>The statement %1 cannot be read.</source>
        <translation>Der Kontoauszug %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The statement holds no transactions.</source>
        <translation>Der Kontoauszug enthält keine Buchungen.</translation>
    </message>
</context>
<context>
    <name>cwYear</name>
    <message>
        <source>Import Statement</source>
        <translation type="unfinished">Kontoauszug importieren</translation>
    </message>
</context>
<context>
    <name>cwYearReport</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>  envelope</source>
        <translation>  Umschlag</translation>
    </message>
    <message>
        <source>  left</source>
        <translation>  übrig</translation>
    </message>
    <message>
        <source>The year&apos;s months</source>
        <translation>Die Monate des Jahres</translation>
    </message>
    <message>
        <source>Largest spending</source>
        <translation>Größte Ausgaben</translation>
    </message>
    <message>
        <source>Budget table</source>
        <translation>Budgettabelle</translation>
    </message>
    <message>
        <source>Each category&apos;s months</source>
        <translation>Die Monate jeder Kategorie</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>cwYearsPage</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>%1 Total</source>
        <translation>%1 Summe</translation>
    </message>
    <message>
        <source>%1 Average</source>
        <translation>%1 Durchschnitt</translation>
    </message>
    <message>
        <source>%1 Change %</source>
        <translation>%1 Änderung %</translation>
    </message>
    <message>
        <source>%1 Change</source>
        <translation>%1 Änderung</translation>
    </message>
    <message>
        <source>Add Years…</source>
        <translation>Jahre hinzufügen…</translation>
    </message>
    <message>
        <source>Remove Added Years</source>
        <translation>Hinzugefügte Jahre entfernen</translation>
    </message>
    <message>
        <source>Choose the years to compare with this one</source>
        <translation>Wählen Sie die Jahre, die mit diesem verglichen werden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Comparing %1</source>
        <translation>Vergleich: %1</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Alle Kategorien</translation>
    </message>
</context>
</TS>
