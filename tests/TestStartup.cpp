#include <QFile>
#include <QTemporaryDir>

#include "app/cwCommandLine.h"
#include "app/cwWindowStart.h"
#include "budget/MyDataSource.h"
#include "platform/cwUserDefaults.h"
#include "support/cwRunCoinwick.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwTestMain.h"
#include "support/cwTestFiles.h"

// How the coinwick executable starts: what its arguments ask for, and the data file named
// on the command line of the window program.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void versionAnswersWithoutWindow();
    void unknownOptionsAreRefused_data();
    void unknownOptionsAreRefused();
    void windowSystemOptionsStartTheWindow_data();
    void windowSystemOptionsStartTheWindow();
    void fileOnCommandLine_data();
    void fileOnCommandLine();

private:
    QTemporaryDir _files;
};

namespace {

// Runs the executable as a script would; a run that opens the window instead of answering
// is stopped.
cwRunResult run(const QStringList& arguments)
{
    return runCoinwick(arguments, {}, 15000);
}

}  // namespace

void TestStartup::init()
{
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.set(cwPreferenceKey::currentVersion, COINWICK_VERSION);
    defaults.set(cwPreferenceKey::dataFile, QString());
}

void TestStartup::cleanup()
{
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestStartup::versionAnswersWithoutWindow()
{
    const cwRunResult result = run({"--version"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.outText(), QString("Coinwick " COINWICK_VERSION "\n"));
    QCOMPARE(result.errText(), QString());
}

void TestStartup::unknownOptionsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("long") << QStringList{"--bogus"};
    QTest::newRow("short") << QStringList{"-v"};
    QTest::newRow("before a file") << QStringList{"--verbose", COINWICK_TEST_DATA "/groceries.txt"};
    QTest::newRow("after a window-system option") << QStringList{"-style", "fusion", "--bogus"};
    QTest::newRow("print option without --print") << QStringList{"--output", "out.pdf"};
    QTest::newRow("version with a value") << QStringList{"--version=2"};
}

// An option the program does not know is answered with the usage, and no window.
void TestStartup::unknownOptionsAreRefused()
{
    QFETCH(QStringList, arguments);
    const cwRunResult result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.outText(), QString());
    QVERIFY2(result.errText().contains("Usage: coinwick [FILE]\n"), qPrintable(result.errText()));
}

void TestStartup::windowSystemOptionsStartTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("window");
    QTest::newRow("nothing") << QStringList{} << true;
    QTest::newRow("a file") << QStringList{"year.txt"} << true;
    QTest::newRow("style and a file") << QStringList{"-style", "fusion", "year.txt"} << true;
    QTest::newRow("style with =") << QStringList{"--style=fusion"} << true;
    QTest::newRow("platform and reverse") << QStringList{"-platform", "offscreen", "-reverse"} << true;
    QTest::newRow("version") << QStringList{"--version"} << false;
    QTest::newRow("unknown single dash") << QStringList{"-x", "year.txt"} << false;
    QTest::newRow("table") << QStringList{"--table", "year.txt"} << false;
}

// The window system's own options (style, platform, ...) still reach the window program.
void TestStartup::windowSystemOptionsStartTheWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, window);
    QList<QByteArray> bytes = {"coinwick"};
    for (const QString& argument : arguments)
        bytes.append(argument.toLocal8Bit());
    QList<char*> argv;
    for (QByteArray& argument : bytes)
        argv.append(argument.data());
    argv.append(nullptr);
    QCOMPARE(!cwCommandLine::handles(int(bytes.size()), argv.data()), window);
}

void TestStartup::fileOnCommandLine_data()
{
    QTest::addColumn<QString>("stored");  // the DataFile preference, in the folder
    QTest::addColumn<QString>("named");   // the file named on the command line
    QTest::addColumn<QStringList>("alerts");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("newYear");  // the answer to the offer of a new year; empty: none made
    const QString missing = "Source File %1 not found!\n";
    const QString invalid = "Selected file is NOT a valid data file\n";
    QTest::newRow("start-up file, missing") << "gone.txt" << "gone.txt" << QStringList{missing.arg("%1/gone.txt")}
                                            << QString() << QString();
    QTest::newRow("start-up file stored escaped") << "My%20Budget.txt" << "My Budget.txt" << QStringList{invalid}
                                                  << QString() << QString();
    QTest::newRow("start-up file, valid") << "year.txt" << "year.txt" << QStringList{} << "%1/year.txt" << QString();
    // A file that does not exist yet is offered as the name of a new year.
    QTest::newRow("another file, new year declined")
        << "year.txt" << "gone.txt" << QStringList{missing.arg("%1/gone.txt")} << QString() << "Cancel";
    QTest::newRow("another file, new year started") << "year.txt" << "gone.txt" << QStringList{} << "%1/gone.txt"
                                                    << "OK";
}

// A file named on the command line is opened after start-up as the system's request to open
// it would; the file start-up has just loaded is not loaded a second time.
void TestStartup::fileOnCommandLine()
{
    QFETCH(QString, stored);
    QFETCH(QString, named);
    QFETCH(QStringList, alerts);
    QFETCH(QString, title);
    QFETCH(QString, newYear);
    const QString folder = _files.path();
    QVERIFY(QFile::copy(COINWICK_TEST_DATA "/groceries.txt", folder + "/year.txt") || QFile::exists(folder + "/year.txt"));
    QVERIFY(writeFile(folder + "/My Budget.txt", "not a budget\r\n"));
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::dataFile, folder + "/" + stored);
    auto& answers = cwSheetAnswerer::instance();
    if (!newYear.isEmpty())
        answers.expect("New Year",
                       folder + "/" + named + " does not exist yet.\nStart a new year under that name? Saving it writes the file.",
                       newYear);
    for (const QString& alert : alerts)
        answers.expect("WARNING", alert.contains("%1") ? alert.arg(folder) : alert, "OK");

    MyDataSource source;
    QVERIFY(startMainWindow(source, {folder + "/" + named}));
    QTRY_VERIFY(answers.allAnswered());
    QTest::qWait(200);  // a second load would show its alert by now
    // The file's name, or the program's for an untitled year, with the place of the unsaved-changes mark.
    QCOMPARE(source.getMainWindow()->windowTitle(),
             (title.isEmpty() ? QGuiApplication::applicationDisplayName() : title.arg(folder)) + "[*]");
    QCOMPARE(source.getCatArray().size(), title.isEmpty() || newYear == "OK" ? 3 : 4);
    if (newYear == "OK") {
        source.menuQuit();  // saving writes the new year's file
        QVERIFY(readFile(folder + "/gone.txt").startsWith("; ****** MONTHLY_BUDGET ******\r\nVer 1\r\n"));
    }
}

CW_TEST_MAIN(TestStartup)
#include "TestStartup.moc"
