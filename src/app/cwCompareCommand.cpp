/*
 * Runs the --compare mode without a window: every positional argument is a data file, each is read
 * into a year and labelled, and compareYears lays the years side by side in the order given, its
 * rows going to standard output. The application and translations are set up first so that the
 * usage and complaints can be translated. A file that cannot be read ends the run with status 1
 * before anything is written.
 */
#include "app/cwCompareCommand.h"
#include "app/cwCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "core/cwYear.h"
#include "core/cwYearComparison.h"
#include "platform/cwTranslations.h"

namespace {

QString usage()
{
    return QCoreApplication::translate(
        "cwCompareCommand",
        "Usage: coinwick --compare FILE... [--csv]\n"
        "\n"
        "  --compare FILE...  the years of the data files side by side: per category each year's\n"
        "                     total and monthly average, and the change from the year before\n"
        "  --csv              CSV instead of tab-separated lines\n");
}

}  // namespace

bool cwCompareCommand::handles(int argc, char* argv[])
{
    return argumentsHoldOption(argc, argv, QStringLiteral("--compare"));
}

int cwCompareCommand::run(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    cwTranslations::install();
    QCommandLineParser parser;
    const QCommandLineOption compareOption(QStringLiteral("compare"));
    const QCommandLineOption csvOption(QStringLiteral("csv"));
    parser.addOptions({compareOption, csvOption});
    if (!parser.parse(commandLineArguments(argc, argv)))
        return refuseWithUsage(parser.errorText(), usage());
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return refuseWithUsage(QCoreApplication::translate("cwCompareCommand", "--compare needs at least one data file"), usage());
    QStringList labels;
    QList<const cwYear*> years;
    for (const QString& file : files) {
        // Read as stored, with neither envelope nor carry-over figures; the years are never freed,
        // since the process ends soon after the rows are written.
        const cwYear* year = yearForOneRun(file, false, false, cwReadOptions{false});
        if (!year)
            return 1;  // the reader's message is already on standard error
        labels.append(yearLabelForFile(file));
        years.append(year);
    }
    const QList<QStringList> rows = compareYears(labels, years).rows();
    writeRows(rows, parser.isSet(csvOption));
    return 0;
}
