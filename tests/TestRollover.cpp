// Envelope rollover: what an envelope leaves at the end of a month carries into the next, and
// the budget table, the register's totals, the command line and the printout all agree on it.
#include <QTemporaryDir>

#include "budget/MyDataSource.h"
#include "core/cwBudgetCellText.h"
#include "core/cwTableColumn.h"
#include "platform/cwPrintInfo.h"
#include "platform/cwPrintOperation.h"
#include "printing/cwPrintTableView.h"
#include "register/cwCheckViewData.h"
#include "support/cwModelFixture.h"
#include "support/cwPdfWords.h"
#include "support/cwRunCoinwick.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

class TestRollover : public QObject
{
    Q_OBJECT

private slots:
    void carriedFiguresAgreeEverywhere_data();
    void carriedFiguresAgreeEverywhere();
    void changingOneMonthCarriesThroughTheYear();
};

namespace {

const QStringList kFirstMonths = {"jan", "feb", "mar", "apr"};

// The year of one case; every case has Food, some more categories.
void fillYear(MyDataSource& model, const QString& name)
{
    model.createCategory("Food", "0");
    if (name == "no entries") {
        for (const QString& month : kFirstMonths)
            setEnvelope(model, "Food", month, "100");
    } else if (name == "underspent and overspent") {
        model.createCategory("Rent", "0");
        for (const QString& month : kFirstMonths)
            setEnvelope(model, "Food", month, "200");
        addEntry(model, "Food", "jan", "150.50");
        addEntry(model, "Food", "feb", "300");
        addEntry(model, "Food", "apr", "120");
        addEntry(model, "Food", "apr", "80");
        setEnvelope(model, "Rent", "jan", "1000");
        addEntry(model, "Rent", "jan", "1000");
    } else if (name == "deposit") {
        setEnvelope(model, "Food", "jan", "50");
        addEntry(model, "Food", "feb", "-40");
    } else if (name == "category added mid-year") {
        for (const QString& month : kFirstMonths)
            setEnvelope(model, "Food", month, "100");
        model.createCategory("Gifts", "0");
        setEnvelope(model, "Gifts", "mar", "30");
        addEntry(model, "Gifts", "apr", "45");
    } else if (name == "non-numeric envelope") {
        setEnvelope(model, "Food", "jan", "100");
        setEnvelope(model, "Food", "feb", "abc");
        setEnvelope(model, "Food", "mar", "100");
    }
}

// January to April as given, then April's figure for the months without envelopes or entries.
QStringList wholeYear(const QStringList& firstMonths)
{
    QStringList year = firstMonths;
    while (year.size() < 12)
        year.append(firstMonths.last());
    return year;
}

QStringList monthCells(const cwCategoryRow& row)
{
    return QStringList(row.months.begin(), row.months.end());
}

int rowNamed(MyDataSource& model, const QString& name)
{
    const QList<cwCategoryRow>& rows = model.getCatArray();
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].desc == name)
            return i;
    return -1;
}

}  // namespace

void TestRollover::carriedFiguresAgreeEverywhere_data()
{
    QTest::addColumn<QStringList>("food");     // Food's cells, January to April
    QTest::addColumn<QStringList>("remain");   // the Remain row, January to April
    QTest::addColumn<QString>("marchBudget");  // the register's budget for March
    // Reading a data file makes every amount a number: a non-numeric envelope lives only in the model.
    QTest::addColumn<bool>("fileCanHoldIt");
    QTest::newRow("no entries") << QStringList{"100", "200", "300", "400"} << QStringList{"100", "200", "300", "400"}
                                << "300" << true;
    QTest::newRow("underspent and overspent") << QStringList{"49.5", "-50.5", "149.5", "149.5"}
                                              << QStringList{"49.5", "-50.5", "149.5", "149.5"} << "149.5" << true;
    QTest::newRow("deposit") << QStringList{"50", "90", "90", "90"} << QStringList{"50", "90", "90", "90"} << "90" << true;
    QTest::newRow("category added mid-year") << QStringList{"100", "200", "300", "400"}
                                             << QStringList{"100", "200", "330", "385"} << "330" << true;
    QTest::newRow("non-numeric envelope") << QStringList{"100", "NaN", "NaN", "NaN"}
                                          << QStringList{"100", "NaN", "NaN", "NaN"} << "NaN" << false;
}

void TestRollover::carriedFiguresAgreeEverywhere()
{
    QFETCH(QStringList, food);
    QFETCH(QStringList, remain);
    QFETCH(QString, marchBudget);
    QFETCH(bool, fileCanHoldIt);
    const QString name = QTest::currentDataTag();

    // The averages are those of each month on its own, as without carry-over.
    cwStartedModel plain;
    fillYear(plain.model, name);
    plain.model.setEnvelopeMode(true);
    plain.model.updateView();

    cwStartedModel year;
    MyDataSource& model = year.model;
    fillYear(model, name);
    model.setEnvelopeMode(true);
    model.setEnvelopeCarryOver(true);
    model.updateView();

    // The budget table.
    const QList<cwCategoryRow>& rows = model.getCatArray();
    const int foodRow = rowNamed(model, "Food");
    QCOMPARE(monthCells(rows[foodRow]), wholeYear(food));
    QCOMPARE(monthCells(rows[1]), wholeYear(remain));
    QCOMPARE(monthCells(rows[0]), monthCells(plain.model.getCatArray()[0]));  // the envelopes alone
    for (int row = 3; row < rows.size(); ++row)
        QCOMPARE(rows[row].average, plain.model.getCatArray()[row].average);

    // The register: every month's remaining amount is the Remain row's.
    cwCheckViewData data(model);
    for (int month = 0; month < 12; ++month) {
        data.loadMonthData(model.monthIdString(month));
        QCOMPARE(data.getRemaining(), rows[1].months[month]);
        if (month == 2)
            QCOMPARE(data.getBudgetTotal(), marchBudget);
        data.storeAndReleaseMonthData();
    }

    // The command line prints the same rows, exactly and rounded.
    QTemporaryDir dir;
    const QList<cwTableColumn>& columns = budgetColumns();
    const QString file = dir.filePath("year.txt");
    QVERIFY(writeFile(file, model.buildData()));
    for (bool raw : {true, false}) {
        if (!fileCanHoldIt)
            break;
        QStringList arguments{"--table", file, "--envelope", "--carry-over"};
        if (raw)
            arguments << "--raw";
        QStringList lines = runCoinwick(arguments).outText().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), rows.size() + 1);
        for (int row = 0; row < rows.size(); ++row) {
            QStringList cells;
            for (const cwTableColumn& column : columns) {
                const QString& value = rows[row].value(column.identifier);
                cells.append(raw ? value : budgetCellText(row, column.identifier, value));
            }
            QCOMPARE(lines[row + 1], cells.join('\t'));
        }
    }

    // The printout: Food's line holds its rounded average and month figures, in order.
    cwPrintInfo info;
    info.setPaperSize(QPageSize(QPageSize::Letter));
    const auto view = cwPrintTableView::initWithBudgetView(&model, &info);
    const QString pdf = dir.filePath("year.pdf");
    QVERIFY(cwPrintOperation(*view, info).runToPdf(pdf));
    const cwPdfWords read = cwPdfWords::read(pdf);
    QStringList printed;
    for (const cwPdfWord& label : read.find("Food"))
        for (const cwPdfWord& word : read.onPage(label.page))
            if (word.box.left() > label.box.right() && qAbs(word.box.center().y() - label.box.center().y()) < 2.0)
                printed.append(word.text);
    QStringList expected;
    for (const cwTableColumn& column : columns)
        if (column.identifier != "desc")
            expected.append(budgetCellText(foodRow, column.identifier, rows[foodRow].value(column.identifier)));
    QCOMPARE(printed, expected);
    model.takeHeadlessAlerts();
}

// The envelope sheet changes one month; every later month's carried figure follows at once.
void TestRollover::changingOneMonthCarriesThroughTheYear()
{
    cwStartedModel year;
    MyDataSource& model = year.model;
    fillYear(model, "no entries");
    model.setEnvelopeMode(true);
    model.setEnvelopeCarryOver(true);
    model.updateView();
    setEnvelope(model, "Food", "feb", "150");
    model.updateTotalsForMonth("feb");
    const int foodRow = rowNamed(model, "Food");
    QCOMPARE(monthCells(model.getCatArray()[foodRow]), wholeYear({"100", "250", "350", "450"}));
    QCOMPARE(monthCells(model.getCatArray()[1]), wholeYear({"100", "250", "350", "450"}));
    QCOMPARE(model.getCatArray()[0].months[1], QString("150"));
}

CW_TEST_MAIN(TestRollover)
#include "TestRollover.moc"
