/*
 * Runs a three-way merge of data files from the command line. BASE comes as the value of --merge,
 * and MINE and THEIRS as positional arguments. mergeYearFiles does the merge, and its bytes are
 * written atomically to the output before anything is reported. A refusal or a failed write gives
 * status 2 with no lines from either side. Otherwise each side's lines go to standard output, and
 * any conflicts are listed after them, giving status 1.
 */
#include "app/cwMergeCommand.h"
#include "app/cwCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "datafile/cwURLFormat.h"
#include "datafile/cwYearFileMerge.h"
#include "platform/cwAtomicWrite.h"
#include "platform/cwTranslations.h"

namespace {

QString usage()
{
    return QCoreApplication::translate(
        "cwMergeCommand",
        "Usage: coinwick --merge BASE MINE THEIRS --output OUT\n");
}

}  // namespace

bool cwMergeCommand::handles(int argc, char* argv[])
{
    return argumentsHoldOption(argc, argv, QStringLiteral("--merge"));
}

int cwMergeCommand::run(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    cwTranslations::install();
    QCommandLineParser parser;
    const QCommandLineOption merge(QStringLiteral("merge"), QString(), QStringLiteral("BASE"));
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("OUT"));
    parser.addOptions({merge, output});
    if (!parser.parse(commandLineArguments(argc, argv)))
        return refuseWithUsage(parser.errorText(), usage());
    const QStringList sides = parser.positionalArguments();
    // BASE is taken by --merge itself, so exactly two positional arguments must remain: MINE, then
    // THEIRS.
    if (sides.size() != 2 || !parser.isSet(output))
        return refuseWithUsage(QCoreApplication::translate("cwMergeCommand", "--merge takes three data files and --output"), usage());

    const cwFileMerge merged = mergeYearFiles(fileNameForArgument(parser.value(merge)), fileNameForArgument(sides[0]),
                                              fileNameForArgument(sides[1]));
    if (!merged.refusal.isEmpty()) {
        complain(merged.refusal);
        return 2;
    }
    const QString out = parser.value(output);
    // The output is written even with conflicts, so it exists whenever the status is 0 or 1.
    if (!writeToFileAtomically(localPathForFileName(fileNameForArgument(out)), merged.bytes)) {
        complain(QCoreApplication::translate("cwMergeCommand", "cannot write %1").arg(out));
        return 2;
    }
    for (const QString& line : merged.merge.fromMine)
        writeText(stdout, QCoreApplication::translate("cwMergeCommand", "mine: %1\n").arg(line));
    for (const QString& line : merged.merge.fromTheirs)
        writeText(stdout, QCoreApplication::translate("cwMergeCommand", "theirs: %1\n").arg(line));
    // Flushed so that the side lines come before the conflict messages when both streams end up in
    // one place.
    std::fflush(stdout);
    if (merged.merge.conflicts.isEmpty())
        return 0;
    for (const cwMergeConflict& conflict : merged.merge.conflicts)
        complain(QCoreApplication::translate("cwMergeCommand", "conflict: %1").arg(conflict.line()));
    complain(QCoreApplication::translate("cwMergeCommand", "%1 conflict(s): %2 holds mine's side of each").arg(merged.merge.conflicts.size()).arg(out));
    return 1;
}
