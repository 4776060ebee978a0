#include "text/cwAmountMessages.h"

const QString amountFormatMessage = QStringLiteral(
    "Amounts must be in INTEGER or \nFLOATING POINT format\n(I.e NO currency symbols, commas etc).\n\n"
    "Valid Examples: 25, 4.27, 3.2, -24.23\nNOTE: Negative amounts are treated as deposits.");
const QString currencyConversionTitle = QStringLiteral("Currency Conversion Error");
const QString invalidCurrencyTitle = QStringLiteral("Invalid Currency Format");
const QString dayFormatMessage = QStringLiteral(
    "Day must be in INTEGER format.\n(I.e NO month, year etc).\n\nValid Examples: 1, 24, 31 etc.");
const QString invalidDayTitle = QStringLiteral("Invalid Day");
