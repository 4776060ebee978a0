/*
 * Returns a copy of budgetColumns() with translated titles. Month columns get the short month
 * name, the description column gets "Category", and the average column gets a long title and a
 * shorter listed title; other columns keep theirs.
 */
#include "budget/cwBudgetColumns.h"

#include <QCoreApplication>

#include "core/cwRecords.h"

QList<cwTableColumn> shownBudgetColumns()
{
    QList<cwTableColumn> columns = budgetColumns();
    for (cwTableColumn& column : columns) {
        // indexOf gives a negative value for any identifier that is not a month.
        const int month = cwMonths::indexOf(column.identifier);
        if (month >= 0) {
            column.title = column.listedTitle = cwMonths::displayShortName(month);
        } else if (column.identifier == cwColumnIds::desc) {
            column.title = column.listedTitle = QCoreApplication::translate("cwBudgetColumns", "Category");
        } else if (column.identifier == cwColumnIds::average) {
            column.title = QCoreApplication::translate("cwBudgetColumns", "Average");
            column.listedTitle = QCoreApplication::translate("cwBudgetColumns", "Avg");
        }
    }
    return columns;
}
