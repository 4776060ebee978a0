#pragma once

#include <QString>

// A text the user reads, in the language the program speaks: translated each time it is used,
// so that it follows the translation loaded at start-up.
struct cwShownText
{
    const char* context;
    const char* source;
    operator QString() const;
};

// The alerts of the amount and day rules, shown wherever an amount or a day is refused.
extern const cwShownText amountFormatMessage;      // what an amount may look like
extern const cwShownText currencyConversionTitle;  // "Currency Conversion Error": a budget or envelope refused
extern const cwShownText invalidCurrencyTitle;     // "Invalid Currency Format": a register amount refused
extern const cwShownText dayFormatMessage;         // what a day may look like
extern const cwShownText invalidDayTitle;          // "Invalid Day"
