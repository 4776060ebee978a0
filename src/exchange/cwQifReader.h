#pragma once

#include <QString>

#include "exchange/cwStatement.h"

// A QIF statement: transactions of lines that begin with a letter (D date, T or U amount,
// P payee, M memo), each ended by a line "^"; a "!" line begins a section. The transactions of
// every bank, cash, credit card, asset and liability section are read; sections of lists
// (categories, accounts, ...) are left out and named in the statement's skippedSections. Dates are
// month first unless a day beyond 12 shows the day comes first (day first when dayFirst is set,
// unless a day beyond 12 shows the month comes first); "'" before a two-digit year means this
// century, and another two-digit year is the nearest to this year. Spending is negative in the file.
cwStatement readQif(const QString& text, bool dayFirst = false);
