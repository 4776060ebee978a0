/*
 * Helpers the statement readers share to decode text, normalize numbers into stored amounts, shape
 * descriptions and read dates. A reader decodes bytes with statementText and passes an amount's
 * text through plainStatementNumber, then statementAmount. It chooses one date format for a whole
 * set of dates with detectDateFormat or bestDateFormat before reading each with statementDate, and
 * datesReadBothWays tells whether day and month could be swapped. Faults are phrased per line by
 * statementLineError.
 */
#include "exchange/cwStatement.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>

#include "text/cwNumberText.h"

QString statementLineError(int line, const QString& what)
{
    return QCoreApplication::translate("cwStatement", "Line %1: %2").arg(line).arg(what);
}

// Bytes that are not valid UTF-8 are read as Latin-1, which takes any bytes; a leading byte order
// mark is dropped only from UTF-8 text.
QString statementText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text;
}

// Gives digits with "." as decimal mark and "-" for a negative, or null: "CHF 1'234.50" gives
// "1234.50", "12.50-" gives "-12.50" and ".5" gives "0.5".
QString plainStatementNumber(const QString& text, QChar decimalMark)
{
    static const QRegularExpression currencyCode(QStringLiteral("^[A-Z]{3}|[A-Z]{3}$"));
    static const QRegularExpression plain(QStringLiteral("^([+-]?)(\\d+(?:\\.\\d*)?|\\.\\d+)([+-]?)$"));
    QString number;
    for (const QChar c : text) {
        if (!c.isSpace() && c.category() != QChar::Symbol_Currency && c != u'\'')
            number.append(c);
    }
    number.remove(currencyCode);
    bool negative = false;
    // A minus inside parentheses cancels them: "(12.50)" gives "-12.50", "(-5)" gives "5".
    if (number.startsWith(u'(') && number.endsWith(u')')) {
        negative = true;
        number = number.mid(1, number.size() - 2);
    }
    // The grouping mark only between groups of three digits before the decimal mark, so that a
    // number written with the other decimal mark is refused rather than read a thousand times off.
    const QChar groupMark = decimalMark == u',' ? u'.' : u',';
    const QString integerPart = number.section(decimalMark, 0, 0);
    // With "." as decimal mark, "1,234.56" loses its comma, "1.234,56" is refused for the comma
    // after the mark and "12,34" for its grouping.
    if (number.section(decimalMark, 1).contains(groupMark))
        return QString();
    if (integerPart.contains(groupMark)) {
        static const QRegularExpression grouped(QStringLiteral("^[(+-]?\\d{1,3}(?:G\\d{3})+$"));
        QString pattern = grouped.pattern();
        // Escaped, as "." would otherwise match any character.
        pattern.replace(u'G', QRegularExpression::escape(QString(groupMark)));
        if (!QRegularExpression(pattern).match(integerPart).hasMatch())
            return QString();
        number.remove(groupMark);
    }
    number.replace(decimalMark, u'.');
    const QRegularExpressionMatch match = plain.match(number);
    // One sign at most, before or after the digits.
    if (!match.hasMatch() || (!match.captured(1).isEmpty() && !match.captured(3).isEmpty()))
        return QString();
    if (match.captured(1) == u"-" || match.captured(3) == u"-")
        negative = !negative;
    QString digits = match.captured(2);
    if (digits.startsWith(u'.'))
        digits.prepend(u'0');
    return negative ? u'-' + digits : digits;
}

// flip turns "12.50" into "-12.50" and "-3" into "3" before validCurrency judges it; a flipped "0"
// becomes "-0", which the zero check below does not refuse.
QString statementAmount(const QString& plainNumber, bool flip)
{
    QString number = plainNumber;
    if (flip)
        number = number.startsWith(u'-') ? number.mid(1) : u'-' + number;
    int flag = 0;
    QString amount = validCurrency(number, &flag);
    // A zero in a form the amount rule does not take ("0.000", "-0") is still a zero.
    if (flag == 1 && doubleValue(number) != 0)
        return QString();
    if (amount == u"-0.00")
        amount = QStringLiteral("0.00");
    return amount;
}

// Whitespace runs become one space and the ends are trimmed; a leading ";" gets a space before it,
// so the stored text never starts with ";".
QString storableStatementDesc(const QString& text)
{
    QString desc = text.simplified();
    if (desc.startsWith(u';'))
        desc.prepend(u' ');
    return desc;
}

QString storableStatementNote(const QString& text)
{
    return text.simplified();
}

// With a non-blank payee the memo becomes the note; otherwise the memo is the description and the
// note is null.
void setStatementPayeeAndMemo(cwStatementRow& row, const QString& payee, const QString& memo)
{
    const bool named = !payee.trimmed().isEmpty();
    row.desc = storableStatementDesc(named ? payee : memo);
    row.note = named ? storableStatementNote(memo) : QString();
}

// Built once and kept for the program's life; under detectDateFormat its order decides between
// formats that each read every date.
const QStringList& statementDateFormats()
{
    static const QStringList formats = {
        QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd.MM.yyyy"), QStringLiteral("dd/MM/yyyy"),
        QStringLiteral("MM/dd/yyyy"), QStringLiteral("dd-MM-yyyy"), QStringLiteral("yyyy/MM/dd"),
        QStringLiteral("yyyyMMdd"),   QStringLiteral("dd.MM.yy"),   QStringLiteral("dd/MM/yy"),
        QStringLiteral("MM/dd/yy"),
    };
    return formats;
}

QDate statementDate(const QString& text, const QString& format)
{
    // Only the first word is read, cut before a "T" after its first character:
    // "2026-03-15T10:30:00" and "15/03/2026 10:30" both keep the date.
    QString date = text.trimmed().section(u' ', 0, 0);
    const qsizetype time = date.indexOf(u'T');
    if (time > 0)
        date.truncate(time);
    // Where the separators allow it, a day or month may have one digit.
    QString lenient = format;
    // So "3/5/2026" reads under "MM/dd/yyyy" as "M/d/yyyy"; the strict format is tried for what
    // the lenient one refuses.
    if (format.contains(u'.') || format.contains(u'/') || format.contains(u'-'))
        lenient.replace(QStringLiteral("dd"), QStringLiteral("d")).replace(QStringLiteral("MM"), QStringLiteral("M"));
    QDate read = QDate::fromString(date, lenient);
    if (!read.isValid())
        read = QDate::fromString(date, format);
    if (read.isValid() && !format.contains(QStringLiteral("yyyy")))  // "yy" reads as 19yy
        read = read.addYears(nearestYear(read.year() % 100, QDate::currentDate().year()) - read.year());
    return read;
}

// With thisYear 2026: 75 gives 2075, 76 gives 1976 and 30 gives 2030.
int nearestYear(int twoDigits, int thisYear)
{
    // Of the years that end in these digits, the one in the hundred years from fifty before
    // this year to forty-nine after it.
    const int year = thisYear - thisYear % 100 + twoDigits;
    if (year > thisYear + 49)
        return year - 100;
    if (year < thisYear - 50)
        return year + 100;
    return year;
}

// "dd/MM/yyyy" becomes "MM/dd/yyyy" through a placeholder; null when the format lacks dd or MM.
QString otherDateOrder(const QString& format)
{
    if (!format.contains(QStringLiteral("dd")) || !format.contains(QStringLiteral("MM")))
        return QString();
    QString other = format;
    other.replace(QStringLiteral("dd"), QStringLiteral("\x01")).replace(QStringLiteral("MM"), QStringLiteral("dd"));
    return other.replace(QStringLiteral("\x01"), QStringLiteral("MM"));
}

// The swap must be in formats, and both it and format must read every non-blank text: "03/04/2026"
// reads both ways, "03/15/2026" does not.
bool datesReadBothWays(const QStringList& texts, const QString& format, const QStringList& formats)
{
    const QString other = otherDateOrder(format);
    return formats.contains(other) && !detectDateFormat(texts, {format}).isEmpty() && !detectDateFormat(texts, {other}).isEmpty();
}

// The first format reading every date wins; failing that, the one reading most, the earlier on a
// tie; null when none reads any.
QString bestDateFormat(const QStringList& texts, const QStringList& formats)
{
    const QString readsAll = detectDateFormat(texts, formats);
    if (!readsAll.isEmpty())
        return readsAll;
    QString best;
    qsizetype mostRead = 0;
    for (const QString& format : formats) {
        const qsizetype read = std::count_if(texts.begin(), texts.end(),
                                             [&](const QString& text) { return statementDate(text, format).isValid(); });
        if (read > mostRead) {
            mostRead = read;
            best = format;
        }
    }
    return best;
}

// Formats are tried in order; blank texts are passed over, and texts that are all blank match no
// format.
QString detectDateFormat(const QStringList& texts, const QStringList& formats)
{
    for (const QString& format : formats) {
        bool readsAll = true;
        bool readsAny = false;
        for (const QString& text : texts) {
            if (text.trimmed().isEmpty())
                continue;
            readsAny = true;
            if (!statementDate(text, format).isValid()) {
                readsAll = false;
                break;
            }
        }
        if (readsAll && readsAny)
            return format;
    }
    return QString();
}
