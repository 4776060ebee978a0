#include "exchange/cwCsvReader.h"

#include <QCoreApplication>

#include "exchange/cwStatement.h"

cwCsvTable readCsvRecords(const QString& text, QChar delimiter, int firstLine)
{
    cwCsvTable table;
    cwCsvRecord record;
    QString field;
    bool recordStarted = false;  // something of the record was read: a blank line holds no record
    bool atFieldStart = true;    // nothing of the field was read yet: a quote here opens a quoted field
    int line = firstLine;
    record.line = line;
    const qsizetype size = text.size();

    const auto endRecord = [&] {
        if (recordStarted) {
            record.fields.append(field);
            table.records.append(record);
        }
        record = cwCsvRecord();
        field.clear();
        recordStarted = false;
        atFieldStart = true;
    };

    qsizetype i = 0;
    while (i < size) {
        const QChar c = text[i];
        if (c == u'"' && atFieldStart) {
            // A quoted field: up to the quote that is not doubled.
            const int opened = line;
            recordStarted = true;
            atFieldStart = false;
            ++i;
            bool closed = false;
            while (i < size) {
                const QChar q = text[i];
                if (q == u'"') {
                    if (i + 1 < size && text[i + 1] == u'"') {
                        field.append(u'"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (q == u'\r' || q == u'\n') {
                    // A line break inside the field is kept as one LF, whatever the file's line ends.
                    if (q == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                        ++i;
                    field.append(u'\n');
                    ++line;
                    ++i;
                    continue;
                }
                field.append(q);
                ++i;
            }
            if (!closed) {
                table.error =
                    statementLineError(opened, QCoreApplication::translate("cwCsvReader", "a quoted field is never closed"));
                return table;
            }
            continue;  // what follows the closing quote is read as part of the same field
        }
        if (c == delimiter) {
            record.fields.append(field);
            field.clear();
            recordStarted = true;
            atFieldStart = true;
            ++i;
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                ++i;
            ++i;
            endRecord();
            ++line;
            record.line = line;
            continue;
        }
        recordStarted = true;
        atFieldStart = false;
        field.append(c);
        ++i;
    }
    endRecord();
    return table;
}

const QList<QChar>& csvDelimiters()
{
    static const QList<QChar> delimiters = {u',', u';', u'\t', u'|'};
    return delimiters;
}

QChar guessCsvDelimiter(const QString& text)
{
    // Judged on the first records only: a statement is the same all the way down.
    const QString head = text.left(16384);
    QChar best = csvDelimiters().first();
    qsizetype bestScore = 0;
    for (const QChar delimiter : csvDelimiters()) {
        const cwCsvTable table = readCsvRecords(head, delimiter);
        const qsizetype rows = std::min<qsizetype>(table.records.size(), 20);
        if (rows == 0)
            continue;
        const qsizetype width = table.records.first().fields.size();
        if (width < 2)
            continue;
        qsizetype alike = 0;
        for (qsizetype r = 0; r < rows; ++r)
            alike += table.records[r].fields.size() == width ? 1 : 0;
        // Rows that agree count most; among equals, more columns.
        const qsizetype score = alike * 100 + width;
        if (score > bestScore) {
            best = delimiter;
            bestScore = score;
        }
    }
    return best;
}
