/*
 * Tests Find over one year and across files. fillYear builds a small fixed year. The query tests
 * parse text with cwFindQuery::parse, run it on a cwFindIndex built from that year and name each
 * found position by month and description through foundNames, while foundRows turns found
 * positions into table rows ending in a total. The command-line tests write the year and a changed
 * copy of it into one folder and run --find there. FindWindow writes the year to a file, starts
 * the whole program on it and opens the Find panel, which the later tests drive through keys,
 * clicks and the register.
 */
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/cwFindQuery.h"
#include "core/cwYear.h"
#include "datafile/cwYearFile.h"
#include "overview/cwFindPanel.h"
#include "platform/cwPrintInfo.h"
#include "platform/cwPrintOperation.h"
#include "platform/cwTableView.h"
#include "platform/cwUserDefaults.h"
#include "printing/cwPrintListView.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"
#include "support/cwPdfWords.h"
#include "support/cwRunCoinwick.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwStartedProgram.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

// Finding entries across the whole year: the query language against a small year.
class TestFind : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void queries_data();
    void queries();
    void invalidQueriesSayWhy_data();
    void invalidQueriesSayWhy();
    void rowsEndWithTheTotal();
    void commandLineOnSeveralYears();
    void commandLineRefusals_data();
    void commandLineRefusals();
    void panelNarrowsAsYouType();
    void panelOpensTheEntryFound();
    void panelScrollsTheRegisterToTheEntry();
    void panelFollowsTheYear();
    void panelExportsAndPrints();
};

namespace {

// Entries of three months in four categories, named in the tables by month and description.
void fillYear(cwYear& year)
{
    // Four categories. Every month's list starts with an envelope entry of 0, which Find never
    // lists: the empty query in queries_data finds exactly the nine other entries.
    for (const QString& name : {QStringLiteral("Food"), QStringLiteral("Rent"), QStringLiteral("Eating out"),
                                QStringLiteral("Income")})
        year.createCategory(name, "0");
    cwCategoryData& data = year.getCatDataDictionary();
    // Positive amounts are spending and negative ones deposits, here the salary of -2000 and the
    // refund of -19. Mark "R" makes an entry reconciled and " " leaves it unreconciled, as the is:
    // queries show.
    data["Food"]["jan"] = {cwEntry::envelope("0"), cwEntry("5", "119.00", "Market", "weekly shop", "R"),
                           cwEntry("3", "19.00", "Crème brûlée", "dessert", " ")};
    data["Food"]["feb"] = {cwEntry::envelope("0"), cwEntry("2", "45.50", "Bakery", "Birthday cake", " ")};
    data["Food"]["mar"] = {cwEntry::envelope("0"), cwEntry("1", "-19.00", "Refund market", "", "R")};
    data["Rent"]["jan"] = {cwEntry::envelope("0"), cwEntry("1", "800.00", "Rent", "January", "R")};
    data["Rent"]["feb"] = {cwEntry::envelope("0"), cwEntry("1", "800.00", "Rent", "", " ")};
    // Pizza's amount is written "50", without cents, and its note "table 19" holds a number that
    // an amount term must not match.
    data["Eating out"]["mar"] = {cwEntry::envelope("0"), cwEntry("20", "50", "Pizza", "table 19", " "),
                                 cwEntry("14", "20.00", "Café Zoé", "with Ana", " ")};
    data["Income"]["jan"] = {cwEntry::envelope("0"), cwEntry("28", "-2000.00", "Salary", "", "R")};
    year.updateView();
}

QStringList foundNames(const cwFindIndex& index, const QList<qsizetype>& found)
{
    QStringList names;
    // index.at(i).month serves as an index into cwMonths::shortNames, giving names such as "Jan
    // Market".
    for (const qsizetype i : found)
        names.append(cwMonths::shortNames[index.at(i).month] + u' ' + index.at(i).entry.desc());
    return names;
}

// The window program on the small year, with Find open.
struct FindWindow
{
    // Declared first, so it outlives program and the file the program has open.
    QTemporaryDir folder;
    std::unique_ptr<cwStartedProgram> program;
    cwFindPanel* panel = nullptr;

    explicit FindWindow(const cwYear& year)
    {
        const QString file = folder.filePath("2026.txt");
        writeFile(file, writeYear(year));
        program = std::make_unique<cwStartedProgram>(file, folder.filePath("backups"));
        // Shown so that focus and visibility, which the tests check, behave as they do on screen.
        program->window()->show();
        // Opens Find through its menu action, as a user would; the panel is then looked up among
        // the window's children.
        program->action("actionFind")->trigger();
        panel = program->window()->findChild<cwFindPanel*>();
    }
    QLineEdit* query() const { return panel->queryField(); }
    cwTableView* results() const { return panel->resultsView(); }
    // Reads the display text of one results column, row by row. Column 0 is the month, 2 the
    // category, 3 the amount, 4 the description and 5 the note.
    QStringList column(int column) const
    {
        QStringList cells;
        for (int row = 0; row < results()->model()->rowCount(); ++row)
            cells.append(results()->model()->index(row, column).data().toString());
        return cells;
    }
    QStringList descriptions() const { return column(4); }
    void type(const QString& text) const
    {
        // Selecting everything first makes the typed text replace the query. keyClicks sends it
        // one key at a time, so the panel sees each keystroke as it would see a user's.
        query()->selectAll();
        QTest::keyClicks(query(), text);
    }
    cwCheckViewCtrl* registerView() const { return program->source.getCheckView(); }
    // The register's selected rows as their descriptions.
    QStringList selectedInRegister() const
    {
        QStringList shown;
        cwCheckViewData* data = registerView()->getTableViewSource();
        for (int row : registerView()->getTableView()->selectedRows())
            shown.append(data->entryAtRow(row).entry.desc() + u'#' + QString::number(row));
        return shown;
    }
};

}  // namespace

void TestFind::init()
{
    // Runs before every test and data row, so each starts with the same stored version and with
    // the envelope view off, whatever ran before.
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.set(cwPreferenceKey::currentVersion, COINWICK_VERSION);
    defaults.set(cwPreferenceKey::envelopeView, false);
}

void TestFind::cleanup()
{
    // Whatever the sheet answerer recorded as going wrong during the test becomes a failure here,
    // one message per line.
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestFind::queries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("found");
    // Entries come month by month and, within a month, by day across categories: January's Rent on
    // day 1, Crème brûlée on 3, Market on 5 and Salary on 28.
    const QStringList everything{"Jan Rent", "Jan Crème brûlée", "Jan Market", "Jan Salary", "Feb Rent",
                                 "Feb Bakery", "Mar Refund market", "Mar Café Zoé", "Mar Pizza"};
    QTest::newRow("empty: every entry, month by month, each by day") << "" << everything;
    QTest::newRow("only white space") << "   " << everything;
    QTest::newRow("word in descriptions") << "market" << QStringList{"Jan Market", "Mar Refund market"};
    QTest::newRow("any case") << "MaRKeT" << QStringList{"Jan Market", "Mar Refund market"};
    // Letters match without regard to case or accents, in either direction.
    QTest::newRow("word without its accents") << "creme BRULEE" << QStringList{"Jan Crème brûlée"};
    QTest::newRow("word with accents") << "café zoé" << QStringList{"Mar Café Zoé"};
    QTest::newRow("word in notes") << "cake" << QStringList{"Feb Bakery"};
    QTest::newRow("phrase") << "\"weekly shop\"" << QStringList{"Jan Market"};
    // A quoted phrase matches only with its words in that order.
    QTest::newRow("phrase in another order") << "\"shop weekly\"" << QStringList{};
    // A number matches amounts of either sign, 19.00 and -19.00, but not the "19" in Pizza's note
    // "table 19".
    QTest::newRow("amount as a number, both signs") << "19" << QStringList{"Jan Crème brûlée", "Mar Refund market"};
    QTest::newRow("amount with its cents") << "19.00" << QStringList{"Jan Crème brûlée", "Mar Refund market"};
    // Amounts compare as numbers, so 50.0 equals Pizza's 50 and 45.500 equals 45.50. 45.505 lies
    // between cents and finds nothing unless a range takes it in.
    QTest::newRow("amount written short") << "50.0" << QStringList{"Mar Pizza"};
    QTest::newRow("amount with more decimals") << "45.500" << QStringList{"Feb Bakery"};
    QTest::newRow("amount between cents") << "45.505" << QStringList{};
    QTest::newRow("bound between cents") << "45.495..45.505" << QStringList{"Feb Bakery"};
    // An explicit minus matches only the deposit.
    QTest::newRow("deposit by its sign") << "-19" << QStringList{"Mar Refund market"};
    QTest::newRow("amount never found in text") << "2000" << QStringList{"Jan Salary"};
    // Both ends count: 20 finds the café and 50 the pizza, while the 19s fall outside. Written
    // backwards, the range is the same.
    QTest::newRow("range, both ends included") << "20..50" << QStringList{"Feb Bakery", "Mar Café Zoé", "Mar Pizza"};
    QTest::newRow("range written backwards") << "50..20" << QStringList{"Feb Bakery", "Mar Café Zoé", "Mar Pizza"};
    // With signs, the range compares signed amounts: only the salary of -2000 lies in
    // -2500..-1000.
    QTest::newRow("signed range") << "-2500..-1000" << QStringList{"Jan Salary"};
    // Without a sign, a bound compares the amount's size. So the salary of -2000 counts as above
    // 100, and below, the refund of -19 counts as below 20.
    QTest::newRow("above") << ">100" << QStringList{"Jan Rent", "Jan Market", "Jan Salary", "Feb Rent"};
    // > leaves out the pizza at exactly 50, and >= takes it in.
    QTest::newRow("above, not at") << ">50" << QStringList{"Jan Rent", "Jan Market", "Jan Salary", "Feb Rent"};
    QTest::newRow("at or above") << ">=50"
                                 << QStringList{"Jan Rent", "Jan Market", "Jan Salary", "Feb Rent", "Mar Pizza"};
    QTest::newRow("below") << "<20" << QStringList{"Jan Crème brûlée", "Mar Refund market"};
    QTest::newRow("at or below") << "<=20" << QStringList{"Jan Crème brûlée", "Mar Refund market", "Mar Café Zoé"};
    // category:food finds only Food's entries, not "Eating out"; "foo" matches no category, since
    // the name must be whole.
    QTest::newRow("category, any case") << "category:food"
                                        << QStringList{"Jan Crème brûlée", "Jan Market", "Feb Bakery",
                                                       "Mar Refund market"};
    QTest::newRow("category with a space") << "category:\"eating out\"" << QStringList{"Mar Café Zoé", "Mar Pizza"};
    QTest::newRow("category is a whole name") << "category:foo" << QStringList{};
    QTest::newRow("month by id") << "month:feb" << QStringList{"Feb Rent", "Feb Bakery"};
    QTest::newRow("month by number") << "month:2" << QStringList{"Feb Rent", "Feb Bakery"};
    QTest::newRow("month by full name") << "month:February" << QStringList{"Feb Rent", "Feb Bakery"};
    QTest::newRow("months") << "month:feb..mar"
                            << QStringList{"Feb Rent", "Feb Bakery", "Mar Refund market", "Mar Café Zoé", "Mar Pizza"};
    // is:reconciled follows the "R" mark; the field's value is matched in any case.
    QTest::newRow("reconciled") << "is:reconciled"
                                << QStringList{"Jan Rent", "Jan Market", "Jan Salary", "Mar Refund market"};
    QTest::newRow("unreconciled") << "is:Unreconciled"
                                  << QStringList{"Jan Crème brûlée", "Feb Rent", "Feb Bakery", "Mar Café Zoé",
                                                 "Mar Pizza"};
    // Deposits are the negative amounts and spending the positive ones.
    QTest::newRow("deposits") << "is:deposit" << QStringList{"Jan Salary", "Mar Refund market"};
    QTest::newRow("spending") << "is:spending month:jan" << QStringList{"Jan Rent", "Jan Crème brûlée", "Jan Market"};
    QTest::newRow("every term holds") << "category:food is:unreconciled"
                                      << QStringList{"Jan Crème brûlée", "Feb Bakery"};
    // Terms side by side bind tighter than OR. The query reads as rent, or pizza in March, so the
    // rents of January and February are found too.
    QTest::newRow("alternatives") << "rent OR pizza month:mar" << QStringList{"Jan Rent", "Feb Rent", "Mar Pizza"};
    // A leading minus turns a term around: January's entries outside Rent.
    QTest::newRow("a term turned around") << "-category:rent month:jan"
                                          << QStringList{"Jan Crème brûlée", "Jan Market", "Jan Salary"};
    QTest::newRow("a word turned around") << "market -refund" << QStringList{"Jan Market"};
    // "19th" is neither an amount nor a word in any entry, so it finds nothing.
    QTest::newRow("a word that begins with a digit") << "19th" << QStringList{};
}

void TestFind::queries()
{
    cwYear year;
    fillYear(year);
    const cwFindIndex index(year);
    QFETCH(QString, query);
    const cwFindQuery parsed = cwFindQuery::parse(query);
    // An invalid parse fails the row and shows the parser's own message.
    QVERIFY2(parsed.isValid(), qPrintable(parsed.errorMessage()));
    // QTEST fetches the "found" column and compares it with the names in the order find returns
    // them.
    QTEST(foundNames(index, index.find(parsed)), "found");
}

void TestFind::invalidQueriesSayWhy_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("message");
    // Only the start of each message is compared, so a message may go on with more detail.
    QTest::newRow("open quote") << "\"gift card" << "A quotation mark is not closed";
    QTest::newRow("no month") << "month:foo" << "\"foo\" is no month";
    QTest::newRow("month out of the year") << "month:13" << "\"13\" is no month";
    QTest::newRow("half a month range") << "month:jan.." << "\"jan..\" is no month";
    QTest::newRow("comparison without amount") << ">abc" << "\">abc\" is no amount";
    QTest::newRow("half a range") << "20.." << "\"20..\" is no range of amounts";
    QTest::newRow("unknown mark") << "is:pending" << "\"is:pending\" is not known";
    QTest::newRow("unknown field") << "colour:red" << "\"colour:\" is not known";
    QTest::newRow("OR first") << "OR tea" << "OR needs a term on each side";
    QTest::newRow("OR last") << "coffee OR" << "OR needs a term on each side";
    QTest::newRow("OR twice") << "coffee OR OR tea" << "OR needs a term on each side";
    QTest::newRow("category without name") << "category:" << "category: needs a category's name";
}

void TestFind::invalidQueriesSayWhy()
{
    cwYear year;
    fillYear(year);
    const cwFindIndex index(year);
    QFETCH(QString, query);
    QFETCH(QString, message);
    const cwFindQuery parsed = cwFindQuery::parse(query);
    QVERIFY(!parsed.isValid());
    QVERIFY2(parsed.errorMessage().startsWith(message), qPrintable(parsed.errorMessage()));
    // Running an invalid query finds nothing.
    QVERIFY(index.find(parsed).isEmpty());
}

void TestFind::rowsEndWithTheTotal()
{
    cwYear year;
    fillYear(year);
    const cwFindIndex index(year);
    // Food's four entries total 19 + 119 + 45.50 - 19 = 164.5.
    const QList<qsizetype> food = index.find(cwFindQuery::parse("category:food"));
    const QList<QStringList> rows = foundRows(index, food);
    // The header, the four entries and the total row.
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows.first(), (QStringList{"Month", "Day", "Category", "Amount", "Description", "Note"}));
    QCOMPARE(rows[1], (QStringList{"Jan", "3", "Food", "19.00", "Crème brûlée", "dessert"}));
    // The total row shows the sum without trailing zeros and the count in words, with "entry" for
    // one and "entries" for zero.
    QCOMPARE(rows.last(), (QStringList{"Total", "", "", "164.5", "4 entries", ""}));
    // A single entry, and none.
    QCOMPARE(foundRows(index, index.find(cwFindQuery::parse("pizza"))).last(),
             (QStringList{"Total", "", "", "50", "1 entry", ""}));
    QCOMPARE(foundRows(index, {}).last(), (QStringList{"Total", "", "", "0", "0 entries", ""}));
}

// The same query through the program, over this year and the year before, where Food's bill
// of 19 was 119 and the refund was never made.
void TestFind::commandLineOnSeveralYears()
{
    QTemporaryDir dir;
    cwYear year;
    fillYear(year);
    const QString thisYear = dir.filePath("2026.txt");
    QVERIFY(writeFile(thisYear, writeYear(year)));
    // Food's January list holds the envelope at 0, Market at 1 and Crème brûlée at 2, so Crème
    // brûlée now costs 119.00. Removing March's last entry drops the refund.
    year.getCatDataDictionary()["Food"]["jan"][2].setAmount("119.00");
    year.getCatDataDictionary()["Food"]["mar"].removeLast();
    const QString lastYear = dir.filePath("2025.txt");
    QVERIFY(writeFile(lastYear, writeYear(year)));

    // The run's working folder is the temporary folder, so the file names are relative.
    const cwRunResult one = runCoinwick({"--find", "category:food 19", "2026.txt"}, dir.path());
    QCOMPARE(one.errText(), QString());
    QCOMPARE(one.exitCode, 0);
    // With one file there is no File column; 19.00 and -19.00 sum to a total of 0.
    QCOMPARE(one.outText(), QStringLiteral("Month\tDay\tCategory\tAmount\tDescription\tNote\n"
                                           "Jan\t3\tFood\t19.00\tCrème brûlée\tdessert\n"
                                           "Mar\t1\tFood\t-19.00\tRefund market\t\n"
                                           "Total\t\t\t0\t2 entries\t\n"));

    const cwRunResult both = runCoinwick({"--find", "category:food >=19", "2025.txt", "2026.txt", "--csv"}, dir.path());
    QCOMPARE(both.exitCode, 0);
    // With several files, a File column comes first and the files follow in the order given. >=19
    // compares sizes, so the refund of -19 is in. The total is 2025's 119 + 119 + 45.50 = 283.5
    // plus 2026's 164.5 = 448.
    QCOMPARE(both.outText(), QStringLiteral("File,Month,Day,Category,Amount,Description,Note\r\n"
                                            "2025.txt,Jan,3,Food,119.00,Crème brûlée,dessert\r\n"
                                            "2025.txt,Jan,5,Food,119.00,Market,weekly shop\r\n"
                                            "2025.txt,Feb,2,Food,45.50,Bakery,Birthday cake\r\n"
                                            "2026.txt,Jan,3,Food,19.00,Crème brûlée,dessert\r\n"
                                            "2026.txt,Jan,5,Food,119.00,Market,weekly shop\r\n"
                                            "2026.txt,Feb,2,Food,45.50,Bakery,Birthday cake\r\n"
                                            "2026.txt,Mar,1,Food,-19.00,Refund market,\r\n"
                                            "Total,,,,448,7 entries,\r\n"));

    // 119 finds 2026's Market, so a match in only one of the files still counts as found.
    const cwRunResult market = runCoinwick({"--find", "category:food 119", "2026.txt"}, dir.path());
    QCOMPARE(market.exitCode, 0);
    const cwRunResult nothing = runCoinwick({"--find", "pizza month:jan", "2025.txt", "2026.txt"}, dir.path());
    // Finding nothing exits with 1 and prints no rows, no header, no total and no message.
    QCOMPARE(nothing.exitCode, 1);
    QCOMPARE(nothing.out, QByteArray());
    QCOMPARE(nothing.err, QByteArray());
}

void TestFind::commandLineRefusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // Every refusal exits with 2 and prints an error starting "coinwick: ". The missing file's
    // message is checked only as far as "Source File".
    QTest::newRow("query not valid") << QStringList{"--find", "month:smarch", "2026.txt"}
                                     << "coinwick: \"smarch\" is no month";
    QTest::newRow("no file") << QStringList{"--find", "pizza"} << "coinwick: --find needs at least one data file";
    QTest::newRow("a file missing") << QStringList{"--find", "pizza", "2026.txt", "missing.txt"}
                                    << "coinwick: Source File";
    QTest::newRow("unknown option") << QStringList{"--find", "pizza", "2026.txt", "--raw"}
                                    << "coinwick: Unknown option 'raw'";
}

void TestFind::commandLineRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // Each row gets its own folder with 2026.txt in it, so only missing.txt is absent.
    QTemporaryDir dir;
    cwYear year;
    fillYear(year);
    QVERIFY(writeFile(dir.filePath("2026.txt"), writeYear(year)));
    const cwRunResult result = runCoinwick(arguments, dir.path());
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(result.errText().startsWith(message), qPrintable(result.errText()));
}

// Each keystroke searches again: the list, the count and the total follow it.
void TestFind::panelNarrowsAsYouType()
{
    cwYear year;
    fillYear(year);
    FindWindow program(year);
    // The panel opens with focus in the query and, with the query empty, all nine entries listed.
    QVERIFY(program.panel->isVisible());
    QVERIFY(program.program->window()->focusWidget() == program.query());
    QCOMPARE(program.results()->model()->rowCount(), 9);
    // The nine sum to -165.5: 800 + 119 + 19 - 2000 in January, 800 + 45.50 in February, and -19 +
    // 20 + 50 in March.
    QCOMPARE(program.panel->summaryLabel()->text(), QString("9 entries, total -165.5"));

    // These keys are appended to what the query already holds.
    QTest::keyClicks(program.query(), "ma");
    QCOMPARE(program.descriptions(), (QStringList{"Market", "Refund market"}));
    QTest::keyClicks(program.query(), "r");
    QCOMPARE(program.descriptions(), (QStringList{"Market", "Refund market"}));
    // Market's 119 and the refund's -19 give 100.
    QCOMPARE(program.panel->summaryLabel()->text(), QString("2 entries, total 100"));
    QTest::keyClicks(program.query(), "ket -refund");
    QCOMPARE(program.descriptions(), QStringList{"Market"});
    QCOMPARE(program.panel->summaryLabel()->text(), QString("1 entry, total 119"));
    QCOMPARE(program.column(0), QStringList{"Jan"});
    QCOMPARE(program.column(2), QStringList{"Food"});
    QCOMPARE(program.column(3), QStringList{"119.00"});
    QCOMPARE(program.column(5), QStringList{"weekly shop"});

    // A query that cannot be read says why, finds nothing and offers nothing to export.
    program.type("month:smarch");
    QCOMPARE(program.results()->model()->rowCount(), 0);
    QVERIFY(program.panel->summaryLabel()->text().startsWith("\"smarch\" is no month"));
    QVERIFY(!program.panel->findChild<QPushButton*>("findExport")->isEnabled());
    QVERIFY(!program.panel->findChild<QPushButton*>("findPrint")->isEnabled());

    // Escape closes the bar; Find opens it again with the query selected for typing over.
    QTest::keyClick(program.query(), Qt::Key_Escape);
    QVERIFY(!program.panel->isVisible());
    program.program->action("actionFind")->trigger();
    QVERIFY(program.panel->isVisible());
    // The previous query comes back, selected in full.
    QCOMPARE(program.query()->selectedText(), QString("month:smarch"));
}

// Enter and a double click open the entry's month in the register with that entry selected,
// the right one of two that are alike.
void TestFind::panelOpensTheEntryFound()
{
    cwYear year;
    fillYear(year);
    // A second Bakery exactly like February's first, so find returns two equal entries.
    year.getCatDataDictionary()["Food"]["feb"].append(cwEntry("2", "45.50", "Bakery", "Birthday cake", " "));
    FindWindow program(year);
    // "e" finds many entries; the first two, by month and day, are January's Rent and Crème
    // brûlée.
    program.type("e");
    QCOMPARE(program.descriptions().mid(0, 2), (QStringList{"Rent", "Crème brûlée"}));
    // Down keys in the query move through the results; after two of them, Return opens Crème
    // brûlée.
    QTest::keyClick(program.query(), Qt::Key_Down);
    QTest::keyClick(program.query(), Qt::Key_Down);
    QTest::keyClick(program.query(), Qt::Key_Return);
    // Tab 1 of the main window shows the register. Month 0 is January, where Crème brûlée is row
    // 1, after Rent on day 1.
    QCOMPARE(program.program->window()->findChild<QTabWidget*>("_ourTabView")->currentIndex(), 1);
    QCOMPARE(program.registerView()->getMonthIndex(), 0);
    QCOMPARE(program.selectedInRegister(), QStringList{"Crème brûlée#1"});

    // From another month of the register, the second of two equal entries.
    program.type("bakery");
    QCOMPARE(program.descriptions(), (QStringList{"Bakery", "Bakery"}));
    cwTableView* results = program.results();
    // The second result's description cell: a click selects it, and a double click opens it.
    const QRect second = results->visualRect(results->model()->index(1, 4));
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, second.center());
    // February's register has Rent in row 0 and the two Bakery entries in rows 1 and 2. The second
    // result opens row 2, not the first of the pair.
    QCOMPARE(program.registerView()->getMonthIndex(), 1);
    QCOMPARE(program.selectedInRegister(), QStringList{"Bakery#2"});
    // Focus moves to the register, while the panel stays open.
    QVERIFY(program.program->window()->focusWidget() == program.registerView()->getTableView());
    QCOMPARE(program.panel->isVisible(), true);
}

// The entry opened is in view in a month longer than the register's window.
void TestFind::panelScrollsTheRegisterToTheEntry()
{
    cwYear year;
    fillYear(year);
    cwMonthList& march = year.getCatDataDictionary()["Food"]["mar"];
    // 200 one-unit entries on days 1 to 28 make March far longer than the register's window. The
    // needle on day 28 shares its day with other entries, so only the start of its selected name
    // is checked.
    for (int i = 0; i < 200; ++i)
        march.append(cwEntry(QString::number(1 + i % 28), "1.00", "Shop", QString(), " "));
    march.append(cwEntry("28", "9.99", "Needle", QString(), " "));
    FindWindow program(year);
    program.type("needle");
    QTest::keyClick(program.query(), Qt::Key_Return);
    const QStringList selected = program.selectedInRegister();
    QCOMPARE(selected.size(), 1);
    QVERIFY(selected.first().startsWith("Needle#"));
    cwTableView* table = program.registerView()->getTableView();
    // QTRY_VERIFY waits until scrolling has brought the current cell's centre into the viewport.
    QTRY_VERIFY(table->viewport()->rect().contains(table->visualRect(table->currentIndex()).center()));
}

// What was found follows changes made elsewhere: an amount edited in the register.
void TestFind::panelFollowsTheYear()
{
    cwYear year;
    fillYear(year);
    FindWindow program(year);
    program.type("pizza");
    QCOMPARE(program.panel->summaryLabel()->text(), QString("1 entry, total 50"));
    // Return opens Pizza in March's register and selects its row there.
    QTest::keyClick(program.query(), Qt::Key_Return);
    cwTableView* table = program.registerView()->getTableView();
    const int row = table->selectedRow();
    // Changes the amount through the register's model. The panel updates on its own, which
    // QTRY_COMPARE waits for.
    table->model()->setData(table->model()->index(row, table->columnWithIdentifier("amount")), "75", Qt::EditRole);
    QTRY_COMPARE(program.panel->summaryLabel()->text(), QString("1 entry, total 75"));
    // The results show the new amount with cents.
    QCOMPARE(program.column(3), QStringList{"75.00"});

    // An amount still being typed when Find opens is searched as typed.
    program.panel->closePanel();
    // With the panel closed, opens an editor on the same amount and types 80 without committing.
    // Reopening Find counts the typed value at once, with no waiting.
    table->editColumn(table->columnWithIdentifier("amount"), row, true);
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->currentIndex()));
    QVERIFY(editor);
    editor->setText("80");
    program.program->action("actionFind")->trigger();
    QCOMPARE(program.panel->summaryLabel()->text(), QString("1 entry, total 80"));
}

// The list goes out as CSV and on paper with its total last.
void TestFind::panelExportsAndPrints()
{
    cwYear year;
    fillYear(year);
    FindWindow program(year);
    program.type("category:food");
    const QString csv = program.folder.filePath("found.csv");
    // found.csv answers the export's save panel; the panel's message is not checked.
    cwSheetAnswerer::instance().expectFile(QString(), csv);
    program.panel->findChild<QPushButton*>("findExport")->click();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    // The same rows that foundRows gives for category:food, written as CSV with CR LF line ends.
    QCOMPARE(QString::fromUtf8(readFile(csv)), QStringLiteral("Month,Day,Category,Amount,Description,Note\r\n"
                                                              "Jan,3,Food,19.00,Crème brûlée,dessert\r\n"
                                                              "Jan,5,Food,119.00,Market,weekly shop\r\n"
                                                              "Feb,2,Food,45.50,Bakery,Birthday cake\r\n"
                                                              "Mar,1,Food,-19.00,Refund market,\r\n"
                                                              "Total,,,164.5,4 entries,\r\n"));

    // Printed as the print command does, into a PDF: the heading, the titles and every cell.
    cwPrintInfo printInfo;
    // The print view takes the panel's own result rows, with the query in its heading.
    cwPrintListView view("Found: category:food", program.panel->resultRows(), {1, 3}, &printInfo);
    const QString pdf = program.folder.filePath("found.pdf");
    // The PDF must be written before its words are read.
    QVERIFY(cwPrintOperation(view, printInfo).runToPdf(pdf));
    const cwPdfWords words = cwPdfWords::read(pdf);
    QCOMPARE(words.pageCount(), 1);
    // Words are looked up one at a time, so "Crème brûlée" is checked as two words.
    for (const char* text : {"Found:", "category:food", "Description", "Crème", "brûlée", "119.00", "-19.00",
                             "Refund", "164.5", "entries"})
        QVERIFY2(!words.find(text).isEmpty(), text);
    // The total's row stands below every entry.
    QVERIFY(words.find("164.5").first().box.top() > words.find("-19.00").first().box.top());
}

CW_TEST_MAIN(TestFind)
#include "TestFind.moc"
