#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/cwWindowCommands.h"
#include "budget/MyDataSource.h"
#include "core/cwYear.h"
#include "core/cwYearChange.h"
#include "datafile/cwYearFile.h"
#include "platform/cwUserDefaults.h"
#include "support/cwRunCoinwick.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"
#include "sync/cwGitClient.h"

// Git as the engine that keeps the data file in sync, against a real bare repository with two
// clones of it in a temporary folder: "first" and "second" both start from budget.txt with Food;
// the window works in "second". The user has told git no name: the program brings its own.
class TestGitSync : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openMergesTheOtherClonesWork();
    void refusedPushIsMergedAndPushedAgain();
    void conflictingPullLeavesTheFileWhole();
    void fileOutsideARepositoryIsAFailedPull();
    void commandLineSync_data();
    void commandLineSync();

private:
    // Runs git in a clone, as the other person's computer does.
    int git(const QString& clone, const QStringList& arguments);
    QString gitOutput(const QString& clone, const QStringList& arguments);
    void startProgram();
    QStringList categories() const;
    QByteArray fileIn(const QString& clone) const;

    QTemporaryDir* _dir = nullptr;
    QString _first;
    QString _second;
    QString _file;  // budget.txt in the second clone
    MyDataSource* _source = nullptr;
};

namespace {

QByteArray dataFile(const QStringList& categories)
{
    cwYear year;
    for (const QString& category : categories)
        year.createCategory(category, "0");
    return writeYear(year);
}

}  // namespace

int TestGitSync::git(const QString& clone, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(clone);
    process.start("git", QStringList{"-c", "user.name=Other", "-c", "user.email=other@example.org"} + arguments);
    process.waitForFinished(60000);
    return process.exitCode();
}

QString TestGitSync::gitOutput(const QString& clone, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(clone);
    process.start("git", arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestGitSync::init()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Coinwick", "Coinwick").clear();
    setCoinwickPathForTesting(QStringLiteral(COINWICK_BINARY));
    _dir = new QTemporaryDir;
    const QString remote = _dir->filePath("remote.git");
    _first = _dir->filePath("first");
    _second = _dir->filePath("second clone");
    _file = _second + "/budget.txt";
    QCOMPARE(git(_dir->path(), {"init", "-q", "--bare", "-b", "main", remote}), 0);
    QCOMPARE(git(_dir->path(), {"clone", "-q", "file://" + remote, _first}), 0);
    QVERIFY(writeFile(_first + "/budget.txt", dataFile({"Food"})));
    QCOMPARE(git(_first, {"add", "budget.txt"}), 0);
    QCOMPARE(git(_first, {"commit", "-q", "-m", "start"}), 0);
    QCOMPARE(git(_first, {"push", "-q", "origin", "main"}), 0);
    QCOMPARE(git(_dir->path(), {"clone", "-q", "file://" + remote, _second}), 0);
}

void TestGitSync::cleanup()
{
    delete _source;
    _source = nullptr;
    delete _dir;
    _dir = nullptr;
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestGitSync::startProgram()
{
    _source = new MyDataSource;
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.set(cwPreferenceKey::currentVersion, _source->getVersion());
    defaults.set(cwPreferenceKey::syncData, true);
    defaults.set(cwPreferenceKey::syncEngine, QStringLiteral("git"));
    defaults.set(cwPreferenceKey::dataFile, QString());
    connectWindowCommands(*_source);
    QVERIFY(_source->loadMainWindow());
}

QStringList TestGitSync::categories() const
{
    QStringList names;
    const QList<cwCategoryRow>& rows = _source->getCatArray();
    for (int i = 3; i < rows.size(); ++i)
        names << rows[i].desc;
    return names;
}

QByteArray TestGitSync::fileIn(const QString& clone) const
{
    return readFile(clone + "/budget.txt");
}

// The other clone pushed a change to March and February's budget; this one changed March and
// November's and saved without committing. Opening the year pulls and merges both without a
// word; the save before quitting commits and pushes the merged year.
void TestGitSync::openMergesTheOtherClonesWork()
{
    QVERIFY(writeFile(_first + "/budget.txt",
                      yearWithChanges(dataFile({"Food"}), "feb", "200", cwEntry("3", "10.00", "Market", "", "R"))));
    QCOMPARE(git(_first, {"commit", "-q", "-am", "other"}), 0);
    QCOMPARE(git(_first, {"push", "-q"}), 0);
    QVERIFY(writeFile(_file, yearWithChanges(dataFile({"Food"}), "nov", "300", cwEntry("5", "4.00", "Bakery", "", " "))));

    startProgram();
    _source->openFile(_file);
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QCOMPARE(_source->getMonthlyBudget().value("feb"), QString("200"));
    QCOMPARE(_source->getMonthlyBudget().value("nov"), QString("300"));
    QCOMPARE(_source->year().getCatDataDictionary().value("Food").value("mar").size(), 3);

    {
        cwYearChange step(_source->year(), "Add Category");
        _source->createCategory("Car", "0");
    }
    QSignalSpy terminate(_source, &MyDataSource::terminateRequested);
    _source->menuQuit();
    QCOMPARE(terminate.size(), 1);
    QCOMPARE(gitOutput(_second, {"status", "--porcelain"}), QString());
    QCOMPARE(git(_first, {"pull", "-q", "--no-rebase"}), 0);
    QCOMPARE(fileIn(_first), fileIn(_second));
    const cwYearRead pushed = readYearBytes(fileIn(_first));
    QCOMPARE(pushed.year->getCatDataDictionary().keys(), (QStringList{"Car", "Food"}));
    QCOMPARE(pushed.year->getCatDataDictionary().value("Food").value("mar").size(), 3);
    QVERIFY(gitOutput(_first, {"log", "-1", "--format=%s"}).startsWith("Coinwick: budget.txt saved "));
}

// The other clone pushes while the year is open here: the push at quitting is refused, so the
// program pulls, merges and pushes once more, and nothing is said.
void TestGitSync::refusedPushIsMergedAndPushedAgain()
{
    startProgram();
    _source->openFile(_file);
    QCOMPARE(categories(), QStringList{"Food"});
    QVERIFY(writeFile(_first + "/budget.txt",
                      yearWithChanges(dataFile({"Food"}), "feb", "200", cwEntry("3", "10.00", "Market", "", "R"))));
    QCOMPARE(git(_first, {"commit", "-q", "-am", "other"}), 0);
    QCOMPARE(git(_first, {"push", "-q"}), 0);
    {
        cwYearChange step(_source->year(), "Add Category");
        _source->createCategory("Car", "0");
    }
    QSignalSpy terminate(_source, &MyDataSource::terminateRequested);
    _source->menuQuit();
    QCOMPARE(terminate.size(), 1);
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QCOMPARE(git(_first, {"pull", "-q", "--no-rebase"}), 0);
    const cwYearRead pushed = readYearBytes(fileIn(_first));
    QCOMPARE(pushed.year->getCatDataDictionary().keys(), (QStringList{"Car", "Food"}));
    QCOMPARE(pushed.year->getMonthlyBudget().value("feb"), QString("200"));
    QCOMPARE(gitOutput(_second, {"status", "--porcelain"}), QString());
}

// Both clones set February's budget differently: the pull's merge stops, is undone, and the
// file is left whole as this clone had it; the failure is said as a failed update is, and the
// file is not written over afterwards.
void TestGitSync::conflictingPullLeavesTheFileWhole()
{
    QVERIFY(writeFile(_first + "/budget.txt", yearWithChanges(dataFile({"Food"}), "feb", "200", cwEntry("9", "1.00", "Tea", "", " "))));
    QCOMPARE(git(_first, {"commit", "-q", "-am", "other"}), 0);
    QCOMPARE(git(_first, {"push", "-q"}), 0);
    const QByteArray mine = yearWithChanges(dataFile({"Food"}), "feb", "250", cwEntry("5", "4.00", "Bakery", "", " "));
    QVERIFY(writeFile(_file, mine));

    startProgram();
    cwSheetAnswerer::instance().expect("WARNING", "Git pull returned status 1!\n", "OK");
    _source->openFile(_file);
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QCOMPARE(fileIn(_second), mine);
    QCOMPARE(_source->getMonthlyBudget().value("feb"), QString("250"));
    QVERIFY(!QFile::exists(_second + "/.git/MERGE_HEAD"));
    QCOMPARE(gitOutput(_second, {"status", "--porcelain"}), QString());

    QSignalSpy terminate(_source, &MyDataSource::terminateRequested);
    _source->menuQuit();
    QCOMPARE(terminate.size(), 1);
    QCOMPARE(fileIn(_second), mine);
}

void TestGitSync::fileOutsideARepositoryIsAFailedPull()
{
    const QString outside = _dir->filePath("budget.txt");
    QVERIFY(writeFile(outside, dataFile({"Fuel"})));
    startProgram();
    cwSheetAnswerer::instance().expect("WARNING", "Git pull returned status 128!\n", "OK");
    _source->openFile(outside);
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QCOMPARE(categories(), QStringList{"Fuel"});
    QCOMPARE(readFile(outside), dataFile({"Fuel"}));
}

void TestGitSync::commandLineSync_data()
{
    QTest::addColumn<QString>("february");  // this clone's (the start has 0); the other clone sets 200
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    QTest::newRow("merged, committed and pushed") << "0" << 0 << QString();
    QTest::newRow("conflict: the pull is undone")
        << "250" << 1 << "coinwick: git pull returned status 1: %1 is left as it was\n";
}

// coinwick --sync --commit in the second clone, as cron runs it, after the other clone pushed.
void TestGitSync::commandLineSync()
{
    QFETCH(QString, february);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QVERIFY(writeFile(_first + "/budget.txt",
                      yearWithChanges(dataFile({"Food"}), "feb", "200", cwEntry("3", "10.00", "Market", "", "R"))));
    QCOMPARE(git(_first, {"commit", "-q", "-am", "other"}), 0);
    QCOMPARE(git(_first, {"push", "-q"}), 0);
    const QByteArray mine = yearWithChanges(dataFile({"Food"}), "feb", february, cwEntry("5", "4.00", "Bakery", "", " "));
    QVERIFY(writeFile(_file, mine));

    const cwRunResult result = runCoinwick({"--sync", _file, "--commit"});
    QVERIFY2(result.errText().endsWith(err.contains("%1") ? err.arg(_file) : err), qPrintable(result.errText()));
    QVERIFY2(result.exitCode == exitCode, qPrintable(result.errText()));
    QCOMPARE(gitOutput(_second, {"status", "--porcelain"}), QString());
    QVERIFY(!QFile::exists(_second + "/.git/MERGE_HEAD"));
    if (exitCode != 0) {
        QCOMPARE(fileIn(_second), mine);
        return;
    }
    QCOMPARE(git(_first, {"pull", "-q", "--no-rebase"}), 0);
    QCOMPARE(fileIn(_first), fileIn(_second));
    const cwYearRead pushed = readYearBytes(fileIn(_first));
    QCOMPARE(pushed.year->getMonthlyBudget().value("feb"), QString("200"));
    QCOMPARE(pushed.year->getCatDataDictionary().value("Food").value("mar").size(), 3);
}

CW_TEST_MAIN(TestGitSync)
#include "TestGitSync.moc"
