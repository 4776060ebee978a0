<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Coinwick</source>
        <translation>Über Coinwick</translation>
    </message>
    <message>
        <source>E-mail Support…</source>
        <translation>E-Mail an den Support…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CategoryEdit</name>
    <message>
        <source>Edit Categories</source>
        <translation>Kategorien bearbeiten</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Double-click a name to rename it.</source>
        <translation>Doppelklicken Sie auf einen Namen, um ihn umzubenennen.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>EnvelopeWindow</name>
    <message>
        <source>Envelopes</source>
        <translation>Umschläge</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Each category&apos;s envelope for the month.</source>
        <translation>Der Umschlag jeder Kategorie für den Monat.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>B&amp;udget</source>
        <translation>Budg&amp;et</translation>
    </message>
    <message>
        <source>Add a category</source>
        <translation>Eine Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Delete the selected category</source>
        <translation>Die ausgewählte Kategorie löschen</translation>
    </message>
    <message>
        <source>Budget Worksheet…</source>
        <translation>Budget-Arbeitsblatt…</translation>
    </message>
    <message>
        <source>Re&amp;gister</source>
        <translation>Ka&amp;ssenbuch</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Go to month</source>
        <translation>Gehe zu Monat</translation>
    </message>
    <message>
        <source>Budget:</source>
        <translation>Budget:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Verbleibend:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Add an entry to this month</source>
        <translation>Diesem Monat eine Buchung hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Die ausgewählten Buchungen löschen</translation>
    </message>
    <message>
        <source>Carry &amp;Over</source>
        <translation>Übe&amp;rtragen</translation>
    </message>
    <message>
        <source>Copy the selected entries into the next month</source>
        <translation>Die ausgewählten Buchungen in den nächsten Monat kopieren</translation>
    </message>
    <message>
        <source>&amp;Categories…</source>
        <translation>Ka&amp;tegorien…</translation>
    </message>
    <message>
        <source>Add, rename and delete categories</source>
        <translation>Kategorien hinzufügen, umbenennen und löschen</translation>
    </message>
    <message>
        <source>Envelo&amp;pes…</source>
        <translation>U&amp;mschläge…</translation>
    </message>
    <message>
        <source>Set this month&apos;s envelope amounts</source>
        <translation>Die Umschlagbeträge dieses Monats festlegen</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Hil&amp;fe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Budget</source>
        <translation>B&amp;udget</translation>
    </message>
    <message>
        <source>&amp;Register</source>
        <translation>&amp;Kassenbuch</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>Coinwick &amp;Help</source>
        <translation>Coinwick-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Coinwick</source>
        <translation>Ü&amp;ber Coinwick</translation>
    </message>
    <message>
        <source>&amp;Add Category</source>
        <translation>Kategorie &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>Kategorie &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Previous Month</source>
        <translation>&amp;Vorheriger Monat</translation>
    </message>
    <message>
        <source>&amp;Next Month</source>
        <translation>&amp;Nächster Monat</translation>
    </message>
    <message>
        <source>&amp;Go to Month…</source>
        <translation>&amp;Gehe zu Monat…</translation>
    </message>
    <message>
        <source>&amp;Add Entry</source>
        <translation>&amp;Buchung hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Entries</source>
        <translation>Buchungen &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Envelopes…</source>
        <translation>&amp;Umschläge…</translation>
    </message>
    <message>
        <source>Budget and register</source>
        <translation>Budget und Kassenbuch</translation>
    </message>
    <message>
        <source>Budget table</source>
        <translation>Budgettabelle</translation>
    </message>
    <message>
        <source>The budget and what remains of it by month, then each category by month.</source>
        <translation>Das Budget und was davon übrig ist, nach Monaten, dann jede Kategorie nach Monaten.</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Kategorie löschen</translation>
    </message>
    <message>
        <source>Deletes the selected category and all its entries.</source>
        <translation>Löscht die ausgewählte Kategorie mit allen ihren Buchungen.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Kassenbuch</translation>
    </message>
    <message>
        <source>The entries of the month shown.</source>
        <translation>Die Buchungen des angezeigten Monats.</translation>
    </message>
</context>
<context>
    <name>MyDataSource</name>
    <message>
        <source>Category names cannot begin with &quot;;&quot; or contain line breaks.</source>
        <translation>Kategorienamen dürfen nicht mit „;“ beginnen und keine Zeilenumbrüche enthalten.</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Ungültiger Name</translation>
    </message>
    <message>
        <source>A category named &lt;%1&gt; already exists.
Please choose another name.</source>
        <translation>Eine Kategorie namens &lt;%1&gt; gibt es bereits.
Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Duplicate Category</source>
        <translation>Kategorie doppelt vorhanden</translation>
    </message>
    <message>
        <source>Test to display
New line</source>
        <translation>Testanzeige
Neue Zeile</translation>
    </message>
    <message>
        <source>WindowTitle</source>
        <translation>Fenstertitel</translation>
    </message>
    <message>
        <source>Coinwick %1
A household budget for one year.

Questions and suggestions are welcome at
%2
Please name the version above when you write.</source>
        <translation>Coinwick %1
Ein Haushaltsbudget für ein Jahr.

Fragen und Anregungen sind willkommen unter
%2
Bitte nennen Sie beim Schreiben die obige Version.</translation>
    </message>
    <message>
        <source>About Window</source>
        <translation>Über Coinwick</translation>
    </message>
    <message>
        <source>Script &lt;Fernhollow&gt; not found in path.
Click OK to clear RunScript option.
</source>
        <translation>Skript &lt;Fernhollow&gt; wurde im Pfad nicht gefunden.
Klicken Sie auf OK, um die Option „RunScript“ auszuschalten.
</translation>
    </message>
    <message>
        <source>Script NOT found</source>
        <translation>Skript NICHT gefunden</translation>
    </message>
    <message>
        <source>Continue launching Coinwick</source>
        <translation>Coinwick wird weiter gestartet</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>! WARNING !

Unsaved Changes Exist!
Select file to save as or CANCEL to discard.</source>
        <translation>! WARNUNG !

Es gibt ungesicherte Änderungen!
Wählen Sie eine Datei zum Speichern oder ABBRECHEN zum Verwerfen.</translation>
    </message>
    <message>
        <source>File operations not allowed due to SVN sync failure!
</source>
        <translation>Dateioperationen sind wegen der fehlgeschlagenen SVN-Synchronisation nicht erlaubt!
</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>The SVN update failed, so %1 is not written over.
Save As keeps your changes in another file.</source>
        <translation>Das SVN-Update ist fehlgeschlagen, daher wird %1 nicht überschrieben.
„Speichern unter“ bewahrt Ihre Änderungen in einer anderen Datei.</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Changes AS</source>
        <translation>Änderungen speichern UNTER</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>%1 um %2 gespeichert</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Data File %1 could not saved!
Please choose a new location to save</source>
        <translation>Die Datendatei %1 konnte nicht gespeichert werden!
Bitte wählen Sie einen neuen Speicherort</translation>
    </message>
    <message>
        <source>New year %1: Save writes the file</source>
        <translation>Neues Jahr %1: Speichern schreibt die Datei</translation>
    </message>
    <message>
        <source>Save File AS</source>
        <translation>Datei speichern UNTER</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>%1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Opened %1 at %2</source>
        <translation>%1 um %2 geöffnet</translation>
    </message>
    <message>
        <source>Opened %1 in part: it could not be read whole</source>
        <translation>%1 teilweise geöffnet: Die Datei konnte nicht vollständig gelesen werden</translation>
    </message>
    <message>
        <source>Performing Git commit</source>
        <translation>Git-Commit wird ausgeführt</translation>
    </message>
    <message>
        <source>Git commit returned status %1!
The file was saved but not committed.
</source>
        <translation>Git-Commit endete mit Status %1!
Die Datei wurde gespeichert, aber nicht eingecheckt.
</translation>
    </message>
    <message>
        <source>Git push returned status %1!
The file was saved and committed but not pushed.
</source>
        <translation>Git-Push endete mit Status %1!
Die Datei wurde gespeichert und eingecheckt, aber nicht übertragen.
</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Remain</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation>Kategorie umbenennen</translation>
    </message>
    <message>
        <source>Edit Budget</source>
        <translation>Budget bearbeiten</translation>
    </message>
    <message>
        <source>No Categories.  Please create a category.

HINT: Click + button</source>
        <translation>Keine Kategorien. Bitte legen Sie eine Kategorie an.

TIPP: Klicken Sie auf die Schaltfläche +</translation>
    </message>
    <message>
        <source>No Categories Defined</source>
        <translation>Keine Kategorien angelegt</translation>
    </message>
    <message>
        <source>Move Category</source>
        <translation>Kategorie verschieben</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>No Category selected.  Please select
a category to delete.</source>
        <translation>Keine Kategorie ausgewählt. Bitte wählen Sie
die zu löschende Kategorie aus.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Removing Category &lt;%1&gt;
will permanently remove all data
associated with this category!</source>
        <translation>Das Entfernen der Kategorie &lt;%1&gt;
löscht endgültig alle Daten
dieser Kategorie!</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Kategorie löschen</translation>
    </message>
    <message>
        <source>SVN update left %1 in conflict!
</source>
        <translation>Das SVN-Update hat %1 im Konflikt hinterlassen!
</translation>
    </message>
    <message>
        <source>SVN kept the copies %1.
</source>
        <translation>SVN hat die Kopien %1 behalten.
</translation>
    </message>
    <message>
        <source>Resolve the conflict with svn before Coinwick can open the file.
File NOT loaded.</source>
        <translation>Lösen Sie den Konflikt mit svn, bevor Coinwick die Datei öffnen kann.
Datei NICHT geladen.</translation>
    </message>
    <message>
        <source>Performing Git pull</source>
        <translation>Git-Pull wird ausgeführt</translation>
    </message>
    <message>
        <source>Performing SVN update</source>
        <translation>SVN-Update wird ausgeführt</translation>
    </message>
    <message>
        <source>SVN Conflict</source>
        <translation>SVN-Konflikt</translation>
    </message>
    <message>
        <source>Git client %1 could not be started.
</source>
        <translation>Der Git-Client %1 konnte nicht gestartet werden.
</translation>
    </message>
    <message>
        <source>Subversion client %1 could not be started.
</source>
        <translation>Der Subversion-Client %1 konnte nicht gestartet werden.
</translation>
    </message>
    <message>
        <source>Git pull returned status %1!
</source>
        <translation>Git-Pull endete mit Status %1!
</translation>
    </message>
    <message>
        <source>SVN update returned status %1!
</source>
        <translation>SVN-Update endete mit Status %1!
</translation>
    </message>
    <message>
        <source>File NOT loaded.</source>
        <translation>Datei NICHT geladen.</translation>
    </message>
    <message>
        <source>Save is off: the Git pull failed. Save As keeps your changes in another file.</source>
        <translation>Speichern ist aus: Der Git-Pull ist fehlgeschlagen. „Speichern unter“ bewahrt Ihre Änderungen in einer anderen Datei.</translation>
    </message>
    <message>
        <source>Save is off: the SVN update failed. Save As keeps your changes in another file.</source>
        <translation>Speichern ist aus: Das SVN-Update ist fehlgeschlagen. „Speichern unter“ bewahrt Ihre Änderungen in einer anderen Datei.</translation>
    </message>
    <message>
        <source>Your copy of %1 and the repository&apos;s changed the same things differently.
Choose the copy to keep for each: tick Keep Theirs for the repository&apos;s.
Cancel leaves the file in conflict.</source>
        <translation>Ihre Kopie von %1 und die des Repositorys haben dieselben Dinge unterschiedlich geändert.
Wählen Sie für jede Stelle die Fassung, die bleiben soll: Ein Haken bei „Andere behalten“ wählt die des Repositorys.
„Abbrechen“ lässt die Datei im Konflikt.</translation>
    </message>
    <message>
        <source>Merged %1 with the repository&apos;s changes: save to commit the merge</source>
        <translation>%1 mit den Änderungen des Repositorys zusammengeführt: Speichern checkt das Ergebnis ein</translation>
    </message>
    <message>
        <source>SVN Merge</source>
        <translation>SVN-Zusammenführung</translation>
    </message>
    <message>
        <source>The repository&apos;s copy of %1 changed while yours did.
Coinwick merged both; saving commits the merged year.
What came from the repository&apos;s copy:</source>
        <translation>Die Kopie von %1 im Repository hat sich geändert, während sich Ihre änderte.
Coinwick hat beide zusammengeführt; Speichern checkt das zusammengeführte Jahr ein.
Was aus der Kopie des Repositorys kam:</translation>
    </message>
    <message>
        <source>Performing SVN commit</source>
        <translation>SVN-Commit wird ausgeführt</translation>
    </message>
    <message>
        <source>SVN commit returned status %1!
</source>
        <translation>SVN-Commit endete mit Status %1!
</translation>
    </message>
    <message>
        <source>The file was saved but not committed.
</source>
        <translation>Die Datei wurde gespeichert, aber nicht eingecheckt.
</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Liste leeren</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PrefWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>Sort each month&apos;s entries by day when a file is loaded</source>
        <translation>Buchungen jedes Monats beim Laden einer Datei nach Tag sortieren</translation>
    </message>
    <message>
        <source>Keep the data file&apos;s folder in sync with</source>
        <translation>Ordner der Datendatei synchron halten mit</translation>
    </message>
    <message>
        <source>Start Fernhollow when Coinwick starts</source>
        <translation>Fernhollow beim Start von Coinwick starten</translation>
    </message>
    <message>
        <source>Budget view</source>
        <translation>Budgetansicht</translation>
    </message>
    <message>
        <source>Standard: one budget per month</source>
        <translation>Standard: ein Budget pro Monat</translation>
    </message>
    <message>
        <source>Envelopes: a budget per category and month</source>
        <translation>Umschläge: ein Budget pro Kategorie und Monat</translation>
    </message>
    <message>
        <source>Carry envelopes over</source>
        <translation>Umschläge übertragen</translation>
    </message>
    <message>
        <source>What is left in an envelope at the end of a month, or overspent, carries into the next month&apos;s envelope</source>
        <translation>Was am Monatsende in einem Umschlag übrig oder überzogen ist, geht in den Umschlag des nächsten Monats über</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sync with</source>
        <translation>Synchronisieren mit</translation>
    </message>
    <message>
        <source>The program that keeps the data file&apos;s folder in sync.</source>
        <translation>Das Programm, das den Ordner der Datendatei synchron hält.</translation>
    </message>
</context>
<context>
    <name>ProgWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Budget files</source>
        <translation>Budgetdateien</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Vorschau…</translation>
    </message>
</context>
<context>
    <name>WSBudget</name>
    <message>
        <source>Budget Worksheet</source>
        <translation>Budget-Arbeitsblatt</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Bi-weekly</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message>
        <source>Bi-monthly</source>
        <translation>Alle zwei Monate</translation>
    </message>
    <message>
        <source>Pay cheque</source>
        <translation>Gehaltszahlung</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Ersparnisse</translation>
    </message>
    <message>
        <source>Pay cheques</source>
        <translation>Gehaltszahlungen</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Income by month</source>
        <translation>Einnahmen nach Monaten</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>cwAmountMessages</name>
    <message>
        <source>Amounts must be in INTEGER or 
FLOATING POINT format
(I.e NO currency symbols, commas etc).

Valid Examples: 25, 4.27, 3.2, -24.23
NOTE: Negative amounts are treated as deposits.</source>
        <translation>Beträge müssen GANZZAHLEN oder 
DEZIMALZAHLEN mit Punkt sein
(also KEINE Währungszeichen, Kommas usw.).

Gültige Beispiele: 25, 4.27, 3.2, -24.23
HINWEIS: Negative Beträge gelten als Einzahlungen.</translation>
    </message>
    <message>
        <source>Currency Conversion Error</source>
        <translation>Fehler bei der Betragsumwandlung</translation>
    </message>
    <message>
        <source>Invalid Currency Format</source>
        <translation>Ungültiges Betragsformat</translation>
    </message>
    <message>
        <source>Day must be in INTEGER format.
(I.e NO month, year etc).

Valid Examples: 1, 24, 31 etc.</source>
        <translation>Der Tag muss eine GANZZAHL sein.
(also KEIN Monat, Jahr usw.).

Gültige Beispiele: 1, 24, 31 usw.</translation>
    </message>
    <message>
        <source>Invalid Day</source>
        <translation>Ungültiger Tag</translation>
    </message>
</context>
<context>
    <name>cwBackups</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <translation>%1 kann nicht nach %2 kopiert werden</translation>
    </message>
</context>
<context>
    <name>cwBudgetCellHint</name>
    <message>
        <source>%1&apos;s budget, as typed. Type a number to change it.</source>
        <translation>Budget für %1, wie eingegeben. Geben Sie eine Zahl ein, um es zu ändern.</translation>
    </message>
    <message>
        <source>%1&apos;s budget: the envelopes of all categories added up. Double-click to set the envelopes.</source>
        <translation>Budget für %1: die Umschläge aller Kategorien zusammengezählt. Doppelklicken Sie, um die Umschläge festzulegen.</translation>
    </message>
    <message>
        <source>What remains in %1: the budget less everything entered in the register for %1.</source>
        <translation>Was im %1 verbleibt: das Budget abzüglich allem, was im Kassenbuch für %1 eingetragen ist.</translation>
    </message>
    <message>
        <source>What remains in %1: the envelopes less everything entered in the register for %1.</source>
        <translation>Was im %1 verbleibt: die Umschläge abzüglich allem, was im Kassenbuch für %1 eingetragen ist.</translation>
    </message>
    <message>
        <source>What remains in %1: the envelopes less everything entered in the register for %1, plus what was left at the end of %2.</source>
        <translation>Was im %1 verbleibt: die Umschläge abzüglich allem, was im Kassenbuch für %1 eingetragen ist, zuzüglich dessen, was Ende %2 übrig war.</translation>
    </message>
    <message>
        <source>Spent on %1 in %2: its register entries added up (deposits lower it).</source>
        <translation>Ausgegeben für %1 im %2: die Buchungen im Kassenbuch zusammengezählt (Einzahlungen verringern den Betrag).</translation>
    </message>
    <message>
        <source>Left in the %1 envelope for %2: the envelope less its register entries (deposits add to it).</source>
        <translation>Übrig im Umschlag %1 für %2: der Umschlag abzüglich seiner Buchungen im Kassenbuch (Einzahlungen kommen hinzu).</translation>
    </message>
    <message>
        <source>Left in the %1 envelope for %2: the envelope less its register entries (deposits add to it), plus what was left at the end of %3.</source>
        <translation>Übrig im Umschlag %1 für %2: der Umschlag abzüglich seiner Buchungen im Kassenbuch (Einzahlungen kommen hinzu), zuzüglich dessen, was Ende %3 übrig war.</translation>
    </message>
    <message>
        <source>%1&apos;s average: its twelve months&apos; spending added up and divided by the months with register entries (none yet), in whole units.</source>
        <translation>Durchschnitt von %1: die Ausgaben der zwölf Monate zusammengezählt und geteilt durch die Monate mit Buchungen im Kassenbuch (noch keine), in ganzen Einheiten.</translation>
    </message>
    <message>
        <source>%1&apos;s average: its twelve months&apos; envelope leftovers added up and divided by the months with register entries (none yet), in whole units.</source>
        <translation>Durchschnitt von %1: die Umschlagreste der zwölf Monate zusammengezählt und geteilt durch die Monate mit Buchungen im Kassenbuch (noch keine), in ganzen Einheiten.</translation>
    </message>
    <message>
        <source>%1&apos;s average: its twelve months&apos; spending added up and divided by the one month with register entries, in whole units.</source>
        <translation>Durchschnitt von %1: die Ausgaben der zwölf Monate zusammengezählt und geteilt durch den einen Monat mit Buchungen im Kassenbuch, in ganzen Einheiten.</translation>
    </message>
    <message>
        <source>%1&apos;s average: its twelve months&apos; envelope leftovers added up and divided by the one month with register entries, in whole units.</source>
        <translation>Durchschnitt von %1: die Umschlagreste der zwölf Monate zusammengezählt und geteilt durch den einen Monat mit Buchungen im Kassenbuch, in ganzen Einheiten.</translation>
    </message>
    <message>
        <source>%1&apos;s average: its twelve months&apos; spending added up and divided by the %2 months with register entries, in whole units.</source>
        <translation>Durchschnitt von %1: die Ausgaben der zwölf Monate zusammengezählt und geteilt durch die %2 Monate mit Buchungen im Kassenbuch, in ganzen Einheiten.</translation>
    </message>
    <message>
        <source>%1&apos;s average: its twelve months&apos; envelope leftovers added up and divided by the %2 months with register entries, in whole units.</source>
        <translation>Durchschnitt von %1: die Umschlagreste der zwölf Monate zusammengezählt und geteilt durch die %2 Monate mit Buchungen im Kassenbuch, in ganzen Einheiten.</translation>
    </message>
    <message>
        <source>Each month&apos;s budget. Type a number into a month to change it.</source>
        <translation>Das Budget jedes Monats. Geben Sie in einem Monat eine Zahl ein, um es zu ändern.</translation>
    </message>
    <message>
        <source>Each month&apos;s budget: the envelopes added up. Double-click a month to set its envelopes.</source>
        <translation>Das Budget jedes Monats: die Umschläge zusammengezählt. Doppelklicken Sie auf einen Monat, um seine Umschläge festzulegen.</translation>
    </message>
    <message>
        <source>What remains of each month&apos;s budget after everything entered in the register.</source>
        <translation>Was vom Budget jedes Monats nach allem im Kassenbuch Eingetragenen verbleibt.</translation>
    </message>
    <message>
        <source>What was spent on %1 each month. Type to rename it.</source>
        <translation>Was jeden Monat für %1 ausgegeben wurde. Tippen Sie, um die Kategorie umzubenennen.</translation>
    </message>
    <message>
        <source>What is left in the %1 envelope each month. Type to rename it.</source>
        <translation>Was jeden Monat im Umschlag %1 übrig ist. Tippen Sie, um die Kategorie umzubenennen.</translation>
    </message>
</context>
<context>
    <name>cwBudgetCellSpeech</name>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Kategorie: %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A budget table&apos;s cell: the row&apos;s name, the column&apos;s title, the figure.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, %2 over budget</source>
        <translation>%1, %2 über dem Budget</translation>
    </message>
    <message>
        <source>%1, %2 over budget on average</source>
        <translation>%1, im Durchschnitt %2 über dem Budget</translation>
    </message>
    <message>
        <source>%1, below zero</source>
        <translation>%1, unter null</translation>
    </message>
    <message>
        <source>Over budget by %1.</source>
        <translation>%1 über dem Budget.</translation>
    </message>
    <message>
        <source>Over budget by %1 on average.</source>
        <translation>Im Durchschnitt %1 über dem Budget.</translation>
    </message>
    <message>
        <source>Below zero.</source>
        <translation>Unter null.</translation>
    </message>
</context>
<context>
    <name>cwBudgetColumns</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Ø</translation>
    </message>
</context>
<context>
    <name>cwBudgetFill</name>
    <message>
        <source>the months run from a month to the same or a later one</source>
        <translation>die Monate reichen von einem Monat bis zu demselben oder einem späteren</translation>
    </message>
    <message>
        <source>this source needs last year&apos;s file</source>
        <translation>diese Quelle braucht die Datei des Vorjahres</translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; is not a number</source>
        <translation>der Betrag „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>there is no category &quot;%1&quot;</source>
        <translation>es gibt keine Kategorie „%1“</translation>
    </message>
    <message>
        <source>Fill Budgets</source>
        <translation>Budgets füllen</translation>
    </message>
    <message>
        <source>%1, %2: %3 → %4</source>
        <translation>%1, %2: %3 → %4</translation>
    </message>
    <message>
        <source>%1, %2: &quot;%3&quot; left as it is: not a number</source>
        <translation>%1, %2: „%3“ unverändert: keine Zahl</translation>
    </message>
    <message>
        <source>%1, %2: %3 left as it is: no history to fill it from</source>
        <translation>%1, %2: %3 unverändert: kein Verlauf, aus dem gefüllt werden kann</translation>
    </message>
    <message>
        <source>%1, %2: %3 left as it is: its source is not a number</source>
        <translation>%1, %2: %3 unverändert: die Quelle ist keine Zahl</translation>
    </message>
</context>
<context>
    <name>cwCategoryEditWinCtrl</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation>Kategorie umbenennen</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Please select item to delete.</source>
        <translation>Bitte wählen Sie die zu löschende Kategorie aus.</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <source>Removing Category &lt;%1&gt;
will permanently remove all data
associated with this category!</source>
        <translation>Das Entfernen der Kategorie &lt;%1&gt;
löscht endgültig alle Daten
dieser Kategorie!</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Kategorie löschen</translation>
    </message>
</context>
<context>
    <name>cwChangeHistory</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved…</source>
        <translation>&amp;Auf gespeicherte Fassung zurücksetzen…</translation>
    </message>
    <message>
        <source>“%1” cannot be read, so there is no saved version to go back to.
Your changes are kept.</source>
        <translation>„%1“ kann nicht gelesen werden, daher gibt es keine gespeicherte Fassung, zu der Sie zurückkehren können.
Ihre Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Auf gespeicherte Fassung zurücksetzen</translation>
    </message>
    <message>
        <source>Revert to the saved version of “%1”?
Your changes will be lost.</source>
        <translation>Zur gespeicherten Fassung von „%1“ zurückkehren?
Ihre Änderungen gehen verloren.</translation>
    </message>
</context>
<context>
    <name>cwChartCommand</name>
    <message>
        <source>Usage: coinwick --chart months|categories FILE --output OUT.png|OUT.svg|OUT.pdf
                [--envelope] [--month MONTH]

  --chart months FILE      each month&apos;s budget and spending, and what remains of the year
  --chart categories FILE  the spending per category, largest first
  --output OUT             the file to write; its suffix chooses PNG, SVG or PDF
  --envelope               compute the figures in envelope mode
  --month MONTH            the categories of MONTH (jan ... dec) instead of the whole year
</source>
        <translation>Aufruf: coinwick --chart months|categories DATEI --output AUSGABE.png|AUSGABE.svg|AUSGABE.pdf
                [--envelope] [--month MONAT]

  --chart months DATEI      Budget und Ausgaben jedes Monats und was vom Jahr übrig ist
  --chart categories DATEI  die Ausgaben je Kategorie, die größten zuerst
  --output AUSGABE          die zu schreibende Datei; ihre Endung wählt PNG, SVG oder PDF
  --envelope                berechnet die Zahlen im Umschlagmodus
  --month MONAT             die Kategorien des Monats MONAT (jan ... dec) statt des ganzen Jahres
</translation>
    </message>
    <message>
        <source>--chart must be months or categories, not %1</source>
        <translation>--chart muss months oder categories sein, nicht %1</translation>
    </message>
    <message>
        <source>--chart needs one data file</source>
        <translation>--chart braucht eine Datendatei</translation>
    </message>
    <message>
        <source>--chart needs --output OUT.png, OUT.svg or OUT.pdf</source>
        <translation>--chart braucht --output AUSGABE.png, AUSGABE.svg oder AUSGABE.pdf</translation>
    </message>
    <message>
        <source>--output must end in .png, .svg or .pdf, not %1</source>
        <translation>--output muss auf .png, .svg oder .pdf enden, nicht %1</translation>
    </message>
    <message>
        <source>--month needs --chart categories and a month id (jan ... dec)</source>
        <translation>--month braucht --chart categories und eine Monatskennung (jan ... dec)</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>cwCheckViewCtrl</name>
    <message>
        <source>&amp;Sort By</source>
        <translation>&amp;Sortieren nach</translation>
    </message>
    <message>
        <source>Over budget by %1.</source>
        <translation>%1 über dem Budget.</translation>
    </message>
</context>
<context>
    <name>cwCheckViewData</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Descriptions cannot begin with &quot;;&quot; and texts cannot contain line breaks.</source>
        <translation>Beschreibungen dürfen nicht mit „;“ beginnen, und Texte dürfen keine Zeilenumbrüche enthalten.</translation>
    </message>
    <message>
        <source>Please choose one of the listed categories.</source>
        <translation>Bitte wählen Sie eine der aufgeführten Kategorien.</translation>
    </message>
    <message>
        <source>Mark Reconciled</source>
        <translation>Als abgeglichen markieren</translation>
    </message>
    <message>
        <source>Clear Reconciled</source>
        <translation>Abgleich aufheben</translation>
    </message>
    <message>
        <source>Invalid Text</source>
        <translation>Ungültiger Text</translation>
    </message>
    <message>
        <source>Invalid Category</source>
        <translation>Ungültige Kategorie</translation>
    </message>
    <message>
        <source>Change Category</source>
        <translation>Kategorie ändern</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Edit Note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>Edit Day</source>
        <translation>Tag bearbeiten</translation>
    </message>
    <message>
        <source>Edit Amount</source>
        <translation>Betrag bearbeiten</translation>
    </message>
    <message>
        <source>Sort Entries</source>
        <translation>Buchungen sortieren</translation>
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
        <source>Add Entry</source>
        <translation>Buchung hinzufügen</translation>
    </message>
    <message>
        <source>Please select item(s) to delete.</source>
        <translation>Bitte wählen Sie die zu löschenden Buchungen aus.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Möchten Sie die ausgewählten Buchungen wirklich löschen?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Delete Entries</source>
        <translation>Buchungen löschen</translation>
    </message>
    <message>
        <source>Please select item(s) to carry-over.</source>
        <translation>Bitte wählen Sie die zu übertragenden Buchungen aus.</translation>
    </message>
    <message>
        <source>Insert data into %1 ?</source>
        <translation>Daten in den %1 einfügen?</translation>
    </message>
    <message>
        <source>Confirm Carry-Over</source>
        <translation>Übertragen bestätigen</translation>
    </message>
    <message>
        <source>Carry Over</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Buchung %1</translation>
    </message>
    <message>
        <source>Reconciled</source>
        <translation>Abgeglichen</translation>
    </message>
</context>
<context>
    <name>cwCommandLine</name>
    <message>
        <source>Usage: coinwick [FILE]
       coinwick --table FILE [--envelope [--carry-over]] [--raw] [--csv]
       coinwick --register MONTH|all FILE [--envelope [--carry-over]] [--csv]
       coinwick --print FILE --output OUT.pdf [--register MONTH] [--paper letter|a4]
       coinwick --chart months|categories FILE --output OUT.(png|svg|pdf) [--envelope] [--month MONTH]
       coinwick --new-year FILE --output NEXT.txt [--carry-unreconciled]
       coinwick --import STATEMENT --into FILE [--year YYYY] [--category NAME]
                [--date-format FORMAT] [--columns NAME=N,...] [--delimiter C] [--header yes|no]
                [--decimal-comma|--decimal-point] [--sign negative|positive]
                [--skip-lines N] [--skip-bad-rows]
       coinwick --merge BASE MINE THEIRS --output OUT
       coinwick --sync FILE [--commit]
       coinwick --find QUERY FILE... [--csv]
       coinwick --compare FILE... [--csv]
       coinwick --report FILE --output OUT.pdf [--paper letter|a4]
       coinwick --fill SOURCE FILE [--category NAME] [--months MONTH-MONTH]
                [--last-year FILE] [--envelope] [--round N] [--dry-run]
       coinwick --help | --version

Without options, opens the budget window, on the data file FILE when one is given.
The window also takes the window system&apos;s own options (-style, -platform, ...).

  --table FILE   print the budget table of the data file FILE as tab-separated lines:
                 a header, then the Budget, Remain and separator rows and every category
  --register MONTH FILE
                 print the register of MONTH (jan ... dec) of the data file FILE as it
                 opens, sorted by day: a header, one tab-separated line per entry, then
                 the month&apos;s budget and remaining amount
  --register all FILE
                 print the whole year&apos;s register: a header, then one tab-separated line
                 per entry with its month first, each month sorted by day
  --envelope     compute the table or the register in envelope mode
  --carry-over   with --envelope (and only with it), carry what is left in each envelope
                 into the next month
  --raw          print the computed values unrounded instead of the whole numbers shown
  --csv          print the table or the register as CSV (comma-separated, quoted where
                 needed, CR LF line ends, UTF-8) instead of tab-separated lines; the
                 register without its budget and remaining amount
  --print FILE   print the budget table of FILE, or with --register MONTH (jan ... dec) that
                 month&apos;s register, into the PDF file OUT.pdf on letter (default) or a4 paper
  --chart months|categories FILE
                 draw the year overview&apos;s chart of the data file FILE into OUT, a PNG, SVG
                 or PDF file by its suffix: each month&apos;s budget and spending, or with
                 categories the spending per category of the year or of --month MONTH
  --new-year FILE
                 write into NEXT.txt the year after that of the data file FILE: the same
                 categories, budgets and envelopes, no register entries; with
                 --carry-unreconciled December&apos;s unreconciled entries start January
  --output OUT   never the data file FILE itself, by any name or link: that is refused
  --import STATEMENT
                 add the transactions of the bank statement STATEMENT (CSV, OFX, QFX or
                 QIF) of one year (--year YYYY, else the year in FILE&apos;s name, else the
                 statement&apos;s most frequent) into the data file FILE given by --into, and
                 save it; those the year holds already are skipped. Each goes to the
                 category the register finds from its description, else --category NAME.
                 A register exported by coinwick comes back with its categories, signs,
                 reconciled marks and notes. What the import window chooses:
    --date-format FORMAT  the dates&apos; format (CSV: yyyy-MM-dd dd.MM.yyyy dd/MM/yyyy
                 MM/dd/yyyy dd-MM-yyyy yyyy/MM/dd yyyyMMdd dd.MM.yy dd/MM/yy MM/dd/yy;
                 QIF: dd/MM/yyyy or MM/dd/yyyy for day or month first). When every date
                 reads both ways, a note on standard error says which order was taken
    --columns NAME=N,...  the CSV columns (from 1) of date, amount, debit, credit, type
                 (DEBIT/CREDIT, D/C or DR/CR: the sign of the amount), description and
                 note, e.g. date=1,amount=3,description=2; columns not named are not read
    --delimiter C  , ; | or tab      --header yes|no  the first line names the columns
    --decimal-comma, --decimal-point  the amounts&apos; decimal mark
    --sign negative|positive  how the CSV writes spending (default negative)
    --skip-lines N  CSV lines before the statement proper (bank name, account, period)
    --skip-bad-rows  leave out CSV rows that do not read (a closing balance) and list
                 them with their line numbers; without it such a row refuses the import
  --merge BASE MINE THEIRS
                 merge two copies of a year (MINE, THEIRS) from the copy both started
                 from (BASE) into OUT, which may be MINE; what came from each side on
                 standard output, each conflict on standard error. Exit status 0 clean,
                 1 with conflicts (OUT holds MINE&apos;s side of each), 2 when nothing was
                 merged. As a Git merge driver: coinwick --merge %O %A %B --output %A
  --sync FILE    update the data file FILE as the window does before it opens it: git pull
                 in a Git work tree (the file&apos;s changes committed first), else svn update,
                 merging the year; with --commit, then commit (and push) it
  --find QUERY FILE...
                 list the entries of the data files that QUERY finds, with their total
                 last (exit status 1 when none): words of the description or note (any
                 case and accents), &quot;two words&quot;, amounts 19 -19 &gt;100 &lt;=50 20..50,
                 category:NAME, month:mar or month:jan..mar, is:reconciled
                 is:unreconciled is:deposit is:spending; -TERM leaves out, OR
                 between alternatives
  --compare FILE...
                 the years side by side: per category each year&apos;s total and monthly
                 average and the change from the year before, in amount and per cent
  --report FILE  the year report of FILE into OUT.pdf, landscape: the months chart, the
                 largest spending, the budget table beside a blank Notes column, each
                 category&apos;s months against its envelopes; every figure whole
  --fill SOURCE FILE
                 fill the budgets (with --envelope the envelopes) of FILE&apos;s months from
                 SOURCE: last-month, average3, average6, average12, last-year-spent,
                 last-year-budget, spread:AMOUNT or amount:AMOUNT; print each cell changed
                 and save FILE, keeping a backup (--dry-run: write nothing)
  --help         show this help
  --version      print the program&apos;s name and version
</source>
        <translation>Aufruf: coinwick [DATEI]
       coinwick --table DATEI [--envelope [--carry-over]] [--raw] [--csv]
       coinwick --register MONAT|all DATEI [--envelope [--carry-over]] [--csv]
       coinwick --print DATEI --output AUSGABE.pdf [--register MONAT] [--paper letter|a4]
       coinwick --chart months|categories DATEI --output AUSGABE.(png|svg|pdf) [--envelope] [--month MONAT]
       coinwick --new-year DATEI --output FOLGEJAHR.txt [--carry-unreconciled]
       coinwick --import AUSZUG --into DATEI [--year JJJJ] [--category NAME]
                [--date-format FORMAT] [--columns NAME=N,...] [--delimiter Z] [--header yes|no]
                [--decimal-comma|--decimal-point] [--sign negative|positive]
                [--skip-lines N] [--skip-bad-rows]
       coinwick --merge BASIS MEINE IHRE --output AUSGABE
       coinwick --sync DATEI [--commit]
       coinwick --find SUCHE DATEI... [--csv]
       coinwick --compare DATEI... [--csv]
       coinwick --report DATEI --output AUSGABE.pdf [--paper letter|a4]
       coinwick --fill QUELLE DATEI [--category NAME] [--months MONAT-MONAT]
                [--last-year DATEI] [--envelope] [--round N] [--dry-run]
       coinwick --help | --version

Ohne Optionen öffnet sich das Budgetfenster, mit der Datendatei DATEI, wenn eine angegeben ist.
Das Fenster nimmt auch die Optionen des Fenstersystems an (-style, -platform, ...).

  --table DATEI  gibt die Budgettabelle der Datendatei DATEI als tabulatorgetrennte Zeilen
                 aus: eine Kopfzeile, dann die Zeilen Budget, Remain und die Trennzeile
                 und jede Kategorie
  --register MONAT DATEI
                 gibt das Kassenbuch des Monats MONAT (jan ... dec) der Datendatei DATEI
                 so aus, wie es sich öffnet, nach Tag sortiert: eine Kopfzeile, eine
                 tabulatorgetrennte Zeile je Buchung, dann Budget und Restbetrag des Monats
  --register all DATEI
                 gibt das Kassenbuch des ganzen Jahres aus: eine Kopfzeile, dann eine
                 tabulatorgetrennte Zeile je Buchung mit ihrem Monat vorn, jeder Monat
                 nach Tag sortiert
  --envelope     berechnet die Tabelle oder das Kassenbuch im Umschlagmodus
  --carry-over   mit --envelope (und nur damit): überträgt, was in jedem Umschlag übrig
                 ist, in den nächsten Monat
  --raw          gibt die berechneten Werte ungerundet aus statt der angezeigten ganzen Zahlen
  --csv          gibt die Tabelle oder das Kassenbuch als CSV aus (kommagetrennt, wo nötig
                 in Anführungszeichen, CR-LF-Zeilenenden, UTF-8) statt als tabulatorgetrennte
                 Zeilen; das Kassenbuch ohne Budget und Restbetrag
  --print DATEI  druckt die Budgettabelle von DATEI, oder mit --register MONAT (jan ... dec)
                 das Kassenbuch dieses Monats, in die PDF-Datei AUSGABE.pdf auf Papier im
                 Format letter (Standard) oder a4
  --chart months|categories DATEI
                 zeichnet das Diagramm der Jahresübersicht der Datendatei DATEI in AUSGABE,
                 eine PNG-, SVG- oder PDF-Datei je nach Endung: Budget und Ausgaben jedes
                 Monats, oder mit categories die Ausgaben je Kategorie im Jahr oder im
                 Monat --month MONAT
  --new-year DATEI
                 schreibt in FOLGEJAHR.txt das Jahr nach dem der Datendatei DATEI: dieselben
                 Kategorien, Budgets und Umschläge, keine Buchungen; mit
                 --carry-unreconciled beginnen die nicht abgeglichenen Buchungen des
                 Dezembers den Januar
  --output AUSGABE
                 nie die Datendatei DATEI selbst, unter keinem Namen und über keinen Link:
                 das wird abgelehnt
  --import AUSZUG
                 fügt die Buchungen des Kontoauszugs AUSZUG (CSV, OFX, QFX oder QIF) eines
                 Jahres (--year JJJJ, sonst das Jahr im Namen von DATEI, sonst das häufigste
                 des Auszugs) in die mit --into angegebene Datendatei DATEI ein und speichert
                 sie; was das Jahr schon enthält, wird übersprungen. Jede Buchung kommt in
                 die Kategorie, die das Kassenbuch anhand ihrer Beschreibung findet, sonst in
                 --category NAME. Ein von coinwick exportiertes Kassenbuch kommt mit seinen
                 Kategorien, Vorzeichen, Abgleichmarken und Notizen zurück. Was das
                 Importfenster wählt:
    --date-format FORMAT  das Format der Daten (CSV: yyyy-MM-dd dd.MM.yyyy dd/MM/yyyy
                 MM/dd/yyyy dd-MM-yyyy yyyy/MM/dd yyyyMMdd dd.MM.yy dd/MM/yy MM/dd/yy;
                 QIF: dd/MM/yyyy oder MM/dd/yyyy für Tag oder Monat zuerst). Lässt sich
                 jedes Datum auf beide Arten lesen, sagt ein Hinweis auf der
                 Standardfehlerausgabe, welche Reihenfolge genommen wurde
    --columns NAME=N,...  die CSV-Spalten (ab 1) von date, amount, debit, credit, type
                 (DEBIT/CREDIT, D/C oder DR/CR: das Vorzeichen des Betrags), description
                 und note, z. B. date=1,amount=3,description=2; nicht genannte Spalten
                 werden nicht gelesen
    --delimiter Z  , ; | oder tab      --header yes|no  die erste Zeile benennt die Spalten
    --decimal-comma, --decimal-point  das Dezimalzeichen der Beträge
    --sign negative|positive  wie die CSV-Datei Ausgaben schreibt (Standard: negative)
    --skip-lines N  CSV-Zeilen vor dem eigentlichen Auszug (Bankname, Konto, Zeitraum)
    --skip-bad-rows  lässt CSV-Zeilen aus, die sich nicht lesen lassen (ein Schlusssaldo),
                 und listet sie mit ihren Zeilennummern auf; ohne die Option lässt eine
                 solche Zeile den Import scheitern
  --merge BASIS MEINE IHRE
                 führt zwei Kopien eines Jahres (MEINE, IHRE) ausgehend von der Kopie, von
                 der beide ausgingen (BASIS), in AUSGABE zusammen, das MEINE sein darf; was
                 von jeder Seite kam, steht auf der Standardausgabe, jeder Konflikt auf der
                 Standardfehlerausgabe. Exit-Status 0 ohne Konflikte, 1 mit Konflikten
                 (AUSGABE enthält jeweils die Seite von MEINE), 2, wenn nichts
                 zusammengeführt wurde. Als Git-Merge-Treiber:
                 coinwick --merge %O %A %B --output %A
  --sync DATEI   aktualisiert die Datendatei DATEI, wie es das Fenster vor dem Öffnen tut:
                 git pull in einer Git-Arbeitskopie (die Änderungen der Datei zuvor
                 eingecheckt), sonst svn update, und führt das Jahr zusammen; mit --commit
                 wird sie danach eingecheckt (und gepusht)
  --find SUCHE DATEI...
                 listet die Buchungen der Datendateien auf, die SUCHE findet, mit ihrer
                 Summe am Ende (Exit-Status 1, wenn keine): Wörter der Beschreibung oder
                 Notiz (Groß-/Kleinschreibung und Akzente egal), &quot;zwei Wörter&quot;, Beträge
                 19 -19 &gt;100 &lt;=50 20..50, category:NAME, month:mar oder month:jan..mar,
                 is:reconciled is:unreconciled is:deposit is:spending; -BEGRIFF schließt
                 aus, OR steht zwischen Alternativen
  --compare DATEI...
                 die Jahre nebeneinander: je Kategorie Summe und Monatsdurchschnitt jedes
                 Jahres und die Änderung zum Vorjahr, als Betrag und in Prozent
  --report DATEI der Jahresbericht von DATEI in AUSGABE.pdf, quer: das Monatsdiagramm, die
                 größten Ausgaben, die Budgettabelle neben einer leeren Spalte für Notizen,
                 die Monate jeder Kategorie neben ihren Umschlägen; alle Zahlen ganz
  --fill QUELLE DATEI
                 füllt die Budgets (mit --envelope die Umschläge) der Monate von DATEI aus
                 QUELLE: last-month, average3, average6, average12, last-year-spent,
                 last-year-budget, spread:BETRAG oder amount:BETRAG; gibt jede geänderte
                 Zelle aus und speichert DATEI mit einer Sicherung (--dry-run: schreibt
                 nichts)
  --help         zeigt diese Hilfe
  --version      gibt Namen und Version des Programms aus
</translation>
    </message>
    <message>
        <source>the output %1 is the data file %2 itself: choose a file of its own</source>
        <translation>die Ausgabe %1 ist die Datendatei %2 selbst: Wählen Sie eine eigene Datei</translation>
    </message>
    <message>
        <source>--carry-over goes with --envelope</source>
        <translation>--carry-over gehört zu --envelope</translation>
    </message>
    <message>
        <source>Unknown month &quot;%1&quot;: use one of %2, or %3.
</source>
        <translation>Unbekannter Monat „%1“: Verwenden Sie einen von %2 oder %3.
</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>cwCompareCommand</name>
    <message>
        <source>Usage: coinwick --compare FILE... [--csv]

  --compare FILE...  the years of the data files side by side: per category each year&apos;s
                     total and monthly average, and the change from the year before
  --csv              CSV instead of tab-separated lines
</source>
        <translation>Aufruf: coinwick --compare DATEI... [--csv]

  --compare DATEI...  die Jahre der Datendateien nebeneinander: je Kategorie Summe und
                      Monatsdurchschnitt jedes Jahres und die Änderung zum Vorjahr
  --csv               CSV statt tabulatorgetrennter Zeilen
</translation>
    </message>
    <message>
        <source>--compare needs at least one data file</source>
        <translation>--compare braucht mindestens eine Datendatei</translation>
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
        <translation>Sicherung wieder&amp;herstellen…</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened or saved here.
Overwrite it with this window&apos;s year, save the year under another name, or cancel?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit es hier geöffnet oder gespeichert wurde.
Mit dem Jahr dieses Fensters überschreiben, das Jahr unter anderem Namen speichern oder abbrechen?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No backup was kept of %1: %2</source>
        <translation>Von %1 wurde keine Sicherung angelegt: %2</translation>
    </message>
    <message>
        <source>%1 was changed by another program.
Click OK to reload it; changes made here since it was last saved are lost.
Click Cancel to keep this window&apos;s year; saving will ask before overwriting the file.</source>
        <translation>%1 wurde von einem anderen Programm geändert.
Klicken Sie auf OK, um es neu zu laden; seit dem letzten Speichern hier vorgenommene Änderungen gehen verloren.
Klicken Sie auf Abbrechen, um das Jahr dieses Fensters zu behalten; beim Speichern wird vor dem Überschreiben der Datei gefragt.</translation>
    </message>
    <message>
        <source>There are no backups yet.
One is kept each time a save replaces a file.</source>
        <translation>Es gibt noch keine Sicherungen.
Jedes Mal, wenn Speichern eine Datei ersetzt, wird eine angelegt.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Choose a saved version. It opens as an untitled year, to be saved where you want it.</source>
        <translation>Wählen Sie eine gespeicherte Fassung. Sie öffnet sich als unbenanntes Jahr, das Sie speichern können, wo Sie möchten.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Source File %1 not found!
</source>
        <translation>Quelldatei %1 nicht gefunden!
</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Datei geändert</translation>
    </message>
</context>
<context>
    <name>cwEnvelopeWinController</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Umschlag</translation>
    </message>
    <message>
        <source>%1 Envelopes</source>
        <translation>Umschläge im %1</translation>
    </message>
    <message>
        <source>Edit Envelope</source>
        <translation>Umschlag bearbeiten</translation>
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
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>cwFillCommand</name>
    <message>
        <source>Usage: coinwick --fill SOURCE FILE [--category NAME] [--months MONTH-MONTH] [--last-year FILE]
                [--envelope] [--round N] [--dry-run]

  SOURCE          last-month, average3, average6, average12, last-year-spent,
                  last-year-budget, spread:AMOUNT (a yearly amount) or amount:AMOUNT
  FILE            the data file whose budgets are filled, and saved
  --envelope      fill the categories&apos; envelopes instead of the Budget row
  --category NAME with --envelope, that category&apos;s envelopes (again for more); all without it
  --months MONTH-MONTH  the months filled, e.g. mar-dec (default jan-dec)
  --last-year FILE  last year&apos;s data file, for last-year-* and the first months&apos; averages
  --round N       0.01 (default), 1 or 10
  --dry-run       print what would change, and write nothing
</source>
        <translation>Aufruf: coinwick --fill QUELLE DATEI [--category NAME] [--months MONAT-MONAT] [--last-year DATEI]
                [--envelope] [--round N] [--dry-run]

  QUELLE          last-month, average3, average6, average12, last-year-spent,
                  last-year-budget, spread:BETRAG (ein Jahresbetrag) oder amount:BETRAG
  DATEI           die Datendatei, deren Budgets gefüllt und die gespeichert wird
  --envelope      füllt die Umschläge der Kategorien statt der Zeile Budget
  --category NAME mit --envelope die Umschläge dieser Kategorie (für weitere wiederholen);
                  ohne die Option alle
  --months MONAT-MONAT  die gefüllten Monate, z. B. mar-dec (Standard: jan-dec)
  --last-year DATEI  die Datendatei des Vorjahres, für last-year-* und die Durchschnitte der
                  ersten Monate
  --round N       0.01 (Standard), 1 oder 10
  --dry-run       zeigt, was sich ändern würde, und schreibt nichts
</translation>
    </message>
    <message>
        <source>--fill needs one data file</source>
        <translation>--fill braucht eine Datendatei</translation>
    </message>
    <message>
        <source>unknown source &quot;%1&quot;</source>
        <translation>unbekannte Quelle „%1“</translation>
    </message>
    <message>
        <source>--months takes MONTH-MONTH from jan to dec, e.g. mar-dec; not %1</source>
        <translation>--months nimmt MONAT-MONAT von jan bis dec, z. B. mar-dec; nicht %1</translation>
    </message>
    <message>
        <source>--round takes 0.01, 1 or 10, not %1</source>
        <translation>--round nimmt 0.01, 1 oder 10, nicht %1</translation>
    </message>
    <message>
        <source>--category goes with --envelope</source>
        <translation>--category gehört zu --envelope</translation>
    </message>
    <message>
        <source>%1 could not be read whole; nothing was filled:
  %2</source>
        <translation>%1 konnte nicht vollständig gelesen werden; nichts wurde gefüllt:
  %2</translation>
    </message>
    <message>
        <source>last year&apos;s file %1: %2; only this year&apos;s months are filled from</source>
        <translation>Datei des Vorjahres %1: %2; gefüllt wird nur aus den Monaten dieses Jahres</translation>
    </message>
    <message>
        <source>%1 changed, %2 left as it is. Nothing was written (--dry-run).
</source>
        <translation>%1 geändert, %2 unverändert. Nichts wurde geschrieben (--dry-run).
</translation>
    </message>
    <message>
        <source>%1 changed, %2 left as it is.
</source>
        <translation>%1 geändert, %2 unverändert.
</translation>
    </message>
    <message>
        <source>no backup was kept of %1: %2</source>
        <translation>von %1 wurde keine Sicherung angelegt: %2</translation>
    </message>
    <message>
        <source>cannot write %1; nothing was filled</source>
        <translation>%1 kann nicht geschrieben werden; nichts wurde gefüllt</translation>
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
    <message>
        <source>Fill from</source>
        <translation>Füllen aus</translation>
    </message>
    <message>
        <source>Categories to fill</source>
        <translation>Zu füllende Kategorien</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>cwFindCommand</name>
    <message>
        <source>Usage: coinwick --find QUERY FILE... [--csv]

  --find QUERY   list the entries of the data files that the query finds, month by month,
                 with their total and count last; with several files, each entry&apos;s file
                 first. Exit status 1 when nothing is found. See coinwick(1) for queries.
  --csv          CSV instead of tab-separated lines
</source>
        <translation>Aufruf: coinwick --find SUCHE DATEI... [--csv]

  --find SUCHE   listet die Buchungen der Datendateien, die die Suche findet, Monat für Monat
                 auf, mit Summe und Anzahl am Ende; bei mehreren Dateien steht die Datei jeder
                 Buchung vorn. Exit-Status 1, wenn nichts gefunden wird. Suchanfragen: siehe
                 coinwick(1).
  --csv          CSV statt tabulatorgetrennter Zeilen
</translation>
    </message>
    <message>
        <source>--find needs at least one data file</source>
        <translation>--find braucht mindestens eine Datendatei</translation>
    </message>
</context>
<context>
    <name>cwFindCommands</name>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Suchen…</translation>
    </message>
    <message>
        <source>Export Found Entries AS CSV</source>
        <translation>Gefundene Buchungen als CSV exportieren</translation>
    </message>
    <message>
        <source>Found: %1</source>
        <translation>Gefunden: %1</translation>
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
    <message>
        <source>Find entries</source>
        <translation>Buchungen suchen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Found entries</source>
        <translation>Gefundene Buchungen</translation>
    </message>
</context>
<context>
    <name>cwFindQuery</name>
    <message>
        <source>A quotation mark is not closed: close it, as in &quot;gift card&quot;.</source>
        <translation>Ein Anführungszeichen ist nicht geschlossen: Schließen Sie es, wie in &quot;Café Müller&quot;.</translation>
    </message>
    <message>
        <source>OR needs a term on each side, as in coffee OR tea.</source>
        <translation>OR braucht auf jeder Seite einen Begriff, wie in Kaffee OR Tee.</translation>
    </message>
    <message>
        <source>category: needs a category&apos;s name, as in category:Food.</source>
        <translation>category: braucht den Namen einer Kategorie, wie in category:Lebensmittel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no month: use jan ... dec, a month&apos;s name or 1 ... 12, or two of them as in month:jan..mar.</source>
        <translation>„%1“ ist kein Monat: Verwenden Sie jan ... dec, einen Monatsnamen oder 1 ... 12, oder zwei davon wie in month:jan..mar.</translation>
    </message>
    <message>
        <source>&quot;is:%1&quot; is not known: use is:reconciled, is:unreconciled, is:deposit or is:spending.</source>
        <translation>„is:%1“ ist unbekannt: Verwenden Sie is:reconciled, is:unreconciled, is:deposit oder is:spending.</translation>
    </message>
    <message>
        <source>&quot;%1:&quot; is not known: use category:, month: or is:, or put the words in quotation marks to find them as they are.</source>
        <translation>„%1:“ ist unbekannt: Verwenden Sie category:, month: oder is:, oder setzen Sie die Wörter in Anführungszeichen, um sie so zu finden, wie sie sind.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no amount: write an amount as 19 or 19.50, a range as 20..50, or &gt;100, &gt;=100, &lt;50, &lt;=50.</source>
        <translation>„%1“ ist kein Betrag: Schreiben Sie einen Betrag als 19 oder 19.50, einen Bereich als 20..50 oder &gt;100, &gt;=100, &lt;50, &lt;=50.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no range of amounts: write an amount as 19 or 19.50, a range as 20..50, or &gt;100, &gt;=100, &lt;50, &lt;=50.</source>
        <translation>„%1“ ist kein Betragsbereich: Schreiben Sie einen Betrag als 19 oder 19.50, einen Bereich als 20..50 oder &gt;100, &gt;=100, &lt;50, &lt;=50.</translation>
    </message>
</context>
<context>
    <name>cwFirstStartPage</name>
    <message>
        <source>Opened the example year, untitled: Save As keeps it under a name of your own</source>
        <translation>Beispieljahr ohne Namen geöffnet: „Speichern unter“ bewahrt es unter einem eigenen Namen</translation>
    </message>
    <message>
        <source>Welcome to Coinwick</source>
        <translation>Willkommen bei Coinwick</translation>
    </message>
    <message>
        <source>Coinwick keeps a household budget for one calendar year in one file.
Open a year you keep, start a new one, or look around the example year.</source>
        <translation>Coinwick führt ein Haushaltsbudget für ein Kalenderjahr in einer Datei.
Öffnen Sie ein Jahr, das Sie führen, beginnen Sie ein neues, oder sehen Sie sich das Beispieljahr an.</translation>
    </message>
    <message>
        <source>&amp;Open a Year…</source>
        <translation>Ein Jahr ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Start a &amp;New Year</source>
        <translation>Ein &amp;neues Jahr beginnen</translation>
    </message>
    <message>
        <source>Open the E&amp;xample Year</source>
        <translation>Beispiel&amp;jahr öffnen</translation>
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
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>cwImportCommand</name>
    <message>
        <source>Usage: coinwick --import STATEMENT --into FILE [--year YYYY] [--category NAME]
                [--date-format FORMAT] [CSV options]

  --import STATEMENT  the bank statement: CSV, OFX, QFX or QIF
  --into FILE         the data file the transactions are added to, and saved
  --year YYYY         the year of the statement to import (default: the year in FILE&apos;s
                      name, else the year most transactions are dated in)
  --category NAME     the category of transactions the register&apos;s lookup finds none for
  --date-format FORMAT  how the dates are written, e.g. dd/MM/yyyy or MM/dd/yyyy (CSV: one of
                      yyyy-MM-dd dd.MM.yyyy dd/MM/yyyy MM/dd/yyyy dd-MM-yyyy yyyy/MM/dd
                      yyyyMMdd dd.MM.yy dd/MM/yy MM/dd/yy; QIF: day or month first)
CSV options (what is not given is found from the statement):
  --columns NAME=N,...  the columns that hold date, amount, debit, credit, type (DEBIT/CREDIT,
                      D/C or DR/CR), description and note, counted from 1; the columns not
                      named are not read (e.g. --columns date=1,amount=3,description=2)
  --delimiter C       , ; | or tab
  --header yes|no     whether the first line read names the columns
  --decimal-comma, --decimal-point   the amounts&apos; decimal mark
  --sign negative|positive   how the statement writes spending (default: negative)
  --skip-lines N      lines before the statement proper (the bank&apos;s name, the account)
  --skip-bad-rows     leave out the rows that do not read (a closing balance) and list them
</source>
        <translation>Aufruf: coinwick --import AUSZUG --into DATEI [--year JJJJ] [--category NAME]
                [--date-format FORMAT] [CSV-Optionen]

  --import AUSZUG     der Kontoauszug: CSV, OFX, QFX oder QIF
  --into DATEI        die Datendatei, zu der die Buchungen hinzugefügt werden und die
                      gespeichert wird
  --year JJJJ         das Jahr des Auszugs, das importiert wird (Standard: das Jahr im Namen
                      von DATEI, sonst das Jahr, in dem die meisten Buchungen liegen)
  --category NAME     die Kategorie der Buchungen, für die die Suche im Kassenbuch keine findet
  --date-format FORMAT  wie die Daten geschrieben sind, z. B. dd/MM/yyyy oder MM/dd/yyyy (CSV:
                      eines von yyyy-MM-dd dd.MM.yyyy dd/MM/yyyy MM/dd/yyyy dd-MM-yyyy
                      yyyy/MM/dd yyyyMMdd dd.MM.yy dd/MM/yy MM/dd/yy; QIF: Tag oder Monat zuerst)
CSV-Optionen (was nicht angegeben ist, wird aus dem Auszug ermittelt):
  --columns NAME=N,...  die Spalten mit date, amount, debit, credit, type (DEBIT/CREDIT,
                      D/C oder DR/CR), description und note, ab 1 gezählt; nicht genannte
                      Spalten werden nicht gelesen (z. B. --columns date=1,amount=3,description=2)
  --delimiter Z       , ; | oder tab
  --header yes|no     ob die erste gelesene Zeile die Spalten benennt
  --decimal-comma, --decimal-point   das Dezimalzeichen der Beträge
  --sign negative|positive   wie der Auszug Ausgaben schreibt (Standard: negative)
  --skip-lines N      Zeilen vor dem eigentlichen Auszug (der Name der Bank, das Konto)
  --skip-bad-rows     lässt die Zeilen aus, die sich nicht lesen lassen (ein Schlusssaldo),
                      und listet sie auf
</translation>
    </message>
    <message>
        <source>no column holds the date: name it with --columns date=N</source>
        <translation>keine Spalte enthält das Datum: Geben Sie sie mit --columns date=N an</translation>
    </message>
    <message>
        <source>no column holds the amount: name it with --columns amount=N, or debit=N,credit=N</source>
        <translation>keine Spalte enthält den Betrag: Geben Sie sie mit --columns amount=N oder debit=N,credit=N an</translation>
    </message>
    <message>
        <source>no column holds the description: name it with --columns description=N</source>
        <translation>keine Spalte enthält die Beschreibung: Geben Sie sie mit --columns description=N an</translation>
    </message>
    <message>
        <source>the dates do not read: give their format with --date-format FORMAT</source>
        <translation>die Daten lassen sich nicht lesen: Geben Sie ihr Format mit --date-format FORMAT an</translation>
    </message>
    <message>
        <source>--import needs --into FILE, and no other file</source>
        <translation>--import braucht --into DATEI und keine weitere Datei</translation>
    </message>
    <message>
        <source>--year needs a year, not %1</source>
        <translation>--year braucht eine Jahreszahl, nicht %1</translation>
    </message>
    <message>
        <source>--%1 is for CSV statements</source>
        <translation>--%1 gilt nur für CSV-Auszüge</translation>
    </message>
    <message>
        <source>--date-format takes one of %1 (QIF: day or month first), not %2</source>
        <translation>--date-format nimmt eines von %1 (QIF: Tag oder Monat zuerst), nicht %2</translation>
    </message>
    <message>
        <source>--decimal-comma or --decimal-point, not both</source>
        <translation>--decimal-comma oder --decimal-point, nicht beides</translation>
    </message>
    <message>
        <source>%1 could not be read whole; nothing was added:
  %2</source>
        <translation>%1 konnte nicht vollständig gelesen werden; nichts wurde hinzugefügt:
  %2</translation>
    </message>
    <message>
        <source>--delimiter takes , ; | or tab, not %1</source>
        <translation>--delimiter nimmt , ; | oder tab, nicht %1</translation>
    </message>
    <message>
        <source>--skip-lines takes a number of lines, not %1</source>
        <translation>--skip-lines nimmt eine Zeilenzahl, nicht %1</translation>
    </message>
    <message>
        <source>--header takes yes or no, not %1</source>
        <translation>--header nimmt yes oder no, nicht %1</translation>
    </message>
    <message>
        <source>--columns takes NAME=N pairs, NAME one of date, amount, debit, credit, type, description, note and N counted from 1; not %1</source>
        <translation>--columns nimmt Paare NAME=N, NAME eines von date, amount, debit, credit, type, description, note und N ab 1 gezählt; nicht %1</translation>
    </message>
    <message>
        <source>--sign takes negative or positive, not %1</source>
        <translation>--sign nimmt negative oder positive, nicht %1</translation>
    </message>
    <message>
        <source>%1: %2
--skip-bad-rows leaves out the rows that do not read, and lists them</source>
        <translation>%1: %2
--skip-bad-rows lässt die Zeilen aus, die sich nicht lesen lassen, und listet sie auf</translation>
    </message>
    <message>
        <source>every date in %1 reads day first and month first alike: read as %2; --date-format %3 reads them month first</source>
        <translation>jedes Datum in %1 lässt sich mit Tag oder Monat zuerst lesen: gelesen als %2; --date-format %3 liest sie mit dem Monat zuerst</translation>
    </message>
    <message>
        <source>every date in %1 reads day first and month first alike: read as %2; --date-format %3 reads them day first</source>
        <translation>jedes Datum in %1 lässt sich mit Tag oder Monat zuerst lesen: gelesen als %2; --date-format %3 liest sie mit dem Tag zuerst</translation>
    </message>
    <message>
        <source>%1 has no categories: add one first</source>
        <translation>%1 hat keine Kategorien: Fügen Sie zuerst eine hinzu</translation>
    </message>
    <message>
        <source>%1 has no category &quot;%2&quot;; its categories are: %3</source>
        <translation>%1 hat keine Kategorie „%2“; seine Kategorien sind: %3</translation>
    </message>
    <message>
        <source>no category found for these transactions; name one with --category NAME:
%1</source>
        <translation>für diese Buchungen wurde keine Kategorie gefunden; Geben Sie eine mit --category NAME an:
%1</translation>
    </message>
    <message>
        <source>left out: %1
</source>
        <translation>ausgelassen: %1
</translation>
    </message>
    <message>
        <source>skipped: line %1: &quot;%2&quot;: %3
</source>
        <translation>übersprungen: Zeile %1: „%2“: %3
</translation>
    </message>
    <message>
        <source>added: %1 to %2
</source>
        <translation>hinzugefügt: %1 zu %2
</translation>
    </message>
    <message>
        <source>skipped: %1: already in the year
</source>
        <translation>übersprungen: %1: schon im Jahr
</translation>
    </message>
    <message>
        <source>skipped: %1: not in %2
</source>
        <translation>übersprungen: %1: nicht in %2
</translation>
    </message>
    <message>
        <source>%1 added, %2 skipped.
</source>
        <translation>%1 hinzugefügt, %2 übersprungen.
</translation>
    </message>
    <message>
        <source>no backup was kept of %1: %2</source>
        <translation>von %1 wurde keine Sicherung angelegt: %2</translation>
    </message>
    <message>
        <source>cannot write %1; nothing was added</source>
        <translation>%1 kann nicht geschrieben werden; nichts wurde hinzugefügt</translation>
    </message>
</context>
<context>
    <name>cwImportMenu</name>
    <message>
        <source>&amp;Import Statement…</source>
        <translation>Kontoauszug &amp;importieren…</translation>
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
    <message>
        <source>Statement rows</source>
        <translation>Zeilen des Kontoauszugs</translation>
    </message>
</context>
<context>
    <name>cwMergeCommand</name>
    <message>
        <source>Usage: coinwick --merge BASE MINE THEIRS --output OUT
</source>
        <translation>Aufruf: coinwick --merge BASIS MEINE IHRE --output AUSGABE
</translation>
    </message>
    <message>
        <source>--merge takes three data files and --output</source>
        <translation>--merge nimmt drei Datendateien und --output</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>mine: %1
</source>
        <translation>meine: %1
</translation>
    </message>
    <message>
        <source>theirs: %1
</source>
        <translation>ihre: %1
</translation>
    </message>
    <message>
        <source>conflict: %1</source>
        <translation>Konflikt: %1</translation>
    </message>
    <message>
        <source>%1 conflict(s): %2 holds mine&apos;s side of each</source>
        <translation>%1 Konflikt(e): %2 enthält jeweils meine Seite</translation>
    </message>
</context>
<context>
    <name>cwMergeSheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Meine Fassung</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>Andere Fassung</translation>
    </message>
    <message>
        <source>Keep Theirs</source>
        <translation>Andere behalten</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Keep Mine for All</source>
        <translation>Überall meine behalten</translation>
    </message>
    <message>
        <source>Keep Theirs for All</source>
        <translation>Überall andere behalten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>cwMonths</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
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
    <message>
        <source>Carry repeating entries</source>
        <translation>Wiederkehrende Buchungen übernehmen</translation>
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
    <name>cwOverviewCommands</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>New &amp;Year from This One…</source>
        <translation>Neues &amp;Jahr aus diesem…</translation>
    </message>
    <message>
        <source>&amp;Year Overview…</source>
        <translation>Jahres&amp;übersicht…</translation>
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
    <message>
        <source>Chart of the months</source>
        <translation>Diagramm der Monate</translation>
    </message>
    <message>
        <source>Chart of the categories</source>
        <translation>Diagramm der Kategorien</translation>
    </message>
    <message>
        <source>Overview pages</source>
        <translation>Seiten der Übersicht</translation>
    </message>
</context>
<context>
    <name>cwPlanningCommands</name>
    <message>
        <source>&amp;Fill Budgets…</source>
        <translation>Budgets &amp;füllen…</translation>
    </message>
    <message>
        <source>&amp;Last Year&apos;s File…</source>
        <translation>&amp;Datei des Vorjahres…</translation>
    </message>
    <message>
        <source>R&amp;epeat Entry…</source>
        <translation>Buchung &amp;wiederholen…</translation>
    </message>
</context>
<context>
    <name>cwPrintCommand</name>
    <message>
        <source>Usage: coinwick --print FILE --output OUT.pdf [--register MONTH] [--paper letter|a4]

  --print FILE       print the budget table of the data file FILE into a PDF
  --output OUT.pdf   the PDF file to write
  --register MONTH   print the register of MONTH (jan, feb, ... dec) instead
  --paper PAPER      letter (the default) or a4
</source>
        <translation>Aufruf: coinwick --print DATEI --output AUSGABE.pdf [--register MONAT] [--paper letter|a4]

  --print DATEI         druckt die Budgettabelle der Datendatei DATEI in eine PDF-Datei
  --output AUSGABE.pdf  die zu schreibende PDF-Datei
  --register MONAT      druckt stattdessen das Kassenbuch des Monats MONAT (jan, feb, ... dec)
  --paper PAPIER        letter (Standard) oder a4
</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--print needs --output OUT.pdf</source>
        <translation>--print braucht --output AUSGABE.pdf</translation>
    </message>
    <message>
        <source>--paper must be letter or a4, not %1</source>
        <translation>--paper muss letter oder a4 sein, nicht %1</translation>
    </message>
    <message>
        <source>--register needs a month id (jan, feb, ... dec), not %1</source>
        <translation>--register braucht eine Monatskennung (jan, feb, ... dec), nicht %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>cwPrintTableView</name>
    <message>
        <source>Budget: %1</source>
        <translation>Budget: %1</translation>
    </message>
    <message>
        <source>Remain: %1</source>
        <translation>Rest: %1</translation>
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
    <name>cwRegisterColumns</name>
    <message>
        <source>R</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>cwRepeatEntries</name>
    <message>
        <source>Repeat Entries</source>
        <translation>Buchungen wiederholen</translation>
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
    <message>
        <source>Weeks between copies</source>
        <translation>Wochen zwischen den Kopien</translation>
    </message>
</context>
<context>
    <name>cwReportCommand</name>
    <message>
        <source>Usage: coinwick --report FILE --output OUT.pdf [--paper letter|a4]

  --report FILE      the year report of the data file FILE: the months chart, the largest
                     spending, the budget table with a Notes column, each category&apos;s months
  --output OUT.pdf   the PDF file to write
  --paper PAPER      letter (the default) or a4, turned landscape
</source>
        <translation>Aufruf: coinwick --report DATEI --output AUSGABE.pdf [--paper letter|a4]

  --report DATEI        der Jahresbericht der Datendatei DATEI: das Monatsdiagramm, die
                        größten Ausgaben, die Budgettabelle mit einer Spalte für Notizen, die
                        Monate jeder Kategorie
  --output AUSGABE.pdf  die zu schreibende PDF-Datei
  --paper PAPIER        letter (Standard) oder a4, quer gedreht
</translation>
    </message>
    <message>
        <source>Year Report: %1</source>
        <translation>Jahresbericht: %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>--report takes one data file</source>
        <translation>--report nimmt eine Datendatei</translation>
    </message>
    <message>
        <source>--report needs --output OUT.pdf</source>
        <translation>--report braucht --output AUSGABE.pdf</translation>
    </message>
    <message>
        <source>--paper must be letter or a4, not %1</source>
        <translation>--paper muss letter oder a4 sein, nicht %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Print Year Repor&amp;t…</source>
        <translation>Jahresberich&amp;t drucken…</translation>
    </message>
</context>
<context>
    <name>cwSingleInstance</name>
    <message>
        <source>The folder %1 is not a folder of your own that only you may open, so Coinwick cannot check whether it runs already.
Remove it, or make it yours with mode 0700.</source>
        <translation>Der Ordner %1 ist kein eigener Ordner, den nur Sie öffnen dürfen, daher kann Coinwick nicht prüfen, ob es bereits läuft.
Entfernen Sie ihn oder machen Sie ihn mit Modus 0700 zu Ihrem.</translation>
    </message>
    <message>
        <source>Coinwick cannot make its lock file in %1.</source>
        <translation>Coinwick kann seine Sperrdatei in %1 nicht anlegen.</translation>
    </message>
    <message>
        <source>Coinwick runs already, but does not answer at %1.</source>
        <translation>Coinwick läuft bereits, antwortet aber nicht unter %1.</translation>
    </message>
    <message>
        <source>The socket %1 belongs to another user: nothing was sent.</source>
        <translation>Der Socket %1 gehört einem anderen Benutzer: Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The running Coinwick cannot open %1: it is not a file it can read.</source>
        <translation>Das laufende Coinwick kann %1 nicht öffnen: Es ist keine Datei, die es lesen kann.</translation>
    </message>
    <message>
        <source>Coinwick runs already, but did not take the request.</source>
        <translation>Coinwick läuft bereits, hat die Anfrage aber nicht angenommen.</translation>
    </message>
    <message>
        <source>Coinwick cannot listen at %1 (%2): a later start cannot hand its file to this window, and opens none of its own.</source>
        <translation>Coinwick kann unter %1 keine Verbindungen annehmen (%2): Ein späterer Start kann seine Datei nicht an dieses Fenster übergeben und öffnet kein eigenes.</translation>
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
    <name>cwSyncCommand</name>
    <message>
        <source>Usage: coinwick --sync FILE [--commit]
</source>
        <translation>Aufruf: coinwick --sync DATEI [--commit]
</translation>
    </message>
    <message>
        <source>svn commit returned status %1</source>
        <translation>svn commit meldete Status %1</translation>
    </message>
    <message>
        <source>--sync takes one data file</source>
        <translation>--sync nimmt eine Datendatei</translation>
    </message>
    <message>
        <source>git commit returned status %1</source>
        <translation>git commit meldete Status %1</translation>
    </message>
    <message>
        <source>git pull returned status %1: %2 is left as it was</source>
        <translation>git pull meldete Status %1: %2 bleibt, wie es war</translation>
    </message>
    <message>
        <source>git push returned status %1</source>
        <translation>git push meldete Status %1</translation>
    </message>
    <message>
        <source>Subversion client %1 could not be started</source>
        <translation>Der Subversion-Client %1 konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>svn update returned status %1</source>
        <translation>svn update meldete Status %1</translation>
    </message>
    <message>
        <source>svn update left %1 in conflict</source>
        <translation>svn update hat %1 im Konflikt hinterlassen</translation>
    </message>
    <message>
        <source>svn update left %1 in conflict: %2</source>
        <translation>svn update hat %1 im Konflikt hinterlassen: %2</translation>
    </message>
    <message>
        <source>conflict: %1</source>
        <translation>Konflikt: %1</translation>
    </message>
    <message>
        <source>svn update left %1 in conflict: settle it in the window, or with --merge and svn resolve</source>
        <translation>svn update hat %1 im Konflikt hinterlassen: Lösen Sie ihn im Fenster oder mit --merge und svn resolve</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>svn resolve returned status %1</source>
        <translation>svn resolve meldete Status %1</translation>
    </message>
    <message>
        <source>theirs: %1
</source>
        <translation>ihre: %1
</translation>
    </message>
</context>
<context>
    <name>cwTableAdapter</name>
    <message>
        <source>checked</source>
        <translation>angehakt</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht angehakt</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A table cell as a screen reader says it: the row&apos;s name, the column&apos;s title, the cell&apos;s text.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>cwWindowStart</name>
    <message>
        <source>%1 does not exist yet.
Start a new year under that name? Saving it writes the file.</source>
        <translation>%1 gibt es noch nicht.
Ein neues Jahr unter diesem Namen beginnen? Beim Speichern wird die Datei geschrieben.</translation>
    </message>
    <message>
        <source>New Year</source>
        <translation>Neues Jahr</translation>
    </message>
</context>
<context>
    <name>cwYear</name>
    <message>
        <source>Import Statement</source>
        <translation>Kontoauszug importieren</translation>
    </message>
</context>
<context>
    <name>cwYearFile</name>
    <message>
        <source>Source File %1 not found!
</source>
        <translation>Quelldatei %1 nicht gefunden!
</translation>
    </message>
    <message>
        <source>Selected file is NOT a valid data file
</source>
        <translation>Die gewählte Datei ist KEINE gültige Datendatei
</translation>
    </message>
    <message>
        <source>line %1: the file ends after %2 of the 12 monthly budgets.</source>
        <translation>Zeile %1: Die Datei endet nach %2 der 12 Monatsbudgets.</translation>
    </message>
    <message>
        <source>line %1: the file ends inside category &quot;%2&quot;, after %3 of its 12 months.</source>
        <translation>Zeile %1: Die Datei endet in der Kategorie „%2“, nach %3 ihrer 12 Monate.</translation>
    </message>
    <message>
        <source>line %1: a category without a name; its entries are left out.</source>
        <translation>Zeile %1: eine Kategorie ohne Namen; ihre Buchungen werden ausgelassen.</translation>
    </message>
    <message>
        <source>[%1] of &quot;%2&quot;</source>
        <translation>[%1] von „%2“</translation>
    </message>
    <message>
        <source>line %1: the entry count &quot;%2&quot; of %3 is not a whole number; the lines after it are read out of place.</source>
        <translation>Zeile %1: Die Buchungsanzahl „%2“ von %3 ist keine ganze Zahl; die folgenden Zeilen werden an falscher Stelle gelesen.</translation>
    </message>
    <message>
        <source>line %1: %2 counts %3 entries, but the file ends after %4 of them.</source>
        <translation>Zeile %1: %2 zählt %3 Buchungen, aber die Datei endet nach %4 davon.</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… und %1 weitere.</translation>
    </message>
    <message>
        <source>%1 could not be read whole:
%2
The year shows what could be read; saving it replaces the file with what is shown.</source>
        <translation>%1 konnte nicht vollständig gelesen werden:
%2
Das Jahr zeigt, was gelesen werden konnte; beim Speichern wird die Datei durch das Angezeigte ersetzt.</translation>
    </message>
</context>
<context>
    <name>cwYearFileMerge</name>
    <message>
        <source>%1 could not be read whole:
%2</source>
        <translation>%1 konnte nicht vollständig gelesen werden:
%2</translation>
    </message>
</context>
<context>
    <name>cwYearMerge</name>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: changed envelope from %2 to %3</source>
        <translation>%1: Umschlag von %2 auf %3 geändert</translation>
    </message>
    <message>
        <source>%1: removed entry %2</source>
        <translation>%1: Buchung %2 entfernt</translation>
    </message>
    <message>
        <source>%1: changed entry %2 to %3</source>
        <translation>%1: Buchung %2 in %3 geändert</translation>
    </message>
    <message>
        <source>%1: added entry %2</source>
        <translation>%1: Buchung %2 hinzugefügt</translation>
    </message>
    <message>
        <source>envelope</source>
        <translation>Umschlag</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>Buchung %1</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>%1: renamed category %2 to %3</source>
        <translation>%1: Kategorie %2 in %3 umbenannt</translation>
    </message>
    <message>
        <source>%1: added category</source>
        <translation>%1: Kategorie hinzugefügt</translation>
    </message>
    <message>
        <source>%1: removed category</source>
        <translation>%1: Kategorie entfernt</translation>
    </message>
    <message>
        <source>renamed category %1 to %2</source>
        <translation>Kategorie %1 in %2 umbenannt</translation>
    </message>
    <message>
        <source>category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>%1: reordered %2</source>
        <translation>%1: neu geordnet: %2</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>%1: changed budget from %2 to %3</source>
        <translation>%1: Budget von %2 auf %3 geändert</translation>
    </message>
    <message>
        <source>%1: named %2, as another category has its name</source>
        <translation>%1: %2 genannt, da eine andere Kategorie diesen Namen hat</translation>
    </message>
    <message>
        <source>%1: %2: mine: %3; theirs: %4</source>
        <translation>%1: %2: meine: %3; ihre: %4</translation>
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
    <message>
        <source>Chart of the years</source>
        <translation>Diagramm der Jahre</translation>
    </message>
    <message>
        <source>Years compared</source>
        <translation>Verglichene Jahre</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
</context>
</TS>
