#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include "exchange/cwStatement.h"

// How the columns of a CSV statement become transactions. Columns are counted from 0; -1 is
// no column. The amount is one column, or a debit and a credit column.
struct cwCsvMapping
{
    QChar delimiter = u',';
    bool headerRow = false;
    int date = -1;
    int amount = -1;
    int debit = -1;
    int credit = -1;
    int desc = -1;
    int note = -1;
    QString dateFormat;  // one of statementDateFormats()
    bool decimalComma = false;
    // Banks write spending negative (or a debit as a positive number beside the credits);
    // the year keeps spending positive.
    bool flipSign = true;
};

// The mapping that reads the statement best: its delimiter, whether the first record names the
// columns, which columns hold what (by their names, else by what they hold), the date format
// and the decimal mark.
cwCsvMapping guessCsvMapping(const QString& text);

// The statement's column titles under the mapping: the header's names, else "Column 1", ...
QStringList csvColumnTitles(const QString& text, const cwCsvMapping& mapping);

// The transactions the statement holds under the mapping; a cell that does not read names its line.
cwStatement csvStatement(const QString& text, const cwCsvMapping& mapping);
