#include "budget/MyDataSource.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <QUrl>
#include <QWidget>

#include <optional>
#include <utility>

#include "datafile/cwURLFormat.h"
#include "datafile/cwYearFileMerge.h"
#include "platform/cwTask.h"
#include "sheets/cwMergeSheet.h"
#include "sync/cwProgressWinController.h"
#include "platform/cwUserDefaults.h"
#include "sync/cwGitClient.h"
#include "sync/cwSvnClient.h"

namespace {

constexpr int pollMilliseconds = 10;

// The file on disk: an escaped name (one holding "%") is unescaped, since it names no real file.
QString svnPath(const QString& fileName)
{
    return fileName.contains('%') ? QUrl::fromPercentEncoding(fileName.toUtf8()) : fileName;
}

// Lets the progress window draw and its indicator move; the user's clicks and keys wait.
void keepProgressMoving()
{
    cwTask::handleEventsExceptUserInput();
}

// The fixed pause after a commit and before the end of a detached update is handled.
void pauseOneSecond()
{
    const QDeadlineTimer deadline(1000);
    while (!deadline.hasExpired()) {
        keepProgressMoving();
        QThread::msleep(pollMilliseconds);
    }
}

QString svnConflictMessage(const QString& path, const QStringList& copies)
{
    QString message = QCoreApplication::translate("MyDataSource", "SVN update left %1 in conflict!\n").arg(path);
    if (!copies.isEmpty())
        message += QCoreApplication::translate("MyDataSource", "SVN kept the copies %1.\n")
                       .arg(copies.join(QStringLiteral(", ")));
    return message + QCoreApplication::translate("MyDataSource", "Resolve the conflict with svn before Coinwick can "
                                                                 "open the file.\nFile NOT loaded.");
}

}  // namespace

void MyDataSource::openProgressWindow(const QString& message)
{
    closeProgressWindow();
    _progressWindow = new cwProgressWinController;
    _progressWindow->showFromTitleBar(_mainWindow, true);
    _progressWindow->startProgress(message);
}

void MyDataSource::closeProgressWindow()
{
    if (!_progressWindow)
        return;
    _progressWindow->closeWindow();
    delete _progressWindow;
    _progressWindow = nullptr;
}

void MyDataSource::waitForSvnTask()
{
    while (_svnTask && _svnTask->isRunning()) {
        _svnTask->waitForExit(pollMilliseconds);
        keepProgressMoving();
    }
}

void MyDataSource::releaseSvnTask()
{
    if (_svnTask)
        _svnTask->deleteLater();
    _svnTask = nullptr;
    _svnUpdateDetached = false;
}

void MyDataSource::doSvnUpdate(bool detach)
{
    _gitSync = cwUserDefaults::standardUserDefaults().stringForKey(cwPreferenceKey::syncEngine) == u"git";
    openProgressWindow(_gitSync ? tr("Performing Git pull") : tr("Performing SVN update"));
    _svnTask = new cwTask(this);
    if (detach)
        connect(_svnTask, &cwTask::taskDidTerminate, this, &MyDataSource::svnUpdateFinished);
    const bool started = _gitSync ? launchGitPull()
                                  : _svnTask->launch(svnClientPath(), {QStringLiteral("update"), svnFolder(svnPath(_fileName))});
    if (started && detach) {
        // The window takes no input until the end has been handled, so the file loaded then
        // never replaces work done meanwhile.
        _svnUpdateDetached = true;
        if (_mainWindow)
            _mainWindow->setEnabled(false);
        return;
    }
    waitForSvnTask();
    finishSvnUpdate(detach, started);
}

void MyDataSource::svnUpdateFinished(cwTask* task)
{
    if (task != _svnTask)
        return;
    pauseOneSecond();
    if (_mainWindow)
        _mainWindow->setEnabled(true);
    finishSvnUpdate(true, true);
}

void MyDataSource::waitForSvnUpdate()
{
    // The termination notice arrives while waiting and handles the end.
    while (_svnUpdateDetached && _svnTask) {
        _svnTask->waitForExit(pollMilliseconds);
        keepProgressMoving();
    }
}

void MyDataSource::finishSvnUpdate(bool detached, bool started)
{
    const int status = started ? _svnTask->terminationStatus() : -1;
    // svn answers 0 also when the update left the file in conflict, its text then cut up by
    // conflict markers: such a file is never loaded, and the update counts as failed. A failed
    // waited update would load the file too, so a conflict left from before is looked for then.
    // A pull whose merge stopped is undone, so that the file is whole (git has no conflict copies).
    const bool wouldLoad = status == 0 || (started && !detached);
    if (_gitSync && started && status != 0)
        abortGitMerge(svnPath(_pendingFile), keepProgressMoving);
    const std::optional<QStringList> conflictCopies =
        wouldLoad && !_gitSync ? svnConflictCopies(svnPath(_pendingFile), keepProgressMoving) : std::nullopt;
    closeProgressWindow();
    _svnUpdateDetached = false;
    // A conflict the update left, with the three copies svn kept, is merged record by record.
    const bool merged = status == 0 && conflictCopies && mergeSvnConflict(svnPath(_pendingFile), *conflictCopies);
    const bool succeeded = status == 0 && (!conflictCopies || merged);

    // A waited update loads the file whatever its status; a detached one only after success.
    if (merged) {
        _fileSynced = true;
    } else if (succeeded || (!detached && !conflictCopies)) {
        _fileSynced = true;
        loadFile(_pendingFile);
    }
    if (!succeeded) {
        _fileSynced = false;
        _syncFailed = true;
        _syncFailedPath = svnPath(_pendingFile);
        QString title = tr("WARNING");
        validateMenuItems();
        QString message;
        if (conflictCopies) {
            title = tr("SVN Conflict");
            message = svnConflictMessage(svnPath(_pendingFile), *conflictCopies);
        } else if (!started) {
            message = _gitSync ? tr("Git client %1 could not be started.\n").arg(gitClientPath())
                               : tr("Subversion client %1 could not be started.\n").arg(svnClientPath());
        } else {
            message = (_gitSync ? tr("Git pull returned status %1!\n")
                                : tr("SVN update returned status %1!\n"))
                          .arg(status);
            if (detached)
                message += tr("File NOT loaded.");
        }
        modalAlertMessage(message, title, false, _mainWindow);
        emit statusMessage(_gitSync
                               ? tr("Save is off: the Git pull failed. Save As keeps your changes in another file.")
                               : tr("Save is off: the SVN update failed. Save As keeps your changes in another file."));
    }
    releaseSvnTask();
    _pendingFile.clear();
    initView();
}

bool MyDataSource::mergeSvnConflict(const QString& path, const QStringList& copies)
{
    if (copies.size() != 3)
        return false;
    const QString mine = fileNameForPath(svnCopyPath(path, copies[0]));
    const QString base = fileNameForPath(svnCopyPath(path, copies[1]));
    const QString theirs = fileNameForPath(svnCopyPath(path, copies[2]));
    const QString shownName = QFileInfo(path).fileName();
    cwFileMerge merge = mergeYearFiles(base, mine, theirs);
    if (!merge.refusal.isEmpty())
        return false;
    if (!merge.merge.conflicts.isEmpty()) {
        const std::optional<QList<bool>> choices = cwMergeSheet::askChoices(
            _mainWindow, tr("SVN Conflict"),
            tr("Your copy of %1 and the repository's changed the same things differently.\n"
               "Choose the copy to keep for each: tick Keep Theirs for the repository's.\n"
               "Cancel leaves the file in conflict.")
                .arg(shownName),
            merge.merge.conflicts);
        if (!choices)
            return false;
        merge = mergeYearFiles(base, mine, theirs, *choices);
    }
    _readProblems.clear();
    _year.takeContents(*merge.merge.year);
    _svnMergedPath = path;
    // The merged year is not what the file holds: it is shown as changed until it is saved.
    yearReplaced(false);
    emit statusMessage(tr("Merged %1 with the repository's changes: save to commit the merge").arg(shownName));
    if (!merge.merge.fromTheirs.isEmpty())
        cwMergeSheet::showChanges(_mainWindow, tr("SVN Merge"),
                                  tr("The repository's copy of %1 changed while yours did.\n"
                                     "Coinwick merged both; saving commits the merged year.\n"
                                     "What came from the repository's copy:")
                                      .arg(shownName),
                                  merge.merge.fromTheirs);
    return true;
}

void MyDataSource::commitSvnMerge()
{
    const QString path = std::exchange(_svnMergedPath, QString());
    runSvn({QStringLiteral("resolve"), QStringLiteral("--accept"), QStringLiteral("working"), path},
           keepProgressMoving);
    doSvnCommit();
}

void MyDataSource::doSvnCommit()
{
    if (cwUserDefaults::standardUserDefaults().stringForKey(cwPreferenceKey::syncEngine) == u"git") {
        doGitCommit();
        return;
    }
    openProgressWindow(tr("Performing SVN commit"));
    _svnTask = new cwTask(this);
    const bool started = _svnTask->launch(
        svnClientPath(),
        {QStringLiteral("ci"), QStringLiteral("-m"), QStringLiteral("Budget App commit."), svnFolder(svnPath(_fileName))});
    if (started) {
        waitForSvnTask();
        pauseOneSecond();
    }
    closeProgressWindow();
    const int status = started ? _svnTask->terminationStatus() : -1;
    releaseSvnTask();
    // The save itself succeeded; the user must still learn that the year is not in the repository.
    if (status == 0)
        return;
    const QString cause = started ? tr("SVN commit returned status %1!\n").arg(status)
                                  : tr("Subversion client %1 could not be started.\n").arg(svnClientPath());
    modalAlertMessage(cause + tr("The file was saved but not committed.\n"), tr("WARNING"),
                      false, _mainWindow);
}
