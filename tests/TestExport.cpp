#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include "core/MyDataSource.h"
#include "core/cwTableColumn.h"
#include "exchange/cwCsvWriter.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

// The year leaving the program as CSV: the writer, the window's File ▸ Export commands and the
// command line's --csv and --register all.
class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void awkwardCells_data();
    void awkwardCells();
    void commandLine_data();
    void commandLine();
    void commandLineRefusals_data();
    void commandLineRefusals();

private:
    QTemporaryDir _folder;
    QString _year;  // a data file with awkward names, descriptions and notes
};

namespace {
using Rows = QList<QStringList>;

// The rows a spreadsheet-like reader finds in the file: Python's csv module, as it reads a
// file it was handed.
Rows rowsReadByPython(const QString& path)
{
    QProcess python;
    python.start("python3", {"-c",
                             "import csv, json, sys\n"
                             "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                             "    print(json.dumps(list(csv.reader(f))))\n",
                             path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        qWarning() << "python3 failed:" << python.readAllStandardError();
    Rows rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}
struct Run
{
    int exitCode;
    QByteArray out;
    QByteArray err;
};

Run runCoinwick(const QStringList& arguments)
{
    QProcess process;
    process.start(COINWICK_BINARY, arguments);
    if (!process.waitForFinished(60000))
        qFatal("coinwick did not finish");
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
}  // namespace

void TestExport::initTestCase()
{
    MyDataSource model;
    model.createFixedRows();
    model.createCategory("Food, fresh", "0");
    model.createCategory("Rent \"flat\"", "0");
    model.getMonthlyBudget()["mar"] = "1000";
    cwCategoryData& data = model.getCatDataDictionary();
    data["Food, fresh"]["jan"].append(cwEntry("5", "7.25", "Café", "", "R"));
    data["Food, fresh"]["mar"].append(cwEntry("12", "30.00", "Market, \"Süd\"", "weekly", "R"));
    data["Food, fresh"]["mar"].append(cwEntry("3", "-20.50", " Refund", "", " "));
    data["Rent \"flat\""]["mar"].append(cwEntry("1", "900.00", "Landlord", "a b ", " "));
    data["Rent \"flat\""]["dec"].append(cwEntry("31", "900.00", "Landlord", "", " "));
    _year = _folder.filePath("year.txt");
    QVERIFY(writeFile(_year, model.buildData()));
}

void TestExport::awkwardCells_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << Rows{{"Food", "12.50"}, {"Rent", "-900"}} << QByteArray("Food,12.50\r\nRent,-900\r\n");
    QTest::newRow("comma") << Rows{{"Bread, butter", "3"}} << QByteArray("\"Bread, butter\",3\r\n");
    QTest::newRow("quotes") << Rows{{"the \"good\" one", "\""}} << QByteArray("\"the \"\"good\"\" one\",\"\"\"\"\r\n");
    QTest::newRow("line feed") << Rows{{"two\nlines", "x"}} << QByteArray("\"two\nlines\",x\r\n");
    QTest::newRow("CR LF and a lone CR") << Rows{{"a\r\nb", "c\rd"}} << QByteArray("\"a\r\nb\",\"c\rd\"\r\n");
    QTest::newRow("non-ASCII") << Rows{{"Café", "Ünïcödé €", "日本"}}
                               << QString("Café,Ünïcödé €,日本\r\n").toUtf8();
    QTest::newRow("spaces at the ends") << Rows{{" lead", "trail ", " "}} << QByteArray(" lead,trail , \r\n");
    QTest::newRow("empty cells") << Rows{{"", "x", ""}, {"", ""}} << QByteArray(",x,\r\n,\r\n");
    QTest::newRow("one empty cell") << Rows{{""}, {"x"}} << QByteArray("\"\"\r\nx\r\n");
    QTest::newRow("everything at once")
        << Rows{{"R", "Amount", "Description"}, {" ", "-20.50", " \"Spar\", Ünter den Linden\r\n2nd floor "}}
        << QString("R,Amount,Description\r\n ,-20.50,\" \"\"Spar\"\", Ünter den Linden\r\n2nd floor \"\r\n").toUtf8();
}

// Written, the cells come back from a spreadsheet-like reader exactly as they were.
void TestExport::awkwardCells()
{
    QFETCH(Rows, rows);
    QFETCH(QByteArray, bytes);
    const QByteArray written = csvBytes(rows);
    QCOMPARE(written, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("cells.csv");
    QVERIFY(writeFile(path, written));
    QCOMPARE(rowsReadByPython(path), rows);
}

void TestExport::commandLine_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("textTrailer");  // what the tab-separated form lists after the rows

    const QStringList header{"Category", "Avg", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    auto months = [](const QString& name, const QString& average, const QStringList& firstThree, const QString& rest,
                     const QString& december) {
        return QStringList{name, average} + firstThree + QStringList(8, rest) + QStringList{december};
    };
    const QStringList separator(14, "-----");
    QTest::newRow("table") << QStringList{"--table", "YEAR"}
                           << Rows{header, months("Budget", "", {"0", "0", "1000"}, "0", "0"),
                                   months("Remain", "", {"-7", "0", "90"}, "0", "-900"), separator,
                                   months("Food, fresh", "5", {"7", "0", "9"}, "0", "0"),
                                   months("Rent \"flat\"", "600", {"0", "0", "900"}, "0", "900")}
                           << QString();
    QTest::newRow("table unrounded") << QStringList{"--table", "YEAR", "--raw"}
                                     << Rows{header, months("Budget", "", {"0", "0", "1000"}, "0", "0"),
                                             months("Remain", "", {"-7.25", "0", "90.5"}, "0", "-900"), separator,
                                             months("Food, fresh", "5", {"7.25", "0", "9.5"}, "0", "0"),
                                             months("Rent \"flat\"", "600", {"0", "0", "900"}, "0", "900")}
                                     << QString();

    const QStringList registerHeader{"R", "Amount", "Day", "Description", "Category", "Note"};
    const QStringList landlord{" ", "900.00", "1", "Landlord", "Rent \"flat\"", "a b "};
    const QStringList refund{" ", "-20.50", "3", " Refund", "Food, fresh", ""};
    const QStringList market{"X", "30.00", "12", "Market, \"Süd\"", "Food, fresh", "weekly"};
    QTest::newRow("one month") << QStringList{"--register", "mar", "YEAR"} << Rows{registerHeader, landlord, refund, market}
                               << "Budget: 1000\nRemain: 90.5\n";
    QTest::newRow("empty month") << QStringList{"--register", "feb", "YEAR"} << Rows{registerHeader}
                                 << "Budget: 0\nRemain: 0\n";
    QTest::newRow("whole year")
        << QStringList{"--register", "all", "YEAR"}
        << Rows{QStringList{"Month"} + registerHeader, {"Jan", "X", "7.25", "5", "Café", "Food, fresh", ""},
                QStringList{"Mar"} + landlord, QStringList{"Mar"} + refund, QStringList{"Mar"} + market,
                {"Dec", " ", "900.00", "31", "Landlord", "Rent \"flat\"", ""}}
        << QString();
}

// The table and the register list the same cells as tab-separated lines and, with --csv, as
// CSV that a spreadsheet-like reader takes back cell by cell.
void TestExport::commandLine()
{
    QFETCH(QStringList, options);
    QFETCH(Rows, rows);
    QFETCH(QString, textTrailer);
    options.replaceInStrings("YEAR", _year);

    const Run text = runCoinwick(options);
    QCOMPARE(text.err, QByteArray());
    // Line by line, so that a difference names its line.
    QCOMPARE(QString::fromUtf8(text.out).split(u'\n'), (tabSeparatedLines(rows) + textTrailer).split(u'\n'));
    QCOMPARE(text.exitCode, 0);

    const Run csv = runCoinwick(options + QStringList{"--csv"});
    QCOMPARE(csv.err, QByteArray());
    QCOMPARE(csv.exitCode, 0);
    const QString path = _folder.filePath("out.csv");
    QVERIFY(writeFile(path, csv.out));
    QCOMPARE(rowsReadByPython(path), rows);
}

void TestExport::commandLineRefusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("CSV of nothing") << QStringList{"--csv"} << 2;
    QTest::newRow("CSV of a new year") << QStringList{"--new-year", "YEAR", "--output", "next.txt", "--csv"} << 2;
    QTest::newRow("whole year without a file") << QStringList{"--register", "all", "--csv"} << 2;
    QTest::newRow("whole year of a missing file") << QStringList{"--register", "all", "/nonexistent/year.txt"} << 1;
}

void TestExport::commandLineRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    arguments.replaceInStrings("YEAR", _year);
    const Run run = runCoinwick(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QByteArray());
    QVERIFY(!run.err.isEmpty());
    QVERIFY(!QFile::exists(_folder.filePath("next.txt")));
}

CW_TEST_MAIN(TestExport)
#include "TestExport.moc"
