/*
 * Qt Test cases for the data file that MyDataSource writes with buildData and reads with loadFile
 * into its monthly budgets, its category dictionary and its category rows. Each test builds a
 * cwStartedModel, fills it or loads a file into it, and compares the result with an expected
 * model, a byte fixture, table rows or the problems the reader reports. The helpers in the
 * anonymous namespace compose file text: a header, a version line and twelve budgets, then
 * category blocks of a name and, for each month, an entry count followed by three lines per entry.
 * writeFile puts the bytes in the test object's temporary folder, and init switches sorting on
 * before each test. Two seeded random tests check round trips and that damaged files keep the
 * model's shape.
 */
#include "budget/MyDataSource.h"
#include "datafile/cwURLFormat.h"
#include "platform/cwUserDefaults.h"
#include "support/cwModelFixture.h"
#include "support/cwTestMain.h"
#include "support/cwTestFiles.h"
#include "text/cwNumberText.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

// The data file: the writer's bytes, the reader's model, its failures and its mends.
class TestDataFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void workedExampleIsWrittenByteForByte();
    void workedExampleReadsBack();
    void modelWithoutCategories();
    void readerRules_data();
    void readerRules();
    void sortDataOffKeepsFileOrder();
    void eraseThenLoadAgain();
    void failures_data();
    void failures();
    void incompleteReadIsReported_data();
    void incompleteReadIsReported();
    void roundTripOfRandomModels();
    void mutatedFilesNeverBreakTheModel();

private:
    // Writes bytes over data.txt and returns its path; qFatal aborts the whole run when the file
    // cannot be written whole, since a helper returning a QString cannot use QVERIFY.
    QString writeFile(const QByteArray& bytes);
    // One folder for the test object's whole life; every writeFile reuses the same file name and
    // truncates what was there.
    QTemporaryDir _dir;
};

namespace {

const QString kFixture = QStringLiteral(COINWICK_TEST_DATA "/groceries.txt");

using StartedModel = cwStartedModel;

// An envelope entry as the reader produces it: day 0, the __ENVELOPE__ description, no note, flag
// " ", and the given amount.
cwEntry envelope(const QString& amount)
{
    return testEntry("0", amount, "__ENVELOPE__", "", " ");
}

// The model the worked example describes.
void buildGroceries(MyDataSource& model)
{
    // Every month's budget is 2500.
    for (const QString& month : model.monthIds())
        model.getMonthlyBudget()[month] = "2500";
    model.createCategory("Groceries", "0");
    // Groceries spends 45.20 on day 3 of January, so after loading, January's second fixed row
    // reads 2500 - 45.20 = 2454.8.
    model.getCatDataDictionary()["Groceries"]["jan"].append(testEntry("3", "45.20", "Market", "weekly", "R"));
}

// The file text of the budget lines and one category whose months are given as entry lines.
QByteArray fileText(const QStringList& categoryLines)
{
    // Header, version line, twelve budgets 100 to 111 (so December reads 111), then the category
    // lines, joined by CRLF with a CRLF after the last.
    QStringList lines{"; ****** MONTHLY_BUDGET ******", "Ver 1"};
    for (int m = 0; m < 12; ++m)
        lines.append(QString::number(100 + m));
    lines += categoryLines;
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

// A category block whose January holds the given lines and whose other months are empty.
QStringList category(const QString& name, const QStringList& january)
{
    // Example: category("Food", {"0"}) gives "Food", "0" and eleven more "0" lines, a count of
    // zero entries for each month after January; the january list must hold January's count and
    // entry lines.
    QStringList lines{name};
    lines += january;
    for (int m = 1; m < 12; ++m)
        lines += QStringList{"0"};
    return lines;
}

}  // namespace

void TestDataFile::init()
{
    // Sorting is on for each test unless the test switches it off, as sortDataOffKeepsFileOrder
    // and roundTripOfRandomModels do.
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::sortData, true);
}

QString TestDataFile::writeFile(const QByteArray& bytes)
{
    const QString path = _dir.filePath("data.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestDataFile::workedExampleIsWrittenByteForByte()
{
    StartedModel started;
    buildGroceries(started.model);
    const QByteArray fixture = readFile(kFixture);
    // The fixture's 79 line breaks are checked first, so a damaged fixture is told apart from a
    // change in the writer.
    QCOMPARE(fixture.count("\r\n"), 79);
    // The writer's bytes must match the fixture exactly, CRLFs included.
    QCOMPARE(started.model.buildData(), fixture);
}

void TestDataFile::workedExampleReadsBack()
{
    StartedModel expected;
    buildGroceries(expected.model);
    for (cwMonthMap& months : expected.model.getCatDataDictionary())
        for (cwMonthList& list : months)
            list[0].setAmount("0.00");
    // updateView recomputes the category rows from the edited dictionary so they can be compared
    // with the loaded model's rows.
    expected.model.updateView();

    StartedModel loaded;
    QSignalSpy noted(&loaded.model, &MyDataSource::recentDocumentNoted);
    loaded.model.loadFile(kFixture);
    QVERIFY(loaded.model.takeHeadlessAlerts().isEmpty());
    QCOMPARE(loaded.model.getMonthlyBudget(), expected.model.getMonthlyBudget());
    QCOMPARE(loaded.model.getCatDataDictionary(), expected.model.getCatDataDictionary());
    QCOMPARE(loaded.model.getCatArray(), expected.model.getCatArray());
    QCOMPARE(loaded.model.getCatArray()[1].value("jan"), QString("2454.8"));
    // Loading a file emits recentDocumentNoted once with the file's local URL.
    QCOMPARE(noted.size(), 1);
    QCOMPARE(noted[0][0].toUrl(), QUrl::fromLocalFile(kFixture));
}

void TestDataFile::modelWithoutCategories()
{
    StartedModel started;
    started.model.getMonthlyBudget()["mar"] = "1500.50";
    const QByteArray bytes = started.model.buildData();
    // Header, version and twelve budget lines make 14; with no categories nothing follows.
    QCOMPARE(bytes.count("\r\n"), 14);
    // Budgets are written as the stored text: "0" for untouched months and "1500.50" for March.
    QVERIFY(bytes.startsWith("; ****** MONTHLY_BUDGET ******\r\nVer 1\r\n0\r\n0\r\n1500.50\r\n"));

    StartedModel loaded;
    loaded.model.loadFile(writeFile(bytes));
    QCOMPARE(loaded.model.getMonthlyBudget().value("mar"), QString("1500.50"));
    // Only the three fixed rows remain when the file has no categories.
    QCOMPARE(loaded.model.getCatArray().size(), 3);
    QVERIFY(loaded.model.getCatDataDictionary().isEmpty());
}

void TestDataFile::readerRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<cwMonthList>("january");  // of the first category
    // fresh is the envelope the reader supplies when a month has none; its amount stays "0", not
    // "0.00".
    const cwEntry fresh = envelope("0");

    // Entry lines run amount TAB flag, day TAB note, description. Traced: "7.5" becomes 7.50,
    // "abc" as an amount gives 0.00, "1\tR\tx" keeps only R as the flag, and the note "a\tb\tc"
    // becomes "a b c"; sorted by day the order is envelope, day 2, day 9.
    QTest::newRow("pieces of amount and day lines")
        << fileText(category("Food", {"3", "7.5", "0", "__ENVELOPE__", "abc", "9\t", "shop", "1\tR\tx", "2\ta\tb\tc", "more"}))
        << QStringList{"Food"}
        << cwMonthList{testEntry("0", "7.50", "__ENVELOPE__", "", " "), testEntry("2", "1.00", "more", "a b c", "R"),
                       testEntry("9", "0.00", "shop", "", " ")};
    // category("", {}).mid(1) gives the eleven zero counts without a name line, completing Food's
    // months; the comment lines before, inside and after the block are skipped.
    QTest::newRow("comment lines anywhere")
        << fileText(QStringList{"; x", "Food", "; y", "1", "5\tR", "; between", "0\t", "__ENVELOPE__", "; z"}
                    + category("", {}).mid(1))
        << QStringList{"Food"} << cwMonthList{testEntry("0", "5.00", "__ENVELOPE__", "", "R")};
    // Neither entry is named __ENVELOPE__, so a fresh envelope is put in front of them.
    QTest::newRow("first entry not the envelope")
        << fileText(category("Food", {"2", "5\t ", "3\t", "bread", "6\t ", "4\t", "milk"}))
        << QStringList{"Food"}
        << cwMonthList{fresh, testEntry("3", "5.00", "bread", "", " "), testEntry("4", "6.00", "milk", "", " ")};
    // Days 12, -1 and 0 sort to -1, 0, 12 after the envelope, which stays first although its day 0
    // ties with one entry and exceeds -1.
    QTest::newRow("sorted by day, envelope first whatever the days")
        << fileText(category("Food", {"4", "9\t ", "0\t", "__ENVELOPE__", "1\t ", "12\t", "b", "2\t ", "-1\t", "c",
                                      "3\t ", "0\t", "d"}))
        << QStringList{"Food"}
        << cwMonthList{envelope("9.00"), testEntry("-1", "2.00", "c", "", " "), testEntry("0", "3.00", "d", "", " "),
                       testEntry("12", "1.00", "b", "", " ")};
    // On day 3 the amounts 5, 2, 5 sort to y (2), x (5), z (5), with x and z keeping file order; w
    // on day 1 comes before all three.
    QTest::newRow("one day: by amount, equal amounts in file order")
        << fileText(category("Food", {"5", "0\t ", "0\t", "__ENVELOPE__", "5\t ", "3\t", "x", "2\t ", "3\t", "y",
                                      "5\t ", "3\t", "z", "5\t ", "1\t", "w"}))
        << QStringList{"Food"}
        << cwMonthList{envelope("0.00"), testEntry("1", "5.00", "w", "", " "), testEntry("3", "2.00", "y", "", " "),
                       testEntry("3", "5.00", "x", "", " "), testEntry("3", "5.00", "z", "", " ")};
    // The unnamed block is read, so its lines don't shift the next category, and then dropped;
    // only Rent remains.
    QTest::newRow("empty name reads and drops its entries")
        << fileText(category("", {"2", "0\t ", "0\t", "__ENVELOPE__", "1\t ", "5\t", "lost"})
                    + category("Rent", {"2", "0\t ", "0\t", "__ENVELOPE__", "8\t ", "1\t", "kept"}))
        << QStringList{"Rent"} << cwMonthList{envelope("0.00"), testEntry("1", "8.00", "kept", "", " ")};
    // The second Food becomes "Food 2" and keeps its own entry; readerRules checks its January
    // too.
    QTest::newRow("a name twice keeps both")
        << fileText(category("Food", {"2", "0\t ", "0\t", "__ENVELOPE__", "1\t ", "5\t", "first"})
                    + category("Food", {"2", "0\t ", "0\t", "__ENVELOPE__", "2\t ", "6\t", "second"}))
        << QStringList{"Food", "Food 2"} << cwMonthList{envelope("0.00"), testEntry("5", "1.00", "first", "", " ")};
    // Traced: the second "Rent" takes the free "Rent 2"; the next skips "Rent 2" and "Rent 3" for
    // "Rent 4"; the next gets "Rent 5"; the last, "Rent 2", is taken, so it becomes "Rent 2 2".
    QTest::newRow("a name many times, its numbers taken too")
        << fileText(category("Rent", {"0"}) + category("Rent 3", {"0"}) + category("Rent", {"0"})
                    + category("Rent", {"0"}) + category("Rent", {"0"}) + category("Rent 2", {"0"}))
        << QStringList{"Rent", "Rent 3", "Rent 2", "Rent 4", "Rent 5", "Rent 2 2"} << cwMonthList{fresh};
    // A count of "x" or "-2" reads as no entries, leaving just the fresh envelope.
    QTest::newRow("count not a number gives no entries")
        << fileText(category("Food", {"x"}) + category("Rent", {"-2"})) << QStringList{"Food", "Rent"}
        << cwMonthList{fresh};
    // The cut third entry, a lone "2\t " with no line break, is dropped; the envelope and "kept"
    // stay.
    QTest::newRow("ends inside an entry")
        << fileText({"Food", "3", "0\t ", "0\t", "__ENVELOPE__", "1\t ", "5\t", "kept", "2\t "}).chopped(2)
        << QStringList{"Food"} << cwMonthList{envelope("0.00"), testEntry("5", "1.00", "kept", "", " ")};
    // The count is larger than an int can hold; the one entry present is read and the end of the
    // file ends the reading.
    QTest::newRow("huge count at the end")
        << fileText({"Food", "99999999999", "1\t ", "0\t", "__ENVELOPE__"}) << QStringList{"Food"}
        << cwMonthList{envelope("1.00")};
}

void TestDataFile::readerRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(cwMonthList, january);
    StartedModel started;
    MyDataSource& model = started.model;
    model.loadFile(writeFile(bytes));
    // None of these rows raises an alert.
    QVERIFY(model.takeHeadlessAlerts().isEmpty());
    QStringList loadedNames;
    // Category names come from the rows after the three fixed ones, in row order.
    for (const cwCategoryRow& row : model.getCatArray().mid(3))
        loadedNames.append(row.value("desc"));
    QCOMPARE(loadedNames, names);
    QCOMPARE(model.getCatDataDictionary().value(names[0]).value("jan"), january);
    // December's budget of 111 shows all twelve budget lines were read before the categories.
    QCOMPARE(model.getMonthlyBudget().value("dec"), QString("111"));
    if (names.contains("Food 2")) {
        const cwMonthList second = model.getCatDataDictionary().value("Food 2").value("jan");
        QCOMPARE(second, (cwMonthList{envelope("0.00"), testEntry("6", "2.00", "second", "", " ")}));
    }
}

void TestDataFile::sortDataOffKeepsFileOrder()
{
    // With sorting off, entries keep file order: day 12 before day 3.
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::sortData, false);
    StartedModel started;
    started.model.loadFile(writeFile(fileText(
        category("Food", {"3", "9\t ", "0\t", "__ENVELOPE__", "1\t ", "12\t", "b", "2\t ", "3\t", "c"}))));
    QCOMPARE(started.model.getCatDataDictionary().value("Food").value("jan"),
             (cwMonthList{envelope("9.00"), testEntry("12", "1.00", "b", "", " "), testEntry("3", "2.00", "c", "", " ")}));
}

// Opening a file erases the model first; the same file read again gives the same model.
void TestDataFile::eraseThenLoadAgain()
{
    StartedModel started;
    MyDataSource& model = started.model;
    // setFileName makes the fixture the data file preference, which eraseAllData is then checked
    // to keep.
    model.setFileName(kFixture);
    model.loadFile(kFixture);
    model.createCategory("Extra", "0");
    // Snapshot taken after adding Extra; only its Groceries is compared after the reload.
    const cwCategoryData loaded = model.getCatDataDictionary();

    // Erasing leaves the three fixed rows, no categories and "0" in every budget and in the first
    // two fixed rows, but keeps the data file preference.
    model.eraseAllData();
    QCOMPARE(model.getCatArray().size(), 3);
    QVERIFY(model.getCatDataDictionary().isEmpty());
    for (const QString& month : model.monthIds()) {
        QCOMPARE(model.getMonthlyBudget().value(month), QString("0"));
        QCOMPARE(model.getCatArray()[0].value(month), QString("0"));
        QCOMPARE(model.getCatArray()[1].value(month), QString("0"));
    }
    QCOMPARE(cwUserDefaults::standardUserDefaults().stringForKey(cwPreferenceKey::dataFile), kFixture);

    // Loading again after erasing gives only the file's Groceries, Extra gone, and the same
    // 2454.8.
    model.loadFile(kFixture);
    QCOMPARE(model.getCatDataDictionary().keys(), QStringList{"Groceries"});
    QCOMPARE(model.getCatDataDictionary().value("Groceries"), loaded.value("Groceries"));
    QCOMPARE(model.getCatArray()[1].value("jan"), QString("2454.8"));
}

void TestDataFile::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
    QTest::addColumn<bool>("missing");
    // An empty byte array serves two rows: with missing set no file is written, without it an
    // empty file is.
    QTest::newRow("missing file") << QByteArray() << true;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("comments only") << QByteArray("; a\r\n; b") << false;
    // A trailing space after the version, a lower-case v, or a file starting straight with budgets
    // is each rejected as invalid.
    QTest::newRow("trailing space") << QByteArray("Ver 1 \r\n0\r\n") << false;
    QTest::newRow("lower-case v") << QByteArray("ver 1\r\n0\r\n") << false;
    QTest::newRow("older layout") << QByteArray("2500\r\n2500\r\n") << false;
}

void TestDataFile::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, missing);
    const QString path = missing ? _dir.filePath("nothing here.txt") : writeFile(bytes);
    StartedModel started;
    MyDataSource& model = started.model;
    model.setFileName(path);
    QSignalSpy noted(&model, &MyDataSource::recentDocumentNoted);
    const QList<cwCategoryRow> rowsBefore = model.getCatArray();

    model.loadFile(path);
    const QList<MyDataSource::HeadlessAlert> alerts = model.takeHeadlessAlerts();
    // Exactly one WARNING alert, whose message tells a missing file from an invalid one.
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(alerts[0].title, QString("WARNING"));
    QCOMPARE(alerts[0].message, missing ? QString("Source File %1 not found!\n").arg(path)
                                        : QString("Selected file is NOT a valid data file\n"));
    // recentDocumentNoted fires for a file that exists, even an invalid one, but not for a missing
    // one.
    QCOMPARE(noted.size(), missing ? 0 : 1);
    // A failed load records no data file preference and leaves the rows and budgets as they were.
    QCOMPARE(cwUserDefaults::standardUserDefaults().stringForKey(cwPreferenceKey::dataFile), QString(""));
    QCOMPARE(model.getCatArray(), rowsBefore);
    QCOMPARE(model.getMonthlyBudget().value("jan"), QString("0"));
}

void TestDataFile::incompleteReadIsReported_data()
{
    // Food (line 15) with an entry in January (lines 20 to 22), then Rent (line 67); 115 lines.
    QStringList food{"Food", "2", "0\t ", "0\t", "__ENVELOPE__", "12.50\t ", "3\tnote", "Market"};
    QStringList rent{"Rent"};
    // Food gets eleven more months of one envelope each, four lines per month; Rent's twelve such
    // months follow its name.
    for (int m = 1; m < 12; ++m)
        food += QStringList{"1", "0\t ", "0\t", "__ENVELOPE__"};
    for (int m = 0; m < 12; ++m)
        rent += QStringList{"1", "0\t ", "0\t", "__ENVELOPE__"};
    const QByteArray whole = fileText(food + rent);
    // cutAfterLines(n) keeps the first n lines with their CRLFs: indexOf finds each break and + 2
    // steps past it, so cutAfterLines(8) ends just after the sixth budget.
    const auto cutAfterLines = [&whole](int lines) {
        qsizetype at = 0;
        for (int i = 0; i < lines; ++i)
            at = whole.indexOf("\r\n", at) + 2;
        return whole.left(at);
    };

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");  // the first thing said; empty: read whole
    QTest::addColumn<QStringList>("categories");
    QTest::newRow("whole") << whole << QString() << QStringList{"Food", "Rent"};
    QTest::newRow("no line break at the end") << whole.chopped(2) << QString() << QStringList{"Food", "Rent"};
    // A January count of 2147483647 swallows everything after it: 99 lines, or 33 three-line
    // entries, so Rent is never read as a category.
    QTest::newRow("count folding the rest into January")
        << QByteArray(whole).replace("Food\r\n2\r\n", "Food\r\n2147483647\r\n")
        << "line 16: [Jan] of \"Food\" counts 2147483647 entries, but the file ends after 33 of them."
        << QStringList{"Food"};
    // The empty text after the last line break is a line of its own.
    QTest::newRow("cut inside an entry") << cutAfterLines(20)
                                         << "line 16: [Jan] of \"Food\" counts 2 entries, but the file ends after 1 of them."
                                         << QStringList{"Food"};
    // Twenty-six lines hold January (count, envelope, entry) and February (count, envelope); with
    // the last break chopped no empty line follows, so the end falls after 2 months and is
    // reported at the category's name.
    QTest::newRow("cut between two months") << cutAfterLines(26).chopped(2)
                                            << "line 15: the file ends inside category \"Food\", after 2 of its 12 months."
                                            << QStringList{"Food"};
    // Eight lines are the header, the version and six budgets.
    QTest::newRow("cut inside the budgets") << cutAfterLines(8).chopped(2)
                                            << "line 8: the file ends after 6 of the 12 monthly budgets."
                                            << QStringList{};
    // The names are left unchecked because the lines after the bad count are read out of place.
    QTest::newRow("count not a number") << QByteArray(whole).replace("Food\r\n2\r\n", "Food\r\ntwo\r\n")
                                        << "line 16: the entry count \"two\" of [Jan] of \"Food\" is not a whole number; "
                                           "the lines after it are read out of place."
                                        << QStringList();  // not checked
    // Rent's name line is emptied; that block's entries are left out, leaving Food.
    QTest::newRow("category without a name") << QByteArray(whole).replace("\r\nRent\r\n", "\r\n\r\n")
                                             << "line 67: a category without a name; its entries are left out."
                                             << QStringList{"Food"};
}

// A year the reader could not read whole is said to be so, with what was left out and where,
// and is not taken for what its file holds.
void TestDataFile::incompleteReadIsReported()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QFETCH(QStringList, categories);
    const QString path = writeFile(bytes);
    StartedModel started;
    MyDataSource& model = started.model;
    // historyRestarted must fire once per load, its argument true only for a whole read.
    QSignalSpy replaced(&model, &MyDataSource::historyRestarted);
    model.loadFile(path);
    QCOMPARE(model.takeHeadlessAlerts().size(), 0);  // the command line decides what a part year is worth
    const QStringList problems = model.readProblems();
    // value(0) gives an empty string when there are no problems, matching the whole-read rows.
    QCOMPARE(problems.value(0), problem);
    QCOMPARE(replaced.size(), 1);
    QCOMPARE(replaced.first().first().toBool(), problem.isEmpty());
    // Names are checked except where a row leaves them empty on purpose; an empty list is still
    // checked after a whole read or a cut inside the budgets, where no category was reached.
    if (!categories.isEmpty() || problem.isEmpty() || problem.contains("budgets")) {
        QStringList names;
        for (qsizetype i = cwCategoryRow::fixedRowCount; i < model.getCatArray().size(); ++i)
            names << model.getCatArray()[i].desc;
        QCOMPARE(names, categories);
    }
}

// Random models of everything the editors can produce are written and read back unchanged,
// up to what the format itself changes: amounts become "%.2f" and a TAB in a note a space.
void TestDataFile::roundTripOfRandomModels()
{
    // Sorting off keeps entries in the order appended, so the dictionaries compare directly.
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::sortData, false);
    // A fixed seed makes every run build the same 40 models.
    QRandomGenerator random(20261211);
    // Words with TABs, leading and trailing spaces, semicolons, non-ASCII text and an empty word
    // test what the writer and reader keep.
    const QStringList words{"Café", "rent", "€uro", "a\tb", " lead", "trail ", "Ölmühle", "50%", "x;y", "日本", ""};
    auto text = [&](int parts) {
        QStringList pieces;
        for (int i = 0; i < parts; ++i)
            pieces.append(words[random.bounded(words.size())]);
        return pieces.join(' ');
    };
    auto amount = [&] {
        const QString whole = QString::number(random.bounded(100000));
        const QString cents = QString::number(random.bounded(100)).rightJustified(2, '0');
        // Whole, two decimals, negative, one decimal and both zeros; the reader turns amounts into
        // "%.2f" text, while budgets are kept as written.
        const QStringList forms{whole, whole + "." + cents, "-" + whole + "." + cents, whole + ".5", "0", "0.00"};
        return forms[random.bounded(forms.size())];
    };
    for (int round = 0; round < 40; ++round) {
        StartedModel original;
        MyDataSource& model = original.model;
        for (const QString& month : model.monthIds())
            model.getMonthlyBudget()[month] = amount();
        const int categories = random.bounded(6);
        for (int c = 0; c < categories; ++c) {
            // The digit in front keeps each name non-empty; uniqueCategoryName guards against
            // clashes.
            const QString name = model.uniqueCategoryName(QString::number(c) + text(1 + random.bounded(2)));
            // createCategory answers 1 when the category was made.
            QCOMPARE(model.createCategory(name, "0"), 1);
            for (cwMonthList& list : model.getCatDataDictionary()[name]) {
                list[0].setAmount(amount());
                // About one month in three gets no entries beyond the envelope; the others get 0
                // to 4.
                const int entries = random.bounded(3) == 0 ? 0 : random.bounded(5);
                for (int e = 0; e < entries; ++e)
                    list.append(testEntry(QString::number(1 + random.bounded(31)), amount(), "d" + text(random.bounded(4)),
                                      text(random.bounded(3)), random.bounded(2) ? "R" : " "));
            }
        }
        const QByteArray bytes = model.buildData();

        StartedModel loaded;
        loaded.model.loadFile(writeFile(bytes));
        QVERIFY(loaded.model.takeHeadlessAlerts().isEmpty());
        cwCategoryData expected = model.getCatDataDictionary();
        for (cwMonthMap& months : expected)
            for (cwMonthList& list : months)
                for (cwEntry& e : list) {
                    // The expected model applies the format's own changes: amounts through
                    // validCurrency and TABs in notes turned into spaces.
                    e.setAmount(validCurrency(e.amount()));
                    e.setNote(QString(e.note()).replace('\t', ' '));
                }
        // Budgets come back as the same text, not reformatted.
        QCOMPARE(loaded.model.getMonthlyBudget(), model.getMonthlyBudget());
        QCOMPARE(loaded.model.getCatDataDictionary(), expected);
        for (int row = 3; row < model.getCatArray().size(); ++row)
            QCOMPARE(loaded.model.getCatArray()[row].value("desc"), model.getCatArray()[row].value("desc"));
        // Writing the loaded model twice must give the same bytes.
        QCOMPARE(loaded.model.buildData(), loaded.model.buildData());
    }
}

// Truncated and mutated versions of a real file: the reader never crashes or hangs, and
// every category keeps twelve month lists that begin with the envelope entry.
void TestDataFile::mutatedFilesNeverBreakTheModel()
{
    StartedModel source;
    buildGroceries(source.model);
    source.model.createCategory("Rent", "0");
    source.model.getCatDataDictionary()["Rent"]["feb"].append(testEntry("1", "900", "April", "", " "));
    const QByteArray original = source.model.buildData();
    // Noise drawn from the format's own separators, digits, sign, point and flag letter, so edits
    // often still look like data.
    const QByteArray noise("\r\n\t;0-9.R ");
    // Fixed seed: the same 3000 damaged files on every run.
    QRandomGenerator random(7);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = original;
        const int edits = 1 + random.bounded(4);
        // Each round makes 1 to 4 edits, stopping once nothing is left to edit.
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const int at = random.bounded(int(bytes.size()));
            switch (random.bounded(5)) {
            case 0: bytes.truncate(at); break;
            case 1: bytes.remove(at, 1 + random.bounded(12)); break;
            case 2: bytes.insert(at, noise[random.bounded(int(noise.size()))]); break;
            case 3: bytes[at] = char(random.bounded(256)); break;
            // Inserted numbers from -5 up to 999999 can land in a count and ask for more entries
            // than the file holds.
            case 4: bytes.insert(at, QByteArray::number(random.bounded(-5, 1000000))); break;
            }
        }
        StartedModel loaded;
        MyDataSource& model = loaded.model;
        model.loadFile(writeFile(bytes));
        // Each category row after the three fixed ones must have exactly one dictionary entry, and
        // the dictionary no more.
        QCOMPARE(model.getCatArray().size() - 3, model.getCatDataDictionary().size());
        for (const cwMonthMap& months : model.getCatDataDictionary()) {
            QCOMPARE(months.size(), 12);
            for (const cwMonthList& list : months) {
                QVERIFY(!list.isEmpty());
                QCOMPARE(list[0].desc(), QString("__ENVELOPE__"));
            }
        }
    }
}

CW_TEST_MAIN(TestDataFile)
#include "TestDataFile.moc"
