#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include "exchange/cwCsvReader.h"
#include "exchange/cwStatement.h"

// How the columns of a CSV statement become transactions. Columns are counted from 0; -1 is
// no column. The amount is one column, or a debit and a credit column; a type column
// (DEBIT/CREDIT, D/C, DR/CR) gives the sign of the amount column's numbers.
struct cwCsvMapping
{
    int skipLines = 0;  // lines before the statement proper (the bank's name, the account, the period)
    QChar delimiter = u',';
    bool headerRow = false;
    int date = -1;
    int amount = -1;
    int debit = -1;
    int credit = -1;
    int type = -1;
    int desc = -1;
    int note = -1;
    // The register's own columns, in a statement this program exported.
    int category = -1;
    int reconciled = -1;
    QString dateFormat;  // one of statementDateFormats()
    bool decimalComma = false;
    // Banks write spending negative (or a debit as a positive number beside the credits);
    // the year keeps spending positive.
    bool flipSign = true;
    // Texts begin with "'" before a formula's start, as this program's export writes them.
    bool formulaGuarded = false;
    // A row that does not read is left out and listed, rather than refusing the statement.
    bool skipBadRows = false;
};

// What the mapping still lacks before a row can be read.
enum class cwCsvChoice { None, Date, Amount, Description, DateFormat };
cwCsvChoice missingCsvChoice(const cwCsvMapping& mapping);

// The title of the date column the register's CSV export writes before the register's columns.
const QString& registerExportDateTitle();

// The mapping that reads the statement best: its delimiter, whether the first record names the
// columns, which columns hold what (by their names, else by what they hold), the date format
// and the decimal mark.
// The register exported by this program is read as the register holds it: its category,
// its sign, its reconciled mark and its note. The first skipLines lines are not looked at; a
// delimiter given is taken as it is.
cwCsvMapping guessCsvMapping(const QString& text, int skipLines = 0, QChar delimiter = QChar());

// The statement's column titles under the mapping: the header's names, else "Column 1", ...
QStringList csvColumnTitles(const QString& text, const cwCsvMapping& mapping);

// The statement's records under the mapping, the lines it skips left out; lines are counted
// in the whole file.
cwCsvTable csvMappedTable(const QString& text, const cwCsvMapping& mapping);

// The transactions the statement holds under the mapping; a cell that does not read names its
// line, or its row is left out and listed when the mapping says so.
cwStatement csvStatement(const QString& text, const cwCsvMapping& mapping);
