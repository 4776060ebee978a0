#include "budget/MyDataSource.h"

#include <QFileInfo>

#include "datafile/cwURLFormat.h"
#include "platform/cwAtomicWrite.h"
#include "platform/cwTask.h"
#include "sync/cwGitClient.h"
#include "sync/cwProgressWinController.h"

namespace {
// Lets the progress window draw while git works; the user's clicks and keys wait.
const auto keepProgressMoving = &cwTask::handleEventsExceptUserInput;
}  // namespace

bool MyDataSource::launchGitPull()
{
    // The pull merges commits: what the file holds of the user's own is committed first, so that
    // it takes part in the merge instead of stopping it; if it cannot be, the pull says so.
    const QString path = localPathForFileName(_fileName);
    if (QFileInfo::exists(path))
        commitGitFile(path, keepProgressMoving);
    return _svnTask->launch(gitClientPath(), gitArguments(path, gitPullCommand()));
}

void MyDataSource::doGitCommit()
{
    openProgressWindow(tr("Performing Git commit"));
    const QString path = localPathForFileName(_fileName);
    QString failure;
    const QByteArray saved = buildData();
    if (const int committed = commitGitFile(path, keepProgressMoving); committed != 0)
        failure = tr("Git commit returned status %1!\nThe file was saved but not committed.\n").arg(committed);
    else if (const int pushed = pushGitFile(path, keepProgressMoving); pushed != 0)
        failure = tr("Git push returned status %1!\nThe file was saved and committed but not pushed.\n")
                      .arg(pushed);
    closeProgressWindow();
    // A refused push merged the other side's work into the file: the window shows it.
    if (!fileHoldsBytes(path, saved))
        loadFile(_fileName);
    if (!failure.isEmpty())
        modalAlertMessage(failure, tr("WARNING"), false, _mainWindow);
}
