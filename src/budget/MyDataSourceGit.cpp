#include "budget/MyDataSource.h"

#include <QFile>
#include <QFileInfo>

#include "datafile/cwURLFormat.h"
#include "platform/cwTask.h"
#include "sync/cwGitClient.h"
#include "sync/cwProgressWinController.h"

namespace {

void keepProgressMoving()
{
    cwTask::handleEventsExceptUserInput();
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Commits what the file holds that its repository does not: 0 when nothing is left uncommitted.
int commitFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    int status = runGit(path, {QStringLiteral("add"), QStringLiteral("--"), name}, keepProgressMoving);
    if (status != 0)
        return status;
    // Nothing to commit is no failure: the file is in the repository as it is.
    if (runGit(path, {QStringLiteral("diff"), QStringLiteral("--cached"), QStringLiteral("--quiet"), QStringLiteral("--"), name},
               keepProgressMoving) == 0)
        return 0;
    return runGit(path, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), gitCommitMessage(path),
                         QStringLiteral("--"), name},
                  keepProgressMoving);
}

const QStringList kPull = {QStringLiteral("pull"), QStringLiteral("-q"), QStringLiteral("--no-rebase"),
                           QStringLiteral("--no-edit")};

}  // namespace

bool MyDataSource::launchGitPull()
{
    // The pull merges commits: what the file holds of the user's own is committed first, so that
    // it takes part in the merge instead of stopping it; if it cannot be, the pull says so.
    const QString path = localPathForFileName(_fileName);
    if (QFileInfo::exists(path))
        commitFile(path);
    return _svnTask->launch(gitClientPath(), gitArguments(path, kPull));
}

void MyDataSource::doGitCommit()
{
    openProgressWindow(QStringLiteral("Performing Git commit"));
    const QString path = localPathForFileName(_fileName);
    QString failure;
    int status = commitFile(path);
    if (status != 0) {
        failure = QStringLiteral("Git commit returned status %1!\nThe file was saved but not committed.\n").arg(status);
    } else if ((status = runGit(path, {QStringLiteral("push"), QStringLiteral("-q")}, keepProgressMoving)) != 0) {
        // Refused, most often because the other side pushed first: their work is merged in and
        // the push tried once more. The window then shows the merged file.
        const QByteArray saved = bytesOf(path);
        const int pulled = runGit(path, kPull, keepProgressMoving);
        if (pulled != 0) {
            abortGitMerge(path, keepProgressMoving);
        } else {
            status = runGit(path, {QStringLiteral("push"), QStringLiteral("-q")}, keepProgressMoving);
            if (bytesOf(path) != saved)
                loadFile(_fileName);
        }
        if (status != 0 || pulled != 0)
            failure = QStringLiteral("Git push returned status %1!\nThe file was saved and committed but not pushed.\n")
                          .arg(pulled != 0 ? pulled : status);
    }
    closeProgressWindow();
    if (!failure.isEmpty())
        modalAlertMessage(failure, QStringLiteral("WARNING"), false, _mainWindow);
}
