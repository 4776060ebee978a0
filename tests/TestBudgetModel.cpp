/*
 * Exercises the budget model through its public calls: the state the started-model fixture leaves,
 * the shared preference defaults, month-id lookups, and creating, naming, renaming and deleting
 * categories. Most tests build a model and add categories with createCategory. They write entries
 * straight into the category dictionary through addEntry and recompute the summary rows with
 * updateView, then compare rows and dictionary contents. Rows 0 to 2 are always Budget, Remain and
 * the "-----" separator, and user categories start at index 3. verifyInvariants runs last in most
 * tests and checks that the rows and the per-category month maps still agree.
 */
#include "budget/MyDataSource.h"
#include "platform/cwUserDefaults.h"
#include "support/cwModelFixture.h"
#include "support/cwTestMain.h"

#include <QSettings>

// The budget model: start-up state, month lookups, categories and their invariants.
class TestBudgetModel : public QObject
{
    Q_OBJECT

private slots:
    void startedModel();
    void preferenceDefaults();
    void monthLookups_data();
    void monthLookups();
    void createRefusesEmptyAndTakenNames();
    void newCategoryHasTwelveEnvelopeLists();
    void uniqueNames();
    void renameKeepsData();
    void renameRefusals_data();
    void renameRefusals();
    void deleteRaisesRemain();
    void deletingLastCategoryLeavesRemainEqualToBudget();
};

namespace {

using StartedModel = cwStartedModel;

// Appends straight into the dictionary's month list and bypasses the model's own editing calls, so
// the Budget and Remain rows only reflect the entry after updateView.
void addEntry(MyDataSource& model, const QString& category, const QString& month, const QString& day,
              const QString& amount)
{
    model.getCatDataDictionary()[category][month].append(
        cwEntry(day, amount, "x", "", " "));
}

// Returns the "desc" column in row order, so position i in the result is row i, with the three
// fixed rows first.
QStringList names(MyDataSource& model)
{
    QStringList result;
    for (const cwCategoryRow& row : model.getCatArray())
        result.append(row.value("desc"));
    return result;
}

// Fixed rows in place and unchanged in name; one month map per user category, none for the fixed rows.
void verifyInvariants(MyDataSource& model)
{
    const QList<cwCategoryRow>& rows = model.getCatArray();
    QVERIFY(rows.size() >= 3);
    QCOMPARE(rows[0].value("desc"), QString("Budget"));
    QCOMPARE(rows[1].value("desc"), QString("Remain"));
    // The separator row must read "-----" under all 14 budget column ids, not just under the
    // twelve months.
    const QStringList columns = MyDataSource::budgetColumnIds(model.monthIds());
    QCOMPARE(columns.size(), 14);
    for (const QString& key : columns)
        QCOMPARE(rows[2].value(key), QString("-----"));
    // The names after the three fixed rows, once sorted, must equal the dictionary keys as
    // returned, so every user row has exactly one month map and every map has a row.
    QStringList userNames = names(model).mid(3);
    QStringList keys = model.getCatDataDictionary().keys();
    userNames.sort();
    QCOMPARE(keys, userNames);
    QCOMPARE(userNames.removeDuplicates(), 0);
    for (const cwMonthMap& months : model.getCatDataDictionary()) {
        // Every category map holds twelve month keys, and each list must begin with the
        // "__ENVELOPE__" entry.
        QCOMPARE(months.keys().size(), 12);
        for (const cwMonthList& list : months)
            QCOMPARE(list.value(0).desc(), QString("__ENVELOPE__"));
    }
}

}  // namespace

// A freshly started model has only the three fixed rows, zeros in every month of Budget, Remain
// and the monthly budget, and an empty dictionary. Envelope mode is off and the version equals the
// build's COINWICK_VERSION.
void TestBudgetModel::startedModel()
{
    StartedModel started;
    MyDataSource& model = started.model;
    QCOMPARE(names(model), QStringList({"Budget", "Remain", "-----"}));
    for (const QString& month : model.monthIds()) {
        QCOMPARE(model.getCatArray()[0].value(month), QString("0"));
        QCOMPARE(model.getCatArray()[1].value(month), QString("0"));
        QCOMPARE(model.getMonthlyBudget().value(month), QString("0"));
    }
    QCOMPARE(model.getCatArray()[0].value("average"), QString("0"));
    QVERIFY(model.getCatDataDictionary().isEmpty());
    QVERIFY(!model.isEnvelopeEnabled());
    QCOMPARE(model.getVersion(), QString(COINWICK_VERSION));
    verifyInvariants(model);
}

// The defaults store is a shared singleton, so the values changed below are put back at the end
// and later tests still see the defaults.
void TestBudgetModel::preferenceDefaults()
{
    MyDataSource model;
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    QVERIFY(defaults.boolForKey(cwPreferenceKey::sortData));
    for (cwPreferenceKey key : {cwPreferenceKey::syncData, cwPreferenceKey::svnRunScript, cwPreferenceKey::envelopeView,
                                cwPreferenceKey::envelopeCarryOver})
        QVERIFY2(!defaults.boolForKey(key), qPrintable(preferenceName(key)));
    QCOMPARE(defaults.stringForKey(cwPreferenceKey::dataFile), QString(""));
    QCOMPARE(defaults.stringForKey(cwPreferenceKey::currentVersion), QString(""));

    // A stored value wins over the default and survives a new store.
    defaults.set(cwPreferenceKey::sortData, false);
    defaults.set(cwPreferenceKey::dataFile, "/tmp/a.txt");
    // The same organisation and application names open the store that set() writes to, and its
    // file must lie under XDG_CONFIG_HOME.
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, "Coinwick", "Coinwick");
    QVERIFY(stored.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    QCOMPARE(stored.value("DataFile").toString(), QString("/tmp/a.txt"));
    QVERIFY(!defaults.boolForKey(cwPreferenceKey::sortData));
    // Restores sortData and dataFile for the other tests in this run.
    defaults.set(cwPreferenceKey::sortData, true);
    defaults.set(cwPreferenceKey::dataFile, "");
}

// Month ids are the lower-case three-letter forms with 0-based indexes. The lookup is
// case-sensitive, so "Jan" gives -1, and a non-month column id such as "average" gives -1 with a
// null friendly name.
void TestBudgetModel::monthLookups_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("friendly");
    QTest::newRow("first") << "jan" << 0 << "January";
    QTest::newRow("may") << "may" << 4 << "May";
    QTest::newRow("last") << "dec" << 11 << "December";
    QTest::newRow("capital letter") << "Jan" << -1 << QString();
    QTest::newRow("not a month") << "average" << -1 << QString();
}

void TestBudgetModel::monthLookups()
{
    QFETCH(QString, id);
    QFETCH(int, index);
    QFETCH(QString, friendly);
    MyDataSource model;
    QCOMPARE(model.monthIndex(id), index);
    QCOMPARE(model.monthFriendlyName(id), friendly);
    // An unknown id must give a null QString, not merely an empty one.
    QCOMPARE(model.monthFriendlyName(id).isNull(), friendly.isNull());
    // monthIdString inverts monthIndex for valid ids: 4 gives "may", and -1 gives a null string.
    QCOMPARE(model.monthIdString(index), index < 0 ? QString() : id);
    QVERIFY(model.monthIdString(12).isNull());
    QVERIFY(model.monthIdString(-1).isNull());
    // Short names are capitalised three-letter forms, and index 8 is September.
    QCOMPARE(model.monthNames()[8], QString("Sep"));
}

// createCategory returns 1 when it adds a row and 0 when it refuses.
void TestBudgetModel::createRefusesEmptyAndTakenNames()
{
    StartedModel started;
    MyDataSource& model = started.model;
    QCOMPARE(model.createCategory("Food", "0"), 1);
    addEntry(model, "Food", "jan", "3", "12.50");
    // The snapshot holds Food with its 12.50 entry, so the checks below also show that a refusal
    // does not reset an existing category's data.
    const QList<cwCategoryRow> rowsBefore = model.getCatArray();
    const cwCategoryData dataBefore = model.getCatDataDictionary();

    // An empty name and a taken name are both refused and leave the rows and the dictionary
    // exactly as they were.
    QCOMPARE(model.createCategory("", "0"), 0);
    QCOMPARE(model.createCategory("Food", "0"), 0);
    QCOMPARE(model.getCatArray(), rowsBefore);
    QCOMPARE(model.getCatDataDictionary(), dataBefore);
    verifyInvariants(model);
}

void TestBudgetModel::newCategoryHasTwelveEnvelopeLists()
{
    StartedModel started;
    MyDataSource& model = started.model;
    // A new category is appended after all existing rows.
    QCOMPARE(model.createCategory("Rent", "0"), 1);
    QCOMPARE(names(model).last(), QString("Rent"));
    const cwCategoryRow& row = model.getCatArray().last();
    // Every column id after the first two reads "0", and the average is checked on the next line.
    for (const QString& key : MyDataSource::budgetColumnIds(model.monthIds()).mid(2))
        QCOMPARE(row.value(key), QString("0"));
    QCOMPARE(row.value("average"), QString("0"));
    const cwEntry envelope("0", "0", "__ENVELOPE__", "", " ");
    const cwMonthMap months = model.getCatDataDictionary().value("Rent");
    // The keys come back in alphabetical order, not calendar order, and each list holds only the
    // envelope entry with day "0" and amount "0".
    QCOMPARE(months.keys(), QStringList({"apr", "aug", "dec", "feb", "jan", "jul", "jun", "mar", "may", "nov", "oct", "sep"}));
    for (const cwMonthList& list : months)
        QCOMPARE(list, cwMonthList{envelope});
    verifyInvariants(model);
}

void TestBudgetModel::uniqueNames()
{
    StartedModel started;
    MyDataSource& model = started.model;
    // A free name comes back unchanged, so the three calls below give "New Category", then "New
    // Category 2", then "New Category 3".
    QCOMPARE(model.uniqueCategoryName("New Category"), QString("New Category"));
    model.createCategory(model.uniqueCategoryName("New Category"), "0");
    model.createCategory(model.uniqueCategoryName("New Category"), "0");
    model.createCategory(model.uniqueCategoryName("New Category"), "0");
    QCOMPARE(names(model).mid(3), QStringList({"New Category", "New Category 2", "New Category 3"}));
    // Fixed rows hold no month map, so their names do not count as taken; a name's own "%1" stays.
    QCOMPARE(model.uniqueCategoryName("Budget"), QString("Budget"));
    model.createCategory("50%1 off", "0");
    // A literal "%1" inside the name is kept, and the suffix " 2" is added after it.
    QCOMPARE(model.uniqueCategoryName("50%1 off"), QString("50%1 off 2"));
    verifyInvariants(model);
}

void TestBudgetModel::renameKeepsData()
{
    StartedModel started;
    MyDataSource& model = started.model;
    model.createCategory("Food", "0");
    model.createCategory("Rent", "0");
    addEntry(model, "Food", "mar", "4", "20");
    // Giving the March envelope entry an amount of 150.00 makes the moved month map carry data
    // that differs from a fresh category.
    model.getCatDataDictionary()["Food"]["mar"][0].setAmount("150.00");
    model.updateView();
    const cwMonthMap foodMonths = model.getCatDataDictionary().value("Food");
    cwCategoryRow foodRow = model.getCatArray()[3];

    // On success no alert is queued, the old key disappears, and the whole month map moves under
    // the new name.
    QVERIFY(model.renameCategoryChecked(3, "Groceries", nullptr));
    QVERIFY(model.takeHeadlessAlerts().isEmpty());
    QCOMPARE(names(model).mid(3), QStringList({"Groceries", "Rent"}));
    QVERIFY(!model.getCatDataDictionary().contains("Food"));
    QCOMPARE(model.getCatDataDictionary().value("Groceries"), foodMonths);
    // Apart from its name, row 3 must be identical to the row before the rename.
    foodRow.setValue("desc", "Groceries");
    QCOMPARE(model.getCatArray()[3], foodRow);
    model.updateView();
    // After recomputing from the moved map, March shows 20: envelope mode is off, so the 150.00
    // envelope amount is not added and the total is not 170.
    QCOMPARE(model.getCatArray()[3].value("mar"), QString("20"));
    verifyInvariants(model);
}

// A taken name fails with one "Duplicate Category" alert that quotes the name, an empty name fails
// silently, and the unchanged name succeeds without an alert. Every case leaves names and data as
// they were.
void TestBudgetModel::renameRefusals_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("alert");
    QTest::newRow("taken") << "Rent" << false
                           << "A category named <Rent> already exists.\nPlease choose another name.";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("unchanged") << "Food" << true << "";
}

void TestBudgetModel::renameRefusals()
{
    QFETCH(QString, newName);
    QFETCH(bool, answer);
    QFETCH(QString, alert);
    StartedModel started;
    MyDataSource& model = started.model;
    model.createCategory("Food", "0");
    model.createCategory("Rent", "0");
    addEntry(model, "Food", "jan", "1", "5");
    addEntry(model, "Rent", "jan", "1", "900");
    const cwCategoryData dataBefore = model.getCatDataDictionary();

    // Row 3 is Food, so the "taken" case renames it to Rent.
    QCOMPARE(model.renameCategoryChecked(3, newName, nullptr), answer);
    const QList<MyDataSource::HeadlessAlert> alerts = model.takeHeadlessAlerts();
    if (alert.isEmpty()) {
        QVERIFY(alerts.isEmpty());
    } else {
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts[0].title, QString("Duplicate Category"));
        QCOMPARE(alerts[0].message, alert);
    }
    QCOMPARE(names(model).mid(3), QStringList({"Food", "Rent"}));
    QCOMPARE(model.getCatDataDictionary(), dataBefore);
}

// The monthly budget is 2000 in January and 1000 in February. January spending is 100.50 + 900 =
// 1000.5, so Remain is 999.5. February spending is 900, so Remain is 100. Numbers are printed
// without trailing zeros.
void TestBudgetModel::deleteRaisesRemain()
{
    StartedModel started;
    MyDataSource& model = started.model;
    model.getMonthlyBudget()["jan"] = "2000";
    model.getMonthlyBudget()["feb"] = "1000";
    model.createCategory("Food", "0");
    model.createCategory("Rent", "0");
    model.createCategory("Fun", "0");
    addEntry(model, "Food", "jan", "2", "100.50");
    addEntry(model, "Rent", "jan", "1", "900");
    addEntry(model, "Rent", "feb", "1", "900");
    model.updateView();
    QCOMPARE(model.getCatArray()[1].value("jan"), QString("999.5"));
    QCOMPARE(model.getCatArray()[1].value("feb"), QString("100"));

    // Index 4 is Rent, since the rows are Budget, Remain, -----, Food, Rent, Fun.
    model.deleteCategoryByIndex(4);
    QCOMPARE(names(model), QStringList({"Budget", "Remain", "-----", "Food", "Fun"}));
    QVERIFY(!model.getCatDataDictionary().contains("Rent"));
    // Deleting recomputes Remain without an explicit updateView: January becomes 2000 - 100.5 =
    // 1899.5 and February goes back to the full 1000.
    QCOMPARE(model.getCatArray()[1].value("jan"), QString("1899.5"));
    QCOMPARE(model.getCatArray()[1].value("feb"), QString("1000"));
    verifyInvariants(model);
}

void TestBudgetModel::deletingLastCategoryLeavesRemainEqualToBudget()
{
    // Runs once with envelope mode off and once with it on, each on a fresh started model.
    for (bool envelope : {false, true}) {
        StartedModel started;
        MyDataSource& model = started.model;
        model.setEnvelopeMode(envelope);
        model.getMonthlyBudget()["jan"] = "2000";
        model.getMonthlyBudget()["jun"] = "12.5";
        model.createCategory("Food", "0");
        addEntry(model, "Food", "jan", "2", "100.50");
        // Sets the June envelope entry to 40.00 alongside the 12.5 June budget.
        model.getCatDataDictionary()["Food"]["jun"][0].setAmount("40.00");
        model.updateView();
        model.deleteCategoryByIndex(3);
        QCOMPARE(names(model), QStringList({"Budget", "Remain", "-----"}));
        for (const QString& month : model.monthIds()) {
            const QString budget = model.getCatArray()[0].value(month);
            // With no categories left, the Budget row mirrors the monthly budget when envelope
            // mode is off (2000, 12.5, otherwise 0), but reads 0 in every month when it is on.
            // Remain then equals Budget each month.
            QCOMPARE(budget, envelope ? QString("0") : model.getMonthlyBudget().value(month));
            QCOMPARE(model.getCatArray()[1].value(month), budget);
        }
        verifyInvariants(model);
    }
}

CW_TEST_MAIN(TestBudgetModel)
#include "TestBudgetModel.moc"
