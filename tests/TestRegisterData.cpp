/*
 * Exercises the register's month data over a fresh model for each test: init builds Food, Rent and
 * Fun with four March entries and a March budget of 100, and cleanup deletes the register data
 * before the model it was built from. Each test opens a month with loadMonthData, reads or edits
 * rows by column key, and closes with storeAndReleaseMonthData, which writes edited rows back into
 * the model's category lists, where index 0 of each month holds the envelope entry. Refused edits
 * are checked through the titles of the alerts recorded on the model.
 */
#include <QtTest>

#include "budget/MyDataSource.h"
#include "register/cwCheckViewData.h"
#include "register/cwRegisterColumns.h"
#include "support/cwModelFixture.h"
#include "support/cwTestMain.h"

// The register's month data without a window: loading, write-back, totals, editing with
// its checks, the category lookup and ordering. Alerts are answered OK and recorded.
class TestRegisterData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsEveryCategoryOfTheMonthSortedByDay();
    void emptyMonthAndNoCategories();
    void sortAloneLeavesTheModelOrder();
    void sortThenOneChangeWritesTheSortedOrder();
    void writeBackReplacesEveryCategorysEntries();
    void totals_data();
    void totals();
    void totalsInEnvelopeMode();
    void cellEdits_data();
    void cellEdits();
    void lastDayEnteredCarriesIntoNewEntries();
    void checkBoxToggles();
    void refusedCategoryKeepsTheEntry();
    void categoryLookup_data();
    void categoryLookup();
    void lookupOnlyOnceAndNeverAfterAHandChoice();
    void sortMethods_data();
    void sortMethods();
    void printingTexts();

private:
    cwEntry entry(const QString& day, const QString& amount, const QString& desc,
                  const QString& note = "", const QString& reconciled = " ") const;
    void addEntry(const QString& category, const QString& month, const cwEntry& e);
    cwMonthList& list(const QString& category, const QString& month);
    QStringList column(const QString& key) const;
    QStringList alertTitles();

    MyDataSource* _model = nullptr;
    cwCheckViewData* _data = nullptr;
};

cwEntry TestRegisterData::entry(const QString& day, const QString& amount, const QString& desc,
                                const QString& note, const QString& reconciled) const
{
    return testEntry(day, amount, desc, note, reconciled);
}

void TestRegisterData::addEntry(const QString& category, const QString& month, const cwEntry& e)
{
    list(category, month).append(e);
}

cwMonthList& TestRegisterData::list(const QString& category, const QString& month)
{
    return _model->getCatDataDictionary()[category][month];
}

QStringList TestRegisterData::column(const QString& key) const
{
    // Values come back as strings, so the reconciled check box reads "0" or "1".
    QStringList values;
    for (int row = 0; row < _data->count(); ++row)
        values.append(_data->objectValueForTableColumn(key, row).toString());
    return values;
}

QStringList TestRegisterData::alertTitles()
{
    return takeAlertTitles(*_model);
}

void TestRegisterData::init()
{
    _model = new MyDataSource;
    _model->createCategory("Food", "0");
    _model->createCategory("Rent", "0");
    _model->createCategory("Fun", "0");
    _model->getMonthlyBudget()["mar"] = "100";
    // Days 12, 3, 1 and 3 give Landlord, Cinema, Bakery, Market when sorted by day; amounts 30,
    // 20, 900 and 5 give the amount order used by the sort tests.
    addEntry("Food", "mar", entry("12", "30.00", "Market"));
    addEntry("Food", "mar", entry("3", "20.00", "Bakery", "", "R"));
    addEntry("Rent", "mar", entry("1", "900.00", "Landlord"));
    addEntry("Fun", "mar", entry("3", "5.00", "Cinema"));
    _data = new cwCheckViewData(*_model);
}

void TestRegisterData::cleanup()
{
    // The register data was built over _model, so it is deleted first.
    delete _data;
    delete _model;
}

void TestRegisterData::loadsEveryCategoryOfTheMonthSortedByDay()
{
    list("Food", "mar")[0].setAmount("77");  // an envelope amount is never a register row
    _data->loadMonthData("mar");
    QCOMPARE(_data->getMonthId(), QString("mar"));
    // Rows gather all three categories of the month and sort by day: 1 Landlord, 3 Cinema, 3
    // Bakery, 12 Market.
    QCOMPARE(column("desc"), QStringList({"Landlord", "Cinema", "Bakery", "Market"}));
    QCOMPARE(column("category"), QStringList({"Rent", "Fun", "Food", "Food"}));
    // Rows loaded from the model count as already looked up, so changing their description later
    // keeps their category.
    QVERIFY(_data->entryAtRow(0).autoLookupSet);
    QCOMPARE(_data->getCategoryItems(), QStringList({"Food", "Rent", "Fun"}));
    QCOMPARE(_data->getCategoryVisibleItems(), 6);

    // Opening again after a write-back shows the same entries.
    _data->storeAndReleaseMonthData();
    // Releasing clears the month id to null and empties the rows.
    QVERIFY(_data->getMonthId().isNull());
    QCOMPARE(_data->count(), 0);
    _data->loadMonthData("mar");
    QCOMPARE(column("desc"), QStringList({"Landlord", "Cinema", "Bakery", "Market"}));
}

void TestRegisterData::emptyMonthAndNoCategories()
{
    _model->getMonthlyBudget()["apr"] = "250";
    _data->loadMonthData("apr");
    QCOMPARE(_data->count(), 0);
    QCOMPARE(_data->getRemaining(), QString("250"));
    _data->storeAndReleaseMonthData();

    for (int i = _model->getCatArray().size() - 1; i >= 3; --i)
        _model->deleteCategoryByIndex(i);
    _data->loadMonthData("mar");
    QCOMPARE(_data->count(), 0);
    QVERIFY(_data->getCategoryItems().isEmpty());
    QCOMPARE(_data->getCategoryVisibleItems(), 3);
    // With no categories left to choose from, adding a row is refused with an alert and the row
    // count stays 0.
    QVERIFY(!_data->addData());
    QCOMPARE(alertTitles(), QStringList({"No Categories Defined"}));
    QCOMPARE(_data->count(), 0);
}

void TestRegisterData::sortAloneLeavesTheModelOrder()
{
    _data->loadMonthData("mar");
    // Method 2 orders by amount: 5, 20, 30, 900.
    _data->sortByMethod(2);
    QCOMPARE(column("desc"), QStringList({"Cinema", "Bakery", "Market", "Landlord"}));
    // With no edit, release leaves Food's list as inserted: envelope, Market, Bakery.
    _data->storeAndReleaseMonthData();
    QCOMPARE(list("Food", "mar").at(1).desc(), QString("Market"));
    QCOMPARE(list("Food", "mar").at(2).desc(), QString("Bakery"));
}

void TestRegisterData::sortThenOneChangeWritesTheSortedOrder()
{
    _data->loadMonthData("mar");
    _data->sortByMethod(2);
    _data->setObjectValue(QString("paid cash"), "note", 3);
    // One edit makes the write-back store the shown order, so Bakery now comes before Market;
    // shown row 3 was Landlord, whose note lands in Rent.
    _data->storeAndReleaseMonthData();
    const cwMonthList& food = list("Food", "mar");
    QCOMPARE(food.size(), 3);
    QCOMPARE(food.at(1).desc(), QString("Bakery"));
    QCOMPARE(food.at(2).desc(), QString("Market"));
    QCOMPARE(list("Rent", "mar").at(1).note(), QString("paid cash"));
}

void TestRegisterData::writeBackReplacesEveryCategorysEntries()
{
    list("Fun", "mar")[0].setAmount("40");
    const cwEntry envelope = list("Fun", "mar").at(0);
    _data->loadMonthData("mar");
    const int cinema = column("desc").indexOf("Cinema");
    _data->setObjectValue(QString("Food"), "category", cinema);
    _data->storeAndReleaseMonthData();

    // Cinema moved to Food, so Fun keeps only its envelope entry with amount 40; Food holds its
    // envelope plus three entries, and February, never opened, keeps its single entry.
    QCOMPARE(list("Fun", "mar").size(), 1);
    QCOMPARE(list("Fun", "mar").at(0), envelope);
    QCOMPARE(list("Food", "mar").size(), 4);
    QCOMPARE(list("Food", "mar").at(0).desc(), QString("__ENVELOPE__"));
    QCOMPARE(list("Rent", "mar").size(), 2);
    QCOMPARE(list("Food", "feb").size(), 1);
}

void TestRegisterData::totals_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("remaining");
    // Remaining is the budget minus the sum of amounts, with trailing zeros dropped: 100 − 25.50 =
    // 74.5, and a deposit of −10 gives 110.
    QTest::newRow("spending") << "25.50" << "74.5";
    QTest::newRow("deposit") << "-10" << "110";
    QTest::newRow("whole budget") << "100.00" << "0";
    QTest::newRow("overspent") << "100.5" << "-0.5";
}

void TestRegisterData::totals()
{
    QFETCH(QString, amount);
    QFETCH(QString, remaining);
    _model->getMonthlyBudget()["may"] = "100";
    _data->loadMonthData("may");
    QVERIFY(_data->addData());
    QCOMPARE(_data->getRemaining(), QString("100"));  // a new entry of 0 changes nothing
    _data->setObjectValue(amount, "amount", 0);
    QCOMPARE(_data->getBudgetTotal(), QString("100"));
    QCOMPARE(_data->getRemaining(), remaining);
}

void TestRegisterData::totalsInEnvelopeMode()
{
    // In envelope mode the budget is the sum of envelope amounts, 500 + 1000.25 + 0, not the
    // monthly 100; remaining is 1500.25 − (30 + 20 + 900 + 5) = 545.25.
    _model->setEnvelopeMode(true);
    list("Food", "mar")[0].setAmount("500");
    list("Rent", "mar")[0].setAmount("1000.25");
    _data->loadMonthData("mar");
    QCOMPARE(_data->getBudgetTotal(), QString("1500.25"));
    QCOMPARE(_data->getRemaining(), QString("545.25"));
}

void TestRegisterData::cellEdits_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("alert");
    // A refused value keeps Bakery's old field and raises one alert: the amount stays 20.00 and
    // the day stays 3.
    QTest::newRow("amount with trailing text") << "amount" << "12abc" << "20.00" << "Invalid Currency Format";
    QTest::newRow("amount whole") << "amount" << "7" << "7.00" << "";
    QTest::newRow("amount refused") << "amount" << "abc" << "20.00" << "Invalid Currency Format";
    QTest::newRow("day leading zero") << "day" << "05" << "5" << "";
    QTest::newRow("day 31") << "day" << "31" << "31" << "";
    QTest::newRow("day 0 refused") << "day" << "0" << "3" << "Invalid Day";
    QTest::newRow("day 32 refused") << "day" << "32" << "3" << "Invalid Day";
    QTest::newRow("description") << "desc" << "Corner shop" << "Corner shop" << "";
    QTest::newRow("description comment") << "desc" << ";hidden" << "Bakery" << "Invalid Text";
    QTest::newRow("description line break") << "desc" << "two\nlines" << "Bakery" << "Invalid Text";
    QTest::newRow("semicolon inside") << "desc" << "a;b" << "a;b" << "";
    QTest::newRow("note") << "note" << ";fine in a note" << ";fine in a note" << "";
    // A tab in a note becomes a space; a line break in a description or note, or a description
    // starting with a semicolon, is refused.
    QTest::newRow("note with tab") << "note" << "a\tb" << "a b" << "";
    QTest::newRow("note line break") << "note" << "a\r\nb" << "" << "Invalid Text";
    QTest::newRow("category listed") << "category" << "Rent" << "Rent" << "";
    QTest::newRow("category unknown") << "category" << "Travel" << "Food" << "Invalid Category";
}

void TestRegisterData::cellEdits()
{
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, alert);
    _data->loadMonthData("mar");
    // The copy is taken before the edit so a refused edit can be compared with the untouched list
    // after release.
    const cwMonthList food = list("Food", "mar");
    const int bakery = column("desc").indexOf("Bakery");
    _data->setObjectValue(typed, key, bakery);
    QCOMPARE(registerField(_data->entryAtRow(bakery), key), stored);
    QCOMPARE(alertTitles(), alert.isEmpty() ? QStringList() : QStringList({alert}));
    _data->storeAndReleaseMonthData();
    if (!alert.isEmpty()) {
        QCOMPARE(list("Food", "mar"), food);  // a refused edit writes nothing, not even the order shown
        return;
    }
    // The write-back keeps the order shown at load, so Bakery sits at index 1 after the envelope;
    // after an accepted move to Rent, Market takes index 1 instead, which is why a category edit
    // compares descriptions.
    QCOMPARE(registerField({list("Food", "mar").at(1), QString()}, key == "category" ? "desc" : key),
             key == "category" ? QString(stored == "Food" ? "Bakery" : "Market") : stored);
}

void TestRegisterData::lastDayEnteredCarriesIntoNewEntries()
{
    _data->loadMonthData("mar");
    QVERIFY(_data->addData());
    // The new row is appended as row 4, after the four loaded ones, with day 1, description
    // Unknown, amount 0 and category Food.
    QCOMPARE(_data->entryAtRow(4).entry.day(), QString("1"));
    QCOMPARE(_data->entryAtRow(4).entry.desc(), QString("Unknown"));
    QCOMPARE(_data->entryAtRow(4).entry.amount(), QString("0"));
    QCOMPARE(_data->entryAtRow(4).category, QString("Food"));
    _data->setObjectValue(QString("17"), "day", 0);
    _data->setObjectValue(QString("40"), "day", 1);  // refused: the last accepted day stays
    _data->storeAndReleaseMonthData();
    QCOMPARE(alertTitles(), QStringList({"Invalid Day"}));

    // The last accepted day, 17, outlives the release and seeds a new row in another month.
    _data->loadMonthData("jun");
    QVERIFY(_data->addData());
    QCOMPARE(_data->entryAtRow(0).entry.day(), QString("17"));
}

void TestRegisterData::checkBoxToggles()
{
    addEntry("Rent", "apr", entry("2", "1.00", "Odd mark", "", "x"));
    addEntry("Rent", "apr", entry("3", "2.00", "Reconciled", "", "R"));
    _data->loadMonthData("apr");
    // Only R shows as checked; the odd mark x reads as unchecked.
    QCOMPARE(column("reconciled"), QStringList({"0", "1"}));

    // The value passed does not decide the mark: each call turns a blank into R and any other mark
    // into a blank, so x needs two calls to become R.
    _data->setObjectValue(0, "reconciled", 1);
    QCOMPARE(_data->entryAtRow(1).entry.reconciled(), QString(" "));
    _data->setObjectValue(1, "reconciled", 1);
    QCOMPARE(_data->entryAtRow(1).entry.reconciled(), QString("R"));

    _data->setObjectValue(1, "reconciled", 0);
    QCOMPARE(_data->entryAtRow(0).entry.reconciled(), QString(" "));
    _data->setObjectValue(1, "reconciled", 0);
    QCOMPARE(_data->entryAtRow(0).entry.reconciled(), QString("R"));
}

void TestRegisterData::refusedCategoryKeepsTheEntry()
{
    _data->loadMonthData("mar");
    _data->setObjectValue(QString("Travel"), "category", 0);
    QCOMPARE(alertTitles(), QStringList({"Invalid Category"}));
    _data->storeAndReleaseMonthData();
    // The refused move leaves Landlord in Rent beside its envelope, and no Travel list is created.
    QCOMPARE(list("Rent", "mar").size(), 2);
    QVERIFY(!_model->getCatDataDictionary().contains("Travel"));
}

void TestRegisterData::categoryLookup_data()
{
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("category");
    QTest::newRow("lowest row of the open month") << "Twice" << "Fun";
    QTest::newRow("latest earlier month") << "Earlier" << "Rent";
    QTest::newRow("only in January") << "New Year" << "Fun";
    QTest::newRow("found nowhere") << "Nowhere" << "Food";
    QTest::newRow("later months are not searched") << "Later" << "Food";
}

void TestRegisterData::categoryLookup()
{
    QFETCH(QString, desc);
    QFETCH(QString, category);
    // Twice is in April on day 1 for Food and day 2 for Fun, so Fun's row is lowest; Earlier is in
    // January for Fun and February for Rent; Later is only in May, after April.
    addEntry("Food", "apr", entry("1", "1.00", "Twice"));
    addEntry("Fun", "apr", entry("2", "1.00", "Twice"));
    addEntry("Fun", "jan", entry("2", "1.00", "Earlier"));
    addEntry("Fun", "jan", entry("1", "1.00", "New Year"));
    addEntry("Rent", "feb", entry("2", "1.00", "Earlier"));
    addEntry("Fun", "may", entry("2", "1.00", "Later"));
    _data->loadMonthData("apr");
    // A description found in none of the searched months falls back to Food.
    QCOMPARE(_data->categoryFromDesc(desc), category);

    QVERIFY(_data->addData());
    // Setting a new row's description runs the same lookup and assigns its result.
    _data->setObjectValue(desc, "desc", _data->count() - 1);
    QCOMPARE(_data->entryAtRow(_data->count() - 1).category, category);
}

void TestRegisterData::lookupOnlyOnceAndNeverAfterAHandChoice()
{
    addEntry("Rent", "feb", entry("2", "1.00", "Earlier"));
    addEntry("Fun", "feb", entry("2", "1.00", "Later"));
    _data->loadMonthData("mar");
    // Entries from the model keep their category.
    _data->setObjectValue(QString("Later"), "desc", 0);
    QCOMPARE(_data->entryAtRow(0).category, QString("Rent"));

    // A category chosen by hand stops the lookup, so Earlier does not turn Fun into Rent.
    QVERIFY(_data->addData());
    const int row = _data->count() - 1;
    _data->setObjectValue(QString("Fun"), "category", row);
    _data->setObjectValue(QString("Earlier"), "desc", row);
    QCOMPARE(_data->entryAtRow(row).category, QString("Fun"));

    QVERIFY(_data->addData());
    // Only the first description is looked up: Nowhere falls back to Food, and Earlier afterwards
    // keeps it.
    _data->setObjectValue(QString("Nowhere"), "desc", row + 1);
    _data->setObjectValue(QString("Earlier"), "desc", row + 1);
    QCOMPARE(_data->entryAtRow(row + 1).category, QString("Food"));
}

void TestRegisterData::sortMethods_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("day") << 0 << QStringList({"Landlord", "Cinema", "Bakery", "Market"});
    // Category order is Food, Fun, Rent; amount order is 5, 20, 30, 900; description order is
    // alphabetical.
    QTest::newRow("category") << 1 << QStringList({"Bakery", "Market", "Cinema", "Landlord"});
    QTest::newRow("amount") << 2 << QStringList({"Cinema", "Bakery", "Market", "Landlord"});
    QTest::newRow("description") << 3 << QStringList({"Bakery", "Cinema", "Landlord", "Market"});
}

void TestRegisterData::sortMethods()
{
    QFETCH(int, method);
    QFETCH(QStringList, order);
    _data->loadMonthData("mar");
    _data->sortByMethod(method);
    QCOMPARE(column("desc"), order);
    // A month opened later keeps the method.
    _data->storeAndReleaseMonthData();
    _data->loadMonthData("mar");
    QCOMPARE(column("desc"), order);
}

void TestRegisterData::printingTexts()
{
    _data->loadMonthData("mar");
    const int bakery = column("desc").indexOf("Bakery");
    // Column 0 prints X for a reconciled R and a blank otherwise; columns 1 and 4 give the amount
    // and the category, in the R, Amount, Day, Description, Category, Note order of the printed
    // register.
    QCOMPARE(_data->getDataForColumnIndex(0, bakery), QString("X"));
    QCOMPARE(_data->getDataForColumnIndex(0, 0), QString(" "));
    QCOMPARE(_data->getDataForColumnIndex(1, bakery), QString("20.00"));
    QCOMPARE(_data->getDataForColumnIndex(4, bakery), QString("Food"));
}

CW_TEST_MAIN(TestRegisterData)

#include "TestRegisterData.moc"
