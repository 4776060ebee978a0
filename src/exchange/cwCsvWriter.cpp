#include "exchange/cwCsvWriter.h"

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
}  // namespace

QByteArray csvBytes(const QList<QStringList>& rows)
{
    // CR LF ends a row, as the format's definition asks and as the data file's lines end; the
    // readers that also take a bare LF all take CR LF.
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (const QString& cell : row)
            fields.append(csvField(cell, row.size() == 1));
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}
