/*
 * Builds and runs git command lines for one data file. Each command runs in the file's folder,
 * with a merge driver named coinwick defined through -c options and an attributes file that names
 * the file, so a merge of that file runs this program with --merge. gitArguments is the one place
 * these options are put together, and runGit passes them on to runClient. commitGitFile,
 * pushGitFile and abortGitMerge are sequences of runGit calls in which each status decides the
 * next step. The driver path and the attributes file are process-wide state that every call
 * shares.
 */
#include "sync/cwGitClient.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/cwTask.h"
#include "sync/cwSvnClient.h"

namespace {

// Empty until the tests set it; gitArguments then falls back to this program's own path.
QString& coinwickPath()
{
    static QString path;
    return path;
}

// A word the shell git runs the driver through takes as it is.
QString shellQuoted(const QString& word)
{
    QString quoted = word;
    // Each quote becomes '\'' (close, escaped quote, reopen), so the path /a/it's b reaches the
    // shell as '/a/it'\''s b'.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

// The attributes that make Coinwick the merge driver of the file, in a file that lives as long
// as the program: git reads it through core.attributesFile.
QString attributesFile(const QString& path)
{
    // One file for the whole process, opened on first use; each call rewrites it, so the
    // attributes name only the file of the latest call. When it cannot be opened the name returned
    // is empty.
    static QTemporaryFile file;
    if (!file.isOpen() && !file.open())
        return QString();
    // A pattern without a slash matches a file of that name in any folder of the repository.
    QString pattern = QFileInfo(path).fileName();
    // Backslashes and quotes are escaped because the pattern is written inside double quotes.
    pattern.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    // Truncating and rewinding first leaves the file holding only this path's line.
    file.resize(0);
    file.seek(0);
    file.write(QStringLiteral("\"%1\" merge=coinwick\n").arg(pattern).toUtf8());
    // Flushed so that git, a separate process, reads the line when it opens the file.
    file.flush();
    return file.fileName();
}

}  // namespace

QString gitClientPath()
{
    return QStringLiteral("/usr/bin/git");
}

void setCoinwickPathForTesting(const QString& path)
{
    coinwickPath() = path;
}

bool isInGitWorkTree(const QString& path)
{
    // Walks from the file's folder toward the root; cdUp fails at the root, which ends the walk.
    // exists matches a .git file as well as a folder.
    for (QDir folder = QFileInfo(path).absoluteDir();; ) {
        if (folder.exists(QStringLiteral(".git")))
            return true;
        if (!folder.cdUp())
            return false;
    }
}

QStringList gitArguments(const QString& path, const QStringList& command)
{
    const QString folder = svnFolder(path);
    const QString coinwick =
        coinwickPath().isEmpty() ? QCoreApplication::applicationFilePath() : coinwickPath();
    // Git hands the driver the ancestor (%O), current (%A) and other (%B) versions, and the
    // driver's result replaces %A.
    QStringList arguments{QStringLiteral("-C"), folder,
                          QStringLiteral("-c"), QStringLiteral("merge.coinwick.name=Coinwick"),
                          QStringLiteral("-c"),
                          QStringLiteral("merge.coinwick.driver=%1 --merge %O %A %B --output %A").arg(shellQuoted(coinwick)),
                          QStringLiteral("-c"), QStringLiteral("core.attributesFile=") + attributesFile(path)};
    // A non-zero status from git config user.email means no address is set, so a fallback identity
    // is added. When git cannot be started, nothing is added.
    cwTask identity;
    if (identity.launch(gitClientPath(), {QStringLiteral("-C"), folder, QStringLiteral("config"), QStringLiteral("user.email")})) {
        identity.waitForExit(30000);
        if (identity.terminationStatus() != 0)
            arguments << QStringLiteral("-c") << QStringLiteral("user.name=Coinwick") << QStringLiteral("-c")
                      << QStringLiteral("user.email=coinwick@localhost");
    }
    // The command goes last because git reads its -c and -C options before the subcommand.
    return arguments + command;
}

int runGit(const QString& path, const QStringList& command, const std::function<void()>& whileWaiting)
{
    return runClient(gitClientPath(), gitArguments(path, command), whileWaiting);
}

void abortGitMerge(const QString& path, const std::function<void()>& whileWaiting)
{
    // rev-parse --verify MERGE_HEAD succeeds only while a merge is under way, so merge --abort
    // runs only then.
    if (runGit(path, {QStringLiteral("rev-parse"), QStringLiteral("-q"), QStringLiteral("--verify"),
                      QStringLiteral("MERGE_HEAD")},
               whileWaiting) == 0)
        runGit(path, {QStringLiteral("merge"), QStringLiteral("--abort")}, whileWaiting);
}

QStringList gitPullCommand()
{
    // --no-rebase makes a diverged pull merge rather than rebase, and --no-edit takes git's merge
    // message without opening an editor.
    return {QStringLiteral("pull"), QStringLiteral("-q"), QStringLiteral("--no-rebase"), QStringLiteral("--no-edit")};
}

int commitGitFile(const QString& path, const std::function<void()>& whileWaiting)
{
    // Git runs inside the file's folder, so the bare name addresses the file.
    const QString name = QFileInfo(path).fileName();
    const int added = runGit(path, {QStringLiteral("add"), QStringLiteral("--"), name}, whileWaiting);
    if (added != 0)
        return added;
    // Nothing to commit is no failure: the file is in the repository as it is.
    if (runGit(path, {QStringLiteral("diff"), QStringLiteral("--cached"), QStringLiteral("--quiet"), QStringLiteral("--"), name},
               whileWaiting)
        == 0)
        return 0;
    // The time is local and given to the minute.
    const QString message = QStringLiteral("Coinwick: %1 saved %2")
                                .arg(name, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    // Naming the file after -- commits only that file, even when other changes are staged.
    return runGit(path, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), message,
                         QStringLiteral("--"), name},
                  whileWaiting);
}

int pushGitFile(const QString& path, const std::function<void()>& whileWaiting)
{
    const QStringList push = {QStringLiteral("push"), QStringLiteral("-q")};
    if (runGit(path, push, whileWaiting) == 0)
        return 0;
    // Any refused push is taken to mean the remote is ahead; the pull merges its changes, with
    // Coinwick as the file's driver.
    const int pulled = runGit(path, gitPullCommand(), whileWaiting);
    if (pulled != 0) {
        // A failed pull can leave a merge under way; undoing it returns the work tree to its state
        // before the pull.
        abortGitMerge(path, whileWaiting);
        return pulled;
    }
    // The second push's status is final; there is no further retry.
    return runGit(path, push, whileWaiting);
}
