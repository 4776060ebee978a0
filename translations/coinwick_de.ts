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
</context>
<context>
    <name>QObject</name>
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
    <name>cwCheckViewCtrl</name>
    <message>
        <source>&amp;Sort By</source>
        <translation>&amp;Sortieren nach</translation>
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
        <translation type="unfinished">Speichern unter…</translation>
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
    <name>cwFileChooser</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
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
    <name>cwYear</name>
    <message>
        <source>Import Statement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
