/*
 * Checks the strings MyDataSource writes into its category rows: row 0 holds the budget, row 1
 * Remain, row 2 "-----" in every budget column, and categories start at row 3. Each test builds a
 * fresh model, fills budgets, entries and envelopes through the helpers, runs updateView or a
 * narrower update (one month, one category's average) and reads cells back by column key. Averages
 * divide a category's sum by the number of months in which any category has entries and cut the
 * result to a whole number toward zero; in envelope mode a month's cell is its envelope less its
 * spending.
 */
#include "budget/MyDataSource.h"
#include "support/cwTestMain.h"
#include "support/cwModelFixture.h"

// Monthly totals, Remain and averages in standard and envelope mode.
class TestTotals : public QObject
{
    Q_OBJECT

private slots:
    void noCategories();
    void foodAndRent_data();
    void foodAndRent();
    void averagesCountActiveMonthsOfAllCategories();
    void envelopeAverageSumsInactiveMonths();
    void emptyCategoryShowsZeroOrEnvelope();
    void averagesSumInSixtyFourBits();
    void averagesPastTheDecimalRange_data();
    void averagesPastTheDecimalRange();
    void descColumnChangesNothing();
};

namespace {

struct StartedModel
{
    MyDataSource model;
};

// Reads the cell as stored text, so numbers compare in their displayed form, such as "75.5" for an
// envelope set as "75.50".
QString cell(MyDataSource& model, int row, const QString& key)
{
    return model.getCatArray()[row].value(key);
}

// Budget 2000 in January; Food spends 100.50 and 50.25, Rent 900 and takes a deposit of 100.
void addFoodAndRent(MyDataSource& model)
{
    model.getMonthlyBudget()["jan"] = "2000";
    model.createCategory("Food", "0");
    model.createCategory("Rent", "0");
    addEntry(model, "Food", "jan", "100.50");
    addEntry(model, "Food", "jan", "50.25");
    addEntry(model, "Rent", "jan", "900");
    addEntry(model, "Rent", "jan", "-100");
    setEnvelope(model, "Food", "jan", "200");
    setEnvelope(model, "Rent", "jan", "1000");
}

}  // namespace

void TestTotals::noCategories()
{
    StartedModel started;
    MyDataSource& model = started.model;
    model.getMonthlyBudget()["jan"] = "2000";
    model.updateView();
    QCOMPARE(cell(model, 0, "jan"), QString("2000"));
    QCOMPARE(cell(model, 1, "jan"), QString("2000"));
    // A month with no budget set shows "0", not an empty cell.
    QCOMPARE(cell(model, 1, "feb"), QString("0"));
    QCOMPARE(cell(model, 0, "average"), QString(""));
    QCOMPARE(cell(model, 1, "average"), QString(""));
    QCOMPARE(cell(model, 2, "average"), QString("-----"));
}

void TestTotals::foodAndRent_data()
{
    QTest::addColumn<bool>("envelope");
    QTest::addColumn<QStringList>("january");  // Budget, Remain, Food, Rent
    QTest::addColumn<QStringList>("february");
    QTest::addColumn<QStringList>("averages");  // Food, Rent
    // Standard: Remain is 2000 - 150.75 - 800 = 1049.25, and with January the only active month
    // the averages are 150.75 and 800 cut to 150 and 800.
    QTest::newRow("standard") << false << QStringList{"2000", "1049.25", "150.75", "800"}
                              << QStringList{"0", "0", "0", "0"} << QStringList{"150", "800"};
    // Envelope: the budget is the sum of the envelopes, 200 + 1000 = 1200; Food shows 200 - 150.75
    // = 49.25, Rent 1000 - 800 = 200, and Remain 1200 - 950.75 = 249.25.
    QTest::newRow("envelope") << true << QStringList{"1200", "249.25", "49.25", "200"}
                              << QStringList{"0", "0", "0", "0"} << QStringList{"49", "200"};
}

void TestTotals::foodAndRent()
{
    QFETCH(bool, envelope);
    QFETCH(QStringList, january);
    QFETCH(QStringList, february);
    QFETCH(QStringList, averages);
    StartedModel started;
    MyDataSource& model = started.model;
    model.setEnvelopeMode(envelope);
    addFoodAndRent(model);
    model.updateView();
    for (int row : {0, 1, 3, 4}) {
        // Maps rows 0, 1, 3 and 4 to list positions 0 to 3, skipping the "-----" row 2.
        const int column = row < 3 ? row : row - 1;
        QCOMPARE(cell(model, row, "jan"), january[column]);
        QCOMPARE(cell(model, row, "feb"), february[column]);
    }
    QCOMPARE(cell(model, 3, "average"), averages[0]);
    QCOMPARE(cell(model, 4, "average"), averages[1]);
    QCOMPARE(cell(model, 0, "average"), QString(""));
    QCOMPARE(cell(model, 1, "average"), QString(""));
    for (const QString& key : MyDataSource::budgetColumnIds(model.monthIds()))
        QCOMPARE(cell(model, 2, key), QString("-----"));
    // The budget computed on demand for January matches row 0's cell: 2000 standard, 1200
    // envelope.
    QCOMPARE(model.calculateBudgetForColumnId("jan"), january[0]);
}

void TestTotals::averagesCountActiveMonthsOfAllCategories()
{
    StartedModel started;
    MyDataSource& model = started.model;
    addFoodAndRent(model);
    model.createCategory("Gifts", "0");
    addEntry(model, "Gifts", "mar", "30");
    model.updateView();
    // Gifts' March entry makes two active months, so Food averages 150.75 / 2 = 75.375, shown as
    // 75, Rent 800 / 2 = 400, and Gifts 30 / 2 = 15.
    QCOMPARE(cell(model, 3, "average"), QString("75"));
    QCOMPARE(cell(model, 4, "average"), QString("400"));
    QCOMPARE(cell(model, 5, "average"), QString("15"));

    // The divisor counts a month once, however many categories have entries in it; a
    // single category's average follows the same divisor.
    addEntry(model, "Food", "mar", "-3");
    model.updateTotalsForMonth("mar");
    QCOMPARE(cell(model, 3, "mar"), QString("-3"));
    // Food now sums to 147.75 over the same two months: 73.875, cut to 73.
    QCOMPARE(cell(model, 3, "average"), QString("73"));
    // Overwriting the average first shows that updateAveragesForCategory rewrites it from the
    // month cells.
    model.getCatArray()[4].setValue("average", "stale");
    model.updateAveragesForCategory(4);
    QCOMPARE(cell(model, 4, "average"), QString("400"));
    // Row 1 is Remain, which keeps an empty average even when asked to recompute it.
    model.updateAveragesForCategory(1);
    QCOMPARE(cell(model, 1, "average"), QString(""));
}

void TestTotals::envelopeAverageSumsInactiveMonths()
{
    StartedModel started;
    MyDataSource& model = started.model;
    model.setEnvelopeMode(true);
    model.createCategory("Food", "0");
    for (const QString& month : model.monthIds())
        setEnvelope(model, "Food", month, "200");
    addEntry(model, "Food", "jan", "100.50");
    addEntry(model, "Food", "jan", "50.25");
    model.updateView();
    QCOMPARE(cell(model, 3, "jan"), QString("49.25"));
    QCOMPARE(cell(model, 3, "dec"), QString("200"));
    // The sum takes every month's cell, 49.25 + 11 × 200 = 2249.25, but only January counts as
    // active, so it is divided by 1 and cut to 2249.
    QCOMPARE(cell(model, 3, "average"), QString("2249"));
    // With no spending in July, the budget row and Remain both equal Food's envelope of 200.
    QCOMPARE(cell(model, 0, "jul"), QString("200"));
    QCOMPARE(cell(model, 1, "jul"), QString("200"));
}

void TestTotals::emptyCategoryShowsZeroOrEnvelope()
{
    for (bool envelope : {false, true}) {
        StartedModel started;
        MyDataSource& model = started.model;
        model.setEnvelopeMode(envelope);
        model.createCategory("Car", "0");
        setEnvelope(model, "Car", "apr", "75.50");
        model.updateView();
        QCOMPARE(cell(model, 3, "apr"), envelope ? QString("75.5") : QString("0"));
        // With no month active the average is 0 rather than a division by zero.
        QCOMPARE(cell(model, 3, "average"), QString("0"));  // no active month
    }
}

void TestTotals::averagesSumInSixtyFourBits()
{
    StartedModel started;
    MyDataSource& model = started.model;
    model.createCategory("Big", "0");
    addEntry(model, "Big", "jan", "2000000000");
    model.updateView();
    model.getMonthlyBudget()["jan"] = "0";
    // The February cell is written directly, with no entry behind it, so January stays the only
    // active month and the sum 4,000,000,000, past 2,147,483,647, is divided by 1.
    model.getCatArray()[3].setValue("feb", "2000000000");  // cells are what averages read
    model.updateAveragesForCategory(3);
    QCOMPARE(cell(model, 3, "average"), QString("4000000000"));
    model.createCategory("Small", "0");
    addEntry(model, "Small", "feb", "1");
    // Small's February entry makes February active; the cell is written again before recomputing,
    // so 4,000,000,000 / 2 gives 2,000,000,000.
    model.getCatArray()[3].setValue("feb", "2000000000");
    model.updateAveragesForCategory(3);
    QCOMPARE(cell(model, 3, "average"), QString("2000000000"));
}

// Months whose whole numbers add up past what a decimal holds still give the exact average.
void TestTotals::averagesPastTheDecimalRange_data()
{
    QTest::addColumn<QStringList>("januaryToMarch");
    QTest::addColumn<QString>("average");
    const QString zeros(164, u'0');
    QTest::newRow("two months of 6e164") << QStringList{"6e164", "6e164"} << u'6' + zeros;
    QTest::newRow("two deposits of 6e164") << QStringList{"-6e164", "-6e164"} << QString("-6") + zeros;
    // (6e164 + 6e164 + 1) / 3 is 4e164 plus a third, cut to 4 followed by 164 zeros.
    QTest::newRow("fraction cut toward zero") << QStringList{"6e164", "6e164", "1"} << u'4' + zeros;
    // The running sum reaches 1.8e165 before the deposit brings it back to 9e164, which divided by
    // 3 months gives 3e164.
    QTest::newRow("signs meet past the range") << QStringList{"9e164", "9e164", "-9e164"} << u'3' + zeros;
}

void TestTotals::averagesPastTheDecimalRange()
{
    QFETCH(QStringList, januaryToMarch);
    QFETCH(QString, average);
    StartedModel started;
    MyDataSource& model = started.model;
    model.createCategory("Big", "0");
    for (qsizetype month = 0; month < januaryToMarch.size(); ++month)
        addEntry(model, "Big", cwMonths::ids[month], januaryToMarch[month]);
    model.updateView();
    QCOMPARE(cell(model, 3, "average"), average);
}

void TestTotals::descColumnChangesNothing()
{
    StartedModel started;
    MyDataSource& model = started.model;
    addFoodAndRent(model);
    const QList<cwCategoryRow> before = model.getCatArray();
    // "desc" is not a month column; updating it must leave every row equal to the copy taken
    // before.
    model.updateTotalsForMonth("desc");
    QCOMPARE(model.getCatArray(), before);
}

CW_TEST_MAIN(TestTotals)
#include "TestTotals.moc"
