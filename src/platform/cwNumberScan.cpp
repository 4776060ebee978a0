/*
 * Finds where the parts of a text's leading number lie, walking it once in order: white space,
 * sign, integer digits, point and fraction digits, then an exponent.
 */
#include "platform/cwNumberScan.h"

namespace {
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype skipDigits(QStringView text, qsizetype i)
{
    while (i < text.size() && isAsciiDigit(text[i]))
        ++i;
    return i;
}
}  // namespace

cwNumberScan cwScanNumber(QStringView text)
{
    cwNumberScan scan;
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    scan.start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        scan.negative = text[i] == u'-';
        ++i;
    }
    scan.integerStart = i;
    scan.integerEnd = i = skipDigits(text, i);
    scan.fractionStart = scan.fractionEnd = i;
    if (i < text.size() && text[i] == u'.') {
        scan.fractionStart = i + 1;
        scan.fractionEnd = i = skipDigits(text, i + 1);
    }
    // Neither part has a digit, as in "-" or ".": end and exponentStart fall back to start, so
    // found() answers false.
    if (scan.integerEnd == scan.integerStart && scan.fractionEnd == scan.fractionStart) {
        scan.exponentStart = scan.end = scan.start;  // no digit: no number
        return scan;
    }
    scan.exponentStart = scan.end = i;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        // The exponent counts only when a digit follows the e and its optional sign; otherwise end
        // stays before the e, so "1e+" ends after the 1.
        if (j < text.size() && isAsciiDigit(text[j])) {
            scan.exponentStart = i + 1;
            scan.end = skipDigits(text, j);
        }
    }
    return scan;
}
