/*
 * Checks how bank statements get into a year's register, in four ways. First, statement files
 * (CSV, QIF, OFX, QFX) are read with readStatementFile, planned against the year with planImport,
 * which marks each row new, held already or of another year, and added with addEntries. Second,
 * the File menu's Import Statement action opens a preview sheet; cwSheetAnswerer answers each file
 * panel and dialog in the order it was expected, running a check on the open sheet before pressing
 * a button. Third, the coinwick command line runs with --import through runCoinwick. Fourth, the
 * register's own CSV export is imported again. The file helpers flatten entries into sorted
 * strings, so two years compare as plain string lists.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/cwWindowCommands.h"
#include "datafile/cwURLFormat.h"
#include "exchange/cwCsvWriter.h"
#include "exchange/cwExportCommands.h"
#include "exchange/cwImportPlan.h"
#include "exchange/cwStatementFile.h"
#include "history/cwBackups.h"
#include "platform/cwTableView.h"
#include "platform/cwUserDefaults.h"
#include "register/cwRegisterListing.h"
#include "support/cwAnnouncedCells.h"
#include "support/cwModelFixture.h"
#include "support/cwRunCoinwick.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwStartedProgram.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

// Statements imported into a year: which rows are new, which the year holds already and which
// belong to other years, the category of each, the preview sheet and the command line.
class TestImport : public QObject
{
    Q_OBJECT

private slots:
    // Called before each test function. It resets the user defaults that a started program reads.
    void init();
    // Called after each test function. It reports what the sheet answerer recorded while it
    // answered.
    void cleanup();
    void statementsIntoTheYear_data();
    void statementsIntoTheYear();
    void duplicates_data();
    void duplicates();
    void defaultYear_data();
    void defaultYear();
    void addedInDayOrder();
    void previewSheet();
    void brokenStatementFromTheMenu();
    void previewRowsLeftOut();
    void previewDateOrder();
    void previewAnnouncesWhatChanged_data();
    void previewAnnouncesWhatChanged();
    void commandLine_data();
    void commandLine();
    void ownExportComesBack_data();
    void ownExportComesBack();
};

namespace {
// The folder of the shared statement files, fixed at build time. Files a test writes for itself go
// into its temporary folder instead.
const QString kData = QStringLiteral(COINWICK_TEST_DATA);

// A year of 2026 whose earlier entries let the register's lookup file some statement rows.
void fillKnownYear(MyDataSource& model)
{
    // The categories are created before any entry is appended, since the dictionary below is
    // indexed by category name.
    for (const char* name : {"Food", "Rent", "Income", "Books", "Other"})
        model.createCategory(QString::fromLatin1(name), QStringLiteral("0"));
    cwCategoryData& data = model.getCatDataDictionary();
    // These descriptions recur in the statement files, so planImport's lookup files them. For
    // example, "Corner Grocer" goes to Food, "Employer; Payroll" to Income, "Landlord" to Rent and
    // "Book Nook" to Books. "Other" holds nothing, so a row reaches it only as the fallback
    // category.
    data["Income"]["jan"].append(testEntry("31", "-1250.00", "Employer; Payroll"));
    data["Food"]["feb"].append(testEntry("20", "30.00", "Corner Grocer"));
    data["Rent"]["mar"].append(testEntry("1", "800.00", "Landlord"));
    data["Books"]["apr"].append(testEntry("1", "5.00", "Book Nook"));
    // The entries were appended straight into the dictionary, so the model is asked to update its
    // view before anyone reads or writes it.
    model.updateView();
}

// The known year as household-2026.txt in the folder; its path.
QString writeKnownYear(const QTemporaryDir& dir)
{
    // The name carries the year 2026, which defaultImportYear and the sheet's year field start
    // from.
    const QString path = dir.filePath("household-2026.txt");
    // The model is used only to build the file's text and is dropped on return.
    cwStartedModel known;
    fillKnownYear(known.model);
    // A failed write only warns. The path is still returned, and the program that opens it then
    // fails its own checks.
    if (!writeFile(path, known.model.buildData()))
        qWarning() << "cannot write" << path;
    return path;
}

// Every register entry of the year as "month|day|amount|description|note|category", sorted.
QStringList yearEntries(MyDataSource& model)
{
    // Each string has the form "month|day|amount|description|note|category", for example
    // "mar|15|45.20|Corner Grocer|weekly shop|Food".
    QStringList entries;
    const cwCategoryData& data = model.getCatDataDictionary();
    for (auto category = data.cbegin(); category != data.cend(); ++category) {
        for (auto month = category->cbegin(); month != category->cend(); ++month) {
            // Index 0 of each month list is skipped. Entries are read from index 1 on, as in
            // addedInDayOrder.
            for (qsizetype i = 1; i < month->size(); ++i) {
                const cwEntry& entry = month->at(i);
                entries.append(QStringList{month.key(), entry.day(), entry.amount(), entry.desc(), entry.note(),
                                           category.key()}.join(u'|'));
            }
        }
    }
    // Sorting removes the order of categories, of months and of entries within a month. Only which
    // entries the year holds is compared.
    entries.sort();
    return entries;
}

// Takes the list by value and sorts the copy. The result of `before + added` can then be compared
// with yearEntries.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Counts the plan's rows that have one status. std::count_if returns a difference type, which is
// cast to int for QCOMPARE.
int countOf(const QList<cwImportRow>& plan, cwImportStatus status)
{
    return int(std::count_if(plan.begin(), plan.end(), [status](const cwImportRow& row) { return row.status == status; }));
}

// Parses texts of the form "date|amount|description" into statement rows, leaving the fourth
// member empty. For example, "2026-03-05|3.50|Cafe" gives 5 March 2026, "3.50" and "Cafe". Each
// text needs at least three parts. A date that is not ISO gives an invalid QDate.
QList<cwStatementRow> rowsOf(const QStringList& texts)
{
    QList<cwStatementRow> rows;
    for (const QString& text : texts) {
        const QStringList parts = text.split(u'|');
        rows.append({QDate::fromString(parts[0], Qt::ISODate), parts[1], parts[2], QString()});
    }
    return rows;
}

// The helpers below find the sheet's widgets by their object names. Renaming one of those widgets
// in the sheet breaks these lookups.
cwTableView* previewRows(QDialog* sheet)
{
    return sheet->findChild<cwTableView*>("_rows");
}

QString summaryOf(QDialog* sheet)
{
    return sheet->findChild<QLabel*>("_summary")->text();
}

bool importEnabled(QDialog* sheet)
{
    return sheet->findChild<QPushButton*>("_importButton")->isEnabled();
}

// Looks the column up by its identifier, not its position, so reordering the preview's columns
// does not change what is read.
QString cellText(cwTableView* table, int row, const QString& column)
{
    return table->model()->index(row, table->columnWithIdentifier(column)).data().toString();
}

// The preview's rows as "month day amount description category status".
QStringList previewTexts(QDialog* sheet)
{
    // The cells are joined by single spaces, so an empty cell shows as a double space. A row
    // without a category reads "Mar 16 3.50 Bakery \"Sunrise\"  New".
    cwTableView* table = previewRows(sheet);
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        QStringList cells;
        for (const char* column : {"month", "day", "amount", "desc", "category", "status"})
            cells.append(cellText(table, row, column));
        texts.append(cells.join(u' '));
    }
    return texts;
}

// Picks a row's category in its cell's drop-down, as the user does.
void chooseCategory(cwTableView* table, int row, const QString& name)
{
    // The editor is opened the way a click would open it. The drop-down is fetched as the cell's
    // index widget, and committing sends the text through the table's own checks. A failed QVERIFY
    // here returns only from this helper; the test is marked failed, but the caller goes on.
    const int column = table->columnWithIdentifier("category");
    table->editColumn(column, row, true);
    auto* chooser = qobject_cast<QComboBox*>(table->indexWidget(table->model()->index(row, column)));
    QVERIFY(chooser);
    chooser->setCurrentText(name);
    table->commitEditing();
}

void choose(QComboBox* chooser, const QString& text)
{
    // An entry that is missing from the drop-down fails the test, with the text as the message,
    // instead of picking index -1.
    const int index = chooser->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    chooser->setCurrentIndex(index);
}
}  // namespace

void TestImport::init()
{
    // The current version is recorded and the stored data file is cleared, so no test starts with
    // a file named by another test.
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.set(cwPreferenceKey::currentVersion, COINWICK_VERSION);
    defaults.set(cwPreferenceKey::dataFile, QString());
}

void TestImport::cleanup()
{
    // A QVERIFY that fails inside an answer's check cannot fail the test function that triggered
    // the action. Those failures are collected by the answerer, then taken and reported here, so
    // they do not carry over into the next test.
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestImport::statementsIntoTheYear_data()
{
    // Columns: the statement file, the entries it adds in yearEntries form, and how many of its
    // rows are dated outside 2026.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<int>("otherYears");
    // The CSV row dated 2025-12-30 ("Old Shop") is the one of another year. Bakery "Sunrise"
    // matches nothing in the known year, so it lands in the fallback category "Other".
    QTest::newRow("CSV") << "statement-2026.csv"
                         << QStringList{"mar|15|45.20|Corner Grocer|weekly shop|Food",
                                        "mar|16|3.50|Bakery \"Sunrise\"|two rolls|Other",
                                        "apr|2|-1250.00|Employer; Payroll|salary March|Income",
                                        "apr|5|12.00|Corner Grocer||Food"}
                         << 1;
    // "Car Dealer" has no earlier entry, so it also goes to the fallback category "Other".
    QTest::newRow("QIF") << "statement-2026.qif"
                         << QStringList{"mar|15|45.20|Corner Grocer|weekly shop|Food", "mar|20|1234.56|Car Dealer||Other",
                                        "apr|1|-2000.00|Employer; Payroll||Income"}
                         << 0;
    QTest::newRow("OFX") << "statement-2026.ofx"
                         << QStringList{"may|4|45.20|Corner Grocer|weekly shop|Food", "may|10|19.99|Book Nook||Books",
                                        "may|31|-1250.00|Employer; Payroll|May|Income"}
                         << 0;
    QTest::newRow("QFX") << "statement-2026.qfx"
                         << QStringList{"jun|3|800.00|Landlord|June rent|Rent", "jun|15|7.25|Café Lumen||Other"} << 0;
}

// Each row goes to the category the register's lookup finds, else to the one chosen; a second
// import of the same statement adds nothing.
void TestImport::statementsIntoTheYear()
{
    QFETCH(QString, file);
    QFETCH(QStringList, added);
    QFETCH(int, otherYears);
    cwStartedModel year;
    fillKnownYear(year.model);
    const QStringList before = yearEntries(year.model);

    const cwStatement statement = readStatementFile(kData + u'/' + file);
    QVERIFY2(statement.ok(), qPrintable(statement.error));
    // The year is read from "household-2026.txt" and wins over the statement's dates.
    QCOMPARE(defaultImportYear("/budgets/household-2026.txt", statement.rows), 2026);
    const QList<cwImportRow> plan = planImport(year.model, statement.rows, 2026);
    QCOMPARE(countOf(plan, cwImportStatus::New), added.size());
    QCOMPARE(countOf(plan, cwImportStatus::OtherYear), otherYears);
    // Rows the lookup files keep their category, and the rest take "Other". Rows of other years
    // and rows held already are not turned into entries.
    year.model.addEntries(importedEntries(plan, "Other"));
    QCOMPARE(yearEntries(year.model), sorted(before + added));

    // Planning is repeated against the updated model. Each row added a moment ago must now count
    // as Duplicate, and no row as New.
    const QList<cwImportRow> again = planImport(year.model, statement.rows, 2026);
    QCOMPARE(countOf(again, cwImportStatus::New), 0);
    QCOMPARE(countOf(again, cwImportStatus::Duplicate), added.size());
    QVERIFY(importedEntries(again, "Other").isEmpty());
    // Neither import may have raised an alert in the model.
    QVERIFY(takeAlertTitles(year.model).isEmpty());
}

void TestImport::duplicates_data()
{
    // Held entries go into March of 2026. Each held entry can match one statement row only, so two
    // equal rows against one held entry give "DN".
    QTest::addColumn<QStringList>("held");  // in March, "day|amount|description"
    QTest::addColumn<QStringList>("rows");  // "date|amount|description"
    QTest::addColumn<QString>("statuses");  // N new, D held already, O another year
    QTest::newRow("two equal rows are two transactions")
        << QStringList{} << QStringList{"2026-03-05|3.50|Cafe", "2026-03-05|3.50|Cafe"} << "NN";
    QTest::newRow("the year holds one of two equal rows")
        << QStringList{"5|3.50|Cafe"} << QStringList{"2026-03-05|3.50|Cafe", "2026-03-05|3.50|Cafe"} << "DN";
    // "3.5" held and "3.50" imported still match, so amounts are not compared as raw text.
    QTest::newRow("amount written otherwise") << QStringList{"5|3.5|Cafe"} << QStringList{"2026-03-05|3.50|Cafe"} << "D";
    QTest::newRow("another day") << QStringList{"5|3.50|Cafe"} << QStringList{"2026-03-06|3.50|Cafe"} << "N";
    QTest::newRow("another amount") << QStringList{"5|3.50|Cafe"} << QStringList{"2026-03-05|-3.50|Cafe"} << "N";
    // The description is compared with case: "cafe" does not match "Cafe".
    QTest::newRow("another description") << QStringList{"5|3.50|Cafe"} << QStringList{"2026-03-05|3.50|cafe"} << "N";
    QTest::newRow("another month") << QStringList{"5|3.50|Cafe"} << QStringList{"2026-04-05|3.50|Cafe"} << "N";
    // A row of 2025 is reported as of another year, before any comparison with March.
    QTest::newRow("another year") << QStringList{"5|3.50|Cafe"} << QStringList{"2025-03-05|3.50|Cafe"} << "O";
}

void TestImport::duplicates()
{
    QFETCH(QStringList, held);
    QFETCH(QStringList, rows);
    QFETCH(QString, statuses);
    cwStartedModel year;
    year.model.createCategory("Food", "0");
    year.model.createCategory("Fun", "0");
    for (int i = 0; i < held.size(); ++i) {
        const QStringList parts = held[i].split(u'|');
        // Held in any category of the month.
        year.model.getCatDataDictionary()[i % 2 ? "Fun" : "Food"]["mar"].append(testEntry(parts[0], parts[1], parts[2]));
    }
    QString found;
    // Each plan row becomes one letter, and any status other than New or Duplicate becomes 'O'.
    // The letters keep the statement's order.
    for (const cwImportRow& row : planImport(year.model, rowsOf(rows), 2026))
        found += row.status == cwImportStatus::New ? u'N' : row.status == cwImportStatus::Duplicate ? u'D' : u'O';
    QCOMPARE(found, statuses);
}

void TestImport::defaultYear_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<int>("year");
    // Two of these three dates fall in 2025, so without a year in the name the majority gives
    // 2025.
    const QStringList mostly2025 = {"2025-12-30", "2025-12-31", "2026-01-02"};
    QTest::newRow("year in the name") << "/b/household-2026.txt" << mostly2025 << 2026;
    // The year is found once %20 is decoded to a space. Read raw, the digits would run together as
    // "202024".
    QTest::newRow("escaped name") << "/b/My%20Budget%202024.txt" << mostly2025 << 2024;
    QTest::newRow("no year in the name") << "/b/household.txt" << mostly2025 << 2025;
    // A six-digit run is not taken as a year, so the dates decide.
    QTest::newRow("digits that are no year") << "/b/budget-123456.txt" << mostly2025 << 2025;
    QTest::newRow("untitled") << "" << mostly2025 << 2025;
    // One date in 2025 and one in 2026 tie, and the later year is taken.
    QTest::newRow("a tie takes the later") << "" << QStringList{"2025-12-31", "2026-01-01"} << 2026;
    // With no name and no dates there is nothing to go by, and the result is 0.
    QTest::newRow("nothing to go by") << "" << QStringList{} << 0;
}

void TestImport::defaultYear()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, dates);
    QFETCH(int, year);
    QStringList rows;
    for (const QString& date : dates)
        rows.append(date + "|1.00|x");
    QCOMPARE(defaultImportYear(fileName, rowsOf(rows)), year);
}

// Added entries join their month after the entries of their day, and the totals follow.
void TestImport::addedInDayOrder()
{
    // March of Food starts with a (day 3) and b (day 9). The "Missing" category does not exist in
    // the year.
    cwStartedModel year;
    year.model.createCategory("Food", "0");
    cwMonthList& march = year.model.getCatDataDictionary()["Food"]["mar"];
    march.append(testEntry("3", "1.00", "a"));
    march.append(testEntry("9", "2.00", "b"));
    year.model.addEntries({{"Food", "mar", testEntry("9", "4.00", "c")},
                           {"Food", "mar", testEntry("1", "8.00", "d")},
                           {"Missing", "mar", testEntry("1", "16.00", "e")}});
    // The import is one step of the history: the month is read again, not through the reference
    // taken before it.
    const cwMonthList& added = year.model.getCatDataDictionary()["Food"]["mar"];
    QStringList order;
    for (qsizetype i = 1; i < added.size(); ++i)
        order.append(added[i].desc());
    // d (day 1) goes before a, and c (day 9) goes after b, which was there first with the same
    // day. e is not in Food's March.
    QCOMPARE(order, (QStringList{"d", "a", "b", "c"}));
    // The March value at index 3 of the category array is 15, which is 1.00 + 2.00 + 4.00 + 8.00.
    // e's 16.00 is not counted.
    QCOMPARE(year.model.getCatArray().at(3).value("mar"), "15");
}

// File ▸ Import Statement… through the real sheet: a cancelled preview adds nothing; the
// mapping and the categories chosen in it decide what is added; rows held already are shown
// and not added again.
void TestImport::previewSheet()
{
    QTemporaryDir dir;
    const QString path = writeKnownYear(dir);
    // The program opens the known year written into the temporary folder, with its backups kept
    // beside it.
    cwStartedProgram program(path, dir.filePath("backups"));
    MyDataSource& source = program.source;
    QWidget* window = program.window();
    // The action is found by object name, and it must also be an item of the File menu.
    auto* import = window->findChild<QAction*>("actionImportStatement");
    QVERIFY(import);
    const QList<QAction*> fileItems = window->findChild<QMenu*>("menuFile")->actions();
    QVERIFY(fileItems.contains(import));
    const QStringList before = yearEntries(source);
    const QString csv = kData + "/statement-2026.csv";
    const QString panelMessage = "Import Statement (CSV, OFX, QFX or QIF)";
    cwSheetAnswerer& answers = cwSheetAnswerer::instance();

    // The register stays in front while the file panel shows, and once it is cancelled.
    window->findChild<QTabWidget*>()->setCurrentIndex(1);
    answers.expectFile(panelMessage, QString(), [&](QDialog*) { QCOMPARE(source.getSelectedTab(), 1); });
    import->trigger();
    // Every expected panel and dialog must have been answered, in the order it was expected.
    QVERIFY(answers.allAnswered());
    QCOMPARE(source.getSelectedTab(), 1);

    answers.expectFile(panelMessage, csv);
    // The sheet is answered with Cancel, after its check has run on the open sheet.
    answers.expect("Import Statement", "statement-2026.csv", "Cancel", [](QDialog* sheet) {
        // Every title shows whole: beside its letters, the header keeps its padding on either
        // side and the sort arrow's place on the right of every section.
        QHeaderView* header = previewRows(sheet)->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            const QString title = header->model()->headerData(column, Qt::Horizontal).toString();
            // For example, a title 40 pixels wide needs a section of at least 40 + 2 × 6 + 10 = 62
            // pixels.
            QVERIFY2(header->sectionSize(column) >= header->fontMetrics().horizontalAdvance(title) + 2 * 6 + 10,
                     qPrintable(title));
        }
        // Old Shop of 2025 is not listed. Bakery "Sunrise" shows with an empty category, since the
        // lookup found none.
        QCOMPARE(previewTexts(sheet),
                 (QStringList{"Mar 15 45.20 Corner Grocer Food New", "Mar 16 3.50 Bakery \"Sunrise\"  New",
                              "Apr 2 -1250.00 Employer; Payroll Income New", "Apr 5 12.00 Corner Grocer Food New"}));
        QCOMPARE(summaryOf(sheet), "4 new, 0 already in the year, 1 of other years left out. "
                                   "1 without a category: choose one.");
        // Import stays disabled while a row has no category. Choosing the fallback category
        // enables it.
        QVERIFY(!importEnabled(sheet));
        choose(sheet->findChild<QComboBox*>("_fallbackCategory"), "Other");
        QVERIFY(importEnabled(sheet));
    });
    import->trigger();
    QVERIFY(answers.allAnswered());
    // The cancelled sheet added nothing.
    QCOMPARE(yearEntries(source), before);

    answers.expectFile(panelMessage, csv);
    answers.expect("Import Statement", "statement-2026.csv", "Import", [](QDialog* sheet) {
        // The statement's sign kept as it is: spending would read as deposits.
        sheet->findChild<QCheckBox*>("_flipSign")->setChecked(false);
        // Unticked, the row shows the statement's own sign, -45.20. Ticked again, spending reads
        // as 45.20.
        QCOMPARE(cellText(previewRows(sheet), 0, "amount"), "-45.20");
        sheet->findChild<QCheckBox*>("_flipSign")->setChecked(true);
        // No note column: the notes stay empty.
        choose(sheet->findChild<QComboBox*>("_noteColumn"), "(none)");
        // With no note column chosen, the notes stay empty. The entries added below therefore have
        // empty notes, unlike those of statementsIntoTheYear.
        QCOMPARE(cellText(previewRows(sheet), 0, "note"), "");
        // Another year leaves out every row but the old one.
        sheet->findChild<QSpinBox*>("_year")->setValue(2025);
        // Set to 2025, only Old Shop is left. It has no earlier entry, so its category cell is
        // empty.
        QCOMPARE(previewTexts(sheet), QStringList{"Dec 30 9.99 Old Shop  New"});
        sheet->findChild<QSpinBox*>("_year")->setValue(2026);
        // One row's category by hand, and the one the lookup found replaced for another.
        chooseCategory(previewRows(sheet), 1, "Books");
        QVERIFY(importEnabled(sheet));
        chooseCategory(previewRows(sheet), 3, "Other");
        QCOMPARE(previewTexts(sheet).value(3), "Apr 5 12.00 Corner Grocer Other New");
        // A name the year has no category of is refused, and the row keeps its choice.
        chooseCategory(previewRows(sheet), 3, "Travel");
        QCOMPARE(previewTexts(sheet).value(3), "Apr 5 12.00 Corner Grocer Other New");
    });
    // Queued before the action is triggered, because the refusal shows while the sheet is still
    // open.
    answers.expect("Invalid Category", "Please choose one of the listed categories.", "OK");
    import->trigger();
    QVERIFY(answers.allAnswered());
    // These entries reflect the sheet's choices: empty notes, Books for Bakery and Other for the
    // second Corner Grocer row.
    const QStringList added = {"mar|15|45.20|Corner Grocer||Food", "mar|16|3.50|Bakery \"Sunrise\"||Books",
                               "apr|2|-1250.00|Employer; Payroll||Income", "apr|5|12.00|Corner Grocer||Other"};
    QCOMPARE(yearEntries(source), sorted(before + added));

    // The whole import is one step of the history.
    auto* undo = window->findChild<QAction*>("actionUndo");
    // '&' is removed because the action text may carry a mnemonic marker. A single undo removes
    // all four entries, and a single redo brings them back.
    QCOMPARE(undo->text().remove('&'), "Undo Import Statement");
    undo->trigger();
    QCOMPARE(yearEntries(source), before);
    window->findChild<QAction*>("actionRedo")->trigger();
    QCOMPARE(yearEntries(source), sorted(before + added));

    // The register shows March while the statement is imported again: what it holds is compared.
    window->findChild<QTabWidget*>()->setCurrentIndex(1);
    answers.expectFile(panelMessage, csv);
    answers.expect("Import Statement", "statement-2026.csv", "Cancel", [](QDialog* sheet) {
        QCOMPARE(summaryOf(sheet), "0 new, 4 already in the year, 1 of other years left out.");
        QVERIFY(!importEnabled(sheet));
        QCOMPARE(previewTexts(sheet).value(1), "Mar 16 3.50 Bakery \"Sunrise\" Books Already in the year");
        // A row the year holds keeps its category: nothing of it is imported.
        QVERIFY(!previewRows(sheet)->dataSource()->shouldEditTableColumn("category", 1));
    });
    import->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(yearEntries(source), sorted(before + added));
}

void TestImport::brokenStatementFromTheMenu()
{
    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.qif");
    QVERIFY(writeFile(broken, "!Type:Bank\r\nD01/02/2026\r\nT-1.00\r\nPA\r\n^\r\nD01/03/2026\r\nTabc\r\nPB\r\n^\r\n"));
    MyDataSource source;
    // The window is built from a data source with no file, and the known year is filled in after
    // it loads.
    connectWindowCommands(source);
    QVERIFY(source.loadMainWindow());
    fillKnownYear(source);
    const QStringList before = yearEntries(source);
    cwSheetAnswerer& answers = cwSheetAnswerer::instance();
    answers.expectFile("Import Statement (CSV, OFX, QFX or QIF)", broken);
    // Only an Error dialog is expected, and no preview sheet. The message names the file and the
    // line that failed.
    answers.expect("Error", "The statement broken.qif cannot be imported:\nLine 7: the amount \"abc\" is not a number", "OK");
    source.getMainWindow()->findChild<QAction*>("actionImportStatement")->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(yearEntries(source), before);
}

// A bank's statement with lines above it and a closing balance below: the first line is chosen,
// the balance row is shown as not reading and must be left out, and any row can be left out.
void TestImport::previewRowsLeftOut()
{
    QTemporaryDir dir;
    const QString path = writeKnownYear(dir);
    const QString bank = dir.filePath("bank.csv");
    QVERIFY(writeFile(bank, "Example Bank\r\nAccount: 12345678\r\nPeriod: March 2026\r\n"
                            "Date,Description,Amount\r\n15/03/2026,Corner Grocer,-45.20\r\n"
                            "16/03/2026,Landlord,-800.00\r\n,Closing balance,1234.00\r\n"));
    cwStartedProgram program(path, dir.filePath("backups"));
    MyDataSource& source = program.source;
    const QStringList before = yearEntries(source);
    cwSheetAnswerer& answers = cwSheetAnswerer::instance();
    answers.expectFile("Import Statement (CSV, OFX, QFX or QIF)", bank);
    answers.expect("Import Statement", "bank.csv", "Import", [](QDialog* sheet) {
        sheet->findChild<QSpinBox*>("_firstLine")->setValue(4);
        cwTableView* table = previewRows(sheet);
        // A row that does not read is listed first, with its raw line in the description. The
        // three empty cells joined by spaces give the three leading spaces. Both amounts are
        // flipped, so -45.20 reads 45.20, and Landlord goes to Rent through the lookup.
        QCOMPARE(previewTexts(sheet), (QStringList{"   ,Closing balance,1234.00  Line 7 does not read",
                                                   "Mar 15 45.20 Corner Grocer Food New",
                                                   "Mar 16 800.00 Landlord Rent New"}));
        QCOMPARE(summaryOf(sheet), "2 new, 0 already in the year, 0 of other years left out. "
                                   "1 that do not read: leave them out, or change the columns or the first line.");
        // Import is refused while a row that does not read is still in.
        QVERIFY(!importEnabled(sheet));
        // Ticks a row's leave-out cell through the model, as its check box would.
        const auto leaveOut = [table](int row) {
            table->model()->setData(table->model()->index(row, table->columnWithIdentifier("leaveOut")), Qt::Checked,
                                    Qt::CheckStateRole);
        };
        leaveOut(0);
        QVERIFY(importEnabled(sheet));
        // Leaving out a row that reads is also allowed. The summary then counts both rows left out
        // by hand.
        leaveOut(1);
        QCOMPARE(summaryOf(sheet), "1 new, 0 already in the year, 0 of other years left out. 2 left out by hand.");
        // A left-out row's category cannot be edited.
        QVERIFY(!table->dataSource()->shouldEditTableColumn("category", 1));
    });
    program.action("actionImportStatement")->trigger();
    QVERIFY(answers.allAnswered());
    // Only Landlord is added. The left-out rows add nothing.
    QCOMPARE(yearEntries(source), sorted(before + QStringList{"mar|16|800.00|Landlord||Rent"}));
}

// Dates that read day first and month first alike: the preview says which order it took, and
// offers the other one for a QIF statement as for a CSV one.
void TestImport::previewDateOrder()
{
    QTemporaryDir dir;
    const QString path = writeKnownYear(dir);
    // 05/04/2026 reads as a date either way round.
    QVERIFY(writeFile(dir.filePath("dates.qif"), "!Type:Bank\r\nD05/04/2026\r\nT-4.00\r\nPCorner Grocer\r\n^\r\n"));
    QVERIFY(writeFile(dir.filePath("dates.csv"), "Date,Payee,Amount\r\n05/04/2026,Corner Grocer,-4.00\r\n"));
    cwStartedProgram program(path, dir.filePath("backups"));
    cwSheetAnswerer& answers = cwSheetAnswerer::instance();
    answers.expectFile("Import Statement (CSV, OFX, QFX or QIF)", dir.filePath("dates.qif"));
    answers.expect("Import Statement", "dates.qif", "Cancel", [](QDialog* sheet) {
        auto* note = sheet->findChild<QLabel*>("_dateNote");
        QVERIFY(note->isVisibleTo(sheet));
        QCOMPARE(note->text(), "Every date reads day first and month first alike: read as MM/dd/yyyy. If the "
                               "statement writes the day first, tick “Dates are written day first”.");
        // A QIF statement is read month first by default, so 05/04 gives May 4. Ticking day first
        // gives Apr 5.
        QCOMPARE(previewTexts(sheet).value(0), "May 4 4.00 Corner Grocer Food New");
        sheet->findChild<QCheckBox*>("_qifDayFirst")->setChecked(true);
        QCOMPARE(previewTexts(sheet).value(0), "Apr 5 4.00 Corner Grocer Food New");
        QVERIFY(note->text().startsWith("Every date reads day first and month first alike: read as dd/MM/yyyy."));
    });
    program.action("actionImportStatement")->trigger();
    QVERIFY(answers.allAnswered());
    answers.expectFile("Import Statement (CSV, OFX, QFX or QIF)", dir.filePath("dates.csv"));
    answers.expect("Import Statement", "dates.csv", "Cancel", [](QDialog* sheet) {
        auto* note = sheet->findChild<QLabel*>("_dateNote");
        QVERIFY(note->isVisibleTo(sheet));
        // A CSV statement is read day first by default, giving Apr 5. The note points to the
        // format drop-down instead of the QIF check box.
        QCOMPARE(note->text(), "Every date reads day first and month first alike: read as dd/MM/yyyy. If the "
                               "statement writes the month first, choose MM/dd/yyyy above.");
        choose(sheet->findChild<QComboBox*>("_dateFormat"), "MM/dd/yyyy");
        QCOMPARE(previewTexts(sheet).value(0), "May 4 4.00 Corner Grocer Food New");
    });
    program.action("actionImportStatement")->trigger();
    QVERIFY(answers.allAnswered());
}

void TestImport::previewAnnouncesWhatChanged_data()
{
    QTest::addColumn<QString>("change");
    // Inserted and removed rows are listed as first and last row, so {1, 3} means rows 1 to 3. An
    // empty list means none were inserted or removed.
    QTest::addColumn<QList<int>>("inserted");  // first and last row, or none
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<QStringList>("changedColumns");
    QTest::addColumn<QList<int>>("changedRows");  // of every changed column
    QTest::addColumn<bool>("refused");
    using Rows = QList<int>;
    const QStringList every = {"leaveOut", "month", "day", "amount", "desc", "note", "category", "status"};
    // The preview holds the CSV's four 2026 rows: 0 Corner Grocer, 1 Bakery, 2 Employer, 3 Corner
    // Grocer. Old Shop is left out as another year.
    QTest::newRow("category chosen") << "choose" << Rows{} << Rows{} << QStringList{"category"} << Rows{1}
                                     << false;
    // A refused name still announces row 1's category cell, with its old choice, before the dialog
    // shows.
    QTest::newRow("category refused") << "choose unknown" << Rows{} << Rows{} << QStringList{"category"} << Rows{1}
                                      << true;
    QTest::newRow("row left out") << "leave out" << Rows{} << Rows{} << QStringList{"leaveOut"} << Rows{2}
                                  << false;
    // Only the row without a category of its own shows the one for rows without one.
    QTest::newRow("category of rows without one") << "fallback" << Rows{} << Rows{} << QStringList{"category"}
                                                  << Rows{1} << false;
    // Flipping the sign announces every column of all four rows, and inserts and removes nothing.
    QTest::newRow("sign flipped") << "flip" << Rows{} << Rows{} << every << Rows{0, 1, 2, 3} << false;
    // At 2025 only Old Shop remains. Rows 1 to 3 go, and row 0 changes in every column.
    QTest::newRow("other year") << "year" << Rows{} << Rows{1, 3} << every << Rows{0} << false;
    // Going back to 2026 inserts rows 1 to 3 again, and row 0 changes back.
    QTest::newRow("other year and back") << "year and back" << Rows{1, 3} << Rows{1, 3} << every << Rows{0}
                                         << false;
}

// A choice in the preview tells its table which rows came, went or changed, never resetting it:
// the selected row and the current cell stay where they were.
void TestImport::previewAnnouncesWhatChanged()
{
    QFETCH(QString, change);
    QFETCH(QList<int>, inserted);
    QFETCH(QList<int>, removed);
    QFETCH(QStringList, changedColumns);
    QFETCH(QList<int>, changedRows);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString path = writeKnownYear(dir);
    cwStartedProgram program(path, dir.filePath("backups"));
    cwSheetAnswerer& answers = cwSheetAnswerer::instance();
    answers.expectFile("Import Statement (CSV, OFX, QFX or QIF)", kData + "/statement-2026.csv");
    answers.expect("Import Statement", "statement-2026.csv", "Cancel", [&](QDialog* sheet) {
        cwTableView* table = previewRows(sheet);
        QAbstractItemModel* model = table->model();
        const auto cell = [table, model](int row, const QString& column) {
            return model->index(row, table->columnWithIdentifier(column));
        };
        // A selection and a current cell are set before the change, so the test can check
        // afterwards that both are where they were.
        table->selectRow(0);
        table->selectionModel()->setCurrentIndex(cell(0, "desc"), QItemSelectionModel::NoUpdate);

        // The spies start after the sheet is built, so they record only what this change
        // announces.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy rowsInserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy rowsRemoved(model, &QAbstractItemModel::rowsRemoved);
        auto* year = sheet->findChild<QSpinBox*>("_year");
        if (change == "choose")
            QVERIFY(model->setData(cell(1, "category"), "Books", Qt::EditRole));
        else if (change == "choose unknown")
            QVERIFY(model->setData(cell(1, "category"), "Travel", Qt::EditRole));
        else if (change == "leave out")
            QVERIFY(model->setData(cell(2, "leaveOut"), Qt::Checked, Qt::CheckStateRole));
        else if (change == "fallback")
            choose(sheet->findChild<QComboBox*>("_fallbackCategory"), "Other");
        else if (change == "flip")
            sheet->findChild<QCheckBox*>("_flipSign")->toggle();
        else
            year->setValue(2025);
        if (change == "year and back")
            year->setValue(2026);

        QCOMPARE(reset.count(), 0);
        QCOMPARE(announcedRows(rowsInserted), inserted);
        QCOMPARE(announcedRows(rowsRemoved), removed);
        // The expected cells are each changed column crossed with each changed row. For "flip"
        // that is 8 columns × 4 rows = 32 cells.
        QSet<QPair<int, int>> cells;
        for (const QString& column : changedColumns) {
            for (int row : changedRows)
                cells.insert({row, table->columnWithIdentifier(column)});
        }
        QCOMPARE(announcedCells(changed), cells);
        QCOMPARE(table->selectedRows(), QList<int>{0});
        QCOMPARE(table->currentIndex(), cell(0, "desc"));
    });
    // The refusal dialog is queued before the trigger, so it can be answered during the sheet's
    // check.
    if (refused)
        answers.expect("Invalid Category", "Please choose one of the listed categories.", "OK");
    program.action("actionImportStatement")->trigger();
    QVERIFY(answers.allAnswered());
}

void TestImport::commandLine_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    // Standard error is compared only up to this prefix, and an empty prefix requires empty
    // output.
    QTest::addColumn<QString>("err");  // what standard error begins with
    QTest::addColumn<QStringList>("added");
    // The report gives one line per row and then the totals. Old Shop is skipped as not in 2026,
    // and the other four are added, Bakery to the Other named by --category.
    const QString csvReport = "skipped: 2025-12-30 9.99 \"Old Shop\": not in 2026\n"
                              "added: 2026-03-15 45.20 \"Corner Grocer\" to Food\n"
                              "added: 2026-03-16 3.50 \"Bakery \"Sunrise\"\" to Other\n"
                              "added: 2026-04-02 -1250.00 \"Employer; Payroll\" to Income\n"
                              "added: 2026-04-05 12.00 \"Corner Grocer\" to Food\n"
                              "4 added, 1 skipped.\n";
    QTest::newRow("CSV") << "statement-2026.csv" << QStringList{"--category", "Other"} << 0 << csvReport << ""
                         << QStringList{"mar|15|45.20|Corner Grocer|weekly shop|Food",
                                        "mar|16|3.50|Bakery \"Sunrise\"|two rolls|Other",
                                        "apr|2|-1250.00|Employer; Payroll|salary March|Income",
                                        "apr|5|12.00|Corner Grocer||Food"};
    QTest::newRow("another year") << "statement-2026.csv" << QStringList{"--year", "2025", "--category", "Food"} << 0
                                  << "added: 2025-12-30 9.99 \"Old Shop\" to Food\n"
                                     "skipped: 2026-03-15 45.20 \"Corner Grocer\": not in 2025\n"
                                     "skipped: 2026-03-16 3.50 \"Bakery \"Sunrise\"\": not in 2025\n"
                                     "skipped: 2026-04-02 -1250.00 \"Employer; Payroll\": not in 2025\n"
                                     "skipped: 2026-04-05 12.00 \"Corner Grocer\": not in 2025\n"
                                     "1 added, 4 skipped.\n"
                                  << "" << QStringList{"dec|30|9.99|Old Shop||Food"};
    // Every OFX row is found by the lookup, so no --category is needed.
    QTest::newRow("OFX, every row found") << "statement-2026.ofx" << QStringList{} << 0
                                          << "added: 2026-05-04 45.20 \"Corner Grocer\" to Food\n"
                                             "added: 2026-05-10 19.99 \"Book Nook\" to Books\n"
                                             "added: 2026-05-31 -1250.00 \"Employer; Payroll\" to Income\n"
                                             "3 added, 0 skipped.\n"
                                          << ""
                                          << QStringList{"may|4|45.20|Corner Grocer|weekly shop|Food",
                                                         "may|10|19.99|Book Nook||Books",
                                                         "may|31|-1250.00|Employer; Payroll|May|Income"};
    // The QIF's Car Dealer row has no category and none is named. The run fails with exit code 1
    // and lists the rows concerned.
    QTest::newRow("rows without a category") << "statement-2026.qif" << QStringList{} << 1 << ""
                                             << "coinwick: no category found for these transactions; name one with "
                                                "--category NAME:\n  2026-03-20 1234.56 \"Car Dealer\"\n"
                                             << QStringList{};
    QTest::newRow("unknown category") << "statement-2026.qif" << QStringList{"--category", "Cars"} << 1 << ""
                                      << "coinwick: household-2026.txt has no category \"Cars\"" << QStringList{};
    QTest::newRow("broken statement") << "broken.csv" << QStringList{"--category", "Other"} << 1 << ""
                                      << "coinwick: broken.csv: Line 3: the amount \"ten\" is not a number\n"
                                      << QStringList{};
    // A statement without a transaction has no column to choose, and the command line no way to choose one.
    QTest::newRow("empty statement") << "empty.csv" << QStringList{"--category", "Other"} << 1 << ""
                                     << "coinwick: empty.csv: The statement holds no transactions.\n" << QStringList{};
    QTest::newRow("header only") << "header.csv" << QStringList{"--category", "Other"} << 1 << ""
                                 << "coinwick: header.csv: The statement holds no transactions.\n" << QStringList{};
    QTest::newRow("OFX without transactions") << "empty.ofx" << QStringList{"--category", "Other"} << 1 << ""
                                              << "coinwick: empty.ofx: The statement holds no transactions.\n"
                                              << QStringList{};
    // The !Type:Cat records are left out and reported by line. The bank record's 03/15/2026 reads
    // month first, and its -10.00 becomes 10.00 in Food.
    QTest::newRow("QIF with a list of categories")
        << "lists.qif" << QStringList{"--category", "Other"} << 0
        << "left out: Line 1: a list of categories (\"!Type:Cat\", 2 records)\n"
           "added: 2026-03-15 10.00 \"Corner Grocer\" to Food\n"
           "1 added, 0 skipped.\n"
        << "" << QStringList{"mar|15|10.00|Corner Grocer||Food"};
    // The options come after the run's own "--into household-2026.txt", so this row's --into names
    // header.csv.
    QTest::newRow("not a year") << "statement-2026.csv" << QStringList{"--into", "header.csv"} << 1 << ""
                                << "coinwick: Selected file is NOT a valid data file\n" << QStringList{};
    // Written back, a year read in part would lose the rest of its file.
    QTest::newRow("year read in part") << "statement-2026.csv" << QStringList{"--into", "cut.txt", "--category", "Food"}
                                       << 1 << "" << "coinwick: cut.txt could not be read whole; nothing was added:\n  line "
                                       << QStringList{};
    // Exit code 2 is returned for an option that cannot be used, unlike the refused imports, which
    // return 1.
    QTest::newRow("no year") << "statement-2026.csv" << QStringList{"--year", "soon"} << 2 << ""
                             << "coinwick: --year needs a year, not soon\n" << QStringList{};
    // What the preview's controls choose, the options choose.
    QTest::newRow("columns, date format, decimal comma, sign")
        << "columns.csv"
        << QStringList{"--columns", "description=1,date=2,amount=3,note=4", "--date-format", "MM/dd/yyyy",
                       "--decimal-comma", "--sign", "positive", "--delimiter", "|"}
        << 0
        << "added: 2026-04-03 45.20 \"Corner Grocer\" to Food\n"
           "added: 2026-04-05 -1250.00 \"Employer; Payroll\" to Income\n"
           "2 added, 0 skipped.\n"
        << "" << QStringList{"apr|3|45.20|Corner Grocer|weekly shop|Food", "apr|5|-1250.00|Employer; Payroll|salary|Income"};
    QTest::newRow("a column the option does not name")
        << "nodate.csv" << QStringList{"--category", "Other"} << 1 << ""
        << "coinwick: nodate.csv: no column holds the date: name it with --columns date=N\n" << QStringList{};
    // Column numbers start at 1 in these rows, so date=0 is refused as an option error.
    QTest::newRow("bad column choice") << "columns.csv" << QStringList{"--columns", "date=0"} << 2 << ""
                                       << "coinwick: --columns takes NAME=N" << QStringList{};
    // The run succeeds, reading 05/04 day first as Apr 5, and says so on standard error.
    QTest::newRow("every date both ways: said on standard error")
        << "ambiguous.csv" << QStringList{} << 0
        << "added: 2026-04-05 45.20 \"Corner Grocer\" to Food\n1 added, 0 skipped.\n"
        << "coinwick: every date in ambiguous.csv reads day first and month first alike: read as dd/MM/yyyy; "
           "--date-format MM/dd/yyyy reads them month first\n"
        << QStringList{"apr|5|45.20|Corner Grocer||Food"};
    QTest::newRow("bank lines and a balance row, left out")
        << "bank.csv" << QStringList{"--skip-lines", "3", "--skip-bad-rows"} << 0
        << "skipped: line 7: \",Closing balance,1234.00\": the date \"\" does not read as dd/MM/yyyy\n"
           "added: 2026-03-15 45.20 \"Corner Grocer\" to Food\n"
           "added: 2026-03-16 800.00 \"Landlord\" to Rent\n"
           "2 added, 1 skipped.\n"
        << "" << QStringList{"mar|15|45.20|Corner Grocer||Food", "mar|16|800.00|Landlord||Rent"};
    QTest::newRow("a balance row refuses without --skip-bad-rows")
        << "bank.csv" << QStringList{"--skip-lines", "3"} << 1 << ""
        << "coinwick: bank.csv: Line 7: the date \"\" does not read as dd/MM/yyyy\n" << QStringList{};
}

// coinwick --import adds the statement to the file and says what it did; a second run adds
// nothing; a run that fails leaves the file as it was.
void TestImport::commandLine()
{
    QFETCH(QString, statement);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QStringList, added);
    QTemporaryDir dir;
    const QString file = dir.filePath("household-2026.txt");
    cwStartedModel known;
    fillKnownYear(known.model);
    known.model.getCatDataDictionary()["Food"]["feb"].append(testEntry("3", "20.00", "Market"));
    QVERIFY(writeFile(file, known.model.buildData()));
    QVERIFY(writeFile(dir.filePath("broken.csv"), "Date,Payee,Amount\r\n2026-01-02,A,1.00\r\n2026-01-03,B,ten\r\n"));
    QVERIFY(writeFile(dir.filePath("empty.csv"), ""));
    QVERIFY(writeFile(dir.filePath("header.csv"), "Date,Payee,Amount\r\n"));
    QVERIFY(writeFile(dir.filePath("empty.ofx"), "OFXHEADER:100\r\nDATA:OFXSGML\r\n\r\n<OFX><BANKMSGSRSV1><STMTTRNRS>"
                                                 "<STMTRS><BANKTRANLIST>\r\n</BANKTRANLIST></STMTRS></STMTTRNRS>"
                                                 "</BANKMSGSRSV1></OFX>\r\n"));
    QVERIFY(writeFile(dir.filePath("lists.qif"), "!Type:Cat\r\nNFood and household\r\nE\r\n^\r\nNSalary\r\nI\r\n^\r\n"
                                                 "!Type:Bank\r\nD03/15/2026\r\nT-10.00\r\nPCorner Grocer\r\n^\r\n"));
    QVERIFY(writeFile(dir.filePath("columns.csv"), "Corner Grocer|04/03/2026|45,20|weekly shop\r\n"
                                                   "Employer; Payroll|04/05/2026|-1.250,00|salary\r\n"));
    QVERIFY(writeFile(dir.filePath("nodate.csv"), "Payee,Amount\r\nShop,1.00\r\n"));
    QVERIFY(writeFile(dir.filePath("ambiguous.csv"), "Date,Payee,Amount\r\n05/04/2026,Corner Grocer,-45.20\r\n"));
    QVERIFY(writeFile(dir.filePath("bank.csv"), "Example Bank\r\nAccount: 12345678\r\nPeriod: March 2026\r\n"
                                                "Date,Description,Amount\r\n15/03/2026,Corner Grocer,-45.20\r\n"
                                                "16/03/2026,Landlord,-800.00\r\n,Closing balance,1234.00\r\n"));
    // A relative path is named as it was given.
    const QString statementPath = QFile::exists(dir.filePath(statement)) ? statement : kData + u'/' + statement;
    const QByteArray original = readFile(file);
    // The file is cut before the last occurrence of this marker, so cut.txt ends partway through
    // the year.
    const QByteArray cut = original.left(original.lastIndexOf("0\t\r\n__ENVELOPE__"));  // inside the last entry
    QVERIFY(writeFile(dir.filePath("cut.txt"), cut));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The data home points into the temporary folder, so the backups made by the run land in
    // data/Coinwick/backups below it.
    environment.insert("XDG_DATA_HOME", dir.filePath("data"));
    const auto run = [&] {
        const cwRunResult result = runCoinwick(
            QStringList{"--import", statementPath, "--into", "household-2026.txt"} + options,
            dir.path(), 60000, environment);
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.outText(), out);
        const QString error = result.errText();
        QVERIFY2(err.isEmpty() ? error.isEmpty() : error.startsWith(err), qPrintable(error));
    };
    run();
    // When the run's output already differs, the checks on the file would only repeat the failure.
    if (QTest::currentTestFailed())
        return;
    // No run may write to cut.txt, not even the one that imports into it.
    QCOMPARE(readFile(dir.filePath("cut.txt")), cut);
    cwStartedModel saved;
    saved.model.loadFile(fileNameForPath(file));
    QVERIFY(takeAlertTitles(saved.model).isEmpty());
    // Whatever the row, the saved year must hold exactly the known entries plus the ones expected.
    QCOMPARE(yearEntries(saved.model), sorted(yearEntries(known.model) + added));
    // Only the imported entries are new: February's entries keep their stored order.
    const QByteArray written = readFile(file);
    // February's stored order, day 20 before day 3, survives. Only imported entries are placed by
    // day.
    QVERIFY(written.indexOf("20\t\r\nCorner Grocer") < written.indexOf("3\t\r\nMarket"));
    const cwBackups backups(dir.filePath("data/Coinwick/backups"));
    // A run that adds nothing leaves the file byte for byte as it was and makes no backup.
    if (added.isEmpty()) {
        QCOMPARE(readFile(file), original);
        QVERIFY(backups.versionsOf(file).isEmpty());
        return;
    }
    // The version the import replaced is kept, as a save in the window keeps it.
    QCOMPARE(backups.versionsOf(file).size(), 1);
    QCOMPARE(readFile(backups.versionsOf(file).first().copy), original);

    // Once more: everything is held already, and the file stays as it is.
    const QByteArray once = readFile(file);
    const cwRunResult again = runCoinwick(QStringList{"--import", statementPath, "--into", file} + options,
                                          dir.path());
    QCOMPARE(again.exitCode, 0);
    // The rows reported by the first run are counted: lines that begin with "added: " or "skipped:
    // ". For the CSV row that is 5, so the second run must end "0 added, 5 skipped.". The "left
    // out:" line of lists.qif is not counted.
    static const QRegularExpression rowLine(QStringLiteral("^(added|skipped): "), QRegularExpression::MultilineOption);
    QVERIFY(again.outText().endsWith(QStringLiteral("0 added, %1 skipped.\n").arg(out.count(rowLine))));
    // The second run must leave the file as the first run left it.
    QCOMPARE(readFile(file), once);
}

void TestImport::ownExportComesBack_data()
{
    // A non-negative value is an index into cwMonths::ids; the row "March" uses 2.
    QTest::addColumn<int>("month");  // -1: the whole year
    QTest::newRow("whole year") << -1;
    QTest::newRow("March") << 2;
}

// The register exported as CSV and imported into a year without entries gives the same
// register: dates, signs, categories, reconciled marks and notes, texts that a spreadsheet
// would take for formulas included.
void TestImport::ownExportComesBack()
{
    QFETCH(int, month);
    QTemporaryDir dir;
    const QString full = dir.filePath("household-2026.txt");
    const QString empty = dir.filePath("empty-2026.txt");
    const QString exported = dir.filePath("register.csv");
    QList<QStringList> expected;
    {
        cwStartedModel known;
        for (const char* name : {"Food", "Rent", "Income"})
            known.model.createCategory(QString::fromLatin1(name), QStringLiteral("0"));
        // The empty year is written before any entry is added, so it has the same three categories
        // and no entries.
        QVERIFY(writeFile(empty, known.model.buildData()));
        cwCategoryData& data = known.model.getCatDataDictionary();
        data["Food"]["jan"].append(testEntry("5", "12.50", "Corner Grocer", "weekly", "R"));
        // The comma in "Employer, Payroll" has to survive the CSV quoting.
        data["Income"]["mar"].append(testEntry("1", "-1250.00", "Employer, Payroll", "", "R"));
        // The same day and amount in two categories of March do not count as duplicates, since the
        // descriptions differ.
        data["Food"]["mar"].append(testEntry("3", "4.00", "=SUM(A1:A2)", "-tip", " "));
        data["Rent"]["mar"].append(testEntry("3", "4.00", "'quoted", "+x", " "));
        data["Rent"]["dec"].append(testEntry("31", "800.00", "Landlord", "", " "));
        known.model.updateView();
        QVERIFY(writeFile(full, known.model.buildData()));
        // The export covers the chosen month, or the whole year when month is -1.
        QVERIFY(writeFile(exported, csvBytes(registerExportRows(known.model, month, 2026))));
        // The expected register rows are taken while the known model still exists.
        expected = month < 0 ? yearRegisterRows(known.model) : monthRegisterRows(known.model, cwMonths::ids[month]);
    }
    // No --category is given, so every row's category must come from the exported file itself.
    const cwRunResult result = runCoinwick({"--import", exported, "--into", empty}, dir.path());
    // Standard error is checked first, so a failure shows the program's own message.
    QCOMPARE(result.errText(), QString());
    QCOMPARE(result.exitCode, 0);
    cwStartedModel imported;
    imported.model.loadFile(fileNameForPath(empty));
    QVERIFY(takeAlertTitles(imported.model).isEmpty());
    const QList<QStringList> rows =
        month < 0 ? yearRegisterRows(imported.model) : monthRegisterRows(imported.model, cwMonths::ids[month]);
    // The register rows of the imported year must equal those of the year that was exported.
    QCOMPARE(rows, expected);
}

CW_TEST_MAIN(TestImport)
#include "TestImport.moc"
