/*
 * Chooses the text a budget cell shows. Separator-row cells, description cells and averages above
 * the separator pass through as held; every other value goes through roundCurrency.
 */
#include "core/cwBudgetCellText.h"

#include "core/cwRecords.h"
#include "text/cwNumberText.h"

QString budgetCellText(int row, const QString& columnId, const QString& value, int* flag)
{
    if (flag)
        *flag = 0;
    const int separatorRow = cwCategoryRow::fixedRowCount - 1;
    if (row == separatorRow || columnId == cwColumnIds::desc || (row < separatorRow && columnId == cwColumnIds::average))
        return value;
    return roundCurrency(value, flag);
}
