#pragma once

#include <QString>

#include "core/cwBudgetCellHint.h"

// The budget table as a screen reader says it. A figure in red is read with what the red
// means: a month's Remain and an envelope below zero are over budget, any other figure below
// zero (a budget typed so, spending lowered by deposits) is said to be below zero. The colour
// is never the only mark: the minus sign stays, and the cell's hint says it too.

// The row's name as spoken: the name the table shows, the separator called so.
QString budgetRowSpokenName(int row, const QString& shownName);
// The column's title as spoken: the month's full name in the language shown, "Category", "Average".
QString budgetColumnSpokenTitle(const QString& columnId);
// "Groceries, March: -20, 20 over budget": the row, the column, the figure shown and what a
// figure below zero means. The category column says the row's name alone.
QString budgetCellSpokenText(int row, const QString& columnId, const QString& shownName, const QString& shown,
                             cwBudgetMode mode);
// The line a cell's hint ends with when its figure is below zero ("Over budget by 20."); "" otherwise.
QString budgetFigureWarning(int row, const QString& columnId, const QString& shown, cwBudgetMode mode);
