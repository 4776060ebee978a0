#pragma once

#include <QString>

// The alerts of the amount and day rules, shown wherever an amount or a day is refused.
extern const QString amountFormatMessage;      // what an amount may look like
extern const QString currencyConversionTitle;  // "Currency Conversion Error": a budget or envelope refused
extern const QString invalidCurrencyTitle;     // "Invalid Currency Format": a register amount refused
extern const QString dayFormatMessage;         // what a day may look like
extern const QString invalidDayTitle;          // "Invalid Day"
