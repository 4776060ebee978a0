#include "exchange/cwCsvStatement.h"

#include <QRegularExpression>

#include "exchange/cwCsvReader.h"
#include "platform/cwDecimalNumber.h"

namespace {
// The words a header uses for each column, in the order the columns are looked for.
struct ColumnWords
{
    int cwCsvMapping::*column;
    QStringList words;
};

const QList<ColumnWords>& columnWords()
{
    static const QList<ColumnWords> words = {
        {&cwCsvMapping::date, {"date", "datum", "booking", "posted", "buchung"}},
        {&cwCsvMapping::amount, {"amount", "betrag", "montant", "importe", "bedrag"}},
        {&cwCsvMapping::debit, {"debit", "withdrawal", "paid out", "money out", "soll", "ausgang"}},
        {&cwCsvMapping::credit, {"credit", "deposit", "paid in", "money in", "haben", "eingang"}},
        {&cwCsvMapping::desc, {"description", "payee", "name", "merchant", "details", "text", "verwendungszweck",
                               "empfänger", "beschreibung", "narrative", "transaction"}},
        {&cwCsvMapping::note, {"memo", "note", "reference", "comment", "notiz", "referenz", "purpose"}},
    };
    return words;
}

QStringList columnCells(const QList<cwCsvRecord>& records, int column)
{
    QStringList cells;
    for (const cwCsvRecord& record : records)
        cells.append(record.fields.value(column));
    return cells;
}

bool readsAsNumber(const QString& cell)
{
    return !plainStatementNumber(cell, u'.').isNull() || !plainStatementNumber(cell, u',').isNull();
}

bool readsAsDate(const QString& cell)
{
    return !detectDateFormat({cell}).isEmpty();
}

// Every cell that is not empty reads as a number, and one at least is there.
bool isNumberColumn(const QStringList& cells)
{
    bool any = false;
    for (const QString& cell : cells) {
        if (cell.trimmed().isEmpty())
            continue;
        if (!readsAsNumber(cell))
            return false;
        any = true;
    }
    return any;
}

bool isUsed(const cwCsvMapping& mapping, int column)
{
    for (const ColumnWords& role : columnWords()) {
        if (mapping.*role.column == column)
            return true;
    }
    return false;
}

// The cell of a column, or a message for the row that lacks it.
bool takeCell(const cwCsvRecord& record, int column, QString* cell, QString* error)
{
    if (column >= record.fields.size()) {
        *error = statementLineError(record.line, QStringLiteral("the row has no column %1").arg(column + 1));
        return false;
    }
    *cell = record.fields[column];
    return true;
}
}  // namespace

cwCsvMapping guessCsvMapping(const QString& text)
{
    cwCsvMapping mapping;
    mapping.delimiter = guessCsvDelimiter(text);
    QList<cwCsvRecord> records = readCsvRecords(text, mapping.delimiter).records;
    if (records.isEmpty())
        return mapping;

    const QStringList first = records.first().fields;
    mapping.headerRow = records.size() > 1 && std::none_of(first.begin(), first.end(), [](const QString& cell) {
        return readsAsNumber(cell) || readsAsDate(cell);
    });
    if (mapping.headerRow) {
        records.removeFirst();
        for (const ColumnWords& role : columnWords()) {
            for (int column = 0; column < first.size() && mapping.*role.column < 0; ++column) {
                const QString name = first[column].toLower();
                if (isUsed(mapping, column))
                    continue;
                for (const QString& word : role.words) {
                    if (name.contains(word)) {
                        mapping.*role.column = column;
                        break;
                    }
                }
            }
        }
    }

    // Columns the header did not name are found by what they hold.
    const int width = int(first.size());
    for (int column = 0; column < width && mapping.date < 0; ++column) {
        if (!isUsed(mapping, column) && !detectDateFormat(columnCells(records, column)).isEmpty())
            mapping.date = column;
    }
    if (mapping.amount < 0 && mapping.debit < 0 && mapping.credit < 0) {
        for (int column = 0; column < width && mapping.amount < 0; ++column) {
            if (!isUsed(mapping, column) && isNumberColumn(columnCells(records, column)))
                mapping.amount = column;
        }
    }
    if (mapping.desc < 0) {
        qsizetype longest = 0;
        for (int column = 0; column < width; ++column) {
            if (isUsed(mapping, column))
                continue;
            const QStringList cells = columnCells(records, column);
            if (isNumberColumn(cells))
                continue;
            const qsizetype length = cells.join(QString()).size();
            if (length > longest) {
                longest = length;
                mapping.desc = column;
            }
        }
    }

    mapping.dateFormat = mapping.date < 0 ? QString() : bestDateFormat(columnCells(records, mapping.date));
    static const QRegularExpression decimalComma(QStringLiteral("\\d,\\d{1,2}\\s*\\)?[+-]?$"));
    static const QRegularExpression decimalPoint(QStringLiteral("\\d\\.\\d{1,2}\\s*\\)?[+-]?$"));
    int commas = 0;
    int points = 0;
    for (const int column : {mapping.amount, mapping.debit, mapping.credit}) {
        if (column < 0)
            continue;
        for (const QString& cell : columnCells(records, column)) {
            const QString number = cell.trimmed();
            commas += decimalComma.match(number).hasMatch() ? 1 : 0;
            points += decimalPoint.match(number).hasMatch() ? 1 : 0;
        }
    }
    mapping.decimalComma = commas > points;
    return mapping;
}

QStringList csvColumnTitles(const QString& text, const cwCsvMapping& mapping)
{
    const QList<cwCsvRecord> records = readCsvRecords(text, mapping.delimiter).records;
    qsizetype width = 0;
    for (const cwCsvRecord& record : records)
        width = std::max(width, record.fields.size());
    QStringList titles;
    for (qsizetype column = 0; column < width; ++column) {
        const QString name = mapping.headerRow && !records.isEmpty() ? records.first().fields.value(column).simplified()
                                                                     : QString();
        titles.append(name.isEmpty() ? QStringLiteral("Column %1").arg(column + 1) : name);
    }
    return titles;
}

namespace {
cwStatement readRows(const QString& text, const cwCsvMapping& mapping)
{
    cwStatement statement;
    cwCsvTable table = readCsvRecords(text, mapping.delimiter);
    if (!table.error.isEmpty()) {
        statement.error = table.error;
        return statement;
    }
    if (mapping.date < 0) {
        statement.error = QStringLiteral("Choose the column that holds the date.");
        return statement;
    }
    if (mapping.amount < 0 && mapping.debit < 0 && mapping.credit < 0) {
        statement.error = QStringLiteral("Choose the column that holds the amount, or the debit and credit columns.");
        return statement;
    }
    if (mapping.desc < 0) {
        statement.error = QStringLiteral("Choose the column that holds the description.");
        return statement;
    }
    if (!statementDateFormats().contains(mapping.dateFormat)) {
        statement.error = QStringLiteral("Choose the date format.");
        return statement;
    }

    if (mapping.headerRow && !table.records.isEmpty())
        table.records.removeFirst();
    const QChar mark = mapping.decimalComma ? u',' : u'.';
    for (const cwCsvRecord& record : std::as_const(table.records)) {
        cwStatementRow row;
        QString cell;
        if (!takeCell(record, mapping.date, &cell, &statement.error))
            return statement;
        row.date = statementDate(cell, mapping.dateFormat);
        if (!row.date.isValid()) {
            statement.error = statementLineError(
                record.line, QStringLiteral("the date \"%1\" does not read as %2").arg(cell, mapping.dateFormat));
            return statement;
        }

        QString number;
        if (mapping.amount >= 0) {
            if (!takeCell(record, mapping.amount, &cell, &statement.error))
                return statement;
            number = plainStatementNumber(cell, mark);
        } else {
            // The bank's view: what came in less what went out, each written with or without a sign.
            cwDecimalNumber balance = cwDecimalNumber::zero();
            bool any = false;
            for (const int column : {mapping.credit, mapping.debit}) {
                if (column < 0)
                    continue;
                if (!takeCell(record, column, &cell, &statement.error))
                    return statement;
                if (cell.trimmed().isEmpty())
                    continue;
                QString part = plainStatementNumber(cell, mark);
                if (part.isNull()) {
                    number = QString();
                    any = true;
                    break;
                }
                if (part.startsWith(u'-'))
                    part.remove(0, 1);
                const cwDecimalNumber value = cwDecimalNumber::decimalNumberWithString(part);
                balance = column == mapping.credit ? balance.decimalNumberByAdding(value)
                                                   : balance.decimalNumberBySubtracting(value);
                number = balance.stringValue();
                any = true;
            }
            if (!any) {
                statement.error = statementLineError(record.line, QStringLiteral("the row has neither a debit nor a credit"));
                return statement;
            }
        }
        if (number.isNull()) {
            statement.error = statementLineError(record.line, QStringLiteral("the amount \"%1\" is not a number").arg(cell));
            return statement;
        }
        row.amount = statementAmount(number, mapping.flipSign);
        if (row.amount.isNull()) {
            statement.error = statementLineError(record.line, QStringLiteral("the amount \"%1\" is too large").arg(cell));
            return statement;
        }

        if (!takeCell(record, mapping.desc, &cell, &statement.error))
            return statement;
        row.desc = storableStatementDesc(cell);
        if (mapping.note >= 0) {
            if (!takeCell(record, mapping.note, &cell, &statement.error))
                return statement;
            row.note = storableStatementNote(cell);
        }
        statement.rows.append(row);
    }
    return statement;
}
}  // namespace

cwStatement csvStatement(const QString& text, const cwCsvMapping& mapping)
{
    cwStatement statement = readRows(text, mapping);
    if (!statement.ok())
        statement.rows.clear();
    return statement;
}
