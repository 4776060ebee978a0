#include "text/cwNumberText.h"

#include "platform/cwNumberScan.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The leading number's characters, for the C library's conversions.
std::string leadingNumber(QStringView text)
{
    const cwNumberScan scan = cwScanNumber(text);
    std::string number(size_t(scan.end - scan.start), '\0');
    for (qsizetype k = scan.start; k < scan.end; ++k)
        number[size_t(k - scan.start)] = char(text[k].unicode());
    return number;
}

bool onlySpaceFrom(QStringView text, qsizetype i)
{
    for (; i < text.size(); ++i) {
        if (!text[i].isSpace())
            return false;
    }
    return true;
}

// Whether the text is a number and nothing else, white space around it aside. "12abc" and
// "1,234.50" are not: their readings would silently drop what follows the leading number.
bool isWholeNumber(QStringView text)
{
    const cwNumberScan scan = cwScanNumber(text);
    return scan.found() && onlySpaceFrom(text, scan.end);
}

// Whether the text is an optional sign and decimal digits and nothing else, white space aside.
bool isWholeInteger(QStringView text)
{
    const cwNumberScan scan = cwScanNumber(text);
    return scan.integerEnd > scan.integerStart && onlySpaceFrom(text, scan.integerEnd);
}

// An amount holds at most this many digits before the point: then the double read from its text
// lies within 10^13 * 2^-53 (about 0.001) of its value, well inside half a cent, and the
// two-decimal text written from that double gives the amount back exactly.
constexpr int kHeldIntegerDigits = 13;
constexpr double kHeldLimit = 1e13;

// Conversions read with the C locale, so a user whose decimal point is "," gets the same values.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

void setFlag(int* flag, bool rejected)
{
    if (flag)
        *flag = rejected ? 1 : 0;
}

// Whether text is already in the form validCurrency gives: an optional "-", "0" or at most
// kHeldIntegerDigits digits without a leading zero, ".", two digits. Rounding the double read
// from such a text to two decimals gives the same text back. Amounts the program saved are in
// this form.
bool isCanonicalCurrency(QStringView text)
{
    const qsizetype start = !text.isEmpty() && text[0] == u'-' ? 1 : 0;
    const qsizetype integerDigits = text.size() - start - 3;
    if (integerDigits < 1 || integerDigits > kHeldIntegerDigits)
        return false;
    if (integerDigits > 1 && text[start] == u'0')
        return false;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (i == text.size() - 3 ? text[i] != u'.' : !isAsciiDigit(text[i]))
            return false;
    }
    return true;
}

}  // namespace

double doubleValue(const QString& text)
{
    const std::string number = leadingNumber(text);
    return number.empty() ? 0.0 : strtod_l(number.c_str(), nullptr, cLocale());
}

float floatValue(const QString& text)
{
    // A number of at most seven digits and no exponent, the usual amount, is read without the C
    // library: its digits make a whole number below 2^24 and its point a power of ten up to
    // 10^7, both exact in single precision, so that their one quotient is the correctly rounded
    // value, as the library's conversion gives it.
    static constexpr float powersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    const cwNumberScan scan = cwScanNumber(text);
    if (!scan.found())
        return 0.0f;
    const qsizetype fractionDigits = scan.fractionEnd - scan.fractionStart;
    if (scan.exponentStart == scan.end && scan.integerEnd - scan.integerStart + fractionDigits <= 7) {
        quint32 digits = 0;
        for (qsizetype k = scan.integerStart; k < scan.integerEnd; ++k)
            digits = digits * 10 + (text[k].unicode() - u'0');
        for (qsizetype k = scan.fractionStart; k < scan.fractionEnd; ++k)
            digits = digits * 10 + (text[k].unicode() - u'0');
        const float value = float(digits) / powersOfTen[fractionDigits];
        return scan.negative ? -value : value;
    }
    const std::string number = leadingNumber(text);
    return strtof_l(number.c_str(), nullptr, cLocale());
}

int intValue(const QString& text)
{
    const cwNumberScan scan = cwScanNumber(text);
    // Accumulate the magnitude, stopping to grow once it is past the 32-bit range.
    long long magnitude = 0;
    for (qsizetype i = scan.integerStart; i < scan.integerEnd; ++i) {
        if (magnitude <= INT_MAX)
            magnitude = magnitude * 10 + (text[i].unicode() - u'0');
    }
    const long long value = scan.negative ? -magnitude : magnitude;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

bool isValidNumber(const QString& text)
{
    const QString number = text.trimmed();
    if (number == u"0" || number == u"0.0" || number == u"0.00")
        return true;
    return isWholeNumber(number) && doubleValue(number) != 0.0;
}

QString validNumber(const QString& text, int* flag)
{
    if (isValidNumber(text) && std::fabs(doubleValue(text)) < kHeldLimit) {
        setFlag(flag, false);
        return text.trimmed();
    }
    setFlag(flag, true);
    return QStringLiteral("0");
}

QString validCurrency(const QString& text, int* flag)
{
    if (isCanonicalCurrency(text)) {
        // Of the canonical texts only "-0.00" reads as zero without being one of the zero forms.
        setFlag(flag, text == u"-0.00");
        return text;
    }
    const double value = doubleValue(text);
    // Fixed notation with two decimals, rounded on the exact binary value (ties to even),
    // independent of the locale. 330 characters hold the widest double in fixed notation.
    char buffer[330];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    const QString amount = QString::fromLatin1(buffer, result.ptr - buffer);
    // The two-decimal text itself must stay within the digits an amount holds ("9999999999999.999"
    // rounds up past them).
    const qsizetype integerDigits = amount.size() - (value < 0 ? 1 : 0) - 3;
    setFlag(flag, !isValidNumber(text) || !(std::fabs(value) < kHeldLimit) || integerDigits > kHeldIntegerDigits);
    return amount;
}

QString validDay(const QString& text, int* flag)
{
    const int day = intValue(text);
    setFlag(flag, !isWholeInteger(text) || day < 1 || day > 31);
    return QString::number(day);
}

// The leading integer written out in full, however many digits it has: shown values are never cut
// to a machine integer's range.
QString roundCurrency(const QString& text, int* flag)
{
    setFlag(flag, !isValidNumber(text));
    const cwNumberScan scan = cwScanNumber(text);
    qsizetype digitsStart = scan.integerStart;
    while (digitsStart < scan.integerEnd && text[digitsStart] == u'0')
        ++digitsStart;
    if (digitsStart == scan.integerEnd)
        return QStringLiteral("0");
    const QString digits = text.sliced(digitsStart, scan.integerEnd - digitsStart);
    return scan.negative ? u'-' + digits : digits;
}
