#pragma once

#include <QString>

// How the budget table works its figures out: one budget per month, an envelope per category
// and month, or envelopes whose leftovers carry into the next month.
enum class cwBudgetMode { Standard, Envelopes, CarriedEnvelopes };

// The hint the budget table shows for a cell: what its figure is in the mode in use. The
// category is the row's name; activeMonths the number of months with any register entry (the
// averages' divisor). "" for the separator row.
QString budgetCellHint(int row, const QString& columnId, const QString& category, cwBudgetMode mode,
                       int activeMonths);
