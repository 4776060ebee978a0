/*
 * Runs a query over one or more data files from the command line and prints what it finds as rows.
 * run parses the options and rejects a missing file or an invalid query. It then reads each file
 * in turn, indexes its year with cwFindIndex, and appends one row for each found entry. The
 * per-file totals are summed into one total row, and rows are written only after every file has
 * been read, so a file that fails to read leaves nothing printed.
 */
#include "app/cwFindCommand.h"
#include "app/cwCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "core/cwFindQuery.h"
#include "core/cwYear.h"
#include "platform/cwTranslations.h"

namespace {

QString usage()
{
    return QCoreApplication::translate(
        "cwFindCommand",
        "Usage: coinwick --find QUERY FILE... [--csv]\n"
        "\n"
        "  --find QUERY   list the entries of the data files that the query finds, month by month,\n"
        "                 with their total and count last; with several files, each entry's file\n"
        "                 first. Exit status 1 when nothing is found. See coinwick(1) for queries.\n"
        "  --csv          CSV instead of tab-separated lines\n");
}

}  // namespace

bool cwFindCommand::handles(int argc, char* argv[])
{
    return argumentsHoldOption(argc, argv, QStringLiteral("--find"));
}

int cwFindCommand::run(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    cwTranslations::install();
    QCommandLineParser parser;
    const QCommandLineOption findOption(QStringLiteral("find"), QString(), QStringLiteral("QUERY"));
    const QCommandLineOption csvOption(QStringLiteral("csv"));
    parser.addOptions({findOption, csvOption});
    if (!parser.parse(commandLineArguments(argc, argv)))
        return refuseWithUsage(parser.errorText(), usage());
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return refuseWithUsage(QCoreApplication::translate("cwFindCommand", "--find needs at least one data file"), usage());
    const cwFindQuery query = cwFindQuery::parse(parser.value(findOption));
    if (!query.isValid()) {
        complain(query.errorMessage());
        return 2;
    }

    // With one file there is no file column at all; with two or more, every row starts with the
    // file's path as given.
    const bool withFile = files.size() > 1;
    QList<QStringList> rows{foundTitles()};
    if (withFile)
        rows.first().prepend(QStringLiteral("File"));
    cwDecimalNumber total;
    qsizetype count = 0;
    for (const QString& file : files) {
        // A file that cannot be read ends the run at once, discarding the rows already gathered
        // from earlier files.
        const cwYear* year = yearForOneRun(file, false, false, cwReadOptions{false});
        if (!year)
            return 2;  // the reader's message is already on standard error
        const cwFindIndex index(*year);
        const QList<qsizetype> found = index.find(query);
        for (const qsizetype i : found) {
            rows.append(foundCells(index.at(i)));
            if (withFile)
                rows.last().prepend(file);
        }
        // Each file's total comes from its own index over just the found positions, and is then
        // added to the running sum.
        total = total.decimalNumberByAdding(index.total(found));
        count += found.size();
    }
    // Nothing found in any file gives status 1 with no output, not even the title row.
    if (count == 0)
        return 1;
    rows.append(foundTotalRow(total, count));
    // The empty cell makes the total row one cell longer, as each entry row is with its file in
    // front.
    if (withFile)
        rows.last().insert(1, QString());
    writeRows(rows, parser.isSet(csvOption));
    return 0;
}
