/*
 * Turns the text of a bank's CSV statement into transactions through a cwCsvMapping that says
 * which column holds what. guessCsvMapping reads the records after the skipped lines and first
 * tries this program's own register export. Otherwise it decides whether the first record is a
 * header, finds a type column by its contents, and assigns roles from header words in columnWords
 * order. Remaining roles come from the cells, then the date format and decimal mark are chosen.
 * csvStatement reads records through csvMappedTable and checks missingCsvChoice, then makes one
 * row per record with readRecord, stopping at the first bad record unless skipBadRows lists it
 * instead.
 */
#include "exchange/cwCsvStatement.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "exchange/cwCsvWriter.h"
#include "platform/cwDecimalNumber.h"
#include "register/cwRegisterColumns.h"

namespace {
// The messages about a CSV statement, in the language the program speaks.
struct Texts
{
    // Gives Texts::tr, so every message here translates under one context, cwCsvStatement.
    Q_DECLARE_TR_FUNCTIONS(cwCsvStatement)
};

// The words a header uses for each column, in the order the columns are looked for. The type
// column is found by what it holds alone: a header "Type" may hold anything.
struct ColumnWords
{
    // A member pointer into cwCsvMapping, so one loop can read or set the column of any role.
    int cwCsvMapping::*column;
    QStringList words;
};

const QList<ColumnWords>& columnWords()
{
    // The order decides conflicts: a header cell is given to the earliest role whose word it
    // contains, and later roles skip it. For example, "Transaction amount" matches both "amount"
    // and "transaction", and it becomes the amount. The type entry has no words, so header
    // matching never sets it, but isUsed still counts it.
    static const QList<ColumnWords> words = {
        {&cwCsvMapping::type, {}},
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

// QStringList::value gives an empty string for a record shorter than the column, so ragged rows
// never go out of range.
QStringList columnCells(const QList<cwCsvRecord>& records, int column)
{
    QStringList cells;
    for (const cwCsvRecord& record : records)
        cells.append(record.fields.value(column));
    return cells;
}

bool readsAsNumber(const QString& cell)
{
    // The decimal mark is not known yet while columns are guessed, so either mark is accepted.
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

// A type cell's word: -1 for a debit, 1 for a credit, 0 for any other.
int transactionType(const QString& cell)
{
    // Matched whole after trimming and lowering: " DR " gives -1, "Cr" gives 1, "Debit card" gives
    // 0.
    static const QStringList debits = {QStringLiteral("debit"), QStringLiteral("d"), QStringLiteral("dr")};
    static const QStringList credits = {QStringLiteral("credit"), QStringLiteral("c"), QStringLiteral("cr")};
    const QString word = cell.trimmed().toLower();
    return debits.contains(word) ? -1 : credits.contains(word) ? 1 : 0;
}

// Every cell that is not empty names a debit or a credit, and one at least is there.
bool isTypeColumn(const QStringList& cells)
{
    bool any = false;
    for (const QString& cell : cells) {
        if (cell.trimmed().isEmpty())
            continue;
        if (transactionType(cell) == 0)
            return false;
        any = true;
    }
    return any;
}

// The titles of the register as this program exports it, the date first.
QStringList exportedRegisterTitles()
{
    return QStringList{registerExportDateTitle()} + listedTitles(registerColumns());
}

bool isUsed(const cwCsvMapping& mapping, int column)
{
    for (const ColumnWords& role : columnWords()) {
        // Only the roles listed in columnWords are checked, so category and reconciled columns do
        // not count as used.
        if (mapping.*role.column == column)
            return true;
    }
    return false;
}

// The cell of a column, or why the row lacks it.
bool takeCell(const cwCsvRecord& record, int column, QString* cell, QString* reason)
{
    if (column >= record.fields.size()) {
        *reason = Texts::tr("the row has no column %1").arg(column + 1);
        return false;
    }
    *cell = record.fields[column];
    return true;
}

// The text from the line after the first skipLines on.
QString textAfterLines(const QString& text, int skipLines)
{
    // CR LF counts as one line break, so skipping one line of "a\r\nb" leaves "b", not "\nb". Text
    // with fewer breaks than skipLines leaves an empty string.
    qsizetype at = 0;
    for (int line = 0; line < skipLines && at < text.size(); ++line) {
        const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("\r\n|\n|\r")), at);
        if (end < 0)
            return QString();
        at = end + (text.mid(end, 2) == QStringLiteral("\r\n") ? 2 : 1);
    }
    return text.mid(at);
}

// The register exported by this program: its own titles, each where the export writes it.
bool mapExportedRegister(const QStringList& titles, cwCsvMapping& mapping)
{
    // Every exported title must be present, in any order; each role then takes the position its
    // title has in this row.
    for (const QString& title : exportedRegisterTitles()) {
        if (!titles.contains(title))
            return false;
    }
    mapping.headerRow = true;
    mapping.date = int(titles.indexOf(exportedRegisterTitles().first()));
    const QList<std::pair<int cwCsvMapping::*, QString>> roles = {
        {&cwCsvMapping::amount, cwColumnIds::amount},         {&cwCsvMapping::desc, cwColumnIds::desc},
        {&cwCsvMapping::note, cwColumnIds::note},             {&cwCsvMapping::category, cwColumnIds::category},
        {&cwCsvMapping::reconciled, cwColumnIds::reconciled},
    };
    for (const cwTableColumn& column : registerColumns()) {
        for (const auto& [role, identifier] : roles) {
            if (column.identifier == identifier)
                mapping.*role = int(titles.indexOf(column.listedTitle));
        }
    }
    // The export writes ISO dates with a decimal point and guards formula-like cells, so the
    // mapping undoes exactly that.
    mapping.dateFormat = QStringLiteral("yyyy-MM-dd");
    mapping.decimalComma = false;
    mapping.flipSign = false;  // spending is positive in the year, as in its export
    mapping.formulaGuarded = true;
    return true;
}
}  // namespace

const QString& registerExportDateTitle()
{
    static const QString title = QStringLiteral("Date");
    return title;
}

cwCsvChoice missingCsvChoice(const cwCsvMapping& mapping)
{
    // The checks run in this order, so a mapping lacking both the date and the amount reports the
    // date first.
    if (mapping.date < 0)
        return cwCsvChoice::Date;
    if (mapping.amount < 0 && mapping.debit < 0 && mapping.credit < 0)
        return cwCsvChoice::Amount;
    if (mapping.desc < 0)
        return cwCsvChoice::Description;
    // Guessing without a date column leaves the format empty, and it stops here.
    if (!statementDateFormats().contains(mapping.dateFormat))
        return cwCsvChoice::DateFormat;
    return cwCsvChoice::None;
}

cwCsvTable csvMappedTable(const QString& text, const cwCsvMapping& mapping)
{
    return readCsvRecords(textAfterLines(text, mapping.skipLines), mapping.delimiter, mapping.skipLines + 1);
}

cwCsvMapping guessCsvMapping(const QString& text, int skipLines, QChar delimiter)
{
    cwCsvMapping mapping;
    mapping.skipLines = skipLines;
    // The delimiter is guessed only on the text after the skipped lines, so a bank's preamble
    // cannot sway it.
    mapping.delimiter = delimiter.isNull() ? guessCsvDelimiter(textAfterLines(text, skipLines)) : delimiter;
    QList<cwCsvRecord> records = csvMappedTable(text, mapping).records;
    if (records.isEmpty())
        return mapping;
    if (mapExportedRegister(records.first().fields, mapping))
        return mapping;

    const QStringList first = records.first().fields;
    // A single record is always taken as data. Otherwise the first record is a header only when
    // none of its cells reads as a number or a date.
    mapping.headerRow = records.size() > 1 && std::none_of(first.begin(), first.end(), [](const QString& cell) {
        return readsAsNumber(cell) || readsAsDate(cell);
    });
    if (mapping.headerRow)
        records.removeFirst();
    // Only as many columns as the first record has are looked at; extra cells in later rows get no
    // role.
    const int width = int(first.size());
    // The type column is found only by content: the first column where every non-blank cell is a
    // debit or credit word.
    for (int column = 0; column < width && mapping.type < 0; ++column) {
        if (isTypeColumn(columnCells(records, column)))
            mapping.type = column;
    }
    if (mapping.headerRow) {
        for (const ColumnWords& role : columnWords()) {
            // Words are matched as substrings of the lowered header, so "Paid Out (GBP)" becomes
            // the debit column.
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
    for (int column = 0; column < width && mapping.date < 0; ++column) {
        // The date column is the first unused column whose cells yield a detected date format.
        if (!isUsed(mapping, column) && !detectDateFormat(columnCells(records, column)).isEmpty())
            mapping.date = column;
    }
    // Content decides the amount only when the header named no amount, debit or credit column.
    if (mapping.amount < 0 && mapping.debit < 0 && mapping.credit < 0) {
        for (int column = 0; column < width && mapping.amount < 0; ++column) {
            if (!isUsed(mapping, column) && isNumberColumn(columnCells(records, column)))
                mapping.amount = column;
        }
    }
    // The description is the unused, non-numeric column with the most text in total. With a strict
    // comparison, a tie keeps the earlier column.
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
    // Each pattern needs a digit, the mark, then one or two digits at the end, allowing spaces, a
    // closing parenthesis or a trailing sign. "1.234,56" counts as a comma and "(12.50)" as a
    // point, while "1,234" counts as neither.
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
    // Ties, including no matches at all, keep the decimal point.
    mapping.decimalComma = commas > points;
    return mapping;
}

QStringList csvColumnTitles(const QString& text, const cwCsvMapping& mapping)
{
    const QList<cwCsvRecord> records = csvMappedTable(text, mapping).records;
    // The width is the widest record, header included, so every cell of a ragged file gets a
    // title.
    qsizetype width = 0;
    for (const cwCsvRecord& record : records)
        width = std::max(width, record.fields.size());
    QStringList titles;
    for (qsizetype column = 0; column < width; ++column) {
        // A blank or missing header cell is titled "Column n", counted from 1.
        const QString name = mapping.headerRow && !records.isEmpty() ? records.first().fields.value(column).simplified()
                                                                     : QString();
        titles.append(name.isEmpty() ? Texts::tr("Column %1").arg(column + 1) : name);
    }
    return titles;
}

namespace {
// A record as a transaction under the mapping; why it does not read when it does not.
QString readRecord(const cwCsvRecord& record, const cwCsvMapping& mapping, cwStatementRow* row)
{
    QString reason;
    QString cell;
    // The date is read first, and its failure is the reason reported even when later cells are
    // also bad.
    if (!takeCell(record, mapping.date, &cell, &reason))
        return reason;
    row->date = statementDate(cell, mapping.dateFormat);
    if (!row->date.isValid())
        return Texts::tr("the date \"%1\" does not read as %2").arg(cell, mapping.dateFormat);

    const QChar mark = mapping.decimalComma ? u',' : u'.';
    QString number;
    if (mapping.amount >= 0) {
        if (!takeCell(record, mapping.amount, &cell, &reason))
            return reason;
        number = plainStatementNumber(cell, mark);
        // With a type column, the number's own sign is dropped and the type's put in its place:
        // "-12.50" with CR gives "12.50", and with DR "-12.50". An amount that does not read never
        // consults the type.
        if (!number.isNull() && mapping.type >= 0) {
            // The type gives the sign, in the bank's view: a debit is money going out.
            const QString amountCell = cell;
            if (!takeCell(record, mapping.type, &cell, &reason))
                return reason;
            const int type = transactionType(cell);
            if (type == 0)
                return Texts::tr("the type \"%1\" is neither debit nor credit").arg(cell);
            if (number.startsWith(u'-'))
                number.remove(0, 1);
            if (type < 0)
                number.prepend(u'-');
            // Restored so that a later "not a number" or "too large" message names the amount
            // cell, not the type cell.
            cell = amountCell;
        }
    } else {
        // The bank's view: what came in less what went out, each written with or without a sign.
        cwDecimalNumber balance = cwDecimalNumber::zero();
        bool any = false;
        // Credits add and debits subtract, each with its sign ignored. A blank credit and a debit
        // of "-40.00" give -40. When both cells are blank, nothing is added and the row is
        // refused.
        for (const int column : {mapping.credit, mapping.debit}) {
            if (column < 0)
                continue;
            if (!takeCell(record, column, &cell, &reason))
                return reason;
            if (cell.trimmed().isEmpty())
                continue;
            QString part = plainStatementNumber(cell, mark);
            if (part.isNull()) {
                // An unreadable part makes the whole amount unreadable; setting any skips the
                // "neither a debit nor a credit" message for the "not a number" one naming that
                // cell.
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
        if (!any)
            return Texts::tr("the row has neither a debit nor a credit");
    }
    if (number.isNull())
        return Texts::tr("the amount \"%1\" is not a number").arg(cell);
    // A null result is reported as too large.
    row->amount = statementAmount(number, mapping.flipSign);
    if (row->amount.isNull())
        return Texts::tr("the amount \"%1\" is too large").arg(cell);

    // Text cells undo the export's formula guard only when the mapping says they carry one.
    const auto text = [&](int column, QString* value) {
        if (!takeCell(record, column, value, &reason))
            return false;
        if (mapping.formulaGuarded)
            *value = formulaUnguardedCell(*value);
        return true;
    };
    if (!text(mapping.desc, &cell))
        return reason;
    row->desc = storableStatementDesc(cell);
    if (mapping.note >= 0) {
        if (!text(mapping.note, &cell))
            return reason;
        row->note = storableStatementNote(cell);
    }
    if (mapping.category >= 0) {
        if (!text(mapping.category, &cell))
            return reason;
        row->category = cell;
    }
    if (mapping.reconciled >= 0) {
        if (!takeCell(record, mapping.reconciled, &cell, &reason))
            return reason;
        // Any non-blank cell marks the row reconciled.
        row->reconciled = !cell.trimmed().isEmpty();
    }
    return QString();
}

cwStatement readRows(const QString& text, const cwCsvMapping& mapping)
{
    cwStatement statement;
    cwCsvTable table = csvMappedTable(text, mapping);
    if (!table.error.isEmpty()) {
        statement.error = table.error;
        return statement;
    }
    switch (missingCsvChoice(mapping)) {
    case cwCsvChoice::Date:
        statement.error = Texts::tr("Choose the column that holds the date.");
        return statement;
    case cwCsvChoice::Amount:
        statement.error = Texts::tr("Choose the column that holds the amount, or the debit and credit columns.");
        return statement;
    case cwCsvChoice::Description:
        statement.error = Texts::tr("Choose the column that holds the description.");
        return statement;
    case cwCsvChoice::DateFormat:
        statement.error = Texts::tr("Choose the date format.");
        return statement;
    case cwCsvChoice::None:
        break;
    }

    // The header is dropped only after the mapping checks pass, so a refused mapping reports
    // before any record is read.
    if (mapping.headerRow && !table.records.isEmpty())
        table.records.removeFirst();
    // record.line counts from 1 over the whole file, so record.line - 1 indexes these lines. A
    // record spanning several lines lists only its first line.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    QStringList dates;
    for (const cwCsvRecord& record : std::as_const(table.records)) {
        cwStatementRow row;
        const QString reason = readRecord(record, mapping, &row);
        if (reason.isEmpty()) {
            statement.rows.append(row);
            // The raw date cells of rows that read are kept, so datesReadBothWays can judge
            // whether the chosen format is ambiguous.
            dates.append(record.fields.value(mapping.date));
        } else if (mapping.skipBadRows) {
            statement.skipped.append({record.line, lines.value(record.line - 1), reason});
        } else {
            statement.error = statementLineError(record.line, reason);
            return statement;
        }
    }
    if (datesReadBothWays(dates, mapping.dateFormat))
        statement.ambiguousDateFormat = mapping.dateFormat;
    return statement;
}
}  // namespace

cwStatement csvStatement(const QString& text, const cwCsvMapping& mapping)
{
    cwStatement statement = readRows(text, mapping);
    // A statement that fails ok() keeps its error but carries no rows, so a caller never gets a
    // partial statement.
    if (!statement.ok())
        statement.rows.clear();
    return statement;
}
