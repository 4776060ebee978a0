#pragma once

#include <QString>

// The amount and day rules: the one place that decides whether a text is an acceptable
// number, amount or day, and how it is normalised. Pure functions; a flag, when given,
// receives 0 for accepted and 1 for rejected. None depends on the process locale.
//
// A text is accepted only when it is wholly a number (white space around it aside): "12abc"
// and "1,234.50" are refused, though the texts returned still come from their leading number,
// which is what the data file's reader keeps. What an editor stores (validNumber, validCurrency)
// is also refused past 13 digits before the point, the most an amount holds exactly.

// A whole number other than zero, or one of the zero forms "0", "0.0" and "0.00".
bool isValidNumber(const QString& text);
// The text without the white space around it, or "0" when refused.
QString validNumber(const QString& text, int* flag = nullptr);
// The leading number in two-decimal form.
QString validCurrency(const QString& text, int* flag = nullptr);
// The leading integer; accepted when the text is an integer from 1 to 31.
QString validDay(const QString& text, int* flag = nullptr);
// The leading integer written in full, the fraction cut toward zero; the flag tells whether
// the text is a valid number at all.
QString roundCurrency(const QString& text, int* flag = nullptr);

// The three numeric readings of a text's leading number.
double doubleValue(const QString& text);  // leading number, double precision, 0 when none
int intValue(const QString& text);        // leading integer, saturating at 32 bits, 0 when none
float floatValue(const QString& text);    // leading number in single precision
