/*
 * Runs the --fill mode, filling budget cells of one data file from a chosen source and saving it.
 * The options are checked into a cwFillRequest, the data file is read as stored and refused if any
 * part failed, and an optional last year's file is read for sources that look back. planBudgetFill
 * works out every cell; applyBudgetFill changes the year, a backup of the file on disk is kept,
 * and the year is written back. The report of cells and counts goes to standard output only once
 * that has succeeded, or at once with --dry-run.
 */
#include "app/cwFillCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <optional>

#include "app/cwCommandLine.h"
#include "core/cwBudgetFill.h"
#include "core/cwYear.h"
#include "datafile/cwURLFormat.h"
#include "history/cwBackups.h"
#include "platform/cwAtomicWrite.h"
#include "platform/cwTranslations.h"

namespace {

QString usage()
{
    return QCoreApplication::translate(
        "cwFillCommand",
        "Usage: coinwick --fill SOURCE FILE [--category NAME] [--months MONTH-MONTH] [--last-year FILE]\n"
        "                [--envelope] [--round N] [--dry-run]\n"
        "\n"
        "  SOURCE          last-month, average3, average6, average12, last-year-spent,\n"
        "                  last-year-budget, spread:AMOUNT (a yearly amount) or amount:AMOUNT\n"
        "  FILE            the data file whose budgets are filled, and saved\n"
        "  --envelope      fill the categories' envelopes instead of the Budget row\n"
        "  --category NAME with --envelope, that category's envelopes (again for more); all without it\n"
        "  --months MONTH-MONTH  the months filled, e.g. mar-dec (default jan-dec)\n"
        "  --last-year FILE  last year's data file, for last-year-* and the first months' averages\n"
        "  --round N       0.01 (default), 1 or 10\n"
        "  --dry-run       print what would change, and write nothing\n");
}

int refuse(const QString& message)
{
    return refuseWithUsage(message, usage());
}

int fail(const QString& message)
{
    complain(message);
    return 1;
}

// "average3", "spread:1200", ... into the request; false for any other text.
bool readSource(const QString& text, cwFillRequest& request)
{
    static const QList<std::pair<QString, cwFillSource>> names = {
        {QStringLiteral("last-month"), cwFillSource::monthBefore},
        {QStringLiteral("average3"), cwFillSource::average3},
        {QStringLiteral("average6"), cwFillSource::average6},
        {QStringLiteral("average12"), cwFillSource::average12},
        {QStringLiteral("last-year-spent"), cwFillSource::lastYearSpent},
        {QStringLiteral("last-year-budget"), cwFillSource::lastYearBudget},
    };
    // Whole names are tried first; a text such as "average3x" matches none, has no colon, and is
    // refused below.
    for (const auto& [name, source] : names) {
        if (text == name) {
            request.source = source;
            return true;
        }
    }
    const QString kind = text.section(u':', 0, 0);
    if (!text.contains(u':') || (kind != u"spread" && kind != u"amount"))
        return false;
    request.source = kind == u"spread" ? cwFillSource::spread : cwFillSource::amount;
    // Everything after the first colon is the amount, kept as text: "amount:1:2" gives "1:2" and
    // "spread:" an empty amount, both accepted here.
    request.amount = text.section(u':', 1);
    return true;
}

// "mar-dec" or "jun" into the request's months; false when it does not read.
bool readMonths(const QString& text, cwFillRequest& request)
{
    request.firstMonth = cwMonths::indexOf(text.section(u'-', 0, 0));
    // "jun" with no dash gives the same month twice; "mar-dec" takes the names on either side of
    // the first dash.
    request.lastMonth = text.contains(u'-') ? cwMonths::indexOf(text.section(u'-', 1)) : request.firstMonth;
    // A negative index for either name fails here, since lastMonth must be at least firstMonth and
    // firstMonth at least 0.
    return request.firstMonth >= 0 && request.lastMonth >= request.firstMonth;
}

// The rounding step as a power of ten: 0.01 is 10^-2, 1 is 10^0 and 10 is 10^1; any other text,
// such as "100", gives no value.
std::optional<int> roundingPower(const QString& text)
{
    if (text == u"0.01")
        return -2;
    if (text == u"1")
        return 0;
    if (text == u"10")
        return 1;
    return std::nullopt;
}

}  // namespace

bool cwFillCommand::handles(int argc, char* argv[])
{
    return argumentsHoldOption(argc, argv, QStringLiteral("--fill"));
}

int cwFillCommand::run(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    cwTranslations::install();
    QCommandLineParser parser;
    // --fill takes SOURCE as its value, so in "--fill average3 FILE" only FILE is left positional.
    const QCommandLineOption fillOption(QStringLiteral("fill"), QString(), QStringLiteral("SOURCE"));
    const QCommandLineOption categoryOption(QStringLiteral("category"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption monthsOption(QStringLiteral("months"), QString(), QStringLiteral("MONTH-MONTH"));
    const QCommandLineOption lastYearOption(QStringLiteral("last-year"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption envelopeOption(QStringLiteral("envelope"));
    const QCommandLineOption roundOption(QStringLiteral("round"), QString(), QStringLiteral("N"));
    const QCommandLineOption dryRunOption(QStringLiteral("dry-run"));
    parser.addOptions({fillOption, categoryOption, monthsOption, lastYearOption, envelopeOption, roundOption,
                       dryRunOption});
    if (!parser.parse(commandLineArguments(argc, argv)))
        return refuse(parser.errorText());
    if (parser.positionalArguments().size() != 1)
        return refuse(QCoreApplication::translate("cwFillCommand", "--fill needs one data file"));

    cwFillRequest request;
    if (!readSource(parser.value(fillOption), request))
        return refuse(QCoreApplication::translate("cwFillCommand", "unknown source \"%1\"").arg(parser.value(fillOption)));
    if (parser.isSet(monthsOption) && !readMonths(parser.value(monthsOption), request))
        return refuse(QCoreApplication::translate("cwFillCommand", "--months takes MONTH-MONTH from jan to dec, e.g. mar-dec; not %1")
                          .arg(parser.value(monthsOption)));
    if (parser.isSet(roundOption)) {
        const std::optional<int> power = roundingPower(parser.value(roundOption));
        if (!power)
            return refuse(QCoreApplication::translate("cwFillCommand", "--round takes 0.01, 1 or 10, not %1").arg(parser.value(roundOption)));
        request.roundingPower = *power;
    }
    request.envelopes = parser.isSet(envelopeOption);
    request.categories = parser.values(categoryOption);
    // --category only narrows envelope filling; given without --envelope it is refused with the
    // usage and status 2.
    if (!request.categories.isEmpty() && !request.envelopes)
        return refuse(QCoreApplication::translate("cwFillCommand", "--category goes with --envelope"));

    const QString fileArgument = parser.positionalArguments().first();
    // dataPath, the local path, is what is read, backed up and written; fileArgument as typed
    // appears in messages.
    const QString dataPath = localPathForFileName(fileNameForArgument(fileArgument));
    // Read as it is stored, so that the file written back differs by the filled cells alone.
    const cwYearRead read = readYearOfFile(fileNameForPath(dataPath), cwReadOptions{false});
    if (!read.year)
        return 1;  // the reader's message is already on standard error
    // A year read with problems is not filled: status 1, and the file is left untouched.
    if (!read.problems.isEmpty())
        return fail(QCoreApplication::translate("cwFillCommand", "%1 could not be read whole; nothing was filled:\n  %2")
                        .arg(fileArgument, read.problems.join(QStringLiteral("\n  "))));
    cwYear& year = *read.year;

    // Last year's file is told when it cannot be read: the fill then takes this year's months only.
    cwYearRead lastYear;
    // When --last-year is absent or unreadable, lastYear.year stays null and planBudgetFill is
    // given a null pointer; an unreadable file is only told, not refused.
    if (parser.isSet(lastYearOption)) {
        lastYear = readYear(fileNameForArgument(parser.value(lastYearOption)));
        if (!lastYear.year)
            complain(QCoreApplication::translate("cwFillCommand", "last year's file %1: %2; only this year's months are filled from")
                         .arg(parser.value(lastYearOption), lastYear.error.message));
    }
    const cwFillPlan plan = planBudgetFill(year, lastYear.year.get(), request);
    // A plan error ends the run with status 1 before the year or the file is touched.
    if (!plan.error.isEmpty())
        return fail(plan.error);

    QString report;
    for (const cwFillCell& cell : plan.cells)
        report += fillCellLine(cell) + u'\n';
    const int changed = plan.changeCount();
    report += (parser.isSet(dryRunOption)
                   ? QCoreApplication::translate("cwFillCommand",
                                                 "%1 changed, %2 left as it is. Nothing was written (--dry-run).\n")
                   : QCoreApplication::translate("cwFillCommand", "%1 changed, %2 left as it is.\n"))
                  .arg(changed)
                  .arg(plan.cells.size() - changed);
    // With nothing changed, or with --dry-run, neither backup nor write happens and only the
    // report is printed.
    if (changed > 0 && !parser.isSet(dryRunOption)) {
        // The year changes in memory first; the backup copies the file still on disk, so it holds
        // the version about to be replaced.
        applyBudgetFill(year, plan);
        // The version replaced goes to the backups, as a save in the window keeps it.
        const QString backupFailure = cwBackups().keep(dataPath);
        // A failed backup is told but does not stop the write.
        if (!backupFailure.isEmpty())
            complain(QCoreApplication::translate("cwFillCommand", "no backup was kept of %1: %2").arg(dataPath, backupFailure));
        // If the write fails, status 1 is returned and the report is never printed.
        if (!writeToFileAtomically(dataPath, writeYear(year)))
            return fail(QCoreApplication::translate("cwFillCommand", "cannot write %1; nothing was filled").arg(fileArgument));
    }
    // The report goes out only after a successful write or a run that writes nothing, as UTF-8.
    writeText(stdout, report);
    return 0;
}
