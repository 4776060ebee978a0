#pragma once

#include <QList>
#include <QStringList>

#include "core/cwRecords.h"

// The budget table as rows of cells: the columns' listed titles, then every row of the table,
// the fixed rows first, with its name, its average and its twelve months. The cells are the
// texts the table shows (whole numbers) or, unrounded, the texts the model holds.
QList<QStringList> budgetTableRows(const QList<cwCategoryRow>& rows, bool asShown);
