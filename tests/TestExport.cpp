/*
 * Checks every way the year leaves the program as CSV, at three levels. csvBytes is compared byte
 * for byte with the expected output, then read back both by Python's csv module, through
 * rowsReadByPython, and by the program's own readCsvRecords. runCoinwick runs the command line on
 * the year that initTestCase writes once into _folder. Window starts a whole program on a private
 * copy of that year and drives File ▸ Export, with cwSheetAnswerer answering its questions, save
 * panels and alerts. init resets two preferences before each test, and cleanup fails a test after
 * which the answerer holds failures.
 */
#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include "budget/MyDataSource.h"
#include "core/cwTableColumn.h"
#include "exchange/cwCsvReader.h"
#include "exchange/cwCsvWriter.h"
#include "platform/cwTableView.h"
#include "platform/cwUserDefaults.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"
#include "support/cwRunCoinwick.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwStartedProgram.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

// The year leaving the program as CSV: the writer, the window's File ▸ Export commands and the
// command line's --csv and --register all.
class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void awkwardCells_data();
    void awkwardCells();
    void awkwardCellsReadBack_data();
    void awkwardCellsReadBack();
    void formulaCells_data();
    void formulaCells();
    void commandLine_data();
    void commandLine();
    void commandLineRefusals_data();
    void commandLineRefusals();
    void window_data();
    void window();
    void windowTakesTheOpenEdit();
    void windowLeavesTheRegisterAsItWas();
    void windowRefusals_data();
    void windowRefusals();

private:
    // Lives for the whole test case, so the year file and out.csv stay on disk between tests and
    // are removed with it.
    QTemporaryDir _folder;
    // Set once by initTestCase. The window tests run on copies of it made by Window, and the
    // command-line tests pass its path in place of "YEAR".
    QString _year;  // a data file with awkward names, descriptions and notes
};

namespace {
using Rows = QList<QStringList>;

// The rows a spreadsheet-like reader finds in the file: Python's csv module, as it reads a
// file it was handed.
Rows rowsReadByPython(const QString& path)
{
    // Needs python3 on the PATH. The script prints the parsed rows as one JSON array of arrays of
    // strings, which reads back here without ambiguity whatever the cells hold.
    QProcess python;
    python.start("python3", {"-c",
                             "import csv, json, sys\n"
                             "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                             "    print(json.dumps(list(csv.reader(f))))\n",
                             path});
    // A failure, or a run longer than 60 seconds, only warns; the caller's comparison against the
    // expected rows then reports the difference.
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
// What the year of initTestCase lists.
const QStringList kRegisterHeader{"R", "Amount", "Day", "Description", "Category", "Note"};
// Register rows in the order the register lists March's three entries, by day: 1, 3 and 12. The
// first column shows "X" for the entry stored with mark "R" in initTestCase and " " otherwise. The
// cells carry a comma, quotes, a leading space and a trailing space, all of which CSV must keep.
const QStringList kLandlord{" ", "900.00", "1", "Landlord", "Rent \"flat\"", "a b "};
const QStringList kRefund{" ", "-20.50", "3", " Refund", "Food, fresh", ""};
const QStringList kMarket{"X", "30.00", "12", "Market, \"Süd\"", "Food, fresh", "weekly"};

// The budget table as the program lists it: a header, Budget, Remain, a row of dashes, then one
// row per category. unrounded picks exact amounts over whole numbers. March's remainder is 1000
// budget - 900 rent - 30 market + 20.50 refund = 90.5, which the rounded form shows as 90;
// likewise Food's March 30 - 20.50 = 9.5 shows as 9 and January's -7.25 as -7.
Rows budgetTable(bool unrounded)
{
    const QStringList header{"Category", "Avg", "Jan", "Feb", "Mar", "Apr", "May",
                             "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Builds the 14 cells of a row to match the header: name, average, January to March, the same
    // value eight times for April to November, and December.
    auto months = [](const QString& name, const QString& average, const QStringList& firstThree, const QString& rest,
                     const QString& december) {
        return QStringList{name, average} + firstThree + QStringList(8, rest) + QStringList{december};
    };
    return Rows{header,
                months("Budget", "", {"0", "0", "1000"}, "0", "0"),
                months("Remain", "", unrounded ? QStringList{"-7.25", "0", "90.5"} : QStringList{"-7", "0", "90"}, "0",
                       "-900"),
                QStringList(14, "-----"),
                months("Food, fresh", "5", unrounded ? QStringList{"7.25", "0", "9.5"} : QStringList{"7", "0", "9"},
                       "0", "0"),
                months("Rent \"flat\"", "600", {"0", "0", "900"}, "0", "900")};
}

// The rows as CSV writes them: a text cell that a spreadsheet would take for a formula begins with "'".
Rows asCsvCells(Rows rows)
{
    // The anchors limit the apostrophe to cells that are exactly the dash separator, so negative
    // amounts such as "-7.25" or "-900" get no prefix and stay numbers.
    for (QStringList& row : rows)
        row.replaceInStrings(QRegularExpression("^-----$"), "'-----");
    return rows;
}

// The register as File ▸ Export writes it: a date in ISO 8601 before the register's columns,
// of the current year when the file's name holds none.
Rows datedRows(const Rows& rows, const QStringList& dates)
{
    // dates holds one "MM-DD" per data row, so it must have rows.size() - 1 items.
    Rows dated;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QStringList row = rows[i];
        // When the table's header starts with "Month", the date goes after that column, else
        // first. For example, yearRegister's header becomes {"Month", "Date", "R", ...}, and its
        // row {"Jan", "X", "7.25", ...} with date "01-05" becomes {"Jan", current year + "-01-05",
        // "X", ...}.
        const qsizetype at = row.value(0) == "Month" || i > 0 && rows[0].value(0) == "Month" ? 1 : 0;
        row.insert(at, i == 0 ? QString("Date") : QStringLiteral("%1-%2").arg(QDate::currentDate().year()).arg(dates[i - 1]));
        dated.append(row);
    }
    return dated;
}

// March of the register without a month column: the header, then the three entries by day.
Rows marchRegister()
{
    return Rows{kRegisterHeader, kLandlord, kRefund, kMarket};
}

// The whole year in the register's order, with a leading Month column: January's café entry,
// March's three entries, and December's rent, whose note is empty.
Rows yearRegister()
{
    return Rows{QStringList{"Month"} + kRegisterHeader,
                {"Jan", "X", "7.25", "5", "Café", "Food, fresh", ""},
                QStringList{"Mar"} + kLandlord,
                QStringList{"Mar"} + kRefund,
                QStringList{"Mar"} + kMarket,
                {"Dec", " ", "900.00", "31", "Landlord", "Rent \"flat\"", ""}};
}

// The program as main() starts it on a copy of the year, as a user starts it on their file.
struct Window
{
    // Declared before year and program, so the folder exists when year's path is computed, and
    // program is destroyed before the folder and its files are removed.
    QTemporaryDir folder;
    QString year = folder.filePath("year.txt");
    std::unique_ptr<cwStartedProgram> program;

    explicit Window(const QString& fixture)
    {
        // The copy shields the shared _year from anything the program writes; whether the copy
        // succeeded is not checked here.
        QFile::copy(fixture, year);
        program = std::make_unique<cwStartedProgram>(year, folder.filePath("backups"));
    }
    // The cast relies on the started program's main window being a QMainWindow, which the
    // statusBar() calls below need.
    QMainWindow* window() const { return static_cast<QMainWindow*>(program->window()); }
    QAction* action(const QString& name) const { return program->action(name); }
    cwCheckViewCtrl* registerView() const { return program->source.getCheckView(); }
    // Month indexes count from 0, so 2 is March.
    void showMarch() { program->showMonth(2); }
    QStringList registerDescriptions() const
    {
        QStringList shown;
        cwCheckViewData* data = registerView()->getTableViewSource();
        // Column 3 of the register's data is the description, as in kRegisterHeader.
        for (int row = 0; row < data->count(); ++row)
            shown.append(data->getDataForColumnIndex(3, row));
        return shown;
    }
};

}  // namespace

// Builds the year in memory and writes it once for the whole test case: two categories whose names
// hold a comma and quotes, a March budget of 1000, and five entries. Each cwEntry takes day,
// amount, description, note and mark, in the order kLandlord and the others list them. March's
// Food entries are added day 12 before day 3, yet the expected rows list them by day.
void TestExport::initTestCase()
{
    MyDataSource model;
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
    // A failed write here stops the whole test case, so no later test runs without its year.
    QVERIFY(writeFile(_year, model.buildData()));
}

void TestExport::init()
{
    // Runs before every test function and every data row, so each starts from the same preferences
    // whatever the program or an earlier test stored.
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.set(cwPreferenceKey::currentVersion, COINWICK_VERSION);
    defaults.set(cwPreferenceKey::envelopeView, false);
}

void TestExport::cleanup()
{
    // Whatever the sheet answerer recorded as going wrong during the test becomes a failure here,
    // one message per line.
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestExport::awkwardCells_data()
{
    // Each row pairs the cells with the exact bytes csvBytes must produce. CR LF ends every row; a
    // cell holding a comma, quote, LF or CR is quoted, with its quotes doubled; spaces and
    // non-ASCII text are written as UTF-8 without quotes.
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
    // A row whose only cell is empty is written as "" so that its line is not blank. Python's csv
    // reader returns a blank line as a row of no cells, which would not equal {""}.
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
    // The bytes are checked first, so a difference points at the writer's output before any reader
    // is involved.
    const QByteArray written = csvBytes(rows);
    QCOMPARE(written, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("cells.csv");
    QVERIFY(writeFile(path, written));
    // Python then reads the same bytes, showing that a spreadsheet-like reader recovers every
    // cell, leading and trailing spaces included.
    QCOMPARE(rowsReadByPython(path), rows);
}

void TestExport::awkwardCellsReadBack_data()
{
    // Reuses the same rows. The bytes column is still declared, but this test fetches only rows.
    awkwardCells_data();
}

// Written, the cells come back from the program's own statement reader as they were, but for
// the reader's one rule of its own: a line break inside a cell (CR LF, LF or CR) reads as LF.
void TestExport::awkwardCellsReadBack()
{
    QFETCH(Rows, rows);
    // Parses the written text, decoded from UTF-8, with a comma as separator; an empty error
    // string means the whole input parsed.
    const cwCsvTable table = readCsvRecords(QString::fromUtf8(csvBytes(rows)), u',');
    QCOMPARE(table.error, QString());
    Rows read;
    for (const cwCsvRecord& record : table.records)
        read.append(record.fields);
    Rows expected = rows;
    // Replaces CR LF before a lone CR. In the other order, "a\r\nb" would become "a\n\nb" instead
    // of "a\nb".
    for (QStringList& row : expected)
        for (QString& cell : row)
            cell.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QCOMPARE(read, expected);
}

void TestExport::formulaCells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QByteArray>("written");
    // Cells starting with =, +, -, @, TAB or CR get a leading apostrophe, and the usual quoting
    // rules then apply to the prefixed cell. So the link and the plus rows, which hold quotes or a
    // comma, are quoted, while "command", which holds neither, is not.
    QTest::newRow("link") << "=HYPERLINK(\"http://x\"&A1,\"click\")"
                          << QByteArray("\"'=HYPERLINK(\"\"http://x\"\"&A1,\"\"click\"\")\"\r\n");
    QTest::newRow("command") << "=cmd|' /C calc'!A0" << QByteArray("'=cmd|' /C calc'!A0\r\n");
    QTest::newRow("plus") << "+SUM(1,2)" << QByteArray("\"'+SUM(1,2)\"\r\n");
    QTest::newRow("at") << "@SUM(A1:A2)" << QByteArray("'@SUM(A1:A2)\r\n");
    // A leading minus is escaped in "-2+3" but not in "-24.23" or "-900", which read as numbers.
    QTest::newRow("minus") << "-2+3" << QByteArray("'-2+3\r\n");
    QTest::newRow("TAB") << "\tx" << QByteArray("'\tx\r\n");
    QTest::newRow("CR") << "\rx" << QByteArray("\"'\rx\"\r\n");
    // A leading apostrophe gets another one only when a formula sign follows it; "'plain" is
    // written as it is.
    QTest::newRow("an apostrophe before a formula") << "'=x" << QByteArray("''=x\r\n");
    QTest::newRow("an apostrophe before text") << "'plain" << QByteArray("'plain\r\n");
    QTest::newRow("negative amount stays a number") << "-24.23" << QByteArray("-24.23\r\n");
    QTest::newRow("whole negative number") << "-900" << QByteArray("-900\r\n");
    QTest::newRow("plain text") << "Corner Grocer" << QByteArray("Corner Grocer\r\n");
}

// A text cell a spreadsheet would run as a formula is written with a leading "'"; amounts stay numbers.
void TestExport::formulaCells()
{
    QFETCH(QString, cell);
    QFETCH(QByteArray, written);
    QCOMPARE(csvBytes({{cell}}), written);
}

void TestExport::commandLine_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("textTrailer");  // what the tab-separated form lists after the rows
    // The table rows are the rounded ones unless --raw is given.
    QTest::newRow("table") << QStringList{"--table", "YEAR"} << budgetTable(false) << QString();
    QTest::newRow("table unrounded") << QStringList{"--table", "YEAR", "--raw"} << budgetTable(true) << QString();
    // Only a single month's register adds the Budget and Remain lines after its rows. March's
    // remainder shows as 90.5 even without --raw, and February, which has no entries, lists only
    // the header, with 0 for both.
    QTest::newRow("one month") << QStringList{"--register", "mar", "YEAR"} << marchRegister()
                               << "Budget: 1000\nRemain: 90.5\n";
    QTest::newRow("empty month") << QStringList{"--register", "feb", "YEAR"} << Rows{kRegisterHeader}
                                 << "Budget: 0\nRemain: 0\n";
    QTest::newRow("whole year") << QStringList{"--register", "all", "YEAR"} << yearRegister() << QString();
}

// The table and the register list the same cells as tab-separated lines and, with --csv, as
// CSV that a spreadsheet-like reader takes back cell by cell.
void TestExport::commandLine()
{
    QFETCH(QStringList, options);
    QFETCH(Rows, rows);
    QFETCH(QString, textTrailer);
    // YEAR becomes the path of the file that initTestCase wrote.
    options.replaceInStrings("YEAR", _year);

    const cwRunResult text = runCoinwick(options);
    // Standard error must stay empty, warnings included.
    QCOMPARE(text.err, QByteArray());
    // Line by line, so that a difference names its line.
    QCOMPARE(QString::fromUtf8(text.out).split(u'\n'), (tabSeparatedLines(rows) + textTrailer).split(u'\n'));
    QCOMPARE(text.exitCode, 0);

    // The same options with --csv. The output is stored in a file so that Python reads it as it
    // would read any file.
    const cwRunResult csv = runCoinwick(options + QStringList{"--csv"});
    QCOMPARE(csv.err, QByteArray());
    QCOMPARE(csv.exitCode, 0);
    const QString path = _folder.filePath("out.csv");
    QVERIFY(writeFile(path, csv.out));
    // asCsvCells adds the apostrophe only to the budget table's dash row; register rows pass
    // through unchanged.
    QCOMPARE(rowsReadByPython(path), asCsvCells(rows));
}

void TestExport::commandLineRefusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Exit code 2 for options that cannot go together and 1 for a file that cannot be read. --csv
    // alone, --csv with --new-year, and --register all without a file all give 2.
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
    const cwRunResult run = runCoinwick(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Every refusal prints nothing on standard output and some message on standard error.
    QCOMPARE(run.out, QByteArray());
    QVERIFY(!run.err.isEmpty());
    // Checked for every row, so no refusal may leave next.txt in the year's folder.
    QVERIFY(!QFile::exists(_folder.filePath("next.txt")));
}

void TestExport::window_data()
{
    QTest::addColumn<bool>("fromRegister");  // the register shows March, else the budget table shows
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("choice");  // the answer to the register's question, if it asks one
    QTest::addColumn<QString>("panelMessage");
    QTest::addColumn<Rows>("rows");
    // The save panel's message for each command, as the sheet answerer expects it.
    const QString table = "Export Budget Table AS CSV";
    const QString entries = "Export Register AS CSV";
    // The window writes the budget table unrounded, with its dash row escaped. The register rows
    // gain a Date column built from each entry's day.
    const Rows budget = asCsvCells(budgetTable(true));
    const Rows march = datedRows(marchRegister(), {"03-01", "03-03", "03-12"});
    // "01-05" is January's café entry on day 5, then March's days 1, 3 and 12 and December 31, in
    // the register's order.
    const Rows year = datedRows(yearRegister(), {"01-05", "03-01", "03-03", "03-12", "12-31"});
    QTest::newRow("budget table") << false << "actionExportBudgetTable" << QString() << table << budget;
    QTest::newRow("budget table, register shown") << true << "actionExportBudgetTable" << QString() << table << budget;
    // This Month is chosen only with March shown. Whole Year is chosen from either view.
    QTest::newRow("register's month") << true << "actionExportRegister" << "This Month" << entries << march;
    QTest::newRow("whole year") << false << "actionExportRegister" << "Whole Year" << entries << year;
    QTest::newRow("whole year, register shown") << true << "actionExportRegister" << "Whole Year" << entries << year;
}

// File ▸ Export writes what the model holds, unrounded, into the file named in the save panel,
// and the register goes on showing its month.
void TestExport::window()
{
    QFETCH(bool, fromRegister);
    QFETCH(QString, command);
    QFETCH(QString, choice);
    QFETCH(QString, panelMessage);
    QFETCH(Rows, rows);
    // Each data row starts its own program on a fresh copy of the year.
    Window program(_year);
    if (fromRegister)
        program.showMarch();
    QAction* item = program.action(command);
    QVERIFY(item && item->isEnabled());

    auto& answers = cwSheetAnswerer::instance();
    // Only the register export asks which range to export. The expected question names March when
    // March is shown and is left empty otherwise.
    if (!choice.isEmpty())
        answers.expect("Export Register",
                       fromRegister ? "Export the register of March, or of the whole year?" : QString(), choice);
    const QString path = program.folder.filePath("export.csv");
    // The save panel is answered with a path in the program's own folder.
    answers.expectFile(panelMessage, path);
    item->trigger();
    // Every expected answer must have been used, so an export that skips a question fails too.
    QVERIFY(answers.allAnswered());
    QCOMPARE(rowsReadByPython(path), rows);
    // The status bar names the file only, not its folder.
    QCOMPARE(program.window()->statusBar()->currentMessage(), QString("Exported export.csv"));
    // Even after a whole-year export, the register still shows March in day order.
    if (fromRegister)
        QCOMPARE(program.registerDescriptions(), QStringList({"Landlord", " Refund", "Market, \"Süd\""}));
}

// An amount still being typed in the register is part of what is exported, and stays in the register.
void TestExport::windowTakesTheOpenEdit()
{
    Window program(_year);
    program.showMarch();
    // Row 1 of March's register is the refund of -20.50.
    cwTableView* table = program.registerView()->getTableView();
    const int amount = table->columnWithIdentifier("amount");
    // Opens an editor on row 1's amount and types into it without committing, so -25 exists only
    // in the editor when the export starts.
    table->editColumn(amount, 1, true);
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(1, amount)));
    QVERIFY(editor);
    editor->setText("-25");

    auto& answers = cwSheetAnswerer::instance();
    const QString month = program.folder.filePath("month.csv");
    answers.expect("Export Register", QString(), "This Month");
    answers.expectFile("Export Register AS CSV", month);
    program.action("actionExportRegister")->trigger();
    // In the dated rows, row 2 is the refund and column 2 is its amount, after Date and R.
    Rows expected = datedRows(marchRegister(), {"03-01", "03-03", "03-12"});
    expected[2][2] = "-25.00";
    QCOMPARE(rowsReadByPython(month), expected);

    const QString budget = program.folder.filePath("budget.csv");
    answers.expectFile("Export Budget Table AS CSV", budget);
    program.action("actionExportBudgetTable")->trigger();
    QVERIFY(answers.allAnswered());
    const Rows exported = rowsReadByPython(budget);
    // Row 2 of the budget table is Remain, and column 4 is March, after Category, Avg, Jan and
    // Feb.
    QCOMPARE(exported.value(2).value(4), QString("95"));  // March's remainder: 1000 - 900 - 30 + 25
    // Column 1 of the register's data is the amount; the typed value is still there after both
    // exports.
    QCOMPARE(program.registerView()->getTableViewSource()->getDataForColumnIndex(1, 1), QString("-25.00"));
}

// The register goes on as if nothing happened: an entry just added stays where it was, and
// still takes the category of the description it is given first.
void TestExport::windowLeavesTheRegisterAsItWas()
{
    Window program(_year);
    program.showMarch();
    // registerAdd appends an entry to March. Once committed, it lists as "Unknown" in row 3, after
    // the three existing entries.
    program.window()->findChild<QPushButton*>("registerAdd")->click();
    cwTableView* table = program.registerView()->getTableView();
    table->commitEditing();
    QCOMPARE(program.registerDescriptions(), QStringList({"Landlord", " Refund", "Market, \"Süd\"", "Unknown"}));

    auto& answers = cwSheetAnswerer::instance();
    answers.expectFile("Export Budget Table AS CSV", program.folder.filePath("budget.csv"));
    // Exporting the table must not re-sort the register, which would move the new entry away from
    // row 3.
    program.action("actionExportBudgetTable")->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(program.registerDescriptions(), QStringList({"Landlord", " Refund", "Market, \"Süd\"", "Unknown"}));

    const int desc = table->columnWithIdentifier("desc");
    // Gives the new entry in row 3 Landlord's description. Its category, column 4, then takes
    // Landlord's "Rent \"flat\"".
    table->editColumn(desc, 3, true);
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(3, desc)));
    QVERIFY(editor);
    editor->setText("Landlord");
    table->commitEditing();
    QCOMPARE(program.registerView()->getTableViewSource()->getDataForColumnIndex(4, 3), QString("Rent \"flat\""));
}

void TestExport::windowRefusals_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("path");  // under the year's folder; empty cancels the panel
    QTest::addColumn<QString>("alertTitle");
    QTest::addColumn<QString>("alertMessage");
    // "-" means Cancel on the question ends the export before any save panel, so no panel is
    // expected.
    QTest::newRow("question cancelled") << "actionExportRegister" << "Cancel" << "-" << QString() << QString();
    QTest::newRow("panel cancelled") << "actionExportRegister" << "Whole Year" << QString() << QString() << QString();
    // The folder does not exist, so writing fails with an ERROR alert naming the full path. FOLDER
    // is replaced below with the program's folder.
    QTest::newRow("folder missing") << "actionExportBudgetTable" << QString() << "gone/budget.csv" << "ERROR"
                                    << "The CSV file could not be written:\nFOLDER/gone/budget.csv";
    // Picking the year's own file first brings the panel's own question, answered Yes, then a
    // WARNING alert; nothing is written.
    QTest::newRow("the year's own file") << "actionExportBudgetTable" << QString() << "year.txt" << "WARNING"
                                         << "The export needs a file of its own:\nchoose another name.";
}

// Cancelled, or refused with an alert, the export writes nothing and leaves the year's file alone.
void TestExport::windowRefusals()
{
    QFETCH(QString, command);
    QFETCH(QString, choice);
    QFETCH(QString, path);
    QFETCH(QString, alertTitle);
    QFETCH(QString, alertMessage);
    Window program(_year);
    const QByteArray yearBytes = readFile(program.year);
    // Lists the folder's entries beforehand, so any file the refused export made or removed shows
    // up in the comparison at the end.
    const QStringList before = QDir(program.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    auto& answers = cwSheetAnswerer::instance();
    if (!choice.isEmpty())
        answers.expect("Export Register", QString(), choice);
    // The save panel is expected only when the export gets that far.
    if (path != "-") {
        const QString message =
            command == "actionExportRegister" ? "Export Register AS CSV" : "Export Budget Table AS CSV";
        answers.expectFile(message, path.isEmpty() ? QString() : program.folder.filePath(path));
    }
    if (path == "year.txt")
        answers.expect(QString(), QString(), "Yes");  // the panel's own question
    if (!alertTitle.isEmpty())
        answers.expect(alertTitle, QString(alertMessage).replace("FOLDER", program.folder.path()), "OK");
    program.action(command)->trigger();
    QVERIFY(answers.allAnswered());
    // Neither the export file nor anything else may appear in, or vanish from, the folder.
    QCOMPARE(QDir(program.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // The year's data file must keep every byte, even when it was chosen as the export's target.
    QCOMPARE(readFile(program.year), yearBytes);
    QCOMPARE(program.window()->statusBar()->currentMessage().startsWith("Exported"), false);
}

CW_TEST_MAIN(TestExport)
#include "TestExport.moc"
