#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated values as RFC 4180 writes them: records end at a line break (CR LF, LF or CR),
// fields are separated by the delimiter, and a field in double quotes may hold the delimiter,
// line breaks and doubled quotes (""). Blank lines hold no record.
struct cwCsvRecord
{
    QStringList fields;
    int line = 0;  // the line the record starts on, from 1
};

struct cwCsvTable
{
    QList<cwCsvRecord> records;
    QString error;  // a quoted field never closed, naming its line; empty when read whole
};

// The text's lines are numbered from firstLine on, in the records and in the error.
cwCsvTable readCsvRecords(const QString& text, QChar delimiter, int firstLine = 1);

// The delimiters a statement may use, in the order they are preferred: comma, semicolon, TAB, "|".
const QList<QChar>& csvDelimiters();
// The delimiter that splits the text's first records into the same number of fields, more than one.
QChar guessCsvDelimiter(const QString& text);
