#include "exchange/cwOfxReader.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <libofx/libofx.h>

namespace {
// A transaction as the file's text holds it: where it starts and its date and amount as written.
struct TransactionText
{
    int line = 0;
    QString posted;
    QString amount;
};

int lineAt(const QString& text, qsizetype position)
{
    return int(QStringView(text).first(position).count(u'\n')) + 1;
}

QList<TransactionText> transactionTexts(const QString& text)
{
    static const QRegularExpression start(QStringLiteral("<STMTTRN>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression posted(QStringLiteral("<DTPOSTED>\\s*([^<\\r\\n]*)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression amount(QStringLiteral("<TRNAMT>\\s*([^<\\r\\n]*)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QList<TransactionText> transactions;
    QRegularExpressionMatchIterator found = start.globalMatch(text);
    QList<qsizetype> starts;
    while (found.hasNext())
        starts.append(found.next().capturedStart());
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        const QString block = text.mid(starts[i], end - starts[i]);
        TransactionText transaction;
        transaction.line = lineAt(text, starts[i]);
        const QRegularExpressionMatch date = posted.match(block);
        transaction.posted = date.hasMatch() ? date.captured(1).trimmed() : QString();
        const QRegularExpressionMatch value = amount.match(block);
        transaction.amount = value.hasMatch() ? value.captured(1).trimmed() : QString();
        transactions.append(transaction);
    }
    return transactions;
}

struct Read
{
    QDate date;
    double amount = 0;
    QString name;
    QString memo;
};

QString libraryText(const char* text)
{
    return statementText(QByteArray(text));
}

int takeTransaction(const struct OfxTransactionData data, void* into)
{
    Read read;
    // A date without a time reads as a moment of that day in UTC.
    if (data.date_posted_valid)
        read.date = QDateTime::fromSecsSinceEpoch(data.date_posted, Qt::UTC).date();
    read.amount = data.amount_valid ? data.amount : 0;
    if (data.name_valid)
        read.name = libraryText(data.name);
    if (data.memo_valid)
        read.memo = libraryText(data.memo);
    static_cast<QList<Read>*>(into)->append(read);
    return 0;
}

// libofx reads quietly: what went wrong is told by the lines it names here.
void silenceLibrary()
{
    ofx_PARSER_msg = 0;
    ofx_DEBUG_msg = 0;
    ofx_WARNING_msg = 0;
    ofx_ERROR_msg = 0;
    ofx_INFO_msg = 0;
    ofx_STATUS_msg = 0;
}
}  // namespace

namespace {
cwStatement readTransactions(const QString& path)
{
    cwStatement statement;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        statement.error = QStringLiteral("The statement %1 cannot be read.").arg(path);
        return statement;
    }
    const QString text = statementText(file.readAll());
    file.close();
    if (!text.contains(QStringLiteral("<OFX>"), Qt::CaseInsensitive)) {
        statement.error = statementLineError(1, QStringLiteral("this is not an OFX statement"));
        return statement;
    }
    const QList<TransactionText> written = transactionTexts(text);
    for (const TransactionText& transaction : written) {
        static const QRegularExpression date(QStringLiteral("^\\d{8}"));
        if (!date.match(transaction.posted).hasMatch()) {
            statement.error = statementLineError(transaction.line, transaction.posted.isEmpty()
                                                     ? QStringLiteral("the transaction has no date")
                                                     : QStringLiteral("the date \"%1\" is not a date").arg(transaction.posted));
            return statement;
        }
        const QChar mark = transaction.amount.contains(u',') && !transaction.amount.contains(u'.') ? u',' : u'.';
        if (plainStatementNumber(transaction.amount, mark).isNull()) {
            statement.error = statementLineError(transaction.line, transaction.amount.isEmpty()
                                                     ? QStringLiteral("the transaction has no amount")
                                                     : QStringLiteral("the amount \"%1\" is not a number").arg(transaction.amount));
            return statement;
        }
    }

    silenceLibrary();
    QList<Read> read;
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_transaction_cb(context, takeTransaction, &read);
    const int result = libofx_proc_file(context, QFile::encodeName(path).constData(), OFX);
    libofx_free_context(context);
    if (result < 0 && read.isEmpty() && !written.isEmpty()) {
        statement.error = statementLineError(written.first().line, QStringLiteral("the statement cannot be read as OFX"));
        return statement;
    }
    if (read.size() < written.size()) {
        statement.error = statementLineError(written[read.size()].line, QStringLiteral("the transaction cannot be read"));
        return statement;
    }

    for (qsizetype i = 0; i < read.size(); ++i) {
        const Read& transaction = read[i];
        cwStatementRow row;
        row.date = transaction.date;
        row.amount = statementAmount(QString::number(transaction.amount, 'f', 2), true);
        if (!row.date.isValid() || row.amount.isNull()) {
            statement.error = statementLineError(i < written.size() ? written[i].line : 1,
                                                 QStringLiteral("the transaction cannot be read"));
            return statement;
        }
        setStatementPayeeAndMemo(row, transaction.name, transaction.memo);
        statement.rows.append(row);
    }
    return statement;
}
}  // namespace

cwStatement readOfx(const QString& path)
{
    cwStatement statement = readTransactions(path);
    if (!statement.ok())
        statement.rows.clear();
    return statement;
}
