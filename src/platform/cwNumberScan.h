#pragma once

#include <QStringView>

// Where the parts of a text's leading number lie. A number is written in the C notation: white
// space first, an optional sign, digits with an optional "." and more digits (at least one digit
// in all), and an optional exponent, "e" or "E" with an optional sign, which counts only when
// digits follow it ("1e" reads as 1). The exact decimal type and the amount and day rules read
// numbers through this one scanner, so that they never disagree on where a number is.
struct cwNumberScan
{
    qsizetype start = 0;          // past the white space: the sign, or the number's first character
    bool negative = false;        // the sign is "-"
    qsizetype integerStart = 0;   // the digits before the point: [integerStart, integerEnd),
    qsizetype integerEnd = 0;     // set even when the text holds no number
    qsizetype fractionStart = 0;  // the digits after the point: [fractionStart, fractionEnd)
    qsizetype fractionEnd = 0;
    qsizetype exponentStart = 0;  // the exponent's sign or first digit; equal to end when none counts
    qsizetype end = 0;            // where the number ends; equal to start when there is none

    bool found() const { return end > start; }
};

cwNumberScan cwScanNumber(QStringView text);
