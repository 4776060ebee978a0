/*
 * Defines the alert texts as context and source pairs. QT_TRANSLATE_NOOP marks each source for
 * extraction into the translations without translating it; the QString conversion looks the
 * translation up at each use.
 */
#include "text/cwAmountMessages.h"

#include <QCoreApplication>

cwShownText::operator QString() const
{
    // When no loaded translation has the source, translate returns the source unchanged.
    return QCoreApplication::translate(context, source);
}

const cwShownText amountFormatMessage = {
    "cwAmountMessages",
    QT_TRANSLATE_NOOP("cwAmountMessages",
                      "Amounts must be in INTEGER or \nFLOATING POINT format\n(I.e NO currency symbols, commas etc).\n\n"
                      "Valid Examples: 25, 4.27, 3.2, -24.23\nNOTE: Negative amounts are treated as deposits.")};
const cwShownText currencyConversionTitle = {"cwAmountMessages",
                                             QT_TRANSLATE_NOOP("cwAmountMessages", "Currency Conversion Error")};
const cwShownText invalidCurrencyTitle = {"cwAmountMessages",
                                          QT_TRANSLATE_NOOP("cwAmountMessages", "Invalid Currency Format")};
const cwShownText dayFormatMessage = {
    "cwAmountMessages",
    QT_TRANSLATE_NOOP("cwAmountMessages",
                      "Day must be in INTEGER format.\n(I.e NO month, year etc).\n\nValid Examples: 1, 24, 31 etc.")};
const cwShownText invalidDayTitle = {"cwAmountMessages", QT_TRANSLATE_NOOP("cwAmountMessages", "Invalid Day")};
