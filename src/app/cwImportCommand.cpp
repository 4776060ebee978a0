#include "app/cwImportCommand.h"
#include "app/cwCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

#include "core/MyDataSource.h"
#include "datafile/cwURLFormat.h"
#include "exchange/cwImportPlan.h"
#include "exchange/cwStatementFile.h"
#include "platform/cwAtomicWrite.h"
#include "platform/cwUserDefaults.h"
#include "sheets/cwPreferenceKeys.h"

namespace {

const char* const usage =
    "Usage: coinwick --import STATEMENT --into FILE [--year YYYY] [--category NAME]\n"
    "\n"
    "  --import STATEMENT  the bank statement: CSV, OFX, QFX or QIF\n"
    "  --into FILE         the data file the transactions are added to, and saved\n"
    "  --year YYYY         the year of the statement to import (default: the year in FILE's\n"
    "                      name, else the year most transactions are dated in)\n"
    "  --category NAME     the category of transactions the register's lookup finds none for\n";

void write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
}

int refuse(const QString& message)
{
    write(stderr, QStringLiteral("coinwick: %1\n").arg(message));
    std::fputs(usage, stderr);
    return 2;
}

int fail(const QString& message)
{
    write(stderr, QStringLiteral("coinwick: %1\n").arg(message));
    return 1;
}

// "2026-03-15 45.20 "Corner Grocer"".
QString rowText(const cwStatementRow& row)
{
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
    QCommandLineParser parser;
    const QCommandLineOption importOption(QStringLiteral("import"), QString(), QStringLiteral("STATEMENT"));
    const QCommandLineOption intoOption(QStringLiteral("into"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption yearOption(QStringLiteral("year"), QString(), QStringLiteral("YYYY"));
    const QCommandLineOption categoryOption(QStringLiteral("category"), QString(), QStringLiteral("NAME"));
    parser.addOptions({importOption, intoOption, yearOption, categoryOption});
    if (!parser.parse(QCoreApplication::arguments()))
        return refuse(parser.errorText());
    if (!parser.isSet(intoOption) || !parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("--import needs --into FILE, and nothing else but --year and --category"));
    int year = 0;
    if (parser.isSet(yearOption)) {
        bool number = false;
        year = parser.value(yearOption).toInt(&number);
        if (!number || year < 1 || year > 9999)
            return refuse(QStringLiteral("--year needs a year, not %1").arg(parser.value(yearOption)));
    }

    const QString statementPath = QFileInfo(parser.value(importOption)).absoluteFilePath();
    const QString dataPath = QFileInfo(parser.value(intoOption)).absoluteFilePath();
    // The year is read as it is stored, without sorting any month by day, so that the file
    // written back differs by the imported entries alone.
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.useInMemoryStore();
    defaults.setBool(false, cwPreferenceKeys::sortData);
    MyDataSource& model = *new MyDataSource;  // the process ends once the file is written
    model.createFixedRows();
    model.loadFile(fileNameForPath(dataPath));
    if (!model.takeHeadlessAlerts().isEmpty())
        return 1;  // the alert's message is already on standard error
    // Written back, a year read in part would lose what the reader had to leave out.
    if (!model.readProblems().isEmpty())
        return fail(QStringLiteral("%1 could not be read whole; nothing was added:\n  %2")
                        .arg(parser.value(intoOption), model.readProblems().join(QStringLiteral("\n  "))));
    const cwStatement statement = readStatementFile(statementPath);
    if (!statement.ok())
        return fail(QStringLiteral("%1: %2").arg(parser.value(importOption), statement.error));

    QStringList categories;
    for (qsizetype i = cwCategoryRow::fixedRowCount; i < model.getCatArray().size(); ++i)
        categories.append(model.getCatArray()[i].desc);
    if (categories.isEmpty())
        return fail(QStringLiteral("%1 has no categories: add one first").arg(parser.value(intoOption)));
    const QString fallback = parser.value(categoryOption);
    if (parser.isSet(categoryOption) && !categories.contains(fallback))
        return fail(QStringLiteral("%1 has no category \"%2\"; its categories are: %3")
                        .arg(parser.value(intoOption), fallback, categories.join(QStringLiteral(", "))));

    if (!parser.isSet(yearOption))
        year = defaultImportYear(fileNameForPath(dataPath), statement.rows);
    const QList<cwImportRow> plan = planImport(model, statement.rows, year);

    QStringList uncategorised;
    for (const cwImportRow& planned : plan) {
        if (planned.status == cwImportStatus::New && planned.category.isNull() && fallback.isEmpty())
            uncategorised.append(QStringLiteral("  ") + rowText(planned.row));
    }
    if (!uncategorised.isEmpty())
        return fail(QStringLiteral("no category found for these transactions; name one with --category NAME:\n%1")
                        .arg(uncategorised.join(u'\n')));

    QString report;
    int added = 0;
    for (const cwImportRow& planned : plan) {
        switch (planned.status) {
        case cwImportStatus::New:
            ++added;
            report += QStringLiteral("added: %1 to %2\n")
                          .arg(rowText(planned.row), planned.category.isNull() ? fallback : planned.category);
            break;
        case cwImportStatus::Duplicate:
            report += QStringLiteral("skipped: %1: already in the year\n").arg(rowText(planned.row));
            break;
        case cwImportStatus::OtherYear:
            report += QStringLiteral("skipped: %1: not in %2\n").arg(rowText(planned.row)).arg(year);
            break;
        }
    }
    report += QStringLiteral("%1 added, %2 skipped.\n").arg(added).arg(plan.size() - added);

    if (added > 0) {
        model.addEntries(importedEntries(plan, fallback));
        if (!writeToFileAtomically(dataPath, model.buildData()))
            return fail(QStringLiteral("cannot write %1; nothing was added").arg(parser.value(intoOption)));
    }
    write(stdout, report);
    return 0;
}
