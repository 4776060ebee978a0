/*
 * Chooses among the program's windowless modes and implements the simplest of them: --table,
 * --register, --new-year, --help and --version. cwCommandLine::handles decides whether a command
 * line belongs to these modes at all, as opposed to the window. run offers the arguments to each
 * separate command class in turn, and only when none takes them does it parse the remaining
 * options itself. The helpers above (writing to the streams, complaining, refusing with the usage,
 * reading one year, matching an option and checking an output against the data file) are the ones
 * cwChartCommand calls too. Exit status 0 means done, 1 that a file did not read or write, and 2
 * that the command line was refused.
 */
#include "app/cwCommandLine.h"

#include "app/cwChartCommand.h"
#include "app/cwCompareCommand.h"
#include "app/cwFindCommand.h"
#include "app/cwFillCommand.h"
#include "app/cwImportCommand.h"
#include "app/cwMergeCommand.h"
#include "app/cwSyncCommand.h"
#include "app/cwPrintCommand.h"
#include "app/cwReportCommand.h"
#include "core/cwBudgetListing.h"
#include "core/cwTableColumn.h"
#include "app/cwCommandLineHost.h"
#include "core/cwYear.h"
#include "datafile/cwURLFormat.h"
#include "datafile/cwYearFile.h"
#include "exchange/cwCsvWriter.h"
#include "overview/cwNewYear.h"
#include "platform/cwAtomicWrite.h"
#include "platform/cwBundle.h"
#include "platform/cwTranslations.h"
#include "register/cwCheckViewData.h"
#include "register/cwRegisterListing.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>

#include <cstdio>

namespace {
// The whole help text, translated as one string; --help writes it to standard output, and each
// refusal here writes it to standard error.
QString usage()
{
    return QCoreApplication::translate(
        "cwCommandLine",
        "Usage: coinwick [FILE]\n"
        "       coinwick --table FILE [--envelope [--carry-over]] [--raw] [--csv]\n"
        "       coinwick --register MONTH|all FILE [--envelope [--carry-over]] [--csv]\n"
        "       coinwick --print FILE --output OUT.pdf [--register MONTH] [--paper letter|a4]\n"
        "       coinwick --chart months|categories FILE --output OUT.(png|svg|pdf) [--envelope] [--month MONTH]\n"
        "       coinwick --new-year FILE --output NEXT.txt [--carry-unreconciled]\n"
        "       coinwick --import STATEMENT --into FILE [--year YYYY] [--category NAME]\n"
        "                [--date-format FORMAT] [--columns NAME=N,...] [--delimiter C] [--header yes|no]\n"
        "                [--decimal-comma|--decimal-point] [--sign negative|positive]\n"
        "                [--skip-lines N] [--skip-bad-rows]\n"
        "       coinwick --merge BASE MINE THEIRS --output OUT\n"
        "       coinwick --sync FILE [--commit]\n"
        "       coinwick --find QUERY FILE... [--csv]\n"
        "       coinwick --compare FILE... [--csv]\n"
        "       coinwick --report FILE --output OUT.pdf [--paper letter|a4]\n"
        "       coinwick --fill SOURCE FILE [--category NAME] [--months MONTH-MONTH]\n"
        "                [--last-year FILE] [--envelope] [--round N] [--dry-run]\n"
        "       coinwick --help | --version\n"
        "\n"
        "Without options, opens the budget window, on the data file FILE when one is given.\n"
        "The window also takes the window system's own options (-style, -platform, ...).\n"
        "\n"
        "  --table FILE   print the budget table of the data file FILE as tab-separated lines:\n"
        "                 a header, then the Budget, Remain and separator rows and every category\n"
        "  --register MONTH FILE\n"
        "                 print the register of MONTH (jan ... dec) of the data file FILE as it\n"
        "                 opens, sorted by day: a header, one tab-separated line per entry, then\n"
        "                 the month's budget and remaining amount\n"
        "  --register all FILE\n"
        "                 print the whole year's register: a header, then one tab-separated line\n"
        "                 per entry with its month first, each month sorted by day\n"
        "  --envelope     compute the table or the register in envelope mode\n"
        "  --carry-over   with --envelope (and only with it), carry what is left in each envelope\n"
        "                 into the next month\n"
        "  --raw          print the computed values unrounded instead of the whole numbers shown\n"
        "  --csv          print the table or the register as CSV (comma-separated, quoted where\n"
        "                 needed, CR LF line ends, UTF-8) instead of tab-separated lines; the\n"
        "                 register without its budget and remaining amount\n"
        "  --print FILE   print the budget table of FILE, or with --register MONTH (jan ... dec) that\n"
        "                 month's register, into the PDF file OUT.pdf on letter (default) or a4 paper\n"
        "  --chart months|categories FILE\n"
        "                 draw the year overview's chart of the data file FILE into OUT, a PNG, SVG\n"
        "                 or PDF file by its suffix: each month's budget and spending, or with\n"
        "                 categories the spending per category of the year or of --month MONTH\n"
        "  --new-year FILE\n"
        "                 write into NEXT.txt the year after that of the data file FILE: the same\n"
        "                 categories, budgets and envelopes, no register entries; with\n"
        "                 --carry-unreconciled December's unreconciled entries start January\n"
        "  --output OUT   never the data file FILE itself, by any name or link: that is refused\n"
        "  --import STATEMENT\n"
        "                 add the transactions of the bank statement STATEMENT (CSV, OFX, QFX or\n"
        "                 QIF) of one year (--year YYYY, else the year in FILE's name, else the\n"
        "                 statement's most frequent) into the data file FILE given by --into, and\n"
        "                 save it; those the year holds already are skipped. Each goes to the\n"
        "                 category the register finds from its description, else --category NAME.\n"
        "                 A register exported by coinwick comes back with its categories, signs,\n"
        "                 reconciled marks and notes. What the import window chooses:\n"
        "    --date-format FORMAT  the dates' format (CSV: yyyy-MM-dd dd.MM.yyyy dd/MM/yyyy\n"
        "                 MM/dd/yyyy dd-MM-yyyy yyyy/MM/dd yyyyMMdd dd.MM.yy dd/MM/yy MM/dd/yy;\n"
        "                 QIF: dd/MM/yyyy or MM/dd/yyyy for day or month first). When every date\n"
        "                 reads both ways, a note on standard error says which order was taken\n"
        "    --columns NAME=N,...  the CSV columns (from 1) of date, amount, debit, credit, type\n"
        "                 (DEBIT/CREDIT, D/C or DR/CR: the sign of the amount), description and\n"
        "                 note, e.g. date=1,amount=3,description=2; columns not named are not read\n"
        "    --delimiter C  , ; | or tab      --header yes|no  the first line names the columns\n"
        "    --decimal-comma, --decimal-point  the amounts' decimal mark\n"
        "    --sign negative|positive  how the CSV writes spending (default negative)\n"
        "    --skip-lines N  CSV lines before the statement proper (bank name, account, period)\n"
        "    --skip-bad-rows  leave out CSV rows that do not read (a closing balance) and list\n"
        "                 them with their line numbers; without it such a row refuses the import\n"
        "  --merge BASE MINE THEIRS\n"
        "                 merge two copies of a year (MINE, THEIRS) from the copy both started\n"
        "                 from (BASE) into OUT, which may be MINE; what came from each side on\n"
        "                 standard output, each conflict on standard error. Exit status 0 clean,\n"
        "                 1 with conflicts (OUT holds MINE's side of each), 2 when nothing was\n"
        "                 merged. As a Git merge driver: coinwick --merge %O %A %B --output %A\n"
        "  --sync FILE    update the data file FILE as the window does before it opens it: git pull\n"
        "                 in a Git work tree (the file's changes committed first), else svn update,\n"
        "                 merging the year; with --commit, then commit (and push) it\n"
        "  --find QUERY FILE...\n"
        "                 list the entries of the data files that QUERY finds, with their total\n"
        "                 last (exit status 1 when none): words of the description or note (any\n"
        "                 case and accents), \"two words\", amounts 19 -19 >100 <=50 20..50,\n"
        "                 category:NAME, month:mar or month:jan..mar, is:reconciled\n"
        "                 is:unreconciled is:deposit is:spending; -TERM leaves out, OR\n"
        "                 between alternatives\n"
        "  --compare FILE...\n"
        "                 the years side by side: per category each year's total and monthly\n"
        "                 average and the change from the year before, in amount and per cent\n"
        "  --report FILE  the year report of FILE into OUT.pdf, landscape: the months chart, the\n"
        "                 largest spending, the budget table beside a blank Notes column, each\n"
        "                 category's months against its envelopes; every figure whole\n"
        "  --fill SOURCE FILE\n"
        "                 fill the budgets (with --envelope the envelopes) of FILE's months from\n"
        "                 SOURCE: last-month, average3, average6, average12, last-year-spent,\n"
        "                 last-year-budget, spread:AMOUNT or amount:AMOUNT; print each cell changed\n"
        "                 and save FILE, keeping a backup (--dry-run: write nothing)\n"
        "  --help         show this help\n"
        "  --version      print the program's name and version\n");
}

// The window system's own options, which the window takes ("-style fusion", "--style=fusion"),
// each with whether a value follows it.
const QHash<QString, bool> kWindowSystemOptions = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"session", true},
    {"display", true}, {"geometry", true}, {"style", true}, {"stylesheet", true},
    {"reverse", false}, {"widgetcount", false},
};

// Every byte, a NUL inside a field included.
void write(std::FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
}

void write(std::FILE* stream, const QString& text)
{
    // Text always goes out as UTF-8, whatever the locale's encoding is.
    write(stream, text.toUtf8());
}

// The value of --register that lists the whole year.
const QString kWholeYear = QStringLiteral("all");
}  // namespace

// Exposes the file-local write for callers outside this file.
void writeText(std::FILE* stream, const QString& text)
{
    write(stream, text);
}

// The same rows go out either as the bytes of csvBytes or as tab-separated lines encoded in UTF-8,
// always on standard output.
void writeRows(const QList<QStringList>& rows, bool csv)
{
    write(stdout, csv ? csvBytes(rows) : tabSeparatedLines(rows).toUtf8());
}

// Prefixes the program's name and adds one newline only when the message lacks it, so "cannot
// write x" becomes "coinwick: cannot write x" and a line end. Standard error is then flushed at
// once.
void complain(const QString& message)
{
    QByteArray text = "coinwick: " + message.toUtf8();
    if (!text.endsWith('\n'))
        text.append('\n');
    write(stderr, text);
    std::fflush(stderr);
}

// The message comes first and then the usage, both on standard error; 2 is the status every
// refused command line ends with.
int refuseWithUsage(const QString& message, const QString& usage)
{
    complain(message);
    write(stderr, usage);
    return 2;
}

// A failed read is reported on standard error, but the whole result is still answered, so the
// caller tells failure by a null year.
cwYearRead readYearOfFile(const QString& fileName, const cwReadOptions& options)
{
    cwYearRead read = readYear(fileName, options);
    if (!read.year)
        complain(read.error.message);
    return read;
}

// Resolves the command-line argument to a file name, reads the year, sets its envelope mode and
// carry-over, and only then calls updateView, so the computed figures follow those modes. Answers
// null when the read failed, its message already written. The caller owns the year.
cwYear* yearForOneRun(const QString& file, bool envelope, bool carryOver, const cwReadOptions& options)
{
    // The shell gives a path's bytes, maybe relative.
    std::unique_ptr<cwYear> year = readYearOfFile(fileNameForArgument(file), options).year;
    if (year) {
        year->setEnvelopeMode(envelope);
        year->setEnvelopeCarryOver(carryOver);
        year->updateView();
    }
    return year.release();
}

// Argument 0, the program's name, is skipped. An option matches whether written alone or as
// option=value, because only the part before the first '=' is compared: "--chart=months" matches
// "--chart", but "-chart" does not.
bool argumentsHoldOption(int argc, char* argv[], const QString& option)
{
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]).section(u'=', 0, 0) == option)
            return true;
    return false;
}

// Argument 0 is kept on purpose, because QCommandLineParser::parse takes the first entry as the
// program's name and ignores it.
QStringList commandLineArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(plainPathForBytes(argv[i]));
    return arguments;
}

// Both arguments are resolved through fileNameForArgument before comparing, so that two spellings
// of one file count as the same. Answers an empty string when they name different files, and
// otherwise the refusal message.
QString outputOverDataFile(const QString& fileArgument, const QString& outputArgument)
{
    if (!namesSameFile(fileNameForArgument(fileArgument), fileNameForArgument(outputArgument)))
        return {};
    return QCoreApplication::translate("cwCommandLine",
                                       "the output %1 is the data file %2 itself: choose a file of its own")
        .arg(outputArgument, fileArgument);
}

// Answers true as soon as any argument is an option other than one of the window system's. For
// example, "-platform offscreen year.txt" answers false and opens the window, while "--table
// year.txt" answers true.
bool cwCommandLine::handles(int argc, char* argv[])
{
    // Every option but the window system's is ours: a mode without a window, or a mistake that
    // is answered with the usage instead of a window.
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // Skips a lone "-" or any shorter argument, and any word not starting with '-', such as a
        // file name.
        if (argument.size() < 2 || !argument.startsWith(u'-'))
            continue;
        // "-style", "--style" and "--style=fusion" all reduce to the name "style": one or two
        // dashes are dropped, and then everything from '=' on.
        const QString name = argument.mid(argument.startsWith(u"--") ? 2 : 1).section(u'=', 0, 0);
        const auto windowOption = kWindowSystemOptions.constFind(name);
        if (windowOption == kWindowSystemOptions.cend())
            return true;
        // A window option that takes a value and is written without '=' passes over the next
        // argument, so in "-style fusion" the word fusion is never looked at. "-reverse" takes no
        // value.
        if (*windowOption && !argument.contains(u'='))
            ++i;  // its value
    }
    return false;
}

// The command classes are asked in this order, and the first that answers true runs alone with the
// whole command line. Only when none does are the options below parsed here.
int cwCommandLine::run(int argc, char* argv[])
{
    // Printing needs the window system's tables and fonts, and has options of its own.
    if (cwPrintCommand::handles(argc, argv))
        return cwPrintCommand::run(argc, argv);
    if (cwChartCommand::handles(argc, argv))
        return cwChartCommand::run(argc, argv);
    if (cwImportCommand::handles(argc, argv))
        return cwImportCommand::run(argc, argv);
    if (cwMergeCommand::handles(argc, argv))
        return cwMergeCommand::run(argc, argv);
    if (cwSyncCommand::handles(argc, argv))
        return cwSyncCommand::run(argc, argv);
    if (cwFindCommand::handles(argc, argv))
        return cwFindCommand::run(argc, argv);
    if (cwCompareCommand::handles(argc, argv))
        return cwCompareCommand::run(argc, argv);
    if (cwReportCommand::handles(argc, argv))
        return cwReportCommand::run(argc, argv);
    if (cwFillCommand::handles(argc, argv))
        return cwFillCommand::run(argc, argv);
    // A QCoreApplication is enough for the modes below, which only read and write files and print
    // text.
    QCoreApplication app(argc, argv);
    cwTranslations::install();
    const QStringList arguments = commandLineArguments(argc, argv);
    QCommandLineParser parser;
    // --table takes the data file as its value, so "--table FILE" leaves no positional argument.
    // --register takes the month instead and leaves the file positional.
    const QCommandLineOption table(QStringLiteral("table"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption envelope(QStringLiteral("envelope"));
    const QCommandLineOption carryOver(QStringLiteral("carry-over"));
    const QCommandLineOption registerMonth(QStringLiteral("register"), QString(), QStringLiteral("MONTH"));
    const QCommandLineOption raw(QStringLiteral("raw"));
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption newYear(QStringLiteral("new-year"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("NEXT"));
    const QCommandLineOption carryUnreconciled(QStringLiteral("carry-unreconciled"));
    const QCommandLineOption csv(QStringLiteral("csv"));
    parser.addOptions(
        {table, registerMonth, envelope, carryOver, raw, help, version, newYear, output, carryUnreconciled, csv});
    // Unknown options and options missing their value fail the parse; the parser's message then
    // comes before the usage, with status 2.
    if (!parser.parse(arguments)) {
        write(stderr, parser.errorText() + u'\n');
        write(stderr, usage());
        return 2;
    }
    // --help and then --version take precedence over every other option, even over combinations
    // that would be refused below.
    if (parser.isSet(help)) {
        write(stdout, usage());
        return 0;
    }
    if (parser.isSet(version)) {
        write(stdout, QStringLiteral("Coinwick %1\n").arg(cwBundle::version()));
        return 0;
    }
    // Carrying over is a rule of envelopes alone.
    if (parser.isSet(carryOver) && (!parser.isSet(envelope) || parser.isSet(newYear))) {
        // --new-year reads the year without envelopes, so --carry-over is refused with it even
        // when --envelope is given.
        return refuseWithUsage(QCoreApplication::translate("cwCommandLine", "--carry-over goes with --envelope"),
                               usage());
    }
    if (parser.isSet(newYear)) {
        // --new-year needs --output and takes no --table, --register, --csv or positional file;
        // any such mix gets the usage alone and status 2.
        if (!parser.isSet(output) || parser.isSet(table) || parser.isSet(registerMonth) || parser.isSet(csv)
            || !parser.positionalArguments().isEmpty()) {
            write(stderr, usage());
            return 2;
        }
        // Checked before the year is read, so no work starts on a command that would overwrite
        // FILE.
        const QString refusal = outputOverDataFile(parser.value(newYear), parser.value(output));
        if (!refusal.isEmpty())
            return refuseWithUsage(refusal, usage());
        return writeNewYear(parser.value(newYear), parser.value(output), parser.isSet(carryUnreconciled));
    }
    // --output and --carry-unreconciled belong to --new-year alone among the modes parsed here.
    if (parser.isSet(output) || parser.isSet(carryUnreconciled)) {
        write(stderr, usage());
        return 2;
    }
    // The register is chosen when --register comes with exactly one positional file and without
    // --table or --raw; for example "--register mar year.txt --csv" prints March as CSV.
    if (parser.isSet(registerMonth) && !parser.isSet(table) && !parser.isSet(raw)
        && parser.positionalArguments().size() == 1)
        return printRegister(parser.value(registerMonth), parser.positionalArguments().first(), parser.isSet(envelope),
                             parser.isSet(carryOver), parser.isSet(csv));
    // What remains must be --table FILE with no positional argument. A bare --envelope or --raw,
    // or --register without its file, ends here with the usage.
    if (!parser.isSet(table) || parser.isSet(registerMonth) || !parser.positionalArguments().isEmpty()) {
        write(stderr, usage());
        return 2;
    }
    return printTable(parser.value(table), parser.isSet(envelope), parser.isSet(carryOver), parser.isSet(raw),
                      parser.isSet(csv));
}

// The year is never deleted. budgetTableRows gets !raw, so by default the figures are rounded to
// the whole numbers the window shows, and --raw prints them unrounded.
int cwCommandLine::printTable(const QString& file, bool envelope, bool carryOver, bool raw, bool csv)
{
    const cwYear* year = yearForOneRun(file, envelope, carryOver, cwReadOptions{false});
    if (!year)
        return 1;  // the reader's message is already on standard error
    writeRows(budgetTableRows(year->getCatArray(), !raw), csv);
    return 0;
}

int cwCommandLine::printRegister(const QString& monthId, const QString& file, bool envelope, bool carryOver, bool csv)
{
    // The month is checked before the file is read; "all" passes as the whole year, and any other
    // value must be one of cwMonths' ids.
    if (monthId != kWholeYear && cwMonths::indexOf(monthId) < 0) {
        // The message lists the valid ids from cwMonths::ids, joined by spaces, followed by the
        // whole-year value.
        const QStringList months(cwMonths::ids.begin(), cwMonths::ids.end());
        write(stderr, QCoreApplication::translate("cwCommandLine", "Unknown month \"%1\": use one of %2, or %3.\n")
                          .arg(monthId, months.join(u' '), kWholeYear));
        return 2;
    }
    // Unlike printTable, this call leaves the read options to yearForOneRun's default.
    cwYear* year = yearForOneRun(file, envelope, carryOver);
    if (!year)
        return 1;  // the reader's message is already on standard error
    // The register's host is left to the process's end, as the year is.
    cwCommandLineHost& host = *new cwCommandLineHost(*year);
    // The whole year goes through yearRegisterRows and writeRows, so its CSV and tab-separated
    // forms hold the same rows.
    if (monthId == kWholeYear) {
        writeRows(yearRegisterRows(host), csv);
        return 0;
    }
    // One month goes through the register tab's own data object, loaded and then sorted the way
    // the tab sorts it. The listing therefore matches what the window shows when the month opens.
    cwCheckViewData data(host);
    data.loadMonthData(monthId);
    data.sortByMethod(0);  // as the register tab shows a month when it opens
    // CSV gets only the rows that registerRows builds. The tab-separated output comes whole from
    // registerListing, which per the usage also ends with the budget and remaining amount.
    if (csv)
        writeRows(registerRows(data), true);
    else
        write(stdout, registerListing(data));
    return 0;
}

// Reads FILE with envelope mode and carry-over both off and turns the year in memory into the next
// one. Only the output file is then written, in one piece through writeToFileAtomically.
int cwCommandLine::writeNewYear(const QString& file, const QString& output, bool carryUnreconciled)
{
    cwYear* year = yearForOneRun(file, false, false);
    if (!year)
        return 1;
    turnIntoNextYear(*year, carryUnreconciled);
    // The output argument is resolved the same way the data file's was before it becomes a local
    // path; a failed write is reported with the output as the user typed it, and status 1.
    if (!writeToFileAtomically(localPathForFileName(fileNameForArgument(output)), writeYear(*year))) {
        complain(QCoreApplication::translate("cwCommandLine", "cannot write %1").arg(output));
        return 1;
    }
    return 0;
}
