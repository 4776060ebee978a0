#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include "exchange/cwCsvWriter.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

// The year leaving the program as CSV: the writer, the window's File ▸ Export commands and the
// command line's --csv and --register all.
class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void awkwardCells_data();
    void awkwardCells();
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
}  // namespace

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

CW_TEST_MAIN(TestExport)
#include "TestExport.moc"
