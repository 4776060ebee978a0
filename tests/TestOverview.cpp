/*
 * Tests the year overview: the month and category figures, the charts built from them, the
 * overview window, the next year made from a year, year comparison and the printed year report.
 * Most cases fill or load a model, compute figures from its year and compare them with the budget
 * table's cells or with sums worked out by hand. Other cases drive the real main window and answer
 * its dialogs through the shared sheet answerer, or run the program from the command line and read
 * back the files it writes. The shared answerer's unmet expectations are collected after every
 * test function, so each expected dialog must actually appear.
 */
#include <QAction>
#include <QBarSet>
#include <QAbstractBarSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QFileDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QLineSeries>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <vector>

#include "app/cwWindowCommands.h"
#include "core/cwBudgetCellText.h"
#include "core/cwYear.h"
#include "core/cwYearComparison.h"
#include "datafile/cwYearFile.h"
#include "datafile/cwURLFormat.h"
#include "overview/cwNewYear.h"
#include "overview/cwOverviewCharts.h"
#include "overview/cwOverviewFigures.h"
#include "overview/cwOverviewWindow.h"
#include "overview/cwYearsPage.h"
#include "platform/cwTableView.h"
#include "support/cwPdfPicture.h"
#include "support/cwPdfWords.h"
#include "platform/cwUserDefaults.h"
#include "support/cwModelFixture.h"
#include "support/cwRunCoinwick.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwStartedProgram.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

// The year overview's figures and charts, and the next year made from this one.
class TestOverview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void figuresFollowTheTable_data();
    void figuresFollowTheTable();
    void smallYear_data();
    void smallYear();
    void windowFollowsTheModel();
    void applicationKeysReachTheOverview();
    void overviewOpensBesideAndCloses_data();
    void overviewOpensBesideAndCloses();
    void nextYear_data();
    void nextYear();
    void nextYearFromTheMenu();
    void nextYearTakesTheLeftOvers();
    void chartFiles_data();
    void chartFiles();
    void compareYears();
    void yearsTab();
    void yearReport();
};

namespace {
// The example year shipped with the program, reached from the test data folder; several tests load
// it or copy it.
const QString kExample = QStringLiteral(COINWICK_TEST_DATA "/../../examples/household-2026.txt");

// Sets envelope mode before loading so the view built by updateView uses the mode the test asks
// for.
void load(MyDataSource& model, const QString& path, bool envelope)
{
    model.setEnvelopeMode(envelope);
    model.loadFile(fileNameForPath(path));
    model.updateView();
}

// A small year made through the model: budgets, envelopes and, unless left out, entries. The
// year without entries is the next year as it should be written.
void fillSmallYear(MyDataSource& model, bool withEntries)
{
    // Every month starts with a budget of 1000, then December is raised to 1500, giving a year
    // budget of 12500.
    for (const QString& month : cwMonths::ids)
        model.getMonthlyBudget()[month] = QStringLiteral("1000");
    model.getMonthlyBudget()[cwMonths::ids[11]] = QStringLiteral("1500");
    model.createCategory(QStringLiteral("Rent"), QStringLiteral("0"));
    model.createCategory(QStringLiteral("Food"), QStringLiteral("0"));
    // Each category's first entry in a month holds its envelope, so index 0 is set rather than
    // appended.
    cwCategoryData& data = model.getCatDataDictionary();
    for (const QString& month : cwMonths::ids) {
        data[QStringLiteral("Rent")][month][0].setAmount(QStringLiteral("700"));
        data[QStringLiteral("Food")][month][0].setAmount(QStringLiteral("250.50"));
    }
    // Of the December entries, only the Feast entry is written without the fifth argument "R"; it
    // is the one the carry-over cases expect to move into January.
    if (withEntries) {
        data[QStringLiteral("Rent")][QStringLiteral("jan")].append(testEntry("1", "700", "Landlord", "", "R"));
        data[QStringLiteral("Food")][QStringLiteral("jan")].append(testEntry("3", "80.75", "Market", "weekly"));
        data[QStringLiteral("Food")][QStringLiteral("jan")].append(testEntry("9", "20", "Bakery"));
        data[QStringLiteral("Rent")][QStringLiteral("dec")].append(testEntry("1", "700", "Landlord", "", "R"));
        data[QStringLiteral("Food")][QStringLiteral("dec")].append(testEntry("20", "310.4", "Feast", "family"));
        data[QStringLiteral("Food")][QStringLiteral("dec")].append(testEntry("28", "15", "Market", "", "R"));
    }
    model.updateView();
}

// Returns the values of the first bar set whose label matches, across all bar series in the chart,
// or an empty list when no set has that label. Casting to qint64 cuts each value toward zero, so
// 99.9 reads as 99.
QList<qint64> barValues(QChart* chart, const QString& setName)
{
    for (QAbstractSeries* series : chart->series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                if (set->label() != setName)
                    continue;
                QList<qint64> values;
                for (int i = 0; i < set->count(); ++i)
                    values.append(qint64(set->at(i)));
                return values;
            }
        }
    }
    return {};
}

// Joins the y values of every line series in the chart, in series order, cut to whole numbers.
QList<qint64> lineValues(QChart* chart)
{
    QList<qint64> values;
    for (QAbstractSeries* series : chart->series())
        if (auto* line = qobject_cast<QLineSeries*>(series))
            for (const QPointF& point : line->points())
                values.append(qint64(point.y()));
    return values;
}

// The next year of the small year as the program writes it once the entries are removed by hand
// (with December's unreconciled one carried into January), saved and opened again.
QByteArray expectedNextYear(const QString& folder, bool carry)
{
    // The year is built without entries, and the carried entry is added by hand to stand for what
    // carry-over should produce.
    cwStartedModel byHand;
    fillSmallYear(byHand.model, false);
    if (carry)
        byHand.model.getCatDataDictionary()[QStringLiteral("Food")][QStringLiteral("jan")].append(
            testEntry("20", "310.4", "Feast", "family"));
    const QString path = folder + "/by-hand.txt";
    // A failed write fails the calling test at once, since the comparison below would otherwise
    // run against a missing file.
    if (!writeFile(path, byHand.model.buildData()))
        QTest::qFail("the year made by hand could not be written", __FILE__, __LINE__);
    // Reading the written file back into a second model makes the expected bytes the same as the
    // text the program produces when it reads and writes a year, not just what the in-memory model
    // builds.
    cwStartedModel opened;
    load(opened.model, path, false);
    QFile::remove(path);
    return opened.model.buildData();
}
// Three years made for comparing. 2024: Food 100 and 50.50, Rent 500 three times (three months
// with entries). 2025, kept with envelopes of 200 (budgets, not spending): Food 120 and a refund
// of 20, Rent 550 twice, Travel 300 in June (four months). 2026: Food 200 in January alone.
QStringList writeThreeYears(const QString& folder)
{
    // Writes each year into the folder and returns its path; the result of writeFile is not
    // checked here, so a failed write only shows later when the year is read.
    const auto write = [&folder](const QString& name, const std::function<void(cwYear&)>& fill) {
        cwYear year;
        fill(year);
        const QString path = folder + u'/' + name;
        writeFile(path, writeYear(year));
        return path;
    };
    // Every entry falls on day 1 and takes the category's name as its description, which is why
    // the report's largest-spending lines read "Rent 550 Rent".
    const auto add = [](cwYear& year, const QString& category, const QString& month, const QString& amount) {
        year.getCatDataDictionary()[category][month].append(cwEntry("1", amount, category, "", " "));
    };
    // The three paths are returned in year order, 2024 first, and the later tests index them by
    // that order.
    return {write("household-2024.txt",
                  [&](cwYear& year) {
                      year.createCategory("Food", "0");
                      year.createCategory("Rent", "0");
                      add(year, "Food", "jan", "100.00");
                      add(year, "Food", "feb", "50.50");
                      for (const char* month : {"jan", "feb", "mar"})
                          add(year, "Rent", month, "500.00");
                  }),
            write("household-2025.txt",
                  [&](cwYear& year) {
                      year.createCategory("Food", "0");
                      year.createCategory("Rent", "0");
                      year.createCategory("Travel", "0");
                      for (const QString& month : cwMonths::ids)
                          year.getCatDataDictionary()["Food"][month][0].setAmount("200");
                      add(year, "Food", "jan", "120.00");
                      add(year, "Food", "mar", "-20.00");
                      add(year, "Rent", "jan", "550.00");
                      add(year, "Rent", "feb", "550.00");
                      add(year, "Travel", "jun", "300.00");
                  }),
            write("household-2026.txt", [&](cwYear& year) {
                year.createCategory("Food", "0");
                // 199.60 and 0.60 add to 200.2, the 2026 Food total the comparison table expects.
                add(year, "Food", "jan", "199.60");
                add(year, "Food", "feb", "0.60");
            })};
}

}  // namespace

// Resets the stored preferences before each test so no test starts with a data file or envelope
// view left over from another.
void TestOverview::init()
{
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.set(cwPreferenceKey::currentVersion, COINWICK_VERSION);
    defaults.set(cwPreferenceKey::dataFile, QString());
    defaults.set(cwPreferenceKey::envelopeView, false);
}

// Any dialog the sheet answerer expected but never saw, or saw with the wrong contents, fails the
// test that just ran.
void TestOverview::cleanup()
{
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// Each case loads the example or starts from an empty year, both with and without envelopes.
void TestOverview::figuresFollowTheTable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("envelope");
    QTest::newRow("example") << kExample << false;
    QTest::newRow("example, envelopes") << kExample << true;
    QTest::newRow("empty year") << QString() << false;
    QTest::newRow("empty year, envelopes") << QString() << true;
}

// Every figure is a whole number the budget table shows, or adds up to one: the budget row, the
// remain row, and the categories' cells.
void TestOverview::figuresFollowTheTable()
{
    QFETCH(QString, file);
    QFETCH(bool, envelope);
    cwStartedModel started;
    MyDataSource& model = started.model;
    // An empty file name means no file is loaded, so the model's empty year is shown in the mode
    // asked for.
    if (file.isEmpty()) {
        model.setEnvelopeMode(envelope);
        model.updateView();
    } else {
        load(model, file, envelope);
    }
    // Loading must not raise any alert, or the figures below would be checked against a half-read
    // year.
    QVERIFY(takeAlertTitles(model).isEmpty());

    const QList<cwCategoryRow>& rows = model.getCatArray();
    // Reads a cell as the table shows it, as a whole number; row 0 is the budget row and row 1 the
    // remain row.
    const auto shown = [&](int row, int month) {
        return budgetCellText(row, cwMonths::ids[month], rows[row].months[month]).toLongLong();
    };
    const cwMonthFigures months = monthFigures(model.year());
    // The months chart must carry exactly the computed figures: its budget set is named Envelopes
    // in envelope mode.
    const std::unique_ptr<QChart> monthsChart(cwOverviewCharts::monthsChart(model.year()));
    QCOMPARE(barValues(monthsChart.get(), envelope ? "Envelopes" : "Budget"), months.budget);
    QCOMPARE(barValues(monthsChart.get(), "Spending"), months.spending);
    QCOMPARE(lineValues(monthsChart.get()), months.runningRemainder);

    // Running sum of the remain row's shown cells, to compare with the figures' running remainder.
    qint64 remainder = 0;
    for (int month = 0; month < cwMonths::count; ++month) {
        QCOMPARE(months.budget[month], shown(0, month));
        // Cut toward zero on their own, the table's cells may each lose less than one.
        QVERIFY(qAbs(months.budget[month] - months.spending[month] - shown(1, month)) <= 1);
        remainder += shown(1, month);
        // Each month's cut can lose up to one, so after month index m the running totals may drift
        // by up to m + 1.
        QVERIFY(qAbs(months.runningRemainder[month] - remainder) <= month + 1);

        // One figure per category row, the table's fixed rows excluded; the figures come sorted by
        // spending, largest first.
        const QList<cwCategoryFigure> categories = categoryFigures(model.year(), month);
        QCOMPARE(categories.size(), rows.size() - cwCategoryRow::fixedRowCount);
        qint64 spent = 0;
        for (qsizetype i = 0; i < categories.size(); ++i) {
            spent += categories[i].spending;
            if (i > 0)
                QVERIFY(categories[i - 1].spending >= categories[i].spending);
            // Finds the table row whose description matches the figure's name, so the figure is
            // checked against its own cell whatever its sorted place.
            const int row = int(std::find_if(rows.cbegin(), rows.cend(),
                                             [&](const cwCategoryRow& r) { return r.desc == categories[i].name; })
                                - rows.cbegin());
            const qint64 cell = shown(row, month);
            // In envelope mode a category cell shows what is left of the envelope, so the cell is
            // compared with envelope minus spending, within one for the cuts.
            if (envelope)
                QVERIFY(qAbs(categories[i].envelope - categories[i].spending - cell) <= 1);
            else
                QCOMPARE(categories[i].spending, cell);
        }
        // Each category's spending and the month total are cut separately, so their sum may differ
        // by up to one per category plus one.
        QVERIFY(qAbs(spent - months.spending[month]) <= categories.size() + 1);
    }

    const QList<cwCategoryFigure> year = categoryFigures(model.year(), -1);
    // Month -1 asks for the whole year.
    const std::unique_ptr<QChart> categoriesChart(cwOverviewCharts::categoriesChart(model.year(), -1));
    QList<qint64> spending;
    // The figures run largest first while bar sets list categories from the bottom, so the
    // expected list is reversed.
    for (auto figure = year.crbegin(); figure != year.crend(); ++figure)
        spending.append(figure->spending);
    QCOMPARE(barValues(categoriesChart.get(), "Spending"), spending);
    // An Envelope set appears only in envelope mode, and not at all when the year has no
    // categories.
    QCOMPARE(barValues(categoriesChart.get(), "Envelope").isEmpty(), !envelope || year.isEmpty());
}

void TestOverview::smallYear_data()
{
    QTest::addColumn<bool>("envelope");
    QTest::addColumn<bool>("carryOver");
    QTest::addColumn<QList<qint64>>("budget");
    QTest::addColumn<QList<qint64>>("spending");
    QTest::addColumn<qint64>("yearRemainder");
    QTest::addColumn<QList<cwCategoryFigure>>("january");
    QTest::addColumn<QList<cwCategoryFigure>>("year");
    // Budget row: 1000 a month and 1500 in December, as fillSmallYear sets it.
    QList<qint64> budget(12, 1000);
    budget[11] = 1500;
    QList<qint64> spending(12, 0);
    // January spends 700 + 80.75 + 20 = 800.75 and December 700 + 310.4 + 15 = 1025.4, cut to 800
    // and 1025.
    spending[0] = 800;
    spending[11] = 1025;
    // The year remainder adds each month's own cut: 199 in January (1000 - 800.75), 10000 for
    // February to November, and 474 in December (1500 - 1025.4), giving 10673. Food over the year
    // spends 426.15, shown as 426.
    QTest::newRow("budget") << false << false << budget << spending << qint64(10673)
                            << QList<cwCategoryFigure>{{"Rent", 700, 0}, {"Food", 100, 0}}
                            << QList<cwCategoryFigure>{{"Rent", 1400, 0}, {"Food", 426, 0}};
    // Carrying envelopes over changes what the table's cells hold, not what was spent or what is left.
    for (const bool carryOver : {false, true})
        QTest::addRow("envelopes%s", carryOver ? ", carried over" : "")
            << true << carryOver << QList<qint64>(12, 950) << spending << qint64(9579)
            << QList<cwCategoryFigure>{{"Rent", 700, 700}, {"Food", 100, 250}}
            << QList<cwCategoryFigure>{{"Rent", 1400, 8400}, {"Food", 426, 3006}};
}

// Figures worked out by hand; in a month where nothing was spent the category keeps its table order.
void TestOverview::smallYear()
{
    QFETCH(bool, envelope);
    QFETCH(bool, carryOver);
    QFETCH(QList<qint64>, budget);
    QFETCH(QList<qint64>, spending);
    QFETCH(qint64, yearRemainder);
    QFETCH(QList<cwCategoryFigure>, january);
    QFETCH(QList<cwCategoryFigure>, year);
    cwStartedModel started;
    started.model.setEnvelopeMode(envelope);
    started.model.setEnvelopeCarryOver(carryOver);
    fillSmallYear(started.model, true);

    // Entries and envelope settings must be in place before the figures are taken, since they are
    // computed from the year as it stands.
    const cwMonthFigures months = monthFigures(started.model.year());
    QCOMPARE(months.budget, budget);
    QCOMPARE(months.spending, spending);
    QCOMPARE(months.runningRemainder.last(), yearRemainder);
    QCOMPARE(categoryFigures(started.model.year(), 0), january);
    QCOMPARE(categoryFigures(started.model.year(), -1), year);
    // June has no entries, so both categories spend nothing and Rent keeps its first place from
    // the table.
    QCOMPARE(categoryFigures(started.model.year(), 5).first().name, QString("Rent"));
}

// The overview opens from View in the real window and shows every change at once.
void TestOverview::windowFollowsTheModel()
{
    // A real main window, with the window commands wired, so the View menu and its action are the
    // ones the program uses.
    MyDataSource source;
    connectWindowCommands(source);
    QVERIFY(source.loadMainWindow());
    QWidget* window = source.getMainWindow();
    auto* view = window->findChild<QMenu*>("menuView");
    QVERIFY(view);
    QAction* open = window->findChild<QAction*>("actionYearOverview");
    QVERIFY(open && view->actions().contains(open));
    open->trigger();
    auto* overview = window->findChild<cwOverviewWindow*>();
    QVERIFY(overview && overview->isVisible());
    // March starts with no budget, so its bar reads 0 before the change.
    QCOMPARE(barValues(overview->monthsView()->chart(), "Budget").value(2), qint64(0));

    // Sets March's budget cell, adds a category and a 99.9 entry in it; the overview must follow
    // once updateView runs.
    source.setObjectValue(QStringLiteral("1234"), cwMonths::ids[2], 0);
    source.createCategory(QStringLiteral("Travel"), QStringLiteral("0"));
    source.getCatDataDictionary()[QStringLiteral("Travel")][cwMonths::ids[2]].append(testEntry("4", "99.9", "Train"));
    source.updateView();
    // QTRY_COMPARE allows the overview to update after the event loop runs rather than at once.
    QTRY_COMPARE(barValues(overview->monthsView()->chart(), "Budget").value(2), qint64(1234));
    // The 99.9 entry is cut to 99 by barValues.
    QCOMPARE(barValues(overview->monthsView()->chart(), "Spending").value(2), qint64(99));
    // Index 3 is March, which suggests entry 0 of the chooser is the whole year.
    overview->periodChooser()->setCurrentIndex(3);  // March
    QCOMPARE(overview->categoriesView()->chart()->title(), QString("Spending by Category: March"));
    QCOMPARE(barValues(overview->categoriesView()->chart(), "Spending"), QList<qint64>{99});

    // Triggering the action again must reuse the open overview, not make a second one.
    open->trigger();
    QCOMPARE(window->findChildren<cwOverviewWindow*>().size(), 1);

    // Saved, the chart of the tab shown is written.
    QTemporaryDir dir;
    const QString saved = dir.filePath("march.svg");
    // The save panel must offer PNG, SVG and PDF; the answerer gives it the .svg path, and the
    // check inside runs when the panel appears.
    cwSheetAnswerer::instance().expectFile("Save Chart AS (PNG, SVG or PDF)", saved, [](QDialog* panel) {
        QCOMPARE(panel->findChild<QFileDialog*>()->nameFilters(), QStringList{"Chart files (*.png *.svg *.pdf)"});
    });
    // Tab 1 holds the categories chart, so the saved file must carry the March category title.
    overview->findChild<QTabWidget*>()->setCurrentIndex(1);
    overview->saveChart();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QVERIFY(readFile(saved).contains("Spending by Category: March"));
}

void TestOverview::nextYear_data()
{
    QTest::addColumn<bool>("carry");
    QTest::newRow("entries left behind") << false;
    QTest::newRow("unreconciled carried") << true;
}

// The written year is the one made by hand without the entries; carried over, only December's
// unreconciled entries start January, as carry-over copies them.
void TestOverview::nextYear()
{
    // Without carry the new year keeps no entries; with it, the command line's
    // --carry-unreconciled flag is passed.
    QFETCH(bool, carry);
    QTemporaryDir dir;
    cwStartedModel year;
    fillSmallYear(year.model, true);
    const QString thisYear = dir.filePath("2026.txt");
    QVERIFY(writeFile(thisYear, year.model.buildData()));
    // The expected next year is built before running the program, in the same folder, and its
    // temporary file is removed by expectedNextYear.
    const QByteArray expected = expectedNextYear(dir.path(), carry);

    QStringList arguments{"--new-year", thisYear, "--output", dir.filePath("2027.txt")};
    if (carry)
        arguments << "--carry-unreconciled";
    const cwRunResult result = runCoinwick(arguments);
    // Any error text naming the program would mean the run reported a problem, even if it exited
    // with 0.
    QCOMPARE(result.err.contains("coinwick"), false);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(readFile(dir.filePath("2027.txt")), expected);
    // Making the next year must leave the year it came from untouched on disk.
    QCOMPARE(readFile(thisYear), year.model.buildData());
}

// File ▸ New Year from This One… saves the year in use, writes the next one and keeps it open.
void TestOverview::nextYearFromTheMenu()
{
    QTemporaryDir dir;
    const QString thisYear = dir.filePath("household-2026.txt");
    const QString nextYear = dir.filePath("household-2027.txt");
    MyDataSource source;
    connectWindowCommands(source);
    QVERIFY(source.loadMainWindow());
    QWidget* window = source.getMainWindow();
    cwStartedModel year;
    fillSmallYear(year.model, true);
    QVERIFY(writeFile(thisYear, year.model.buildData()));
    // The menu command works on the year open in the window, so the file is opened first.
    source.openFile(thisYear);
    // A change not yet saved, which the command saves first.
    source.getCatDataDictionary()[QStringLiteral("Rent")][QStringLiteral("mar")].append(testEntry("2", "9", "Key"));
    const QByteArray unsaved = source.buildData();
    QVERIFY(readFile(thisYear) != unsaved);
    // Expected with carry, because the sheet below ticks the carry-unreconciled box.
    const QByteArray expected = expectedNextYear(dir.path(), true);

    auto* fileMenu = window->findChild<QMenu*>("menuFile");
    QAction* newYear = window->findChild<QAction*>("actionNewYear");
    const QList<QAction*> items = fileMenu->actions();
    // The New Year item must sit right after Save As in the File menu.
    QCOMPARE(items.indexOf(newYear), items.indexOf(window->findChild<QAction*>("actionSaveAs")) + 1);

    cwSheetAnswerer& answers = cwSheetAnswerer::instance();
    // Answers are queued in the order the dialogs appear: first the options sheet, then the save
    // panel.
    answers.expect("New Year from This One", QString(), "Continue…",
                   [](QDialog* sheet) {
                       sheet->findChild<QCheckBox*>("_carryUnreconciled")->setChecked(true);
                       // Nothing carries over outside envelope mode: no left-overs to offer.
                       QVERIFY(!sheet->findChild<QCheckBox*>("_addLeftOvers")->isVisible());
                   });
    // The panel offers the next year's name beside this one.
    answers.expectFile("Save New Year AS", nextYear, [&dir](QDialog* panel) {
        auto* files = panel->findChild<QFileDialog*>();
        QCOMPARE(QFileInfo(files->directory().absolutePath()), QFileInfo(dir.path()));
        QCOMPARE(files->findChild<QLineEdit*>("fileNameEdit")->text(), QString("household-2027.txt"));
    });
    newYear->trigger();
    QVERIFY(answers.allAnswered());
    // The status bar reports the one carried entry; the message is printed when the check fails.
    QVERIFY2(source.getMainWindow()->findChild<QStatusBar*>()->currentMessage().contains(
                 "Copied 1 entry into January"),
             qPrintable(source.getMainWindow()->findChild<QStatusBar*>()->currentMessage()));
    // The year in use was saved first, so the file now holds the unsaved change.
    QCOMPARE(readFile(thisYear), unsaved);
    QCOMPARE(readFile(nextYear), expected);
    // After the command the window holds the new year, read from its file.
    QCOMPARE(source.getFileName(), fileNameForPath(nextYear));
    QCOMPARE(source.buildData(), expected);

    // Over the year it comes from, the new year is refused: that year's entries stay.
    answers.expect("New Year from This One", QString(), "Continue…");
    answers.expectFile("Save New Year AS", nextYear);
    answers.expect(QString(), QString(), "Yes");  // the panel's question: replace the file?
    answers.expect("WARNING", "The new year needs a file of its own:\nchoose another name.", "OK");
    // A change made before the refused command must still be in the model afterwards, proving the
    // refusal leaves the open year alone.
    source.getCatDataDictionary()[QStringLiteral("Rent")][QStringLiteral("feb")].append(testEntry("1", "5", "Fee"));
    const QByteArray withFee = source.buildData();
    newYear->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(source.buildData(), withFee);
}

// December's left-overs, carried over through the year, are added to January's envelopes of the
// new year; the other months keep their envelopes.
void TestOverview::nextYearTakesTheLeftOvers()
{
    cwStartedModel year;
    year.model.setEnvelopeMode(true);
    year.model.setEnvelopeCarryOver(true);
    fillSmallYear(year.model, true);
    // The year is turned into the next one in place on the model's year; the arguments are passed
    // as false and true.
    turnIntoNextYear(year.model.year(), false, true);
    const cwCategoryData& data = year.model.getCatDataDictionary();
    // Rent spends its whole 700 in January and December, so January's new envelope takes its own
    // 700 plus the 7000 left over.
    QCOMPARE(data["Rent"]["jan"].first().amount(), QString("7700.00"));  // 700 + what 11 unspent months left
    QCOMPARE(data["Food"]["jan"].first().amount(), QString("2830.35"));  // 250.50 + 12 x 250.50 - 426.15
    QCOMPARE(data["Food"]["feb"].first().amount(), QString("250.50"));
    // No entries remain in January: only the envelope entry is kept.
    QCOMPARE(data["Food"]["jan"].size(), 1);
}

void TestOverview::chartFiles_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("title");
    // The PNG case has no title check, since only the picture's size is compared.
    QTest::newRow("months png") << QStringList{"--chart", "months"} << "months.png" << "";
    QTest::newRow("months pdf") << QStringList{"--chart", "months", "--envelope"} << "months.pdf"
                                << "Budget and Spending by Month";
    QTest::newRow("categories svg") << QStringList{"--chart", "categories"} << "year.svg"
                                    << "Spending by Category: Whole Year";
    QTest::newRow("december pdf") << QStringList{"--chart", "categories", "--month", "dec"} << "dec.pdf"
                                  << "Spending by Category: December";
}

void TestOverview::chartFiles()
{
    QFETCH(QStringList, options);
    QFETCH(QString, output);
    QFETCH(QString, title);
    QTemporaryDir dir;
    const QString path = dir.filePath(output);
    // The example year follows the options, then the output path.
    QCOMPARE(runCoinwick(options + QStringList{kExample, "--output", path}).exitCode, 0);
    // The output folder must hold just the one file asked for, in the format its extension names.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{output});
    if (output.endsWith(".png")) {
        // A PNG chart is always written at 1000 x 650 pixels here.
        QCOMPARE(QImage(path).size(), QSize(1000, 650));
    } else if (output.endsWith(".svg")) {
        QVERIFY(readFile(path).contains(title.toUtf8()));
    } else {
        QProcess text;
        // The PDF's text is read with the external pdftotext tool, which must be installed; a
        // minute is allowed for it.
        text.start("pdftotext", {path, "-"});
        QVERIFY(text.waitForFinished(60000));
        QVERIFY(text.readAllStandardOutput().contains(title.toUtf8()));
    }
}

// Undo, Redo and Quit answer their keys while the overview is the window in front.
void TestOverview::applicationKeysReachTheOverview()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("year.txt");
    // The example is copied so the test never writes into the shipped file.
    QVERIFY(QFile::copy(kExample, file));
    // The copy is made owner-writable so the program can save to it, whatever permissions the
    // source had.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    cwStartedProgram p(file, dir.filePath("backups"));
    // Counts termination requests, since Quit must not end the test run.
    QSignalSpy terminated(&p.source, &MyDataSource::terminateRequested);
    const QString before = p.source.getMonthlyBudget().value("mar");
    // A change for Undo and Redo to act on, made before the overview opens.
    p.source.setObjectValue(QStringLiteral("1234"), "mar", 0);
    p.action("actionYearOverview")->trigger();
    auto* overview = p.window()->findChild<cwOverviewWindow*>();
    // The keys must go to the overview as the active window, so the test waits until it is active.
    QVERIFY(QTest::qWaitForWindowActive(overview));

    // Ctrl+Z undoes the change, and Ctrl+Shift+Z redoes it.
    QTest::keyClick(overview, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.source.getMonthlyBudget().value("mar"), before);
    QTest::keyClick(overview, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(p.source.getMonthlyBudget().value("mar"), QString("1234"));
    // Ctrl+Q asks the program to quit once.
    QTest::keyClick(overview, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(terminated.count(), 1);
}

void TestOverview::overviewOpensBesideAndCloses_data()
{
    QTest::addColumn<bool>("mainOnTheLeft");
    QTest::addColumn<int>("closeKey");
    QTest::addColumn<int>("modifiers");
    // One case closes with Escape beside a window on the left, the other with Ctrl+W beside a
    // window on the right.
    QTest::newRow("main window left, Escape") << true << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("main window right, Ctrl+W") << false << int(Qt::Key_W) << int(Qt::ControlModifier);
}

// The overview takes the room beside the main window, within the screen, and leaves with the
// keys that close a window.
void TestOverview::overviewOpensBesideAndCloses()
{
    QFETCH(bool, mainOnTheLeft);
    QFETCH(int, closeKey);
    QFETCH(int, modifiers);
    MyDataSource source;
    connectWindowCommands(source);
    QVERIFY(source.loadMainWindow());
    QWidget* window = source.getMainWindow();
    const QRect screen = window->screen()->availableGeometry();
    // The main window takes a third of the screen width, leaving room on the other side for the
    // overview.
    const int width = screen.width() / 3;
    window->setMinimumSize(width, 100);  // room beside it on a small screen
    // The main window is placed at the left edge or flush with the right edge, at half the screen
    // height.
    window->setGeometry(mainOnTheLeft ? screen.left() : screen.right() - width, screen.top(), width,
                        screen.height() / 2);
    window->findChild<QAction*>("actionYearOverview")->trigger();
    auto* overview = window->findChild<cwOverviewWindow*>();
    QVERIFY(QTest::qWaitForWindowExposed(overview));
    // The overview must fit within the screen and must not overlap the main window.
    QVERIFY(screen.contains(overview->frameGeometry()));
    QVERIFY(!overview->frameGeometry().intersects(window->frameGeometry()));

    QVERIFY(QTest::qWaitForWindowActive(overview));
    QTest::keyClick(overview, Qt::Key(closeKey), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!overview->isVisible());

    // Opened again after the main window moved to the other side, it goes beside it there.
    window->move(mainOnTheLeft ? screen.right() - window->frameGeometry().width() : screen.left(), screen.top());
    window->findChild<QAction*>("actionYearOverview")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(overview));
    QVERIFY(screen.contains(overview->frameGeometry()));
    QVERIFY(!overview->frameGeometry().intersects(window->frameGeometry()));
}

// Three years side by side against the figures worked out by hand: averages over each year's
// months with entries, cut to whole numbers; changes from the year before, a category new in a
// year or gone from it counted as nothing there.
void TestOverview::compareYears()
{
    QTemporaryDir folder;
    const QStringList files = writeThreeYears(folder.path());
    // Averages divide by the months with entries: 2024 has three, so Food 150.5 / 3 gives 50 and
    // Rent 1500 / 3 gives 500; 2025 has four, so Rent 1100 / 4 gives 275. Change % is against the
    // year before: -50.5 / 150.5 gives -33.6, and -150.5 / 1650.5 gives -9.1.
    const QList<QStringList> expected{
        {"Category", "2024 Total", "2024 Average", "2025 Total", "2025 Average", "2025 Change", "2025 Change %",
         "2026 Total", "2026 Average", "2026 Change", "2026 Change %"},
        {"Food", "150.5", "50", "100", "25", "-50.5", "-33.6", "200.2", "99", "100.2", "100.2"},
        {"Rent", "1500", "500", "1100", "275", "-400", "-26.7", "", "", "-1100", "-100.0"},
        {"Travel", "", "", "300", "75", "300", "", "", "", "-300", "-100.0"},
        {"All categories", "1650.5", "550", "1500", "375", "-150.5", "-9.1", "200.2", "99", "-1299.8", "-86.7"},
    };

    // The years are kept alive here while compareYears reads them through plain pointers.
    std::vector<std::unique_ptr<cwYear>> read;
    QList<const cwYear*> years;
    QStringList labels;
    for (const QString& file : files) {
        read.push_back(readYear(file).year);
        QVERIFY(read.back());
        years.append(read.back().get());
        // Column labels come from the file names, so the files' year numbers head the columns.
        labels.append(yearLabelForFile(file));
    }
    // The global compareYears is named with :: because the test slot has the same name.
    QCOMPARE(::compareYears(labels, years).rows(), expected);

    // The command line prints the same table, tab-separated or as CSV.
    QString lines;
    // Builds the tab-separated table the command line should print, one row per line.
    for (const QStringList& row : expected)
        lines += row.join(u'\t') + u'\n';
    const cwRunResult tabs = runCoinwick({"--compare", files[0], files[1], files[2]});
    QCOMPARE(tabs.errText(), QString());
    QCOMPARE(tabs.exitCode, 0);
    QCOMPARE(tabs.outText(), lines);
    const cwRunResult csv = runCoinwick({"--compare", files[0], files[1], files[2], "--csv"});
    QCOMPARE(csv.exitCode, 0);
    QVERIFY(csv.outText().startsWith("Category,2024 Total,2024 Average,2025 Total"));
    // CSV lines end with CR LF.
    QVERIFY(csv.outText().endsWith("All categories,1650.5,550,1500,375,-150.5,-9.1,200.2,99,-1299.8,-86.7\r\n"));

    // A missing file fails the run with exit code 1, nothing on standard output and an error
    // naming the program.
    const cwRunResult missing = runCoinwick({"--compare", files[0], folder.filePath("none.txt")});
    QCOMPARE(missing.exitCode, 1);
    QCOMPARE(missing.out, QByteArray());
    QVERIFY(missing.errText().startsWith("coinwick: Source File"));
}

// The overview's Years: the year in the window with two more chosen from files, in the order
// of their years, as the table and the chart show them.
void TestOverview::yearsTab()
{
    QTemporaryDir folder;
    const QStringList files = writeThreeYears(folder.path());
    // The program opens the 2025 year, so the page starts with that year alone.
    cwStartedProgram program(files[1], folder.filePath("backups"));
    program.action("actionYearOverview")->trigger();
    auto* overview = program.window()->findChild<cwOverviewWindow*>();
    QVERIFY(overview);
    cwYearsPage* page = overview->yearsPage();
    QCOMPARE(page->findChild<QLabel*>("yearsCompared")->text(), QString("Comparing 2025"));

    // Each click adds one file: 2026 first, then 2024; the page must still sort them by year.
    cwSheetAnswerer::instance().expectFile("Choose the years to compare with this one", files[2]);
    page->findChild<QPushButton*>("addYears")->click();
    cwSheetAnswerer::instance().expectFile(QString(), files[0]);
    page->findChild<QPushButton*>("addYears")->click();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QCOMPARE(page->findChild<QLabel*>("yearsCompared")->text(), QString("Comparing 2024, 2025, 2026"));
    cwTableView* table = page->table();
    // Four rows: Food, Rent, Travel and All categories.
    QCOMPARE(table->model()->rowCount(), 4);
    QStringList food;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        food.append(table->model()->index(0, column).data().toString());
    QCOMPARE(food, (QStringList{"Food", "150.5", "50", "100", "25", "-50.5", "-33.6", "200.2", "99", "100.2", "100.2"}));
    QCOMPARE(table->model()->headerData(5, Qt::Horizontal).toString(), QString("2025 Change"));
    // Bars from the top: Food, Rent, Travel; each year's set lists them from the bottom.
    QChart* chart = page->chartView()->chart();
    // Sets list Travel, Rent, Food from the bottom; 2024 has no Travel and its Food of 150.5 is
    // cut to 150.
    QCOMPARE(barValues(chart, "2024"), (QList<qint64>{0, 1500, 150}));
    QCOMPARE(barValues(chart, "2025"), (QList<qint64>{300, 1100, 100}));
    QCOMPARE(barValues(chart, "2026"), (QList<qint64>{0, 0, 200}));

    // A file that holds no year is refused and changes nothing.
    const QString notAYear = folder.filePath("notes.txt");
    // A file that is not a year: the page must show the error and keep the three years compared.
    QVERIFY(writeFile(notAYear, "shopping list\r\n"));
    cwSheetAnswerer::instance().expectFile(QString(), notAYear);
    cwSheetAnswerer::instance().expect("Error", "Selected file is NOT a valid data file\n", "OK");
    page->findChild<QPushButton*>("addYears")->click();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QCOMPARE(page->findChild<QLabel*>("yearsCompared")->text(), QString("Comparing 2024, 2025, 2026"));

    // Removing drops the added years, leaving the open year alone with its three columns.
    page->findChild<QPushButton*>("removeYears")->click();
    QCOMPARE(page->findChild<QLabel*>("yearsCompared")->text(), QString("Comparing 2025"));
    QCOMPARE(page->table()->model()->columnCount(), 3);
}

// The year report of the year with envelopes, read back: every section, every figure whole, the
// largest spending first, and a chart on the first page.
void TestOverview::yearReport()
{
    QTemporaryDir folder;
    const QString year = writeThreeYears(folder.path())[1];
    const QString pdf = folder.filePath("report.pdf");
    // The 2025 year is the one with envelopes; A4 paper is asked for.
    const cwRunResult run = runCoinwick({"--report", year, "--output", pdf, "--paper", "a4"});
    QCOMPARE(run.errText(), QString());
    QCOMPARE(run.exitCode, 0);
    const cwPdfWords words = cwPdfWords::read(pdf);
    QCOMPARE(words.pageCount(), 3);
    // PDF sizes are in points, so 842 wide by 595 high is A4 turned sideways.
    QCOMPARE(words.pageSizes.first(), QSizeF(842, 595));  // A4, landscape
    for (int page = 1; page <= 3; ++page) {
        QStringList texts;
        for (const cwPdfWord& word : words.onPage(page))
            texts.append(word.text);
        // Every page starts with the report's title, made from the file name.
        QVERIFY2(texts.join(' ').startsWith("Year Report: household-2025"), qPrintable(texts.join(' ')));
        // No figure with a fraction: every word that is a number is whole.
        for (const QString& text : std::as_const(texts))
            QVERIFY2(!QRegularExpression("^-?\\d+[.,]\\d").match(text).hasMatch(), qPrintable(text));
    }
    // A page's lines: its words by their height on the page, each line from the left.
    const auto lines = [&words](int page) {
        QList<cwPdfWord> onPage = words.onPage(page);
        // Words are grouped by the rounded bottom of their boxes, so words on the same printed
        // line sort together and then by their left edge.
        std::sort(onPage.begin(), onPage.end(), [](const cwPdfWord& a, const cwPdfWord& b) {
            const int aLine = qRound(a.box.bottom());
            const int bLine = qRound(b.box.bottom());
            return aLine != bLine ? aLine < bLine : a.box.left() < b.box.left();
        });
        QStringList texts;
        int line = -1;
        // A new line starts whenever the rounded bottom changes; otherwise the word is joined with
        // a space.
        for (const cwPdfWord& word : std::as_const(onPage)) {
            if (qRound(word.box.bottom()) != line)
                texts.append(QString());
            else
                texts.last() += u' ';
            texts.last() += word.text;
            line = qRound(word.box.bottom());
        }
        return texts;
    };
    // The largest spending first; a deposit is none.
    const QStringList first = lines(1);
    const qsizetype largest = first.indexOf("Largest spending");
    QVERIFY2(largest > 0, qPrintable(first.join('\n')));
    // The refund of -20 is not spending, so it is left out; Rent's two 550 entries come first,
    // then Travel 300 and Food 120.
    QCOMPARE(first.mid(largest + 1), (QStringList{"Month Day Category Amount Description", "Jan 1 Rent 550 Rent",
                                                  "Feb 1 Rent 550 Rent", "Jun 1 Travel 300 Travel",
                                                  "Jan 1 Food 120 Food"}));
    // The budget table as printed, beside its Notes column.
    const QStringList second = lines(2);
    QVERIFY2(second.contains("Category Avg Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec Notes"),
             qPrintable(second.join('\n')));
    // With no budget set, Remain is minus the month's spending: January is -550 - 120 = -670, and
    // March's refund leaves +20.
    QVERIFY(second.contains("Remain -670 -550 20 0 0 -300 0 0 0 0 0 0"));
    QVERIFY(second.contains("Food 25 120 0 -20 0 0 0 0 0 0 0 0 0"));
    // Each category's months against its envelopes, with the year's sums.
    const QStringList third = lines(3);
    QVERIFY2(third.contains("Food 120 0 -20 0 0 0 0 0 0 0 0 0 100"), qPrintable(third.join('\n')));
    QVERIFY(third.contains("envelope 200 200 200 200 200 200 200 200 200 200 200 200 2400"));
    // What is left is envelope minus spending: 200 - 120 = 80 in January and 200 + 20 = 220 in
    // March, and 2400 - 100 = 2300 over the year.
    QVERIFY(third.contains("left 80 200 220 200 200 200 200 200 200 200 200 200 2300"));
    QVERIFY(third.contains("Rent 550 550 0 0 0 0 0 0 0 0 0 0 1100"));
    // The months chart stands under the first heading.
    const QImage picture = pdfPagePicture(pdf, 1);
    QVERIFY(!picture.isNull());
    // Something must be drawn in the area under the first heading, where the months chart should
    // stand.
    QVERIFY(!isBlank(picture, QRectF(40, 80, 760, 200)));

    // From the window: File ▸ Print Year Report… shows the print dialog; cancelled, nothing is printed.
    cwStartedProgram program(year, folder.filePath("backups"));
    QAction* report = program.action("actionPrintYearReport");
    QVERIFY(report && report->isEnabled());
    // The print dialog is cancelled, so nothing is printed.
    cwSheetAnswerer::instance().expect("Print", QString(), "Cancel");
    report->trigger();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
}

CW_TEST_MAIN(TestOverview)
#include "TestOverview.moc"
