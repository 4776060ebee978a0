#include "exchange/cwQifReader.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
struct Transaction
{
    int line = 0;       // its first line
    int dateLine = 0;
    QString date;
    int amountLine = 0;
    QString amount;
    QString payee;
    QString memo;
    bool any = false;
};

// "3/15'26", " 3/15/2026", "15.03.2026": the date in one of the import's date formats. A year
// after "'" is of this century.
QString qifDate(QString text)
{
    text.remove(u' ');
    const qsizetype apostrophe = text.indexOf(u'\'');
    if (apostrophe >= 0) {
        bool number = false;
        const int year = text.mid(apostrophe + 1).toInt(&number);
        if (number && year >= 0 && year < 100)
            text = text.left(apostrophe) + u'/' + QString::number(2000 + year);
    }
    return text;
}

// Amounts may group thousands with "," ("-1,234.56"); a lone "," followed by one or two
// digits is a decimal comma.
QString qifNumber(const QString& text)
{
    static const QRegularExpression decimalComma(QStringLiteral("^[^.]*,\\d{1,2}$"));
    return plainStatementNumber(text, decimalComma.match(text.trimmed()).hasMatch() ? u',' : u'.');
}
}  // namespace

namespace {
cwStatement readTransactions(const QString& text, bool dayFirst)
{
    static const QStringList dateFormats = {
        QStringLiteral("MM/dd/yyyy"), QStringLiteral("dd/MM/yyyy"), QStringLiteral("MM/dd/yy"),
        QStringLiteral("dd/MM/yy"),   QStringLiteral("dd.MM.yyyy"), QStringLiteral("dd.MM.yy"),
        QStringLiteral("yyyy-MM-dd"), QStringLiteral("MM-dd-yyyy"), QStringLiteral("dd-MM-yyyy"),
    };
    cwStatement statement;
    QList<Transaction> transactions;
    Transaction current;
    bool inAccount = false;  // an "!Account" block describes the account, not a transaction
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        const QString& line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(u'!')) {
            inAccount = line.trimmed().compare(QStringLiteral("!Account"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (line.startsWith(u'^')) {
            if (!inAccount && current.any)
                transactions.append(current);
            current = Transaction();
            inAccount = false;
            continue;
        }
        if (inAccount)
            continue;
        if (!current.any) {
            current.any = true;
            current.line = lineNumber;
        }
        const QChar code = line[0];
        const QString value = line.mid(1);
        if (code == u'D') {
            current.date = value;
            current.dateLine = lineNumber;
        } else if (code == u'T' || (code == u'U' && current.amount.isNull())) {
            current.amount = value;
            current.amountLine = lineNumber;
        } else if (code == u'P') {
            current.payee = value;
        } else if (code == u'M') {
            current.memo = value;
        }
        // Other fields (category, cleared mark, cheque number, splits, address) are not imported.
    }
    if (current.any && !inAccount) {
        statement.error = statementLineError(current.line, QStringLiteral("the transaction does not end with a line \"^\""));
        return statement;
    }

    QStringList dates;
    for (const Transaction& transaction : std::as_const(transactions))
        dates.append(qifDate(transaction.date));
    QStringList formats = dateFormats;
    if (dayFirst)
        std::stable_partition(formats.begin(), formats.end(), [](const QString& f) { return !f.startsWith(u'M'); });
    const QString format = bestDateFormat(dates, formats);
    if (datesReadBothWays(dates, format, formats))
        statement.ambiguousDateFormat = format;
    for (const Transaction& transaction : std::as_const(transactions)) {
        if (transaction.date.isNull()) {
            statement.error = statementLineError(transaction.line, QStringLiteral("the transaction has no date"));
            return statement;
        }
        cwStatementRow row;
        row.date = statementDate(qifDate(transaction.date), format);
        if (!row.date.isValid()) {
            statement.error = statementLineError(transaction.dateLine,
                                                 QStringLiteral("the date \"%1\" is not a date").arg(transaction.date));
            return statement;
        }
        if (transaction.amount.isNull()) {
            statement.error = statementLineError(transaction.line, QStringLiteral("the transaction has no amount"));
            return statement;
        }
        const QString number = qifNumber(transaction.amount);
        row.amount = number.isNull() ? QString() : statementAmount(number, true);
        if (row.amount.isNull()) {
            statement.error = statementLineError(
                transaction.amountLine, QStringLiteral("the amount \"%1\" is not a number").arg(transaction.amount));
            return statement;
        }
        setStatementPayeeAndMemo(row, transaction.payee, transaction.memo);
        statement.rows.append(row);
    }
    return statement;
}
}  // namespace

cwStatement readQif(const QString& text, bool dayFirst)
{
    cwStatement statement = readTransactions(text, dayFirst);
    if (!statement.ok())
        statement.rows.clear();
    return statement;
}
