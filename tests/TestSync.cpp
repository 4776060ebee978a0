#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "app/cwWindowCommands.h"
#include "budget/MyDataSource.h"
#include "core/cwYear.h"
#include "core/cwYearChange.h"
#include "datafile/cwYearFile.h"
#include "history/cwChangeHistory.h"
#include "platform/cwTableView.h"
#include "platform/cwUserDefaults.h"
#include "support/cwRunCoinwick.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"
#include "sync/cwSvnClient.h"

namespace {

struct Run
{
    int status;
    QString output;
};

Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

// A data file with the given categories, every month's budget the one given, and no register entries.
QByteArray dataFile(const QStringList& categories, const QString& budget = "100")
{
    QByteArray data;
    const auto line = [&data](const QString& text) { data += text.toUtf8() + "\r\n"; };
    line("; ****** MONTHLY_BUDGET ******");
    line("Ver 1");
    for (int month = 0; month < 12; ++month)
        line(budget);
    const QStringList months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (const QString& category : categories) {
        line("; ****** CATEGORY_ID ******");
        line(category);
        for (const QString& month : months) {
            line(QString("; ****** [%1] %2 1 Entries ******").arg(month, category));
            line("1");
            line("0\t ");
            line("0\t");
            line("__ENVELOPE__");
        }
    }
    return data;
}


}  // namespace

// Subversion update and commit against a real repository in a temporary folder: the working
// copy (a folder whose name holds a space) has budget.txt at revision 1 (Food); revision 2 in
// the repository adds Rent, so a load that shows Rent came through an update.
class TestSync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpLoadsAfterTheDetachedUpdate();
    void openThenQuitCommitsTheFolder();
    void saveAndSaveAsNeverCommit();
    void failedWaitedUpdateLoadsAndClosesTheGate();
    void failedDetachedUpdateLoadsNothing();
    void failedCommitIsReported_data();
    void failedCommitIsReported();
    void missingClientCountsAsFailedUpdate_data();
    void missingClientCountsAsFailedUpdate();
    void conflictedFileIsNotLoaded_data();
    void conflictedFileIsNotLoaded();
    void twoCopiesAreMergedWithoutAsking();
    void conflictsAreSettledInTheSheet_data();
    void conflictsAreSettledInTheSheet();
    void commandLineSync_data();
    void commandLineSync();
    void reloadWhoseUpdateFailsKeepsTheYear_data();
    void reloadWhoseUpdateFailsKeepsTheYear();
    void failedUpdateOffersSaveAsElsewhere();
    void revertRunsNoUpdate();
    void syncOffRunsNoClient_data();
    void syncOffRunsNoClient();

private:
    // Builds the main window and runs start-up with these preferences.
    void startProgram(bool syncData, const QString& dataFile);
    QStringList categories() const;
    // A category added as a user adds one: a step of the history.
    void addCategoryAsUser(const QString& name);
    int youngestRevision() const;
    QString progressMessageShowing() const;
    void expectAlert(const QString& message, const QString& title = "WARNING");
    // What the window says when svn left the file in conflict and it was not merged.
    QString conflictAlert(const QString& copies) const;
    // Nothing of the file is in conflict in the working copy, and the repository holds the file.
    void expectResolvedAndCommitted(int revision);
    // What a save says once an update has failed: the file is not written over.
    static QString refusedSave(const QString& path);
    // The system's request to open a file, with no current file: the unnamed model is discarded.
    void openWithoutCurrentFile(const QString& path);

    QTemporaryDir* _dir = nullptr;
    QString _repo;
    QString _wc;
    QString _file;
    MyDataSource* _source = nullptr;
    QStringList _progressSeen;  // every message the progress window showed
    QTimer _progressWatch;
};

void TestSync::initTestCase()
{
    // The progress window is sampled all along, also while the program waits for the client.
    _progressWatch.setInterval(5);
    connect(&_progressWatch, &QTimer::timeout, this, [this] {
        const QString message = progressMessageShowing();
        if (!message.isEmpty() && !_progressSeen.contains(message))
            _progressSeen << message;
    });
    _progressWatch.start();
}

void TestSync::init()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Coinwick", "Coinwick").clear();
    setSvnClientPathForTesting("/usr/bin/svn");
    _progressSeen.clear();

    _dir = new QTemporaryDir;
    _repo = _dir->filePath("repo");
    _wc = _dir->filePath("working copy");
    _file = _wc + "/budget.txt";
    const QString url = "file://" + _repo;
    QCOMPARE(run("svnadmin", {"create", _repo}).status, 0);
    QCOMPARE(run("svn", {"checkout", "-q", url, _wc}).status, 0);
    QVERIFY(writeFile(_file, dataFile({"Food"})));
    QCOMPARE(run("svn", {"add", "-q", _file}).status, 0);
    QCOMPARE(run("svn", {"commit", "-q", "-m", "first", _wc}).status, 0);
    const QString other = _dir->filePath("other");
    QCOMPARE(run("svn", {"checkout", "-q", url, other}).status, 0);
    QVERIFY(writeFile(other + "/budget.txt", dataFile({"Food", "Rent"})));
    QCOMPARE(run("svn", {"commit", "-q", "-m", "second", other}).status, 0);
    QCOMPARE(youngestRevision(), 2);
}

void TestSync::cleanup()
{
    delete _source;
    _source = nullptr;
    delete _dir;
    _dir = nullptr;
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestSync::startProgram(bool syncData, const QString& dataFile)
{
    _source = new MyDataSource;
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.set(cwPreferenceKey::currentVersion, _source->getVersion());
    defaults.set(cwPreferenceKey::syncData, syncData);
    defaults.set(cwPreferenceKey::dataFile, dataFile);
    connectWindowCommands(*_source);
    QVERIFY(_source->loadMainWindow());
}

QStringList TestSync::categories() const
{
    QStringList names;
    const QList<cwCategoryRow>& rows = _source->getCatArray();
    for (int i = 3; i < rows.size(); ++i)
        names << rows[i].value("desc");
    return names;
}

void TestSync::addCategoryAsUser(const QString& name)
{
    cwYearChange step(_source->year(), "Add Category");
    _source->createCategory(name, "0");
}

int TestSync::youngestRevision() const
{
    return run("svnlook", {"youngest", _repo}).output.trimmed().toInt();
}

QString TestSync::progressMessageShowing() const
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->findChild<QProgressBar*>("_progressIndicator"))
            return window->findChild<QLabel*>("_message")->text();
    }
    return QString();
}

void TestSync::expectAlert(const QString& message, const QString& title)
{
    // The progress window has gone before anything is said to the user.
    cwSheetAnswerer::instance().expect(title, message, "OK", [this](QDialog*) {
        QCOMPARE(progressMessageShowing(), QString());
    });
}

QString TestSync::refusedSave(const QString& path)
{
    return "File operations not allowed due to SVN sync failure!\nThe SVN update failed, so " + path
           + " is not written over.\nSave As keeps your changes in another file.";
}

void TestSync::openWithoutCurrentFile(const QString& path)
{
    // The untitled year is empty: it is not offered for saving.
    _source->openFile(path);
}

void TestSync::startUpLoadsAfterTheDetachedUpdate()
{
    // The name is kept escaped, as the file panels give it; the client gets the real folder.
    const QString escaped = QString::fromLatin1(QUrl::toPercentEncoding(_file, "/"));
    QVERIFY(escaped.contains("working%20copy"));
    startProgram(true, escaped);
    // The update runs in the background; until its end is handled the window takes no input.
    QVERIFY(!_source->getMainWindow()->isEnabled());
    QCOMPARE(categories(), QStringList());
    QCOMPARE(progressMessageShowing(), QString("Performing SVN update"));

    QTRY_VERIFY_WITH_TIMEOUT(_source->getMainWindow()->isEnabled(), 30000);
    QCOMPARE(categories(), (QStringList{"Food", "Rent"}));
    QCOMPARE(progressMessageShowing(), QString());
    QCOMPARE(_source->getFileName(), escaped);
}

void TestSync::openThenQuitCommitsTheFolder()
{
    startProgram(true, QString());
    openWithoutCurrentFile(_file);
    QCOMPARE(categories(), (QStringList{"Food", "Rent"}));

    _source->createCategory("Car", "0");
    QSignalSpy terminate(_source, &MyDataSource::terminateRequested);
    _source->menuQuit();
    QCOMPARE(terminate.size(), 1);
    QCOMPARE(youngestRevision(), 3);
    // The log message is the words alone: no quote characters around them.
    const QString log = run("svnlook", {"log", _repo}).output;
    QCOMPARE(log, QString("Budget App commit.\n"));
    QVERIFY(run("svn", {"cat", "file://" + _repo + "/budget.txt"}).output.contains("\r\nCar\r\n"));
    QCOMPARE(_progressSeen, (QStringList{"Performing SVN update", "Performing SVN commit"}));
    QCOMPARE(progressMessageShowing(), QString());
}

void TestSync::saveAndSaveAsNeverCommit()
{
    startProgram(true, QString());
    openWithoutCurrentFile(_file);
    _source->createCategory("Car", "0");

    _source->menuSave();
    QVERIFY(readFile(_file).contains("\r\nCar\r\n"));
    cwSheetAnswerer::instance().expectFile("Save File AS", _wc + "/copy.txt");
    _source->menuSaveAs();
    QVERIFY(readFile(_wc + "/copy.txt").contains("\r\nCar\r\n"));
    QCOMPARE(youngestRevision(), 2);
    QCOMPARE(_progressSeen, QStringList{"Performing SVN update"});

    // The file came through an update, so the save before New commits the folder.
    _source->menuNewFile();
    QCOMPARE(youngestRevision(), 3);
}

void TestSync::failedWaitedUpdateLoadsAndClosesTheGate()
{
    const QString outside = _dir->filePath("budget.txt");  // a folder that is no working copy
    QVERIFY(writeFile(outside, dataFile({"Fuel"})));
    startProgram(true, QString());
    QList<QAction*> fileCommands;
    for (const char* name : {"actionNew", "actionOpen", "actionSave", "actionSaveAs"})
        fileCommands << _source->getMainWindow()->findChild<QAction*>(name);
    QVERIFY(!fileCommands.contains(nullptr));
    for (QAction* item : fileCommands)
        QCOMPARE(item->isEnabled(), item->objectName() != "actionSave");

    expectAlert("SVN update returned status 1!\n");
    _source->openFile(outside);
    QCOMPARE(categories(), QStringList{"Fuel"});
    QCOMPARE(_source->getFileName(), outside);

    // The governed items are off at once, menu opened or not, for the rest of the run; Save As
    // stays, to keep the year in another file.
    for (QAction* item : fileCommands)
        QCOMPARE(item->isEnabled(), item->objectName() == "actionSaveAs");
    cwSheetAnswerer::instance().expect("WARNING", refusedSave(outside), "Cancel");
    _source->menuSave();
    expectAlert("File operations not allowed due to SVN sync failure!\n");
    _source->openFile(_file);
    QCOMPARE(categories(), QStringList{"Fuel"});
    // Reading the file again (a change made outside taken in, or a revert) is refused as well,
    // and the window keeps its year.
    expectAlert("File operations not allowed due to SVN sync failure!\n");
    _source->readFileAgain(true);
    QCOMPARE(categories(), QStringList{"Fuel"});
    QCOMPARE(_source->getFileName(), outside);
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
}

void TestSync::failedDetachedUpdateLoadsNothing()
{
    const QString outside = _dir->filePath("budget.txt");
    QVERIFY(writeFile(outside, dataFile({"Fuel"})));
    expectAlert("SVN update returned status 1!\nFile NOT loaded.");
    startProgram(true, outside);
    QTRY_VERIFY_WITH_TIMEOUT(cwSheetAnswerer::instance().allAnswered(), 30000);
    QTRY_VERIFY(_source->getMainWindow()->isEnabled());
    QCOMPARE(categories(), QStringList());
    QCOMPARE(_source->getFileName(), outside);

    cwSheetAnswerer::instance().expect("WARNING", refusedSave(outside), "Cancel");
    _source->menuSave();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
}

void TestSync::failedCommitIsReported_data()
{
    QTest::addColumn<bool>("clientGone");
    QTest::newRow("the repository refuses") << false;
    QTest::newRow("the client cannot be started") << true;
}

void TestSync::failedCommitIsReported()
{
    QFETCH(bool, clientGone);
    const QString hook = _repo + "/hooks/pre-commit";
    QVERIFY(writeFile(hook, "#!/bin/sh\necho 'commits are closed' >&2\nexit 1\n"));
    QVERIFY(QFile::setPermissions(hook, QFile::permissions(hook) | QFile::ExeOwner));
    startProgram(true, QString());
    openWithoutCurrentFile(_file);
    _source->createCategory("Car", "0");
    const QString missing = _dir->filePath("no-svn-here");
    if (clientGone)
        setSvnClientPathForTesting(missing);

    const QString cause = clientGone ? "Subversion client " + missing + " could not be started.\n"
                                     : QString("SVN commit returned status 1!\n");
    expectAlert(cause + "The file was saved but not committed.\n");
    _source->menuQuit();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QVERIFY(readFile(_file).contains("\r\nCar\r\n"));
    QCOMPARE(youngestRevision(), 2);
}

void TestSync::missingClientCountsAsFailedUpdate_data()
{
    QTest::addColumn<bool>("detach");
    QTest::newRow("waited for: the file is loaded") << false;
    QTest::newRow("detached: nothing is loaded") << true;
}

void TestSync::missingClientCountsAsFailedUpdate()
{
    QFETCH(bool, detach);
    const QString missing = _dir->filePath("no-svn-here");
    setSvnClientPathForTesting(missing);
    const QString alert = "Subversion client " + missing + " could not be started.\n";
    if (detach) {
        expectAlert(alert);
        startProgram(true, _file);
        QCOMPARE(categories(), QStringList());
    } else {
        startProgram(true, QString());
        expectAlert(alert);
        _source->openFile(_file);
        QCOMPARE(categories(), QStringList{"Food"});
    }
    QVERIFY(_source->getMainWindow()->isEnabled());
    cwSheetAnswerer::instance().expect("WARNING", refusedSave(_file), "Cancel");
    _source->menuSave();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
}

void TestSync::conflictedFileIsNotLoaded_data()
{
    QTest::addColumn<QString>("clash");
    QTest::addColumn<bool>("detach");
    QTest::addColumn<QString>("copies");
    const QString textCopies = "SVN kept the copies budget.txt.mine, budget.txt.r1, budget.txt.r2.\n";
    const QString mergeCancelled = "SVN kept the copies budget.txt.mine, budget.txt.r1, budget.txt.r3.\n";
    QTest::newRow("edited on both sides, merge cancelled, waited for") << "edited" << false << mergeCancelled;
    QTest::newRow("edited on both sides, merge cancelled, detached") << "edited" << true << mergeCancelled;
    QTest::newRow("deleted in the repository, edited here") << "deleted" << false << QString();
    // The update itself fails, so it would load the file whatever its state.
    QTest::newRow("left unresolved, repository gone") << "unresolved" << false << textCopies;
}

// svn update ends with status 0 also when it leaves the file in conflict, full of its markers.
void TestSync::conflictedFileIsNotLoaded()
{
    QFETCH(QString, clash);
    QFETCH(bool, detach);
    QFETCH(QString, copies);
    if (clash == "deleted")
        QCOMPARE(run("svn", {"update", "-q", _wc}).status, 0);
    if (clash == "edited") {
        // Both copies changed the budgets differently: the merge asks, and is cancelled.
        const QString other = _dir->filePath("other");
        QVERIFY(writeFile(other + "/budget.txt", dataFile({"Food", "Rent"}, "200")));
        QCOMPARE(run("svn", {"commit", "-q", "-m", "third", other}).status, 0);
        QVERIFY(writeFile(_file, dataFile({"Food", "Car"}, "300")));
    } else {
        QVERIFY(writeFile(_file, dataFile({"Food", "Car"})));  // clashes with revision 2's Rent
    }
    if (clash == "deleted") {
        const QString other = _dir->filePath("other");
        QCOMPARE(run("svn", {"rm", "-q", other + "/budget.txt"}).status, 0);
        QCOMPARE(run("svn", {"commit", "-q", "-m", "gone", other}).status, 0);
    } else if (clash == "unresolved") {
        QCOMPARE(run("svn", {"update", "-q", "--accept", "postpone", _wc}).status, 0);
        QVERIFY(QDir().rename(_repo, _repo + " gone"));
    }
    const QString alert = conflictAlert(copies);
    if (detach) {
        cwSheetAnswerer::instance().expect("SVN Conflict", QString(), "Cancel");
        expectAlert(alert, "SVN Conflict");
        startProgram(true, _file);
        QTRY_VERIFY_WITH_TIMEOUT(cwSheetAnswerer::instance().allAnswered(), 30000);
        QTRY_VERIFY(_source->getMainWindow()->isEnabled());
    } else {
        startProgram(true, QString());  // an empty untitled year: nothing to save first
        if (clash == "edited")
            cwSheetAnswerer::instance().expect("SVN Conflict", QString(), "Cancel");
        expectAlert(alert, "SVN Conflict");
        _source->openFile(_file);
    }
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QCOMPARE(categories(), QStringList());
    QCOMPARE(_source->getFileName(), _file);
    const QByteArray conflicted = readFile(_file);
    if (!copies.isEmpty()) {
        QVERIFY2(conflicted.contains("<<<<<<< .mine"), qPrintable(conflicted));
        QVERIFY(QFile::exists(_file + ".mine"));
    }

    // The gate of a failed update holds: quitting writes nothing over the file svn left, and
    // with no change of the user's to keep it asks nothing.
    QSignalSpy terminate(_source, &MyDataSource::terminateRequested);
    _source->menuQuit();
    QCOMPARE(terminate.size(), 1);
    QCOMPARE(readFile(_file), conflicted);
}

QString TestSync::conflictAlert(const QString& copies) const
{
    return "SVN update left " + _file + " in conflict!\n" + copies
           + "Resolve the conflict with svn before Coinwick can open the file.\nFile NOT loaded.";
}

void TestSync::expectResolvedAndCommitted(int revision)
{
    QCOMPARE(youngestRevision(), revision);
    const QString status = run("svn", {"status", _wc}).output;
    QVERIFY2(status.isEmpty(), qPrintable(status));  // no conflict, no copy left beside the file
    QCOMPARE(run("svn", {"cat", "file://" + _repo + "/budget.txt"}).output.toUtf8(), readFile(_file));
}

// Two working copies of one repository: the other one adds to March, changes February's budget
// and adds Rent, and commits first; this one, still at revision 1, adds to March and changes
// November's budget. Opening the year merges both without asking anything, and says what came
// from the repository; the save commits the merged year.
void TestSync::twoCopiesAreMergedWithoutAsking()
{
    const QString other = _dir->filePath("other");
    QVERIFY(writeFile(other + "/budget.txt",
                      yearWithChanges(dataFile({"Food", "Rent"}), "feb", "200", cwEntry("3", "10.00", "Market", "", "R"))));
    QCOMPARE(run("svn", {"commit", "-q", "-m", "third", other}).status, 0);
    QVERIFY(writeFile(_file, yearWithChanges(dataFile({"Food"}), "nov", "300", cwEntry("5", "4.00", "Bakery", "", " "))));

    startProgram(true, QString());
    cwChangeHistory history(*_source);
    cwSheetAnswerer::instance().expect("SVN Merge", QString(), "OK", [](QDialog* sheet) {
        QCOMPARE(sheet->findChild<QPlainTextEdit*>("_changes")->toPlainText(),
                 QString("Budget, Feb: changed budget from 100 to 200\n"
                         "Food, Mar: added entry 3 10.00 Market R\n"
                         "Rent: added category"));
    });
    _source->openFile(_file);
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QCOMPARE(categories(), (QStringList{"Food", "Rent"}));
    const cwMonthList march = _source->year().getCatDataDictionary().value("Food").value("mar");
    QCOMPARE(march.size(), 3);
    QCOMPARE(march[1].desc(), QString("Market"));
    QCOMPARE(march[2].desc(), QString("Bakery"));
    QCOMPARE(_source->getMonthlyBudget().value("feb"), QString("200"));
    QCOMPARE(_source->getMonthlyBudget().value("nov"), QString("300"));
    QVERIFY(_source->isYearModified());
    QVERIFY(run("svn", {"status", _wc}).output.startsWith("C "));  // until the merged year is saved

    _source->menuSave();
    expectResolvedAndCommitted(4);
    QVERIFY(!_source->isYearModified());
    QCOMPARE(readYearBytes(readFile(_file)).year->getCatDataDictionary().value("Food").value("mar").size(), 3);
}

void TestSync::conflictsAreSettledInTheSheet_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tick");  // the conflict whose Keep Theirs is ticked first, -1 none
    QTest::addColumn<QString>("january");
    QTest::addColumn<QString>("february");
    QTest::addColumn<int>("revision");  // the repository's after the save
    QTest::newRow("ticked one kept as theirs") << "Merge" << 1 << "300" << "200" << 4;
    QTest::newRow("none ticked") << "Merge" << -1 << "300" << "300" << 4;
    // The merged year is the repository's: the file is resolved, and there is nothing to commit.
    QTest::newRow("keep theirs for all") << "Keep Theirs for All" << -1 << "200" << "200" << 3;
    QTest::newRow("keep mine for all, though one is ticked") << "Keep Mine for All" << 0 << "300" << "300" << 4;
    QTest::newRow("cancel") << "Cancel" << 0 << QString() << QString() << 3;
}

// Both copies changed January's and February's budgets: the sheet lists both conflicts side by
// side and the choice made there is what opens and what the save commits. Cancel leaves the
// file and the repository as svn left them.
void TestSync::conflictsAreSettledInTheSheet()
{
    QFETCH(QString, button);
    QFETCH(int, tick);
    QFETCH(QString, january);
    QFETCH(QString, february);
    QFETCH(int, revision);
    const QString other = _dir->filePath("other");
    const auto budgets = [](const QString& budget) {
        return yearWithChanges(yearWithChanges(dataFile({"Food"}), "jan", budget, cwEntry("1", "1.00", "Tea", "", " ")), "feb",
                           budget, cwEntry("2", "2.00", "Tea", "", " "));
    };
    QVERIFY(writeFile(other + "/budget.txt", budgets("200")));
    QCOMPARE(run("svn", {"commit", "-q", "-m", "third", other}).status, 0);
    QVERIFY(writeFile(_file, budgets("300")));

    startProgram(true, QString());
    cwChangeHistory history(*_source);
    cwSheetAnswerer::instance().expect("SVN Conflict", QString(), button, [tick](QDialog* sheet) {
        auto* table = sheet->findChild<cwTableView*>("_conflicts");
        QCOMPARE(table->model()->rowCount(), 2);
        QCOMPARE(table->model()->index(0, 0).data().toString(), QString("Budget, Jan"));
        QCOMPARE(table->model()->index(1, 2).data().toString(), QString("300"));
        QCOMPARE(table->model()->index(1, 3).data().toString(), QString("200"));
        if (tick >= 0) {
            table->setCurrentIndex(table->model()->index(tick, 0));
            QTest::keyClick(table, Qt::Key_Space);
        }
    });
    if (button == "Cancel")
        expectAlert(conflictAlert("SVN kept the copies budget.txt.mine, budget.txt.r1, budget.txt.r3.\n"),
                    "SVN Conflict");
    else
        cwSheetAnswerer::instance().expect("SVN Merge", QString(), "OK");
    _source->openFile(_file);
    QVERIFY(cwSheetAnswerer::instance().allAnswered());

    if (button == "Cancel") {
        QCOMPARE(categories(), QStringList());
        const QByteArray conflicted = readFile(_file);
        QVERIFY(conflicted.contains("<<<<<<< .mine"));
        QSignalSpy terminate(_source, &MyDataSource::terminateRequested);
        _source->menuQuit();
        QCOMPARE(terminate.size(), 1);
        QCOMPARE(readFile(_file), conflicted);
        QCOMPARE(youngestRevision(), revision);
        QVERIFY(run("svn", {"status", _wc}).output.startsWith("C "));
        return;
    }
    QCOMPARE(_source->getMonthlyBudget().value("jan"), january);
    QCOMPARE(_source->getMonthlyBudget().value("feb"), february);
    QVERIFY(_source->isYearModified());
    QCOMPARE(_source->year().getCatDataDictionary().value("Food").value("mar").size(), 3);  // added alike: once
    _source->menuSave();
    expectResolvedAndCommitted(revision);
}

void TestSync::commandLineSync_data()
{
    QTest::addColumn<QString>("month");  // the budget this copy changes; the other copy changes February's
    QTest::addColumn<bool>("commit");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("status");  // svn status of the working copy afterwards, its first column
    QTest::addColumn<int>("revision");
    const QString fromTheirs = "theirs: Budget, Feb: changed budget from 100 to 200\n"
                               "theirs: Food, Mar: added entry 3 10.00 Market R\n"
                               "theirs: Rent: added category\n";
    QTest::newRow("merged and committed") << "nov" << true << 0 << fromTheirs << QString() << QString() << 4;
    QTest::newRow("merged, not committed") << "nov" << false << 0 << fromTheirs << QString() << "M" << 3;
    QTest::newRow("conflict left as svn left it")
        << "feb" << true << 1 << QString()
        << "coinwick: conflict: Budget, Feb: budget: mine: 250; theirs: 200\n"
           "coinwick: svn update left %1 in conflict: settle it in the window, or with --merge and svn resolve\n"
        << "C" << 3;
}

// coinwick --sync, as cron runs it, on the two working copies of twoCopiesAreMergedWithoutAsking.
void TestSync::commandLineSync()
{
    QFETCH(QString, month);
    QFETCH(bool, commit);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, status);
    QFETCH(int, revision);
    const QString other = _dir->filePath("other");
    QVERIFY(writeFile(other + "/budget.txt",
                      yearWithChanges(dataFile({"Food", "Rent"}), "feb", "200", cwEntry("3", "10.00", "Market", "", "R"))));
    QCOMPARE(run("svn", {"commit", "-q", "-m", "third", other}).status, 0);
    QVERIFY(writeFile(_file, yearWithChanges(dataFile({"Food"}), month, month == "feb" ? "250" : "300",
                                         cwEntry("5", "4.00", "Bakery", "", " "))));

    QStringList arguments{"--sync", _file};
    if (commit)
        arguments << "--commit";
    const cwRunResult result = runCoinwick(arguments);
    QCOMPARE(result.errText(), err.contains("%1") ? err.arg(_file) : err);
    // svn says what it did on the same output, around what came from the repository's copy.
    QVERIFY2(result.outText().contains(out), qPrintable(result.outText()));
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(youngestRevision(), revision);
    QCOMPARE(run("svn", {"status", _wc}).output.left(1), status);
    const QByteArray file = readFile(_file);
    if (status == "C") {
        QVERIFY(file.contains("<<<<<<< .mine"));
        return;
    }
    const cwCategoryData merged = readYearBytes(file).year->getCatDataDictionary();
    QCOMPARE(merged.keys(), (QStringList{"Food", "Rent"}));
    QCOMPARE(merged.value("Food").value("mar").size(), 3);
    if (commit)
        QCOMPARE(run("svn", {"cat", "file://" + _repo + "/budget.txt"}).output.toUtf8(), file);
}

void TestSync::reloadWhoseUpdateFailsKeepsTheYear_data()
{
    QTest::addColumn<bool>("repositoryGone");
    QTest::addColumn<QString>("alert");
    QTest::addColumn<QString>("title");
    QTest::newRow("update leaves the file in conflict")
        << false
        << "SVN update left %1 in conflict!\nSVN kept the copies budget.txt.mine, budget.txt.r2, budget.txt.r3.\n"
           "Resolve the conflict with svn before Coinwick can open the file.\nFile NOT loaded."
        << "SVN Conflict";
    // A waited update that fails would load the file as it is.
    QTest::newRow("update fails") << true << "SVN update returned status 1!\n" << "WARNING";
}

// Another program writes the open file and the reload offered for it runs an update first.
void TestSync::reloadWhoseUpdateFailsKeepsTheYear()
{
    QFETCH(bool, repositoryGone);
    QFETCH(QString, alert);
    QFETCH(QString, title);
    startProgram(true, QString());
    cwChangeHistory history(*_source);
    openWithoutCurrentFile(_file);
    QCOMPARE(categories(), (QStringList{"Food", "Rent"}));
    addCategoryAsUser("Tax");
    QCOMPARE(history.stack().count(), 1);

    if (repositoryGone) {
        QVERIFY(QDir().rename(_repo, _repo + " gone"));
    } else {
        // Budgets changed differently on both sides: the merge asks, and is cancelled.
        const QString other = _dir->filePath("other");
        QVERIFY(writeFile(other + "/budget.txt", dataFile({"Food", "Rent", "Gas"}, "200")));
        QCOMPARE(run("svn", {"commit", "-q", "-m", "third", other}).status, 0);
        cwSheetAnswerer::instance().expect("SVN Conflict", QString(), "Cancel");
    }
    QVERIFY(writeFile(_file, dataFile({"Food", "Rent", "Car"}, "300")));
    const QByteArray onDisk = readFile(_file);

    expectAlert(alert.contains("%1") ? alert.arg(_file) : alert, title);
    _source->readFileAgain(true);
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QCOMPARE(categories(), (QStringList{"Food", "Rent", "Tax"}));
    QCOMPARE(_source->getFileName(), _file);
    QCOMPARE(history.stack().count(), 1);
    QVERIFY(_source->isYearModified());
    QVERIFY(_source->getMainWindow()->isWindowModified());

    // The gate of the failed update holds: quitting writes nothing over the file.
    const QByteArray left = readFile(_file);
    if (repositoryGone)
        QCOMPARE(left, onDisk);
    QSignalSpy terminate(_source, &MyDataSource::terminateRequested);
    cwSheetAnswerer::instance().expect("WARNING", refusedSave(_file), "Don't Save");
    _source->menuQuit();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QCOMPARE(terminate.size(), 1);
    QCOMPARE(readFile(_file), left);
}

// After a failed update the working copy's file is never written, but the changes are not lost
// without a word: the status line says why Save is off, Save As writes another file, and Quit
// can be cancelled.
void TestSync::failedUpdateOffersSaveAsElsewhere()
{
    const QString outside = _dir->filePath("budget.txt");  // a folder that is no working copy
    QVERIFY(writeFile(outside, dataFile({"Fuel"})));
    const QByteArray onDisk = readFile(outside);
    startProgram(true, QString());
    cwChangeHistory history(*_source);
    QSignalSpy terminate(_source, &MyDataSource::terminateRequested);
    QSignalSpy status(_source, &MyDataSource::statusMessage);
    expectAlert("SVN update returned status 1!\n");
    _source->openFile(outside);
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QCOMPARE(status.last().first().toString(),
             QString("Save is off: the SVN update failed. Save As keeps your changes in another file."));
    QAction* save = _source->getMainWindow()->findChild<QAction*>("actionSave");
    QAction* saveAs = _source->getMainWindow()->findChild<QAction*>("actionSaveAs");
    QVERIFY(!save->isEnabled());
    QVERIFY(saveAs->isEnabled());
    addCategoryAsUser("Car");
    QVERIFY(_source->isYearModified());

    const QString refused = refusedSave(outside);
    auto& answers = cwSheetAnswerer::instance();
    answers.expect("WARNING", refused, "Cancel");
    _source->menuQuit();
    QVERIFY(answers.allAnswered());
    QCOMPARE(terminate.size(), 0);
    QCOMPARE(categories(), (QStringList{"Fuel", "Car"}));

    // The working copy's file is refused as the place to save; another file takes the year.
    const QString rescued = _dir->filePath("rescued.txt");
    answers.expect("WARNING", refused, "Save As…");
    answers.expectFile("Save Changes AS", outside);
    answers.expect(QString(), QString(), "Yes");  // the panel's question: replace the file?
    answers.expect("WARNING", refused, "Save As…");
    answers.expectFile("Save Changes AS", rescued);
    _source->menuQuit();
    QVERIFY(answers.allAnswered());
    QCOMPARE(terminate.size(), 1);
    QCOMPARE(readFile(outside), onDisk);
    QVERIFY(readFile(rescued).contains("\r\nCar\r\n"));
    QCOMPARE(youngestRevision(), 2);
}

// Revert to Saved goes back to the file as it is here: a commit made meanwhile from another
// working copy does not arrive.
void TestSync::revertRunsNoUpdate()
{
    startProgram(true, QString());
    cwChangeHistory history(*_source);
    openWithoutCurrentFile(_file);
    QCOMPARE(categories(), (QStringList{"Food", "Rent"}));
    addCategoryAsUser("Tax");
    const QString other = _dir->filePath("other");
    QVERIFY(writeFile(other + "/budget.txt", dataFile({"Food", "Rent", "Gas"})));
    QCOMPARE(run("svn", {"commit", "-q", "-m", "third", other}).status, 0);

    cwSheetAnswerer::instance().expect("Revert to Saved", QString(), "OK");
    history.menuRevertToSaved();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QCOMPARE(categories(), (QStringList{"Food", "Rent"}));
}

void TestSync::syncOffRunsNoClient_data()
{
    QTest::addColumn<bool>("turnedOnLater");
    QTest::newRow("off throughout") << false;
    // The file was not brought up to date when it was loaded: its save commits nothing.
    QTest::newRow("turned on after the load") << true;
}

void TestSync::syncOffRunsNoClient()
{
    QFETCH(bool, turnedOnLater);
    // Any start of the client would fail and say so.
    setSvnClientPathForTesting(_dir->filePath("no-svn-here"));
    startProgram(false, _file);
    QCOMPARE(categories(), QStringList{"Food"});
    if (turnedOnLater)
        cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::syncData, true);
    _source->createCategory("Car", "0");
    _source->menuQuit();
    QVERIFY(readFile(_file).contains("\r\nCar\r\n"));
    QCOMPARE(youngestRevision(), 2);
    QCOMPARE(_progressSeen, QStringList());
}

CW_TEST_MAIN(TestSync)
#include "TestSync.moc"
