/*
 * Implements the headless --sync command. It turns the argument into a local path, uses Git when
 * the file lies in a Git work tree and Subversion otherwise, brings the file up to date and, with
 * --commit, commits it. On the Git path, the file's own changes are committed before the pull, and
 * a failed pull is aborted. On the Subversion path, an update that leaves a conflict is merged
 * from svn's three copies; only a clean merge is written back and marked resolved. Every failure
 * after the command-line checks goes through fail, which puts the message on standard error and
 * returns 1.
 */
#include "app/cwSyncCommand.h"
#include "app/cwCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "datafile/cwURLFormat.h"
#include "datafile/cwYearFileMerge.h"
#include "platform/cwAtomicWrite.h"
#include "platform/cwTranslations.h"
#include "sync/cwGitClient.h"
#include "sync/cwSvnClient.h"

namespace {

QString usage()
{
    return QCoreApplication::translate(
        "cwSyncCommand",
        "Usage: coinwick --sync FILE [--commit]\n");
}

int fail(const QString& message)
{
    complain(message);
    return 1;
}

int commitFolder(const QString& path)
{
    // Commits the file's whole svn folder, not just the file, with a fixed message. Any non-zero
    // status fails.
    const int status =
        runSvn({QStringLiteral("ci"), QStringLiteral("-m"), QStringLiteral("Budget App commit."), svnFolder(path)});
    return status == 0 ? 0 : fail(QCoreApplication::translate("cwSyncCommand", "svn commit returned status %1").arg(status));
}

}  // namespace

bool cwSyncCommand::handles(int argc, char* argv[])
{
    return argumentsHoldOption(argc, argv, QStringLiteral("--sync"));
}

int cwSyncCommand::run(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    cwTranslations::install();
    QCommandLineParser parser;
    const QCommandLineOption sync(QStringLiteral("sync"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption commitOption(QStringLiteral("commit"));
    parser.addOptions({sync, commitOption});
    if (!parser.parse(commandLineArguments(argc, argv)))
        return refuseWithUsage(parser.errorText(), usage());
    if (!parser.positionalArguments().isEmpty())
        return refuseWithUsage(QCoreApplication::translate("cwSyncCommand", "--sync takes one data file"), usage());
    // The shell's argument becomes the program's file name first, then the local path that Git and
    // svn are given.
    const QString path = localPathForFileName(fileNameForArgument(parser.value(sync)));
    return isInGitWorkTree(path) ? syncWithGit(path, parser.isSet(commitOption))
                                 : syncWithSubversion(path, parser.isSet(commitOption));
}

int cwSyncCommand::syncWithGit(const QString& path, bool commit)
{
    // As the window does: the file's own changes are committed, so that the pull merges them.
    if (const int committed = commitGitFile(path); committed != 0)
        return fail(QCoreApplication::translate("cwSyncCommand", "git commit returned status %1").arg(committed));
    if (const int pulled = runGit(path, gitPullCommand()); pulled != 0) {
        // The merge is aborted before failing. The abort's own result is not checked, and the
        // message still reports the pull's status.
        abortGitMerge(path);
        return fail(QCoreApplication::translate("cwSyncCommand", "git pull returned status %1: %2 is left as it was").arg(pulled).arg(path));
    }
    // Without --commit the run ends after a clean pull, and the commit made above is never pushed.
    if (!commit)
        return 0;
    const int pushed = pushGitFile(path);
    return pushed == 0 ? 0 : fail(QCoreApplication::translate("cwSyncCommand", "git push returned status %1").arg(pushed));
}

int cwSyncCommand::syncWithSubversion(const QString& path, bool commit)
{
    // The update runs on the file's folder, the same folder that commitFolder later commits.
    const int status = runSvn({QStringLiteral("update"), svnFolder(path)});
    if (status != 0)
        return fail(status < 0 ? QCoreApplication::translate("cwSyncCommand", "Subversion client %1 could not be started").arg(svnClientPath())
                               : QCoreApplication::translate("cwSyncCommand", "svn update returned status %1").arg(status));
    const std::optional<QStringList> copies = svnConflictCopies(path);
    // No value means the update left no conflict. With one, exactly three copies are needed, and
    // any other count fails without touching the file.
    if (copies) {
        if (copies->size() != 3)
            return fail(QCoreApplication::translate("cwSyncCommand", "svn update left %1 in conflict").arg(path));
        // Each copy name is joined to the file's folder by svnCopyPath and made a file name. The
        // three are passed to mergeYearFiles in the order copy 1, copy 0, copy 2.
        const cwFileMerge merged = mergeYearFiles(fileNameForPath(svnCopyPath(path, copies->at(1))),
                                                  fileNameForPath(svnCopyPath(path, copies->at(0))),
                                                  fileNameForPath(svnCopyPath(path, copies->at(2))));
        // A refusal means no merge was made, so the file stays as svn left it.
        if (!merged.refusal.isEmpty())
            return fail(QCoreApplication::translate("cwSyncCommand", "svn update left %1 in conflict: %2")
                            .arg(path, merged.refusal));
        if (!merged.merge.conflicts.isEmpty()) {
            // Every conflict is listed before failing, and nothing is written, so svn's conflict
            // state remains to be settled elsewhere.
            for (const cwMergeConflict& conflict : merged.merge.conflicts)
                complain(QCoreApplication::translate("cwSyncCommand", "conflict: %1").arg(conflict.line()));
            return fail(QCoreApplication::translate("cwSyncCommand", "svn update left %1 in conflict: settle it in the "
                                                                     "window, or with --merge and svn resolve")
                            .arg(path));
        }
        // The merged bytes replace the file only after a clean merge, and svn is told the conflict
        // is resolved only once this write succeeds.
        if (!writeToFileAtomically(path, merged.bytes))
            return fail(QCoreApplication::translate("cwSyncCommand", "cannot write %1").arg(path));
        const int resolved = runSvn({QStringLiteral("resolve"), QStringLiteral("--accept"), QStringLiteral("working"), path});
        if (resolved != 0)
            return fail(QCoreApplication::translate("cwSyncCommand", "svn resolve returned status %1").arg(resolved));
        // Lines taken from the other side go to standard output and are flushed before any commit
        // output follows.
        for (const QString& line : merged.merge.fromTheirs)
            writeText(stdout, QCoreApplication::translate("cwSyncCommand", "theirs: %1\n").arg(line));
        std::fflush(stdout);
    }
    // The folder is committed only after a clean update or merge. Every earlier failure has
    // already returned 1.
    return commit ? commitFolder(path) : 0;
}
