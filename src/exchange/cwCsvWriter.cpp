#include "exchange/cwCsvWriter.h"

#include <QRegularExpression>

namespace {
QString csvField(const QString& cell, bool aloneInRow)
{
    static const QString needsQuotes = QStringLiteral(",\"\r\n");
    bool quoted = aloneInRow && cell.isEmpty();  // an empty line would read as no cell at all
    for (const QChar c : cell)
        quoted = quoted || needsQuotes.contains(c);
    if (!quoted)
        return cell;
    QString field = cell;
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

bool cellNeedsFormulaGuard(const QString& cell)
{
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (cell.isEmpty() || number.match(cell).hasMatch())
        return false;
    if (formulaStarts.contains(cell.front()))
        return true;
    // An apostrophe of the text's own before such a start is guarded too.
    return cell.front() == u'\'' && cellNeedsFormulaGuard(cell.mid(1));
}

QString formulaGuardedCell(const QString& cell)
{
    return cellNeedsFormulaGuard(cell) ? u'\'' + cell : cell;
}
}  // namespace

QString formulaUnguardedCell(const QString& cell)
{
    return cell.startsWith(u'\'') && cellNeedsFormulaGuard(cell.mid(1)) ? cell.mid(1) : cell;
}

QByteArray csvBytes(const QList<QStringList>& rows)
{
    // CR LF ends a row, as the format's definition asks and as the data file's lines end; the
    // readers that also take a bare LF all take CR LF.
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (const QString& cell : row)
            fields.append(csvField(formulaGuardedCell(cell), row.size() == 1));
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}
