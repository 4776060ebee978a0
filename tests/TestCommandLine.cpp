/*
 * Runs the coinwick executable as a child process and checks its exit code, standard output and
 * standard error byte for byte. Most cases go through runCoinwick, and one goes through /bin/sh so
 * that it can pass raw bytes. The cases cover the --table output of the groceries fixture in
 * plain, --raw and envelope forms, unusual file names, NUL bytes inside fields, failed loads,
 * usage errors and refusing to write output over the data file. Exit code 0 means success, 1 a
 * failed load, and 2 a usage error or a refused output. Tests that create files do so in their own
 * QTemporaryDir.
 */
#include "support/cwRunCoinwick.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <unistd.h>

// The coinwick executable's command-line modes, run as a user would run them.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void fileNames();
    void fileNamesAreBytes();
    void fieldsKeepEveryByte_data();
    void fieldsKeepEveryByte();
    void unreadableFiles_data();
    void unreadableFiles();
    void help();
    void misplacedOptions_data();
    void misplacedOptions();
    void outputIsTheDataFile_data();
    void outputIsTheDataFile();
};

namespace {
const QString kFixture = QStringLiteral(COINWICK_TEST_DATA "/groceries.txt");
// Fourteen tab-separated columns: the category, the average and the twelve months.
const QString kHeader = QStringLiteral("Category\tAvg\tJan\tFeb\tMar\tApr\tMay\tJun\tJul\tAug\tSep\tOct\tNov\tDec\n");

// Builds one table line: name, average and the January value, then "others" for each of the eleven
// remaining months. For example, row("Groceries", "45", "45", "0") gives "Groceries\t45\t45"
// followed by eleven "\t0" and a newline.
QString row(const QString& name, const QString& average, const QString& january, const QString& others)
{
    return QStringList{name, average, january}.join('\t') + QString("\t" + others).repeated(11) + "\n";
}
}  // namespace

void TestCommandLine::table_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("expected");
    // Fourteen "-----" cells: thirteen followed by a tab and a last one followed by a newline.
    const QString separator = QString("-----\t").repeated(13) + "-----\n";
    // Without --raw, values print as whole numbers, so 2454.8 prints as 2454 and 45.2 as 45.
    // Budget and Remain leave the average empty.
    QTest::newRow("shown") << QStringList{} << kHeader + row("Budget", "", "2500", "2500") + row("Remain", "", "2454", "2500")
                                                   + separator + row("Groceries", "45", "45", "0");
    QTest::newRow("raw") << QStringList{"--raw"}
                         << kHeader + row("Budget", "", "2500", "2500") + row("Remain", "", "2454.8", "2500") + separator
                                + row("Groceries", "45", "45.2", "0");
    // In envelope mode the budget reads 0 and the 45.2 spent shows as -45.2 in both the category
    // and Remain.
    QTest::newRow("envelope raw") << QStringList{"--envelope", "--raw"}
                                  << kHeader + row("Budget", "", "0", "0") + row("Remain", "", "-45.2", "0") + separator
                                         + row("Groceries", "-45", "-45.2", "0");
}

void TestCommandLine::table()
{
    QFETCH(QStringList, options);
    QFETCH(QString, expected);
    // The mode and the file come first, and the extra options follow the file name.
    const cwRunResult result = runCoinwick(QStringList{"--table", kFixture} + options);
    QCOMPARE(result.errText(), QString());
    QCOMPARE(result.outText(), expected);
    QCOMPARE(result.exitCode, 0);
}

// A relative name, and names the program could take for escaped ones, open the file they name.
void TestCommandLine::fileNames()
{
    QTemporaryDir dir;
    for (const QString& name : {QString("100% sure.txt"), QString("My%20Budget.txt"), QString("Café.txt")}) {
        QVERIFY(QFile::copy(kFixture, dir.filePath(name)));
        // Run in the temporary folder so that the bare name is relative to it.
        const cwRunResult result = runCoinwick({"--table", name}, dir.path());
        QCOMPARE(result.err, QByteArray());
        // Five lines means the header, Budget, Remain, the separator and the one category.
        QCOMPARE(result.out.count('\n'), 5);
    }
}

// A name that is not UTF-8 opens the file it names, and never another one whose name decodes
// alike (caf\xef\xbf\xbd.txt is "café" with the replacement character for the é).
void TestCommandLine::fileNamesAreBytes()
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    QVERIFY(QFile::copy(kFixture, dir.filePath("year.txt")));
    // Renamed through POSIX with raw bytes, because a QString name would be encoded before
    // reaching the file system.
    QCOMPARE(::rename(folder + "/year.txt", folder + "/caf\xe9.txt"), 0);
    // The temporary folder's own clean-up cannot name it.
    const auto removeName = qScopeGuard([&folder] { ::unlink(folder + "/caf\xe9.txt"); });
    // A decoy under the replacement-character name: a lossy decode would open it, fail to load it
    // and write to standard error.
    QVERIFY(writeFile(dir.filePath(QString::fromUtf8("caf\xef\xbf\xbd.txt")), "not a year"));
    // The process is given the bytes by the shell: arguments of a QProcess are always UTF-8.
    for (const QString& name : {QString("$(printf 'caf\\351.txt')"), dir.path() + "/$(printf 'caf\\351.txt')"}) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        // The shell receives the binary path as $0 and builds the byte-level name through printf,
        // in both relative and absolute form.
        process.start("/bin/sh", {"-c", "exec \"$0\" --table \"" + name + "\"", COINWICK_BINARY});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.readAllStandardOutput().count('\n'), 5);
        QCOMPARE(process.exitCode(), 0);
    }
}

void TestCommandLine::fieldsKeepEveryByte_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("expected");
    // The explicit length keeps the bytes after the NUL, which a plain C-string constructor would
    // drop.
    const QByteArray name("Groc\0eries", 10);
    QTest::newRow("table") << QStringList{"--table"}
                           << kHeader.toUtf8() + "Budget\t\t2500" + QByteArray("\t2500").repeated(11) + "\n"
                                  + "Remain\t\t2454" + QByteArray("\t2500").repeated(11) + "\n"
                                  + QByteArray("-----\t").repeated(13) + "-----\n" + name + "\t45\t45"
                                  + QByteArray("\t0").repeated(11) + "\n";
    // Register output lists one line per entry, then that month's Budget and Remain. Remain keeps
    // its decimal, 2454.8, where the table prints 2454.
    QTest::newRow("register") << QStringList{"--register", "jan"}
                              << "R\tAmount\tDay\tDescription\tCategory\tNote\n"
                                 "X\t45.20\t3\t" + QByteArray("Mar\0ket", 7) + "\t" + name + "\t"
                                     + QByteArray("week\0ly", 7) + "\nBudget: 2500\nRemain: 2454.8\n";
}

// A NUL byte inside a name, description or note is text like any other: nothing after it is
// cut from the output.
void TestCommandLine::fieldsKeepEveryByte()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, expected);
    const QByteArray fixture = readFile(kFixture);
    // An empty read would make the replacements below do nothing and the test meaningless.
    QVERIFY(!fixture.isEmpty());
    const QByteArray bytes = QByteArray(fixture)
                                 .replace("Groceries", QByteArray("Groc\0eries", 10))
                                 .replace("Market", QByteArray("Mar\0ket", 7))
                                 .replace("weekly", QByteArray("week\0ly", 7));
    QTemporaryDir dir;
    const QString file = dir.filePath("year.txt");
    QVERIFY(writeFile(file, bytes));

    // Appends the data file path after the mode's own arguments.
    const cwRunResult result = runCoinwick(options << file);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.out, expected);
    QCOMPARE(result.exitCode, 0);
}

void TestCommandLine::unreadableFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "/nonexistent/budget.txt" << "coinwick: Source File /nonexistent/budget.txt not found!\n";
    // An existing file that is not a year's data.
    QTest::newRow("not a data file") << COINWICK_TEST_DATA "/.gitattributes"
                                     << "coinwick: Selected file is NOT a valid data file\n";
}

// A failed load reports on standard error and leaves the stored preferences alone.
void TestCommandLine::unreadableFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    // Stores a DataFile value and snapshots the settings file's bytes, so the check afterwards
    // shows that a failed run records nothing.
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, "Coinwick", "Coinwick");
    stored.setValue("DataFile", "/home/me/year.txt");
    stored.sync();
    const QByteArray before = readFile(stored.fileName());

    const cwRunResult result = runCoinwick({"--table", file});
    // A failed load exits with 1 and prints nothing on standard output.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.outText(), QString());
    QCOMPARE(result.errText(), message);
    QFile after(stored.fileName());
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

void TestCommandLine::help()
{
    // --help succeeds and lists each option on standard output. --table without a file exits with
    // 2 and prints the usage on standard error.
    const cwRunResult result = runCoinwick({"--help"});
    QCOMPARE(result.exitCode, 0);
    for (const char* option : {"--table FILE", "--envelope", "--raw", "--help"})
        QVERIFY2(result.outText().contains(option), option);

    const cwRunResult wrong = runCoinwick({"--table"});
    QCOMPARE(wrong.exitCode, 2);
    QVERIFY(wrong.errText().contains("Usage: coinwick"));
}

void TestCommandLine::misplacedOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    // --carry-over is only accepted together with --envelope, and never with --new-year.
    QTest::newRow("--carry-over without --envelope, table") << QStringList{"--table", kFixture, "--carry-over"};
    QTest::newRow("--carry-over without --envelope, register")
        << QStringList{"--register", "jan", kFixture, "--carry-over"};
    QTest::newRow("--carry-over with --new-year") << QStringList{"--new-year", kFixture, "--output", "x.txt", "--carry-over"};
}

// An option where it has no effect is a mistake the usage answers, not something to ignore.
void TestCommandLine::misplacedOptions()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const cwRunResult result = runCoinwick(arguments, dir.path());
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(result.errText().contains("Usage: coinwick"), result.err.constData());
    // The empty folder shows that no output such as x.txt was written before the arguments were
    // rejected.
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestCommandLine::outputIsTheDataFile_data()
{
    // IN is the data file; OUT is how the output names it.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    // Three writing modes crossed with four ways of naming the data file make twelve rows, named
    // like "--new-year, a hard link".
    const QStringList modes[] = {
        {"--new-year", "IN", "--output", "OUT"},
        {"--print", "IN", "--output", "OUT"},
        {"--chart", "months", "IN", "--output", "OUT"},
    };
    for (const QStringList& mode : modes) {
        for (const char* output : {"the same name", "a relative name", "a symbolic link", "a hard link"})
            QTest::addRow("%s, %s", qPrintable(mode.first()), output) << mode << QString(output);
    }
}

// Written over the year's own file, the output would take the place of the year: refused, and
// the data file stays as it was, whatever name leads to it.
void TestCommandLine::outputIsTheDataFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QTemporaryDir dir;
    // A name every mode's output may carry.
    const QString data = dir.filePath("year.pdf");
    QVERIFY(QFile::copy(kFixture, data));
    const QByteArray before = readFile(data);
    QString out = data;
    // A bare name works because the program runs with the temporary folder as its working
    // directory.
    if (output == "a relative name")
        out = "year.pdf";
    else if (output == "a symbolic link")
        QVERIFY(QFile::link(data, out = dir.filePath("link.pdf")));
    else if (output == "a hard link")
        QCOMPARE(::link(QFile::encodeName(data).constData(), QFile::encodeName(out = dir.filePath("hard.pdf")).constData()), 0);
    // The anchored patterns replace only whole arguments equal to IN or OUT.
    arguments.replaceInStrings(QRegularExpression("^IN$"), data);
    arguments.replaceInStrings(QRegularExpression("^OUT$"), out);

    const cwRunResult result = runCoinwick(arguments, dir.path());
    // Each way of naming the data file must be refused with exit code 2 and "is the data file" on
    // standard error, and the file must keep its original bytes.
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.errText().contains("is the data file"), result.err.constData());
    QCOMPARE(readFile(data), before);
}

CW_TEST_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
