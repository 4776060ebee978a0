#pragma once

#include <QString>

#include "exchange/cwStatement.h"

// A QIF statement: transactions of lines that begin with a letter (D date, T or U amount,
// P payee, M memo), each ended by a line "^"; "!" lines name the account type. Dates are
// month first unless a day beyond 12 shows the day comes first (day first when dayFirst is set,
// unless a day beyond 12 shows the month comes first); "'" before a two-digit year means this
// century. Spending is negative in the file.
cwStatement readQif(const QString& text, bool dayFirst = false);
