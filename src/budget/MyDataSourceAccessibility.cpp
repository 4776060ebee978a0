#include "budget/MyDataSource.h"

#include "core/cwBudgetCellSpeech.h"

// The budget table as a screen reader says it: each cell with its row and column, and a figure
// in red with what the red means; names and figures exactly as the table shows them.

QString MyDataSource::accessibleTextForTableColumn(const QString& column, int row)
{
    if (row < 0 || row >= _year.getCatArray().size())
        return QString();
    return budgetCellSpokenText(row, column, objectValueForTableColumn(cwColumnIds::desc, row).toString(),
                                objectValueForTableColumn(column, row).toString(), budgetMode());
}

QString MyDataSource::accessibleNameForRow(int row)
{
    if (row < 0 || row >= _year.getCatArray().size())
        return QString();
    return budgetRowSpokenName(row, objectValueForTableColumn(cwColumnIds::desc, row).toString());
}

QString MyDataSource::accessibleTitleForTableColumn(const QString& column)
{
    return budgetColumnSpokenTitle(column);
}
