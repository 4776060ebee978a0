/*
 * Works out a statement file's format and reads it: OFX goes to its reader by path, while QIF and
 * CSV are read as text first. The format comes from the suffix, else from the first 4096 bytes. A
 * CSV file uses the given mapping or a guessed one, and a table with no transaction rows is turned
 * into an error.
 */
#include "exchange/cwStatementFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "exchange/cwCsvReader.h"
#include "exchange/cwOfxReader.h"
#include "exchange/cwQifReader.h"

cwStatementKind statementKind(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"csv")
        return cwStatementKind::Csv;
    if (suffix == u"qif")
        return cwStatementKind::Qif;
    if (suffix == u"ofx" || suffix == u"qfx")
        return cwStatementKind::Ofx;
    // A file that cannot be opened gives an empty head and so is read as CSV.
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
    if (head.trimmed().startsWith("!"))
        return cwStatementKind::Qif;
    if (head.contains("OFXHEADER") || head.toUpper().contains("<OFX>"))
        return cwStatementKind::Ofx;
    return cwStatementKind::Csv;
}

QString readStatementText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // A file that cannot be opened stays null; any text read, even an empty one, is made non-null
    // so callers can tell the two apart.
    QString text = statementText(file.readAll());
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

cwStatement readStatementFile(const QString& path, const cwCsvMapping* mapping, bool qifDayFirst)
{
    if (statementKind(path) == cwStatementKind::Ofx)
        return readOfx(path);
    const QString text = readStatementText(path);
    if (text.isNull()) {
        cwStatement unread;
        unread.error = QCoreApplication::translate("cwStatementFile", "The statement %1 cannot be read.").arg(path);
        return unread;
    }
    if (statementKind(path) == cwStatementKind::Qif)
        return readQif(text, qifDayFirst);
    const cwCsvMapping chosen = mapping ? *mapping : guessCsvMapping(text);
    cwStatement statement = csvStatement(text, chosen);
    // Nothing but a header (or not even that): no column to choose would give a transaction.
    const cwCsvTable table = csvMappedTable(text, chosen);
    const qsizetype records = table.records.size();
    // A single record counts as a header, not a transaction, when the mapping marks a header row
    // or has no date column.
    if (table.error.isEmpty() && (records == 0 || (records == 1 && (chosen.headerRow || chosen.date < 0)))) {
        statement.rows.clear();
        statement.error = QCoreApplication::translate("cwStatementFile", "The statement holds no transactions.");
    }
    return statement;
}
