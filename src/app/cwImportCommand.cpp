/*
 * Imports a bank statement into a data file from the command line. run first checks the options,
 * then reads the whole data file and refuses one that read with problems. It builds a CSV column
 * mapping from the statement and the options, reads the statement, checks the categories, and
 * plans each row as new, duplicate or of another year. Entries are added, a backup kept and the
 * file written atomically only when every new row has a category. The report reaches standard
 * output only after the write succeeds, or when nothing was added.
 */
#include "app/cwImportCommand.h"
#include "app/cwCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

#include "app/cwCommandLineHost.h"
#include "core/cwYear.h"
#include "datafile/cwURLFormat.h"
#include "exchange/cwCsvReader.h"
#include "exchange/cwCsvStatement.h"
#include "exchange/cwImportPlan.h"
#include "exchange/cwStatementFile.h"
#include "history/cwBackups.h"
#include "platform/cwAtomicWrite.h"
#include "platform/cwTranslations.h"

namespace {

QString usage()
{
    return QCoreApplication::translate(
        "cwImportCommand",
        "Usage: coinwick --import STATEMENT --into FILE [--year YYYY] [--category NAME]\n"
        "                [--date-format FORMAT] [CSV options]\n"
        "\n"
        "  --import STATEMENT  the bank statement: CSV, OFX, QFX or QIF\n"
        "  --into FILE         the data file the transactions are added to, and saved\n"
        "  --year YYYY         the year of the statement to import (default: the year in FILE's\n"
        "                      name, else the year most transactions are dated in)\n"
        "  --category NAME     the category of transactions the register's lookup finds none for\n"
        "  --date-format FORMAT  how the dates are written, e.g. dd/MM/yyyy or MM/dd/yyyy (CSV: one of\n"
        "                      yyyy-MM-dd dd.MM.yyyy dd/MM/yyyy MM/dd/yyyy dd-MM-yyyy yyyy/MM/dd\n"
        "                      yyyyMMdd dd.MM.yy dd/MM/yy MM/dd/yy; QIF: day or month first)\n"
        "CSV options (what is not given is found from the statement):\n"
        "  --columns NAME=N,...  the columns that hold date, amount, debit, credit, type (DEBIT/CREDIT,\n"
        "                      D/C or DR/CR), description and note, counted from 1; the columns not\n"
        "                      named are not read (e.g. --columns date=1,amount=3,description=2)\n"
        "  --delimiter C       , ; | or tab\n"
        "  --header yes|no     whether the first line read names the columns\n"
        "  --decimal-comma, --decimal-point   the amounts' decimal mark\n"
        "  --sign negative|positive   how the statement writes spending (default: negative)\n"
        "  --skip-lines N      lines before the statement proper (the bank's name, the account)\n"
        "  --skip-bad-rows     leave out the rows that do not read (a closing balance) and list them\n");
}

// Used for bad options: the message is followed by the usage text.
int refuse(const QString& message)
{
    return refuseWithUsage(message, usage());
}

// Used for problems with the files or their contents rather than with the options; always exit
// status 1.
int fail(const QString& message)
{
    complain(message);
    return 1;
}

// The names --columns takes, and the column of the mapping each names.
const QList<std::pair<QString, int cwCsvMapping::*>>& columnNames()
{
    // Each name maps to a pointer to the cwCsvMapping member it sets, so readColumns assigns
    // through the table without a switch.
    static const QList<std::pair<QString, int cwCsvMapping::*>> names = {
        {QStringLiteral("date"), &cwCsvMapping::date},          {QStringLiteral("amount"), &cwCsvMapping::amount},
        {QStringLiteral("debit"), &cwCsvMapping::debit},        {QStringLiteral("credit"), &cwCsvMapping::credit},
        {QStringLiteral("type"), &cwCsvMapping::type},          {QStringLiteral("description"), &cwCsvMapping::desc},
        {QStringLiteral("note"), &cwCsvMapping::note},
    };
    return names;
}

// "date=1,amount=3,description=2" into the mapping, in place of the columns found; false when
// it does not read.
bool readColumns(const QString& text, cwCsvMapping& mapping)
{
    // The guessed columns are cleared first, so any column not named stays unread at -1; category
    // and reconciled are cleared too, although --columns cannot name them.
    for (const auto& [name, column] : columnNames())
        mapping.*column = -1;
    mapping.category = -1;
    mapping.reconciled = -1;
    for (const QString& pair : text.split(u',')) {
        const QString name = pair.section(u'=', 0, 0).trimmed();
        bool number = false;
        // section(u'=', 1) takes everything after the first '=', so "date=1=2" does not read as a
        // number.
        const int column = pair.section(u'=', 1).trimmed().toInt(&number);
        const auto named = std::find_if(columnNames().begin(), columnNames().end(),
                                        [&](const auto& entry) { return entry.first == name; });
        // A pair without '=' or with an unknown name fails, and so does an empty value, which
        // splits into one empty pair.
        if (!number || column < 1 || named == columnNames().end())
            return false;
        // Columns count from 1 on the command line and from 0 in the mapping: amount=3 stores 2. A
        // name given twice keeps its last column.
        mapping.*named->second = column - 1;
    }
    return true;
}

// The option that gives what the mapping lacks.
QString missingChoiceMessage(cwCsvChoice choice)
{
    switch (choice) {
    case cwCsvChoice::Date:
        return QCoreApplication::translate("cwImportCommand", "no column holds the date: name it with --columns date=N");
    case cwCsvChoice::Amount:
        return QCoreApplication::translate("cwImportCommand", "no column holds the amount: name it with --columns amount=N, or debit=N,credit=N");
    case cwCsvChoice::Description:
        return QCoreApplication::translate("cwImportCommand", "no column holds the description: name it with --columns description=N");
    case cwCsvChoice::DateFormat:
        return QCoreApplication::translate("cwImportCommand", "the dates do not read: give their format with --date-format FORMAT");
    case cwCsvChoice::None:
        break;
    }
    // None suggests no option and gives an empty message.
    return QString();
}

// "2026-03-15 45.20 "Corner Grocer"".
QString rowText(const cwStatementRow& row)
{
    // The date in ISO form, then the amount, then the description in quotes.
    return QStringLiteral("%1 %2 \"%3\"").arg(row.date.toString(Qt::ISODate), row.amount, row.desc);
}

}  // namespace

bool cwImportCommand::handles(int argc, char* argv[])
{
    return argumentsHoldOption(argc, argv, QStringLiteral("--import"));
}

int cwImportCommand::run(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    cwTranslations::install();
    QCommandLineParser parser;
    const QCommandLineOption importOption(QStringLiteral("import"), QString(), QStringLiteral("STATEMENT"));
    const QCommandLineOption intoOption(QStringLiteral("into"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption yearOption(QStringLiteral("year"), QString(), QStringLiteral("YYYY"));
    const QCommandLineOption categoryOption(QStringLiteral("category"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption dateFormatOption(QStringLiteral("date-format"), QString(), QStringLiteral("FORMAT"));
    const QCommandLineOption columnsOption(QStringLiteral("columns"), QString(), QStringLiteral("NAME=N,..."));
    const QCommandLineOption delimiterOption(QStringLiteral("delimiter"), QString(), QStringLiteral("C"));
    const QCommandLineOption headerOption(QStringLiteral("header"), QString(), QStringLiteral("yes|no"));
    const QCommandLineOption decimalCommaOption(QStringLiteral("decimal-comma"));
    const QCommandLineOption decimalPointOption(QStringLiteral("decimal-point"));
    const QCommandLineOption signOption(QStringLiteral("sign"), QString(), QStringLiteral("negative|positive"));
    const QCommandLineOption skipLinesOption(QStringLiteral("skip-lines"), QString(), QStringLiteral("N"));
    const QCommandLineOption skipBadRowsOption(QStringLiteral("skip-bad-rows"));
    // Kept as one list so that all of them can be refused together for a statement that is not
    // CSV.
    const QList<QCommandLineOption> csvOptions = {columnsOption,      delimiterOption, headerOption,
                                                  decimalCommaOption, decimalPointOption, signOption,
                                                  skipLinesOption,    skipBadRowsOption};
    parser.addOptions({importOption, intoOption, yearOption, categoryOption, dateFormatOption});
    parser.addOptions(csvOptions);
    if (!parser.parse(commandLineArguments(argc, argv)))
        return refuse(parser.errorText());
    // The data file comes only from --into; any positional argument is refused.
    if (!parser.isSet(intoOption) || !parser.positionalArguments().isEmpty())
        return refuse(QCoreApplication::translate("cwImportCommand", "--import needs --into FILE, and no other file"));
    // Stays 0 unless --year is given; it is worked out after the statement has been read.
    int year = 0;
    if (parser.isSet(yearOption)) {
        bool number = false;
        year = parser.value(yearOption).toInt(&number);
        // Only 1 to 9999 is accepted; e.g. "26" passes as year 26, and "2026a" fails the number
        // check.
        if (!number || year < 1 || year > 9999)
            return refuse(QCoreApplication::translate("cwImportCommand", "--year needs a year, not %1").arg(parser.value(yearOption)));
    }

    const QString statementPath = QFileInfo(parser.value(importOption)).absoluteFilePath();
    const QString dataPath = localPathForFileName(fileNameForArgument(parser.value(intoOption)));
    const cwStatementKind kind = statementKind(statementPath);
    for (const QCommandLineOption& option : csvOptions) {
        // Any CSV option given for a statement of another kind is refused, named by its first
        // name.
        if (kind != cwStatementKind::Csv && parser.isSet(option))
            return refuse(QCoreApplication::translate("cwImportCommand", "--%1 is for CSV statements").arg(option.names().first()));
    }
    const QString dateFormat = parser.value(dateFormatOption);
    // OFX takes no date format. A CSV format must be one of the listed ones. A QIF format is
    // accepted only when otherDateOrder finds the opposite order for it.
    if (parser.isSet(dateFormatOption)
        && (kind == cwStatementKind::Ofx || (kind == cwStatementKind::Csv && !statementDateFormats().contains(dateFormat))
            || (kind == cwStatementKind::Qif && otherDateOrder(dateFormat).isEmpty())))
        return refuse(QCoreApplication::translate("cwImportCommand", "--date-format takes one of %1 (QIF: day or month first), not %2")
                          .arg(statementDateFormats().join(u' '), dateFormat));
    if (parser.isSet(decimalCommaOption) && parser.isSet(decimalPointOption))
        return refuse(QCoreApplication::translate("cwImportCommand", "--decimal-comma or --decimal-point, not both"));

    // The year is read as it is stored, without sorting any month by day, so that the file
    // written back differs by the imported entries alone.
    const cwYearRead read = readYearOfFile(fileNameForPath(dataPath), cwReadOptions{false});
    // Status 1 with no message of its own.
    if (!read.year)
        return 1;  // the reader's message is already on standard error
    // Written back, a year read in part would lose what the reader had to leave out.
    if (!read.problems.isEmpty())
        return fail(QCoreApplication::translate("cwImportCommand", "%1 could not be read whole; nothing was added:\n  %2")
                        .arg(parser.value(intoOption), read.problems.join(QStringLiteral("\n  "))));
    // Refers to the year held by read, which lives until run returns.
    cwYear& intoYear = *read.year;
    cwCommandLineHost host(intoYear);  // the register's lookup reads the year through it

    // Left default-built for statements that are not CSV, and passed to readStatementFile all the
    // same.
    cwCsvMapping mapping;
    if (kind == cwStatementKind::Csv) {
        QChar delimiter;
        if (parser.isSet(delimiterOption)) {
            const QString given = parser.value(delimiterOption);
            // "tab" becomes a tab character and a single character stands for itself; anything
            // longer becomes a null QChar, which is then checked against csvDelimiters. With no
            // --delimiter, the delimiter stays null.
            delimiter = given == u"tab" ? QChar(u'\t') : given.size() == 1 ? given.front() : QChar();
            if (!csvDelimiters().contains(delimiter))
                return refuse(QCoreApplication::translate("cwImportCommand", "--delimiter takes , ; | or tab, not %1").arg(given));
        }
        int skipLines = 0;
        if (parser.isSet(skipLinesOption)) {
            bool number = false;
            skipLines = parser.value(skipLinesOption).toInt(&number);
            if (!number || skipLines < 0)
                return refuse(QCoreApplication::translate("cwImportCommand", "--skip-lines takes a number of lines, not %1").arg(parser.value(skipLinesOption)));
        }
        const QString text = readStatementText(statementPath);
        // The mapping is guessed from the text first; the options below override its parts one by
        // one, so what is given wins over what is found.
        mapping = guessCsvMapping(text.isNull() ? QString() : text, skipLines, delimiter);
        if (parser.isSet(headerOption)) {
            const QString header = parser.value(headerOption);
            if (header != u"yes" && header != u"no")
                return refuse(QCoreApplication::translate("cwImportCommand", "--header takes yes or no, not %1").arg(header));
            mapping.headerRow = header == u"yes";
        }
        if (parser.isSet(columnsOption) && !readColumns(parser.value(columnsOption), mapping))
            return refuse(QCoreApplication::translate("cwImportCommand",
                                                      "--columns takes NAME=N pairs, NAME one of date, amount, debit, "
                                                      "credit, type, description, note and N counted from 1; not %1")
                              .arg(parser.value(columnsOption)));
        if (parser.isSet(dateFormatOption))
            mapping.dateFormat = dateFormat;
        // Both together were refused above, so only one is set here, and that one decides
        // decimalComma.
        if (parser.isSet(decimalCommaOption) || parser.isSet(decimalPointOption))
            mapping.decimalComma = parser.isSet(decimalCommaOption);
        if (parser.isSet(signOption)) {
            const QString sign = parser.value(signOption);
            if (sign != u"negative" && sign != u"positive")
                return refuse(QCoreApplication::translate("cwImportCommand", "--sign takes negative or positive, not %1").arg(sign));
            // "negative" sets flipSign and "positive" clears it; without --sign the guessed value
            // stands.
            mapping.flipSign = sign == u"negative";
        }
        // Set from the option every time, false when it is absent, whatever the guess held.
        mapping.skipBadRows = parser.isSet(skipBadRowsOption);
    }
    // A QIF statement's order of day and month is the one of the format given.
    const bool dayFirst = dateFormat.startsWith(u'd');
    const cwStatement statement = readStatementFile(statementPath, &mapping, dayFirst);
    if (!statement.ok()) {
        // The window's "Choose the column ..." becomes the option that chooses it; a statement
        // without transactions says so instead.
        const QString text = kind == cwStatementKind::Csv ? readStatementText(statementPath) : QString();
        // When the mapping still lacks a choice and reading the text with it gives the same error,
        // the error is put down to that choice, and the option that supplies it is named.
        if (missingCsvChoice(mapping) != cwCsvChoice::None && !text.isNull()
            && csvStatement(text, mapping).error == statement.error)
            return fail(QStringLiteral("%1: %2").arg(parser.value(importOption), missingChoiceMessage(missingCsvChoice(mapping))));
        // A second read with bad rows left out tells whether a few rows alone made the read fail;
        // if that read succeeds, --skip-bad-rows is suggested.
        cwCsvMapping leaving = mapping;
        leaving.skipBadRows = true;
        const bool rowsLeftOut = kind == cwStatementKind::Csv && !mapping.skipBadRows
            && readStatementFile(statementPath, &leaving).ok();
        if (rowsLeftOut)
            return fail(QCoreApplication::translate("cwImportCommand",
                                                    "%1: %2\n--skip-bad-rows leaves out the rows that do not read, "
                                                    "and lists them")
                            .arg(parser.value(importOption), statement.error));
        return fail(QStringLiteral("%1: %2").arg(parser.value(importOption), statement.error));
    }
    // Only without a given format: every date fitted both orders, so the format used is reported
    // with the option that reads the other order.
    if (!statement.ambiguousDateFormat.isEmpty() && !parser.isSet(dateFormatOption)) {
        const QString other = otherDateOrder(statement.ambiguousDateFormat);
        // The wording follows the other order: one starting with 'M' reads month first.
        complain((other.startsWith(u'M')
                      ? QCoreApplication::translate("cwImportCommand",
                                                    "every date in %1 reads day first and month first alike: read as "
                                                    "%2; --date-format %3 reads them month first")
                      : QCoreApplication::translate("cwImportCommand",
                                                    "every date in %1 reads day first and month first alike: read as "
                                                    "%2; --date-format %3 reads them day first"))
                     .arg(parser.value(importOption), statement.ambiguousDateFormat, other));
    }

    // With no categories, every new entry would lack one, so the import stops before any row is
    // planned.
    const QStringList categories = importCategories(intoYear);
    if (categories.isEmpty())
        return fail(QCoreApplication::translate("cwImportCommand", "%1 has no categories: add one first").arg(parser.value(intoOption)));
    const QString fallback = parser.value(categoryOption);
    // A --category must name an existing category; the message lists them all.
    if (parser.isSet(categoryOption) && !categories.contains(fallback))
        return fail(QCoreApplication::translate("cwImportCommand", "%1 has no category \"%2\"; its categories are: %3")
                        .arg(parser.value(intoOption), fallback, categories.join(QStringLiteral(", "))));

    // Worked out only now, because the default can come from the transactions' dates when the file
    // name holds no year.
    if (!parser.isSet(yearOption))
        year = defaultImportYear(fileNameForPath(dataPath), statement.rows);
    // Each row is checked against the year through host and marked New, Duplicate or OtherYear.
    const QList<cwImportRow> plan = planImport(host, statement.rows, year);

    QStringList uncategorised;
    for (const cwImportRow& planned : plan) {
        // A new row needs a category from the plan or the fallback; a single row with neither
        // stops the whole import, so nothing is written in part.
        if (planned.status == cwImportStatus::New && planned.category.isNull() && fallback.isEmpty())
            uncategorised.append(QStringLiteral("  ") + rowText(planned.row));
    }
    if (!uncategorised.isEmpty())
        return fail(QCoreApplication::translate("cwImportCommand", "no category found for these transactions; name one with --category NAME:\n%1")
                        .arg(uncategorised.join(u'\n')));

    // The report is built in full here but printed only once the save has succeeded.
    QString report;
    for (const QString& section : statement.skippedSections)
        report += QCoreApplication::translate("cwImportCommand", "left out: %1\n").arg(section);
    for (const cwSkippedRow& skipped : statement.skipped)
        report += QCoreApplication::translate("cwImportCommand", "skipped: line %1: \"%2\": %3\n").arg(skipped.line).arg(skipped.text, skipped.reason);
    int added = 0;
    for (const cwImportRow& planned : plan) {
        switch (planned.status) {
        case cwImportStatus::New:
            ++added;
            report += QCoreApplication::translate("cwImportCommand", "added: %1 to %2\n")
                          .arg(rowText(planned.row), planned.category.isNull() ? fallback : planned.category);
            break;
        case cwImportStatus::Duplicate:
            report += QCoreApplication::translate("cwImportCommand", "skipped: %1: already in the year\n").arg(rowText(planned.row));
            break;
        case cwImportStatus::OtherYear:
            report += QCoreApplication::translate("cwImportCommand", "skipped: %1: not in %2\n").arg(rowText(planned.row)).arg(year);
            break;
        }
    }
    // Skipped counts duplicates, rows of other years and rows left out while reading: 10 planned
    // rows with 7 added, plus 2 bad rows, give "7 added, 5 skipped."
    report += QCoreApplication::translate("cwImportCommand", "%1 added, %2 skipped.\n").arg(added).arg(plan.size() - added + statement.skipped.size());

    // With nothing added, the data file is left untouched and only the report is printed.
    if (added > 0) {
        // Rows the plan found no category for take the fallback, matching the "added" lines of the
        // report.
        intoYear.addEntries(importedEntries(plan, fallback));
        // The version replaced goes to the backups, as a save in the window keeps it; a backup
        // that cannot be kept stops no import.
        const QString backupFailure = cwBackups().keep(dataPath);
        if (!backupFailure.isEmpty())
            complain(QCoreApplication::translate("cwImportCommand", "no backup was kept of %1: %2")
                         .arg(dataPath, backupFailure));
        // When the write fails, the added entries exist only in memory; the run fails, and the
        // report is not printed.
        if (!writeToFileAtomically(dataPath, writeYear(intoYear)))
            return fail(QCoreApplication::translate("cwImportCommand", "cannot write %1; nothing was added").arg(parser.value(intoOption)));
    }
    writeText(stdout, report);
    return 0;
}
