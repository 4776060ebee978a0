#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/cwYear.h"
#include "core/cwYearChange.h"
#include "datafile/cwYearFile.h"
#include "support/cwTestFiles.h"

// The year on its own: no window, no controller, no preferences. Its figures in every mode,
// what it says when it changes, several years side by side, and its data file read and written.
class TestYear : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void carriedBudgetCountsEarlierMonths();
    void figuresFollowUndoneAndRedoneEdits_data();
    void figuresFollowUndoneAndRedoneEdits();
    void signalsSayWhatChanged();
    void changesAreStepsOfThatYear();
    void twoYearsAtOnce();
    void roundTrip_data();
    void roundTrip();
    void readingSortsOnlyWhenAsked();
    void entriesOfOneAmountKeepTheirOwnFields();
    void readErrorsNameTheLine_data();
    void readErrorsNameTheLine();
};

namespace {

// Budgets of 100 in January and February. Food: envelopes of 50, spent 15 in January and 60 in
// February; Rent: envelopes of 40, spent 40 in January. No entry after February.
void fillSmallYear(cwYear& year)
{
    year.getMonthlyBudget()["jan"] = "100";
    year.getMonthlyBudget()["feb"] = "100";
    for (const QString& name : {QStringLiteral("Food"), QStringLiteral("Rent")})
        year.createCategory(name, "0");
    cwCategoryData& data = year.getCatDataDictionary();
    data["Food"]["jan"] = {cwEntry::envelope("50"), cwEntry("3", "10.50", "Market", "", " "),
                           cwEntry("9", "4.50", "Bakery", "", "R")};
    data["Food"]["feb"] = {cwEntry::envelope("50"), cwEntry("1", "60.00", "Feast", "", " ")};
    data["Rent"]["jan"] = {cwEntry::envelope("40"), cwEntry("1", "40.00", "Rent", "", "R")};
    data["Rent"]["feb"] = {cwEntry::envelope("40")};
}

void setModes(cwYear& year, bool envelope, bool carryOver)
{
    year.setEnvelopeMode(envelope);
    year.setEnvelopeCarryOver(carryOver);
}

// A row's cells from January to March, and December, then its average.
QStringList rowFigures(const cwYear& year, int row)
{
    const cwCategoryRow& cells = year.getCatArray()[row];
    return {cells.months[0], cells.months[1], cells.months[2], cells.months[11], cells.average};
}

QString testData(const QString& name)
{
    return QStringLiteral(COINWICK_TEST_DATA "/") + name;
}

}  // namespace

void TestYear::figures_data()
{
    QTest::addColumn<bool>("envelope");
    QTest::addColumn<bool>("carryOver");
    QTest::addColumn<QStringList>("budget");
    QTest::addColumn<QStringList>("remain");
    QTest::addColumn<QStringList>("food");
    QTest::addColumn<QStringList>("rent");
    // Averages are of each month on its own, over the two months with entries, cut toward zero.
    QTest::newRow("standard") << false << false << QStringList{"100", "100", "0", "0", ""}
                              << QStringList{"45", "40", "0", "0", ""} << QStringList{"15", "60", "0", "0", "37"}
                              << QStringList{"40", "0", "0", "0", "20"};
    QTest::newRow("envelopes") << true << false << QStringList{"90", "90", "0", "0", ""}
                               << QStringList{"35", "30", "0", "0", ""} << QStringList{"35", "-10", "0", "0", "12"}
                               << QStringList{"0", "40", "0", "0", "20"};
    // What each envelope leaves goes into every later month, the Remain row's too.
    QTest::newRow("carry-over") << true << true << QStringList{"90", "90", "0", "0", ""}
                                << QStringList{"35", "65", "65", "65", ""} << QStringList{"35", "25", "25", "25", "12"}
                                << QStringList{"0", "40", "40", "40", "20"};
    // Carry-over counts only in envelope mode.
    QTest::newRow("carry-over without envelopes")
        << false << true << QStringList{"100", "100", "0", "0", ""} << QStringList{"45", "40", "0", "0", ""}
        << QStringList{"15", "60", "0", "0", "37"} << QStringList{"40", "0", "0", "0", "20"};
}

void TestYear::figures()
{
    QFETCH(bool, envelope);
    QFETCH(bool, carryOver);
    cwYear year;
    setModes(year, envelope, carryOver);
    fillSmallYear(year);
    year.updateView();
    QFETCH(QStringList, budget);
    QFETCH(QStringList, remain);
    QFETCH(QStringList, food);
    QFETCH(QStringList, rent);
    QCOMPARE(rowFigures(year, 0), budget);
    QCOMPARE(rowFigures(year, 1), remain);
    QCOMPARE(rowFigures(year, 3), food);
    QCOMPARE(rowFigures(year, 4), rent);

    // One month recomputed after a change in it gives what the whole year would.
    year.getCatDataDictionary()["Rent"]["jan"].append(cwEntry("20", "5", "Repair", "", " "));
    year.updateTotalsForMonth("jan");
    const QList<cwCategoryRow> single = year.getCatArray();
    year.updateView();
    QCOMPARE(single, year.getCatArray());
}

void TestYear::carriedBudgetCountsEarlierMonths()
{
    cwYear year;
    year.setEnvelopeMode(true);
    year.setEnvelopeCarryOver(true);
    fillSmallYear(year);
    QCOMPARE(year.calculateCarriedBudgetForColumnId("jan"), QString("90"));
    QCOMPARE(year.calculateCarriedBudgetForColumnId("feb"), QString("125"));  // 90 + 35 + 0
    QCOMPARE(year.calculateCarriedBudgetForColumnId("mar"), QString("65"));   // 0 + 35 - 10 + 0 + 40
    year.setEnvelopeCarryOver(false);
    QCOMPARE(year.calculateCarriedBudgetForColumnId("mar"), QString("0"));
}

// Edits made as the register makes them (the month's list replaced, or changed where it is, and
// no figure recomputed), then undone and redone: each time every figure, and the register's budget
// of every month, is what a year recomputed from nothing gives.
void TestYear::figuresFollowUndoneAndRedoneEdits_data()
{
    QTest::addColumn<bool>("envelope");
    QTest::addColumn<bool>("carryOver");
    QTest::newRow("standard") << false << false;
    QTest::newRow("envelopes") << true << false;
    QTest::newRow("carry-over") << true << true;
}

void TestYear::figuresFollowUndoneAndRedoneEdits()
{
    QFETCH(bool, envelope);
    QFETCH(bool, carryOver);
    cwYear year;
    setModes(year, envelope, carryOver);
    fillSmallYear(year);
    year.getCatDataDictionary()["Rent"]["apr"] = {cwEntry::envelope("40"), cwEntry("1", "40.00", "Rent", "", " ")};
    year.updateView();
    const auto checkAgainstNewYear = [&](const char* when) {
        cwYear fresh;
        setModes(fresh, envelope, carryOver);
        fresh.restoreYear(year.yearState());
        fresh.updateView();
        const auto cells = [](const cwCategoryRow& row) {
            return QStringList(row.months.begin(), row.months.end()) << row.average;
        };
        for (qsizetype row = 0; row < fresh.getCatArray().size(); ++row) {
            const QStringList mine = cells(year.getCatArray()[row]);
            const QStringList theirs = cells(fresh.getCatArray()[row]);
            QVERIFY2(mine == theirs, qPrintable(QStringLiteral("%1, row %2: %3 against %4")
                                                    .arg(when, QString::number(row), mine.join(u' '), theirs.join(u' '))));
        }
        for (const QString& monthId : cwMonths::ids)
            QCOMPARE(year.calculateCarriedBudgetForColumnId(monthId), fresh.calculateCarriedBudgetForColumnId(monthId));
    };

    QSignalSpy steps(&year, &cwYear::changeRecorded);
    cwCategoryData& data = year.getCatDataDictionary();
    {
        cwYearChange step(year, "Edit Amount");  // an early month's amount: later months carry it
        cwMonthList food = data["Food"]["jan"];
        food[1].setAmount("30.50");
        data["Food"]["jan"] = food;
    }
    {
        cwYearChange step(year, "Add Entry");  // the first entry of a month: one more active month
        data["Food"]["mar"].append(cwEntry("2", "7.25", "Market", "", " "));
    }
    {
        cwYearChange step(year, "Delete Entries");  // a month left without entries
        data["Rent"]["apr"].removeLast();
    }
    {
        cwYearChange step(year, "Edit Budget");
        year.getMonthlyBudget()["feb"] = "250";
    }
    QCOMPARE(steps.count(), 4);
    for (qsizetype i = steps.size() - 1; i >= 0; --i) {
        year.restoreYear(steps[i].first().value<cwYearStep>().before);
        checkAgainstNewYear(qPrintable(QStringLiteral("undone %1").arg(i)));
    }
    for (qsizetype i = 0; i < steps.size(); ++i) {
        year.restoreYear(steps[i].first().value<cwYearStep>().after);
        checkAgainstNewYear(qPrintable(QStringLiteral("redone %1").arg(i)));
    }
    // Amounts changed where they are, the second time in a list nothing else holds, and the
    // figures recomputed.
    for (const QString& amount : {QStringLiteral("61.00"), QStringLiteral("62.00")}) {
        data["Food"]["feb"][1].setAmount(amount);
        year.updateView();
        checkAgainstNewYear(qPrintable(QStringLiteral("changed in place to ") + amount));
    }
}

void TestYear::signalsSayWhatChanged()
{
    cwYear year;
    QSignalSpy categories(&year, &cwYear::categoriesChanged);
    QSignalSpy renamed(&year, &cwYear::categoryRenamed);
    QSignalSpy figures(&year, &cwYear::figuresChanged);
    QSignalSpy replaced(&year, &cwYear::yearChanged);

    QCOMPARE(year.createCategory("Food", "0"), 1);
    QCOMPARE(year.createCategory("Food", "0"), 0);  // a name in use is refused, and nothing changes
    QCOMPARE(year.createCategory("", "0"), 0);
    QCOMPARE(categories.count(), 1);

    year.renameCategory(3, "Groceries");
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.first().first().toInt(), 3);
    QVERIFY(year.getCatDataDictionary().contains("Groceries"));

    figures.clear();
    year.updateTotalsForMonth("mar");
    QCOMPARE(figures.count(), 1);
    QCOMPARE(figures.first().first().toInt(), 2);

    // With carry-over a month's change reaches every later month.
    year.setEnvelopeMode(true);
    year.setEnvelopeCarryOver(true);
    figures.clear();
    year.updateTotalsForMonth("oct");
    QCOMPARE(figures.count(), 3);
    QCOMPARE(figures.last().first().toInt(), 11);

    figures.clear();
    year.updateView();
    QCOMPARE(figures.count(), 13);
    QCOMPARE(figures.last().first().toInt(), -1);

    const cwYearState empty = cwYear().yearState();
    replaced.clear();
    year.restoreYear(empty);
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(year.getCatArray().size(), cwCategoryRow::fixedRowCount);
    year.createCategory("Rent", "0");
    replaced.clear();
    year.clear();
    QCOMPARE(replaced.count(), 1);
    QVERIFY(year.getCatDataDictionary().isEmpty());
}

void TestYear::changesAreStepsOfThatYear()
{
    cwYear year;
    QSignalSpy steps(&year, &cwYear::changeRecorded);
    {
        cwYearChange outer(year, "Import Statement");
        year.createCategory("Food", "0");
        {
            cwYearChange inner(year, "Edit Budget");
            year.getMonthlyBudget()["may"] = "12";
        }
        QCOMPARE(steps.count(), 0);  // recorded when the outermost step goes
    }
    QCOMPARE(steps.count(), 1);
    const cwYearStep step = steps.first().first().value<cwYearStep>();
    QCOMPARE(step.name, QString("Import Statement"));
    QCOMPARE(step.before.monthlyBudget.value("may"), QString("0"));
    QCOMPARE(step.after.monthlyBudget.value("may"), QString("12"));
    QVERIFY(!step.before.catData.contains("Food"));
    QVERIFY(step.after.catData.contains("Food"));

    { cwYearChange nothing(year, "Nothing"); }
    QCOMPARE(steps.count(), 1);

    // Undoing is putting the state before back.
    year.restoreYear(step.before);
    QVERIFY(year.yearState().sameYear(step.before));
}

void TestYear::twoYearsAtOnce()
{
    cwYear standard;
    cwYear envelopes;
    envelopes.setEnvelopeMode(true);
    fillSmallYear(standard);
    fillSmallYear(envelopes);
    standard.updateView();
    envelopes.updateView();
    QCOMPARE(rowFigures(standard, 1), (QStringList{"45", "40", "0", "0", ""}));
    QCOMPARE(rowFigures(envelopes, 1), (QStringList{"35", "30", "0", "0", ""}));

    QSignalSpy standardSteps(&standard, &cwYear::changeRecorded);
    QSignalSpy envelopeSteps(&envelopes, &cwYear::changeRecorded);
    {
        cwYearChange step(envelopes, "Delete Category");
        envelopes.deleteCategoryByIndex(3);
    }
    QCOMPARE(envelopeSteps.count(), 1);
    QCOMPARE(standardSteps.count(), 0);
    QCOMPARE(envelopes.getCatArray().size(), 4);
    QCOMPARE(standard.getCatArray().size(), 5);
    QCOMPARE(rowFigures(envelopes, 1), (QStringList{"0", "40", "0", "0", ""}));  // Rent's envelopes less its spending
    QCOMPARE(rowFigures(standard, 1), (QStringList{"45", "40", "0", "0", ""}));

    // A year taken over by another keeps the taker's mode and leaves the giver a new year.
    standard.takeContents(envelopes);
    QVERIFY(!standard.isEnvelopeEnabled());
    QCOMPARE(standard.getCatArray().size(), 4);
    QCOMPARE(rowFigures(standard, 1), (QStringList{"60", "100", "0", "0", ""}));
    QCOMPARE(envelopes.getCatArray().size(), cwCategoryRow::fixedRowCount);
    QVERIFY(envelopes.getCatDataDictionary().isEmpty());
    QCOMPARE(envelopes.getMonthlyBudget().value("feb"), QString("0"));
}

void TestYear::roundTrip_data()
{
    QTest::addColumn<QString>("path");
    // Whether the program wrote the file: a hand-made one may hold amounts in another form
    // ("0" for "0.00"), which reading puts in the program's own.
    QTest::addColumn<bool>("asWritten");
    const QStringList handMade{"groceries.txt", "print-year.txt"};
    const QStringList years = QDir(QStringLiteral(COINWICK_TEST_DATA)).entryList({"*.txt"}, QDir::Files, QDir::Name);
    QVERIFY(!years.isEmpty());
    for (const QString& name : years)
        QTest::newRow(qPrintable(name)) << testData(name) << !handMade.contains(name);
    QTest::newRow("example") << QStringLiteral(COINWICK_TEST_DATA "/../../examples/household-2026.txt") << true;
}

void TestYear::roundTrip()
{
    QFETCH(QString, path);
    QFETCH(bool, asWritten);
    const QByteArray bytes = readFile(path);
    QVERIFY(!bytes.isEmpty());
    const cwYearRead read = readYear(path);
    QVERIFY(read.year);
    QCOMPARE(read.error.kind, cwReadError::Kind::none);
    const QByteArray written = writeYear(*read.year);
    if (asWritten)
        QCOMPARE(written, bytes);
    else
        QCOMPARE(written.count("\r\n"), bytes.count("\r\n"));

    // What was written reads back as the same year, to the byte.
    QTemporaryDir dir;
    const QString again = dir.filePath("again.txt");
    QVERIFY(writeFile(again, written));
    const cwYearRead reread = readYear(again);
    QVERIFY(reread.year);
    QCOMPARE(writeYear(*reread.year), written);

    // The file's bytes read from memory give the same year.
    const cwYearRead inMemory = readYearBytes(bytes);
    QVERIFY(inMemory.year);
    QCOMPARE(writeYear(*inMemory.year), written);
}

void TestYear::readingSortsOnlyWhenAsked()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("year.txt");
    cwYear year;
    year.createCategory("Food", "0");
    year.getCatDataDictionary()["Food"]["mar"] = {cwEntry::envelope("30"), cwEntry("12", "5", "Late", "", " "),
                                                  cwEntry("2", "7", "Early", "", " ")};
    QVERIFY(writeFile(path, writeYear(year)));
    const auto descriptions = [](const cwYearRead& read) {
        QStringList texts;
        for (const cwEntry& entry : read.year->getCatDataDictionary()["Food"]["mar"])
            texts.append(entry.desc());
        return texts;
    };
    QCOMPARE(descriptions(readYear(path)), (QStringList{cwEntry::envelopeDesc, "Late", "Early"}));
    QCOMPARE(descriptions(readYear(path, cwReadOptions{true})), (QStringList{cwEntry::envelopeDesc, "Early", "Late"}));
}

// Entries of an amount met before start from one reading of it: each keeps its own day, mark,
// note and description, odd ones included, and the amount a hand-made form is read into.
void TestYear::entriesOfOneAmountKeepTheirOwnFields()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("year.txt");
    cwYear year;
    year.createCategory("Food", "0");
    year.getCatDataDictionary()["Food"]["mar"] = {cwEntry::envelope("30"),
                                                  cwEntry("x3", "5.00", "Baker", "", "Q"),
                                                  cwEntry("4", "5.00", "Fuel", "weekly", "R"),
                                                  cwEntry("", "5.00", "", "weekly", ""),
                                                  cwEntry("31", "5", "Baker", "weekly", " "),
                                                  cwEntry("7", "5", "Post", "", " ")};
    QVERIFY(writeFile(path, writeYear(year)));
    const cwMonthList expected{cwEntry::envelope("30.00"),
                               cwEntry("x3", "5.00", "Baker", "", "Q"),
                               cwEntry("4", "5.00", "Fuel", "weekly", "R"),
                               cwEntry("", "5.00", "", "weekly", ""),
                               cwEntry("31", "5.00", "Baker", "weekly", " "),
                               cwEntry("7", "5.00", "Post", "", " ")};
    const cwYearRead read = readYear(path);
    QVERIFY(read.year);
    const cwMonthList& list = read.year->getCatDataDictionary()["Food"]["mar"];
    QCOMPARE(list.size(), expected.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        QCOMPARE(list[i].day(), expected[i].day());
        QCOMPARE(list[i].dayValue(), expected[i].dayValue());
        QCOMPARE(list[i].reconciled(), expected[i].reconciled());
        QCOMPARE(list[i].note(), expected[i].note());
        QCOMPARE(list[i].desc(), expected[i].desc());
        QCOMPARE(list[i].amount(), expected[i].amount());
        QCOMPARE(list[i].amountValue().stringValue(), expected[i].amountValue().stringValue());
    }
}

void TestYear::readErrorsNameTheLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qsizetype>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a year") << QByteArray("Ver 2\r\n0\r\n") << int(cwReadError::Kind::notAYear) << qsizetype(1)
                                << QString("Selected file is NOT a valid data file\n");
    QTest::newRow("after comments") << QByteArray("; one\r\n; two\r\nhello\r\n") << int(cwReadError::Kind::notAYear)
                                    << qsizetype(3) << QString("Selected file is NOT a valid data file\n");
    QTest::newRow("missing") << QByteArray() << int(cwReadError::Kind::notFound) << qsizetype(0) << QString();
}

void TestYear::readErrorsNameTheLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("year.txt");
    if (!bytes.isEmpty())
        QVERIFY(writeFile(path, bytes));
    const cwYearRead read = readYear(path);
    QVERIFY(!read.year);
    QCOMPARE(int(read.error.kind), kind);
    QFETCH(qsizetype, line);
    QFETCH(QString, message);
    QCOMPARE(read.error.line, line);
    QCOMPARE(read.error.message, message.isEmpty() ? QStringLiteral("Source File %1 not found!\n").arg(path) : message);

    // Bytes held in memory are never missing: no bytes are no year.
    const cwYearRead inMemory = readYearBytes(bytes);
    QVERIFY(!inMemory.year);
    QCOMPARE(int(inMemory.error.kind), int(cwReadError::Kind::notAYear));
    QCOMPARE(inMemory.error.line, qMax(line, qsizetype(1)));
    QCOMPARE(inMemory.error.message, QStringLiteral("Selected file is NOT a valid data file\n"));
}

QTEST_GUILESS_MAIN(TestYear)
#include "TestYear.moc"
