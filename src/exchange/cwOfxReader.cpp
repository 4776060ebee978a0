#include "exchange/cwOfxReader.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <libofx/libofx.h>

namespace {
// The reader's messages, in the language the program speaks.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(cwOfxReader)
};

// What the OFX library is handed is bounded: its time grows with the square of the lines in one
// text and of the depth of nested tags. An OFX memo holds at most 255 characters on one line,
// and a bank statement nests its tags about eight deep.
constexpr qsizetype kLongestText = 4096;
constexpr qsizetype kMostLinesInText = 64;
constexpr int kDeepestNesting = 32;

// A transaction as the file's text holds it: where it starts and its date and amount as written.
struct TransactionText
{
    int line = 0;
    QString posted;
    QString amount;
    qsizetype start = 0;  // where its tag begins in the text
    qsizetype end = -1;   // after the tag that closes it; -1 while it is open
};

struct ScannedText
{
    QList<TransactionText> transactions;
    QString error;
};

// One pass over the statement's tags, SGML (leaf elements without an end tag) or XML: the
// transactions, or why the text is not handed to the library. An element followed by nothing
// but blanks opens an aggregate; an end tag closes its element and whatever it holds still open.
ScannedText scanText(const QString& text)
{
    ScannedText scanned;
    QStringList open;  // the aggregates the scan is in, outermost first
    QString element;   // the element just opened, whose text follows it
    QString lastTag;  // as written, to name where a text stands; null before the first tag
    int lastTagLine = 1;
    int line = 1;
    qsizetype at = 0;
    const qsizetype size = text.size();
    const auto fail = [&](int where, const QString& what) {
        scanned.error = statementLineError(where, what);
        scanned.transactions.clear();
        return scanned;
    };
    while (at < size) {
        // The text up to the next tag.
        const qsizetype tag = text.indexOf(u'<', at);
        const qsizetype textEnd = tag < 0 ? size : tag;
        const QStringView value = QStringView(text).mid(at, textEnd - at);
        const auto place = [&] {
            return lastTag.isNull() ? Texts::tr("the text before the first tag")
                                    : Texts::tr("the text after <%1>").arg(lastTag);
        };
        if (value.size() > kLongestText)
            return fail(lastTagLine, Texts::tr("%1 is longer than %2 characters").arg(place()).arg(kLongestText));
        const qsizetype lines = value.count(u'\n');
        if (lines > kMostLinesInText)
            return fail(lastTagLine, Texts::tr("%1 runs over more than %2 lines").arg(place()).arg(kMostLinesInText));
        line += int(lines);
        const QStringView trimmed = value.trimmed();
        if (!element.isEmpty()) {
            if (trimmed.isEmpty()) {
                open.append(element);
                if (open.size() > kDeepestNesting)
                    return fail(lastTagLine, Texts::tr("the tags are nested more than %1 deep").arg(kDeepestNesting));
            } else if (!scanned.transactions.isEmpty() && open.contains(QStringLiteral("STMTTRN"))) {
                TransactionText& transaction = scanned.transactions.last();
                if (element == u"DTPOSTED" && transaction.posted.isNull())
                    transaction.posted = trimmed.toString();
                else if (element == u"TRNAMT" && transaction.amount.isNull())
                    transaction.amount = trimmed.toString();
            }
            element.clear();
        }
        if (tag < 0)
            break;
        const qsizetype close = text.indexOf(u'>', tag);
        const qsizetype tagEnd = close < 0 ? size : close;
        if (tagEnd - tag > kLongestText)
            return fail(line, Texts::tr("a tag is longer than %1 characters").arg(kLongestText));
        const QStringView name = QStringView(text).mid(tag + 1, tagEnd - tag - 1).trimmed();
        lastTag = name.isEmpty() ? QStringLiteral("") : name.toString();
        lastTagLine = line;
        line += int(name.count(u'\n'));
        at = tagEnd + 1;
        if (name.startsWith(u'?') || name.startsWith(u'!') || name.endsWith(u'/'))
            continue;  // a declaration, comment or empty element holds nothing of ours
        if (name.startsWith(u'/')) {
            const QString ended = name.mid(1).trimmed().toString().toUpper();
            const qsizetype index = open.lastIndexOf(ended);
            if (index >= 0)
                open.resize(index);
            if (!scanned.transactions.isEmpty() && scanned.transactions.last().end < 0
                && !open.contains(QStringLiteral("STMTTRN")))
                scanned.transactions.last().end = at;
            continue;
        }
        element = name.toString().toUpper();
        if (element == u"STMTTRN")
            scanned.transactions.append({lastTagLine, QString(), QString(), tag, -1});
    }
    return scanned;
}

// "20240101", "20240101003000.000[+10:AEST]": the day the statement writes, whatever its time
// zone; an invalid date when the text names no moment.
QDate ofxDate(const QString& text)
{
    static const QRegularExpression moment(QStringLiteral(
        "^(\\d{8})(?:(\\d\\d)(\\d\\d)(?:(\\d\\d)(?:\\.\\d{1,6})?)?)?\\s*(?:\\[\\s*[+-]?\\d{1,2}(?:\\.\\d+)?(?::[^\\]]*)?\\])?$"));
    const QRegularExpressionMatch match = moment.match(text);
    if (!match.hasMatch())
        return QDate();
    const QDate date = QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd"));
    const int hour = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
    const int minute = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    const int second = match.captured(4).isEmpty() ? 0 : match.captured(4).toInt();
    return hour < 24 && minute < 60 && second < 60 ? date : QDate();
}

// OFX writes an amount as a plain number: a sign, digits and one decimal mark, "." or ",", and
// never groups thousands. So "-1,234.56" or "1.234,56" is refused, as is a mark followed by
// three digits after one to three others ("1,234", "1.500"), which may as well be a group of
// thousands: either reading would change the figure. Null when the text is no such number.
QString ofxNumber(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?(?:\\d+(?:[.,]\\d*)?|[.,]\\d+)$"));
    static const QRegularExpression thousands(QStringLiteral("^[+-]?[1-9]\\d{0,2}[.,]\\d{3}$"));
    if (!plain.match(text).hasMatch() || thousands.match(text).hasMatch())
        return QString();
    return plainStatementNumber(text, text.contains(u',') ? u',' : u'.');
}

struct Named
{
    QString name;
    QString memo;
};

QString libraryText(const char* text)
{
    return statementText(QByteArray(text));
}

int takeTransaction(const struct OfxTransactionData data, void* into)
{
    Named named;
    if (data.name_valid)
        named.name = libraryText(data.name);
    if (data.memo_valid)
        named.memo = libraryText(data.memo);
    static_cast<QList<Named>*>(into)->append(named);
    return 0;
}

// The library's time grows with the square of the transactions it is handed at once, and each
// call costs it a few milliseconds: it is handed about a thousand at a time.
constexpr qsizetype kTransactionsAtOnce = 1000;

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

// The dates and amounts are read from the file's text, as it writes them; the library gives each
// transaction's name and memo, with its character set and entities decoded.
cwStatement readTransactions(const QString& path)
{
    cwStatement statement;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        statement.error = Texts::tr("The statement %1 cannot be read.").arg(path);
        return statement;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const QString text = statementText(bytes);
    if (!text.contains(QStringLiteral("<OFX>"), Qt::CaseInsensitive)) {
        statement.error = statementLineError(1, Texts::tr("this is not an OFX statement"));
        return statement;
    }
    const ScannedText scanned = scanText(text);
    if (!scanned.error.isEmpty()) {
        statement.error = scanned.error;
        return statement;
    }
    const QList<TransactionText>& written = scanned.transactions;
    if (written.isEmpty()) {
        statement.error = Texts::tr("The statement holds no transactions.");
        return statement;
    }
    for (const TransactionText& transaction : written) {
        cwStatementRow row;
        row.date = ofxDate(transaction.posted);
        if (!row.date.isValid()) {
            statement.error = statementLineError(transaction.line, transaction.posted.isNull()
                                                     ? Texts::tr("the transaction has no date")
                                                     : Texts::tr("the date \"%1\" is not a date")
                                                           .arg(transaction.posted));
            return statement;
        }
        const QString number = ofxNumber(transaction.amount);
        if (number.isNull()) {
            statement.error = statementLineError(transaction.line, transaction.amount.isNull()
                                                     ? Texts::tr("the transaction has no amount")
                                                     : Texts::tr("the amount \"%1\" is not a plain number")
                                                           .arg(transaction.amount));
            return statement;
        }
        row.amount = statementAmount(number, true);
        if (row.amount.isNull()) {
            statement.error = statementLineError(transaction.line,
                                                 Texts::tr("the amount \"%1\" is too large").arg(transaction.amount));
            return statement;
        }
        statement.rows.append(row);
    }

    // Each part is the statement with only some of its transactions: all before the first and
    // after the last is kept around them, in the file's own encoding.
    const bool latin1 = text.toLatin1() == bytes;
    const qsizetype tail = written.last().end < 0 ? text.size() : written.last().end;
    const QStringView before = QStringView(text).first(written.first().start);
    const QStringView after = QStringView(text).sliced(tail);
    silenceLibrary();
    QList<Named> named;
    for (qsizetype first = 0; first < written.size(); first += kTransactionsAtOnce) {
        const qsizetype next = first + kTransactionsAtOnce;
        const qsizetype partEnd = next < written.size() ? written[next].start : tail;
        QString part;
        part.append(before).append(QStringView(text).sliced(written[first].start, partEnd - written[first].start)).append(after);
        QTemporaryFile partFile(QDir::temp().filePath(QStringLiteral("coinwick-XXXXXX.ofx")));
        if (!partFile.open() || partFile.write(latin1 ? part.toLatin1() : part.toUtf8()) < 0 || !partFile.flush()) {
            statement.error = Texts::tr("The statement %1 cannot be read.").arg(path);
            return statement;
        }
        LibofxContextPtr context = libofx_get_new_context();
        ofx_set_transaction_cb(context, takeTransaction, &named);
        libofx_proc_file(context, QFile::encodeName(partFile.fileName()).constData(), OFX);
        libofx_free_context(context);
        if (named.size() != std::min(next, written.size()))
            break;  // the part where the library lost its place is named below
    }
    // Each name belongs to the transaction at its place: a statement the library reads otherwise
    // (one it stops in, or one with transactions of other kinds) is refused whole.
    if (named.size() < written.size()) {
        statement.error = statementLineError(written[named.size()].line, Texts::tr("the transaction cannot be read"));
        return statement;
    }
    if (named.size() > written.size()) {
        statement.error = statementLineError(
            written.last().line, Texts::tr("the statement holds transactions of other kinds than bank transactions"));
        return statement;
    }
    for (qsizetype i = 0; i < named.size(); ++i)
        setStatementPayeeAndMemo(statement.rows[i], named[i].name, named[i].memo);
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
