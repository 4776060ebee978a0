/*
 * Checks budget filling at three levels: planBudgetFill and applyBudgetFill on years built in
 * memory, the Fill Budgets sheet in the main window, and the program's --fill command run as a
 * separate process. Expected results are given as listed lines; withFilledCells rewrites the cells
 * those lines name in the file's bytes, so each line is checked both as text and as what gets
 * written. Years go through readBack first, so amounts compare as the program reads them from a
 * file. init resets stored preferences before each test.
 */
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/cwWindowCommands.h"
#include "budget/MyDataSource.h"
#include "datafile/cwURLFormat.h"
#include "platform/cwLastYearFiles.h"
#include "platform/cwUserDefaults.h"
#include "support/cwSheetAnswerer.h"

#include "core/cwBudgetFill.h"
#include "core/cwYear.h"
#include "datafile/cwYearFile.h"
#include "history/cwBackups.h"
#include "support/cwRunCoinwick.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

// Filling budgets and envelopes from the year's history and last year's, checked as the cells
// listed and as the data file's bytes written afterwards; one step of the history; and through
// the program's command line.
class TestBudgetFill : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fills_data();
    void fills();
    void refusals_data();
    void refusals();
    void commandLine_data();
    void commandLine();
    void fillSheet();
    void fillSheetWithoutLastYear();
};

namespace {

using Source = cwFillSource;

// Budgets of 1000 in January and February and the text "abc" in March. Food: envelopes of 200 in
// January and February; spent 200 in January, 300 in February, 100 in March. Rent: envelopes of
// 900 from January to March; spent 900, 900 and 1200. Gifts: never anything. So the whole year
// spent 1100, 1200 and 1300 in its first three months, and nothing since.
void fillThisYear(cwYear& year)
{
    for (const char* name : {"Food", "Rent", "Gifts"})
        year.createCategory(name, "0");
    cwMonthMap& food = year.getCatDataDictionary()["Food"];
    cwMonthMap& rent = year.getCatDataDictionary()["Rent"];
    QMap<QString, QString>& budgets = year.getMonthlyBudget();
    budgets["jan"] = "1000";
    budgets["feb"] = "1000";
    // A budget that is not a number, so the fills can show that such a cell is left alone and
    // named.
    budgets["mar"] = "abc";
    // January's Food entries add up to 150.50 + 49.50 = 200, reconciled or not; with Rent's 900,
    // the month spent 1100.
    food["jan"] = {cwEntry::envelope("200.00"), cwEntry("3", "150.50", "Market", "", " "),
                   cwEntry("9", "49.50", "Bakery", "", "R")};
    food["feb"] = {cwEntry::envelope("200.00"), cwEntry("1", "300.00", "Feast", "", " ")};
    food["mar"].append(cwEntry("4", "100.00", "Market", "", " "));
    rent["jan"] = {cwEntry::envelope("900.00"), cwEntry("1", "900.00", "Rent", "", "R")};
    rent["feb"] = {cwEntry::envelope("900.00"), cwEntry("1", "900.00", "Rent", "", "R")};
    rent["mar"] = {cwEntry::envelope("900.00"), cwEntry("1", "1200.00", "Rent", "", " ")};
    year.updateView();
}

// Budgets of 2000, December's 2100. Food: envelopes of 300; spent 120 in April, 250 in October,
// 350 in November and 400 in December. Rent: envelopes of 850; spent 850 in December. No Gifts.
void fillLastYear(cwYear& year)
{
    year.createCategory("Food", "0");
    year.createCategory("Rent", "0");
    // Every month gets a budget and both envelopes, so last year has history for every month; only
    // its spending is sparse.
    for (const QString& id : cwMonths::ids) {
        year.getMonthlyBudget()[id] = id == u"dec" ? "2100" : "2000";
        year.getCatDataDictionary()["Food"][id] = {cwEntry::envelope("300.00")};
        year.getCatDataDictionary()["Rent"][id] = {cwEntry::envelope("850.00")};
    }
    cwMonthMap& food = year.getCatDataDictionary()["Food"];
    food["apr"].append(cwEntry("2", "120.00", "Market", "", "R"));
    food["oct"].append(cwEntry("2", "250.00", "Market", "", "R"));
    food["nov"].append(cwEntry("2", "350.00", "Market", "", "R"));
    food["dec"].append(cwEntry("2", "400.00", "Market", "", "R"));
    // Rent's only spending is December's 850, so last December spent 400 + 850 = 1250 in all.
    year.getCatDataDictionary()["Rent"]["dec"].append(cwEntry("1", "850.00", "Rent", "", "R"));
    year.updateView();
}

// The year as the program holds it once read from its file: every envelope in two decimals.
std::unique_ptr<cwYear> readBack(const cwYear& year)
{
    // Writing and reading back turns every month's envelope into a two-decimal amount, so a month
    // never set reads 0.00, as the expected lines show.
    return readYearBytes(writeYear(year)).year;
}

// The file's bytes with the cells the lines say were filled ("Food, April: 0 → 200.00") written
// anew: a budget line, or the amount before the TAB of a month's first entry line.
QByteArray withFilledCells(const QByteArray& bytes, const QStringList& lines)
{
    // Split on LF alone, so each line keeps the CR that ends it in the file; the budget branch
    // below puts the CR back on the line it replaces.
    QList<QByteArray> fileLines = bytes.split('\n');
    for (const QString& line : lines) {
        // Lines without an arrow, such as cells left as they are or a summary line, change nothing
        // in the file.
        if (!line.contains(u'→'))
            continue;
        const QString category = line.section(u',', 0, 0);
        // The month's index among the full names: in "Food, April: 0.00 → 200.00" the text after
        // ", " and before ":" is April, index 3.
        const int month = int(std::find(cwMonths::fullNames.begin(), cwMonths::fullNames.end(),
                                        line.section(QStringLiteral(", "), 1).section(u':', 0, 0))
                              - cwMonths::fullNames.begin());
        // Everything after the arrow, here "200.00", is the new cell as the file writes it.
        const QByteArray after = line.section(QStringLiteral("→ "), 1).toUtf8();
        if (category == cwCategoryRow::budgetName) {
            fileLines[2 + month] = after + '\r';
            continue;
        }
        // A category's month begins with a comment line giving the month's short name and the
        // category; the trailing space keeps Food from matching a longer name that starts with it.
        const QByteArray marker = "; ****** [" + cwMonths::shortNames[month].toUtf8() + "] " + category.toUtf8() + ' ';
        for (qsizetype i = 0; i < fileLines.size(); ++i) {
            if (fileLines[i].startsWith(marker)) {
                // The month's first entry, its envelope, sits two lines below the marker; only the
                // amount before that line's first TAB is replaced, and the rest of the line is
                // kept.
                QByteArray& amountLine = fileLines[i + 2];
                amountLine = after + amountLine.mid(amountLine.indexOf('\t'));
                break;
            }
        }
    }
    return fileLines.join('\n');
}

// The rounding power is the power of ten to round to: the default -2 rounds to the cent, 0 to 1
// and 1 to 10, so 616.67 becomes 617 at power 0 and 620 at power 1.
cwFillRequest request(Source source, int first, int last, int power = -2, const QString& amount = {},
                      bool envelopes = false, const QStringList& categories = {})
{
    cwFillRequest made;
    made.source = source;
    made.firstMonth = first;
    made.lastMonth = last;
    made.roundingPower = power;
    made.amount = amount;
    made.envelopes = envelopes;
    made.categories = categories;
    return made;
}

}  // namespace

// Registered so that cwFillRequest can be a column of test data and be read back with QFETCH.
Q_DECLARE_METATYPE(cwFillRequest)

void TestBudgetFill::fills_data()
{
    QTest::addColumn<cwFillRequest>("fill");
    QTest::addColumn<bool>("withLastYear");
    QTest::addColumn<QStringList>("lines");

    // The standard view: the Budget row.
    QTest::newRow("month before, January from last year's December, copied on")
        << request(Source::monthBefore, 0, 3) << true
        << QStringList{"Budget, January: 1000 → 2100", "Budget, February: 1000 → 2100",
                       "Budget, March: \"abc\" left as it is: not a number",
                       "Budget, April: 0 left as it is: its source is not a number"};
    // Each month takes the month before it as already filled: January takes last December's 2100,
    // and February then takes January's new 2100. March's text stays, and so does April, whose
    // source is that text. Without last year, January has nothing before it.
    QTest::newRow("month before, no last year") << request(Source::monthBefore, 0, 1) << false
                                                << QStringList{"Budget, January: 1000 left as it is: no history to fill it from"};
    // Averages count only months that spent something: April is (1100 + 1200 + 1300) / 3 = 1200,
    // and May, with April empty, is (1200 + 1300) / 2 = 1250.
    QTest::newRow("average of 3, months with entries only")
        << request(Source::average3, 3, 4) << false
        << QStringList{"Budget, April: 0 → 1200", "Budget, May: 0 → 1250"};
    // Last year's October to December spent 250, 350 and 400 + 850, so January is 1850 / 3 =
    // 616.67, and February is (350 + 1250 + 1100) / 3 = 900.
    QTest::newRow("average of 3 into last year, to the cent")
        << request(Source::average3, 0, 1) << true
        << QStringList{"Budget, January: 1000 → 616.67", "Budget, February: 1000 → 900"};
    QTest::newRow("average of 3 into last year, to 1")
        << request(Source::average3, 0, 1, 0) << true
        << QStringList{"Budget, January: 1000 → 617", "Budget, February: 1000 → 900"};
    QTest::newRow("average of 3 into last year, to 10")
        << request(Source::average3, 0, 0, 1) << true << QStringList{"Budget, January: 1000 → 620"};
    // July averages January to June, but only January to March spent anything: 3600 / 3 = 1200.
    QTest::newRow("average of 6") << request(Source::average6, 6, 6) << false
                                  << QStringList{"Budget, July: 0 → 1200"};
    QTest::newRow("average of 12, January without last year")
        << request(Source::average12, 0, 0) << false
        << QStringList{"Budget, January: 1000 left as it is: no history to fill it from"};
    // Last year's April spent 120; its May spent nothing, so May has no history to fill from.
    QTest::newRow("last year spent") << request(Source::lastYearSpent, 2, 4) << true
                                     << QStringList{"Budget, March: \"abc\" left as it is: not a number",
                                                    "Budget, April: 0 → 120",
                                                    "Budget, May: 0 left as it is: no history to fill it from"};
    QTest::newRow("last year budgeted") << request(Source::lastYearBudget, 0, 1) << true
                                        << QStringList{"Budget, January: 1000 → 2000", "Budget, February: 1000 → 2000"};
    // 1000 over three months leaves a cent over, or a ten when rounding to 10; here it goes to
    // November, so the three months still add up to 1000.
    QTest::newRow("spread to the cent") << request(Source::spread, 9, 11, -2, "1000") << false
                                        << QStringList{"Budget, October: 0 → 333.33", "Budget, November: 0 → 333.34",
                                                       "Budget, December: 0 → 333.33"};
    QTest::newRow("spread to 10") << request(Source::spread, 9, 11, 1, "1000") << false
                                  << QStringList{"Budget, October: 0 → 330", "Budget, November: 0 → 340",
                                                 "Budget, December: 0 → 330"};
    // The text month is left out of the split, so 100 goes to February and April, 50 each.
    QTest::newRow("spread past a text budget")
        << request(Source::spread, 1, 3, -2, "100") << false
        << QStringList{"Budget, February: 1000 → 50", "Budget, March: \"abc\" left as it is: not a number",
                       "Budget, April: 0 → 50"};
    QTest::newRow("one amount") << request(Source::amount, 4, 5, -2, "250.5") << false
                                << QStringList{"Budget, May: 0 → 250.50", "Budget, June: 0 → 250.50"};

    // The envelope view: the envelopes of the categories chosen, or of all.
    QTest::newRow("envelopes, average of 3, a category with no history")
        << request(Source::average3, 3, 3, -2, {}, true, {"Food", "Gifts"}) << false
        << QStringList{"Food, April: 0.00 → 200.00", "Gifts, April: 0.00 left as it is: no history to fill it from"};
    // Cells whose value would not change are not listed. February's Food envelope takes January's
    // 200.00, which it already holds, and Rent's 900.00 months and Gifts' 0.00 months stay as they
    // are, so only March's Food is listed.
    QTest::newRow("envelopes, month before, every category")
        << request(Source::monthBefore, 1, 2, -2, {}, true) << false << QStringList{"Food, March: 0.00 → 200.00"};
    // Gifts did not exist last year, so it has no history, while Food and Rent take last January's
    // 300.00 and 850.00.
    QTest::newRow("envelopes, last year's, a category new this year")
        << request(Source::lastYearBudget, 0, 0, -2, {}, true) << true
        << QStringList{"Food, January: 200.00 → 300.00", "Rent, January: 900.00 → 850.00",
                       "Gifts, January: 0.00 left as it is: no history to fill it from"};
    // Last December's Food spending, 400, becomes December's envelope.
    QTest::newRow("envelopes, last year spent")
        << request(Source::lastYearSpent, 11, 11, -2, {}, true, {"Food"}) << true
        << QStringList{"Food, December: 0.00 → 400.00"};
    // 249.6 rounded to 1 is 250, written as an envelope with two decimals.
    QTest::newRow("envelopes, one amount to 1")
        << request(Source::amount, 4, 5, 0, "249.6", true, {"Rent"}) << false
        << QStringList{"Rent, May: 0.00 → 250.00", "Rent, June: 0.00 → 250.00"};
}

void TestBudgetFill::fills()
{
    QFETCH(cwFillRequest, fill);
    QFETCH(bool, withLastYear);
    QFETCH(QStringList, lines);
    cwYear made;
    fillThisYear(made);
    cwYear lastMade;
    fillLastYear(lastMade);
    // Both years are read back from their file form first, so the expected bytes and the year
    // being filled hold amounts exactly as a file would.
    const std::unique_ptr<cwYear> read = readBack(made);
    const std::unique_ptr<cwYear> lastYear = readBack(lastMade);
    cwYear& year = *read;
    const QByteArray before = writeYear(year);

    // Rows without last year pass null, which the month-before and average sources meet as missing
    // history.
    const cwFillPlan plan = planBudgetFill(year, withLastYear ? lastYear.get() : nullptr, fill);
    QVERIFY2(plan.error.isEmpty(), qPrintable(plan.error));
    QStringList listed;
    for (const cwFillCell& cell : plan.cells)
        listed.append(fillCellLine(cell));
    QCOMPARE(listed, lines);
    // The plan alone must leave the year's bytes untouched.
    QCOMPARE(writeYear(year), before);  // planning changes nothing

    QSignalSpy steps(&year, &cwYear::changeRecorded);
    applyBudgetFill(year, plan);
    // The expected bytes come from the listed lines: each line with an arrow rewrites its cell in
    // the old bytes, and everything else stays.
    QCOMPARE(writeYear(year), withFilledCells(before, lines));
    // One step, which undoes to the year as it was, unless nothing changed.
    QCOMPARE(steps.size(), plan.changeCount() > 0 ? 1 : 0);
    if (steps.isEmpty())
        return;
    // The signal's first argument carries the step, holding the year from before and after the
    // fill.
    const cwYearStep step = steps.first().first().value<cwYearStep>();
    QCOMPARE(step.name, QStringLiteral("Fill Budgets"));
    // Undo and redo through the step's two saved states must give back the old bytes and then the
    // filled ones.
    year.restoreYear(step.before);
    QCOMPARE(writeYear(year), before);
    year.restoreYear(step.after);
    QCOMPARE(writeYear(year), withFilledCells(before, lines));
}

void TestBudgetFill::refusals_data()
{
    QTest::addColumn<cwFillRequest>("fill");
    QTest::addColumn<QString>("error");
    QTest::newRow("last year's source without last year")
        << request(Source::lastYearSpent, 0, 11) << "this source needs last year's file";
    QTest::newRow("an amount that is no number")
        << request(Source::spread, 0, 11, -2, "12abc") << "the amount \"12abc\" is not a number";
    QTest::newRow("months backwards") << request(Source::average3, 5, 2)
                                      << "the months run from a month to the same or a later one";
    QTest::newRow("a category the year lacks") << request(Source::average3, 0, 11, -2, {}, true, {"Travel"})
                                               << "there is no category \"Travel\"";
}

void TestBudgetFill::refusals()
{
    QFETCH(cwFillRequest, fill);
    QFETCH(QString, error);
    cwYear year;
    fillThisYear(year);
    // No last year is given, which is what makes the last-year source refuse; a refused plan lists
    // no cells.
    const cwFillPlan plan = planBudgetFill(year, nullptr, fill);
    QCOMPARE(plan.error, error);
    QVERIFY(plan.cells.isEmpty());
}

void TestBudgetFill::commandLine_data()
{
    QTest::addColumn<QStringList>("options");  // after --fill; "LAST" is last year's file, "GONE" a missing one
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");  // the start of standard error; empty: nothing on it

    // Exit code 0 means a fill, 1 a fill that was refused, and 2 a malformed command line; the
    // summary counts the cells changed and the cells left.
    QTest::newRow("averages into last year")
        << QStringList{"average3", "--months", "jan-feb", "--last-year", "LAST", "--round", "1"} << 0
        << "Budget, January: 1000 → 617\nBudget, February: 1000 → 900\n2 changed, 0 left as it is.\n" << "";
    QTest::newRow("dry run")
        << QStringList{"spread:1000", "--months", "oct-dec", "--dry-run"} << 0
        << "Budget, October: 0 → 333.33\nBudget, November: 0 → 333.34\nBudget, December: 0 → 333.33\n"
           "3 changed, 0 left as it is. Nothing was written (--dry-run).\n"
        << "";
    QTest::newRow("envelopes of one category, one month")
        << QStringList{"average3", "--envelope", "--category", "Food", "--category", "Gifts", "--months", "apr"} << 0
        << "Food, April: 0.00 → 200.00\nGifts, April: 0.00 left as it is: no history to fill it from\n"
           "1 changed, 1 left as it is.\n"
        << "";
    // 75 rounded to 10 is 80, and March's text budget is counted among the cells left.
    QTest::newRow("a text budget left and listed")
        << QStringList{"amount:75", "--months", "mar-apr", "--round", "10"} << 0
        << "Budget, March: \"abc\" left as it is: not a number\nBudget, April: 0 → 80\n1 changed, 1 left as it is.\n"
        << "";
    // A missing last-year file is only a warning on standard error. The fill goes on with this
    // year's months, so January has no history, and February averages January's 1100 alone.
    QTest::newRow("last year's file missing: this year's months only")
        << QStringList{"average3", "--months", "jan-feb", "--last-year", "GONE"} << 0
        << "Budget, January: 1000 left as it is: no history to fill it from\nBudget, February: 1000 → 1100\n"
           "1 changed, 1 left as it is.\n"
        << "coinwick: last year's file GONE: ";
    QTest::newRow("last year's source without its file")
        << QStringList{"last-year-spent", "--last-year", "GONE"} << 1 << ""
        << "coinwick: last year's file GONE: ";
    // Refusals of the fill exit with 1; errors in the options themselves exit with 2 and also
    // print the usage.
    QTest::newRow("a category the year lacks") << QStringList{"average3", "--envelope", "--category", "Travel"} << 1
                                               << "" << "coinwick: there is no category \"Travel\"\n";
    QTest::newRow("an amount that is no number") << QStringList{"amount:ten"} << 1 << ""
                                                 << "coinwick: the amount \"ten\" is not a number\n";
    QTest::newRow("unknown source") << QStringList{"median"} << 2 << "" << "coinwick: unknown source \"median\"\n";
    QTest::newRow("category without envelopes") << QStringList{"average3", "--category", "Food"} << 2 << ""
                                                << "coinwick: --category goes with --envelope\n";
    QTest::newRow("rounding to 5") << QStringList{"average3", "--round", "5"} << 2 << ""
                                   << "coinwick: --round takes 0.01, 1 or 10, not 5\n";
    QTest::newRow("months backwards") << QStringList{"average3", "--months", "dec-jan"} << 2 << ""
                                      << "coinwick: --months takes MONTH-MONTH";
}

void TestBudgetFill::commandLine()
{
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir dir;
    cwYear year;
    fillThisYear(year);
    cwYear lastYear;
    fillLastYear(lastYear);
    const QString file = dir.filePath("household-2026.txt");
    // The file on disk holds the read-back form, the bytes the program itself would write before
    // any fill.
    const QByteArray before = writeYear(*readBack(year));
    QVERIFY(writeFile(file, before));
    QVERIFY(writeFile(dir.filePath("household-2025.txt"), writeYear(lastYear)));
    // The program runs in the temporary folder, so LAST becomes the bare name of last year's file
    // there; GONE stays a name with no file behind it.
    options.replaceInStrings(QRegularExpression("^LAST$"), "household-2025.txt");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program's data folder, and with it the backups, goes inside the temporary folder, where
    // the check below looks for them.
    environment.insert("XDG_DATA_HOME", dir.filePath("data"));

    const cwRunResult result =
        runCoinwick(QStringList{"--fill"} + options.mid(0, 1) + QStringList{"household-2026.txt"} + options.mid(1),
                    dir.path(), 60000, environment);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.outText(), out);
    // An empty expectation means standard error must stay empty; otherwise only its start is
    // compared, and the rest, such as why a file could not be read, is not checked.
    QVERIFY2(err.isEmpty() ? result.err.isEmpty() : result.errText().startsWith(err), qPrintable(result.errText()));
    if (exitCode == 2)
        QVERIFY(result.errText().contains("Usage: coinwick --fill SOURCE FILE"));

    // Written as the lines say, the version before kept among the backups; or not at all.
    const bool written = exitCode == 0 && !options.contains("--dry-run") && out.contains(u'→');
    const QStringList lines = out.split(u'\n');
    // The output's summary line has no arrow, so passing all its lines to withFilledCells rewrites
    // only the filled cells.
    QCOMPARE(readFile(file), written ? withFilledCells(before, lines) : before);
    const QList<cwBackups::Version> kept = cwBackups(dir.filePath("data/Coinwick/backups")).versionsOf(file);
    // One backup per write, holding the bytes from before the fill.
    QCOMPARE(kept.size(), written ? 1 : 0);
    if (written)
        QCOMPARE(readFile(kept.first().copy), before);
}

void TestBudgetFill::init()
{
    // Runs before every test, so no stored data file, view or remembered last-year file carries
    // over from an earlier test.
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.set(cwPreferenceKey::currentVersion, COINWICK_VERSION);
    defaults.set(cwPreferenceKey::dataFile, QString());
    defaults.set(cwPreferenceKey::envelopeView, false);
    defaults.set(cwPreferenceKey::lastYearFiles, QString());
}

void TestBudgetFill::cleanup()
{
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

namespace {

// The fill sheet's controls, set as a user sets them.
void choose(QDialog* sheet, cwFillSource source, int from, int to, int rounding, const QString& amount = {})
{
    auto* sources = sheet->findChild<QComboBox*>("_source");
    // Source items carry their source as int data, so the item is found by value rather than by
    // its text.
    sources->setCurrentIndex(sources->findData(int(source)));
    // The month boxes list January first, so their indices are month numbers from 0; the rounding
    // box is set by index, and in fillSheet index 1 turns 616.67 into 617.
    sheet->findChild<QComboBox*>("_fromMonth")->setCurrentIndex(from);
    sheet->findChild<QComboBox*>("_toMonth")->setCurrentIndex(to);
    sheet->findChild<QComboBox*>("_rounding")->setCurrentIndex(rounding);
    sheet->findChild<QLineEdit*>("_amount")->setText(amount);
}

// Found by its text; null when the sheet has no button with that label.
QPushButton* fillButton(QDialog* sheet)
{
    for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
        if (button->text() == "Fill")
            return button;
    }
    return nullptr;
}

QStringList sourcesOffered(QDialog* sheet)
{
    QStringList offered;
    auto* sources = sheet->findChild<QComboBox*>("_source");
    for (int i = 0; i < sources->count(); ++i)
        offered.append(sources->itemText(i));
    return offered;
}

}  // namespace

// Budget ▸ Last Year's File… keeps last year's file for this one; Budget ▸ Fill Budgets… previews
// the cells and fills them in one step, Cancel changes nothing; the envelope view fills the
// categories checked.
void TestBudgetFill::fillSheet()
{
    QTemporaryDir dir;
    const QString thisPath = dir.filePath("household-2026.txt");
    const QString lastPath = dir.filePath("household-2025.txt");
    cwYear year;
    fillThisYear(year);
    year.getMonthlyBudget()["mar"] = "0";  // a text budget is told of when the table shows it
    cwYear lastYear;
    fillLastYear(lastYear);
    // The file holds the read-back bytes, so opening it and building the data again gives the same
    // bytes.
    const QByteArray before = writeYear(*readBack(year));
    QVERIFY(writeFile(thisPath, before));
    QVERIFY(writeFile(lastPath, writeYear(lastYear)));
    MyDataSource source;
    connectWindowCommands(source);
    QVERIFY(source.loadMainWindow());
    QWidget* window = source.getMainWindow();
    source.openFile(thisPath);
    QCOMPARE(source.buildData(), before);

    cwSheetAnswerer& answers = cwSheetAnswerer::instance();
    // The file chooser this action opens is answered with last year's path; its title names this
    // year's file.
    answers.expectFile("Choose the file of the year before household-2026.txt", lastPath);
    window->findChild<QAction*>("actionLastYearFile")->trigger();
    QVERIFY(answers.allAnswered());
    // The link is kept outside the data file, keyed by this year's path.
    QCOMPARE(cwLastYearFiles::lastYearFileOf(thisPath), lastPath);
    // Nothing of it is in the data file.
    QCOMPARE(source.buildData(), before);

    QAction* fill = window->findChild<QAction*>("actionFillBudgets");
    // Answered with Cancel after the checks; the second argument is the sheet's informative text,
    // which in the standard view names the Budget row.
    answers.expect("Fill Budgets", "Fills the Budget row's months.", "Cancel", [&](QDialog* sheet) {
        QVERIFY(sheet->findChild<QLabel*>("_lastYearFile")->text().contains(lastPath));
        // The categories list belongs to the envelope view only.
        QVERIFY(!sheet->findChild<QListWidget*>("_categories")->isVisible());
        // The months still to plan: from the one after the last with entries, March, to December.
        QCOMPARE(sheet->findChild<QComboBox*>("_fromMonth")->currentText(), QString("April"));
        QCOMPARE(sheet->findChild<QComboBox*>("_toMonth")->currentText(), QString("December"));
        // Choosing a source and months updates the preview at once, before any button is pressed.
        choose(sheet, cwFillSource::lastYearBudget, 0, 1, 0);
        QCOMPARE(sheet->findChild<QPlainTextEdit*>("_preview")->toPlainText(),
                 QString("Budget, January: 1000 → 2000\nBudget, February: 1000 → 2000"));
    });
    fill->trigger();
    QVERIFY(answers.allAnswered());
    // Cancel leaves the bytes as they were.
    QCOMPARE(source.buildData(), before);

    QSignalSpy steps(&source, &MyDataSource::changeRecorded);
    const QStringList lines = {"Budget, January: 1000 → 617", "Budget, February: 1000 → 900"};
    answers.expect("Fill Budgets", QString(), "Fill", [&](QDialog* sheet) {
        // Average of 3 over January and February at rounding index 1 gives the same 617 and 900 as
        // the command line's --round 1.
        choose(sheet, cwFillSource::average3, 0, 1, 1);
        QCOMPARE(sheet->findChild<QLabel*>("_summary")->text(), QString("2 cells change, 0 left as they are."));
        // This source takes no amount, so its field is disabled.
        QVERIFY(!sheet->findChild<QLineEdit*>("_amount")->isEnabled());
        QCOMPARE(sheet->findChild<QPlainTextEdit*>("_preview")->toPlainText(), lines.join('\n'));
    });
    fill->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(source.buildData(), withFilledCells(before, lines));
    // Both cells change in one undoable step.
    QCOMPARE(steps.size(), 1);
    QCOMPARE(steps.first().first().value<cwYearStep>().name, QStringLiteral("Fill Budgets"));

    // The envelope view: the envelopes of the categories checked; an amount is asked for first.
    source.setEnvelopeMode(true);
    // The bytes after the budget fill become the baseline for the envelope fill.
    const QByteArray filled = source.buildData();
    const QStringList envelopeLines = {"Rent, June: 0.00 → 120.00", "Rent, July: 0.00 → 120.00"};
    answers.expect("Fill Budgets", "Fills the envelopes of the categories checked.", "Fill", [&](QDialog* sheet) {
        auto* categories = sheet->findChild<QListWidget*>("_categories");
        QVERIFY(categories->isVisible());
        // The year's three categories: Food, Rent and Gifts.
        QCOMPARE(categories->count(), 3);
        for (int i = 0; i < categories->count(); ++i)
            categories->item(i)->setCheckState(categories->item(i)->text() == "Rent" ? Qt::Checked : Qt::Unchecked);
        // The amount source with the amount still empty: the summary asks for one, and Fill stays
        // disabled until it is typed.
        choose(sheet, cwFillSource::amount, 5, 6, 0);
        QCOMPARE(sheet->findChild<QLabel*>("_summary")->text(), QString("Type the amount."));
        QVERIFY(!fillButton(sheet)->isEnabled());
        sheet->findChild<QLineEdit*>("_amount")->setText("120");
        // With 120 typed, only the checked Rent gets envelopes in June and July, months 5 and 6
        // counting January as 0.
        QCOMPARE(sheet->findChild<QPlainTextEdit*>("_preview")->toPlainText(), envelopeLines.join('\n'));
    });
    fill->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(source.buildData(), withFilledCells(filled, envelopeLines));
}

// Last year's file gone: the sheet says so and offers this year's months only.
void TestBudgetFill::fillSheetWithoutLastYear()
{
    QTemporaryDir dir;
    const QString thisPath = dir.filePath("household-2026.txt");
    cwYear year;
    fillThisYear(year);
    year.getMonthlyBudget()["mar"] = "0";
    const QByteArray before = writeYear(*readBack(year));
    QVERIFY(writeFile(thisPath, before));
    // Remembers a last-year file that is never created, so the sheet finds it gone.
    cwLastYearFiles::setLastYearFileOf(thisPath, dir.filePath("gone-2025.txt"));
    MyDataSource source;
    connectWindowCommands(source);
    QVERIFY(source.loadMainWindow());
    source.openFile(thisPath);

    cwSheetAnswerer& answers = cwSheetAnswerer::instance();
    answers.expect("Fill Budgets", QString(), "Fill", [&](QDialog* sheet) {
        QCOMPARE(sheet->findChild<QLabel*>("_lastYearFile")->text(),
                 QString("Last year's file %1 is not there any more: the fill reads this year's months only.")
                     .arg(dir.filePath("gone-2025.txt")));
        // No source that needs last year is offered.
        QVERIFY(!sourcesOffered(sheet).join(' ').contains("last year"));
        choose(sheet, cwFillSource::average3, 0, 1, 0);
        // As on the command line with GONE: January, whose three months before are all last
        // year's, has no history, and February averages January's 1100.
        QCOMPARE(sheet->findChild<QPlainTextEdit*>("_preview")->toPlainText(),
                 QString("Budget, January: 1000 left as it is: no history to fill it from\n"
                         "Budget, February: 1000 → 1100"));
    });
    source.getMainWindow()->findChild<QAction*>("actionFillBudgets")->trigger();
    QVERIFY(answers.allAnswered());
    // Only February's line with an arrow is written; January stays 1000.
    QCOMPARE(source.buildData(), withFilledCells(before, {"Budget, February: 1000 → 1100"}));
}

CW_TEST_MAIN(TestBudgetFill)
#include "TestBudgetFill.moc"
