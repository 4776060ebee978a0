#pragma once

#include <QList>

#include "core/cwTableColumn.h"

// The budget table's columns as the window and printouts show them: their titles in the
// language the program speaks. Listings on standard output keep budgetColumns() as they are.
QList<cwTableColumn> shownBudgetColumns();
