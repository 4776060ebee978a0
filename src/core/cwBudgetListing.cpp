/*
 * Builds the budget table as rows of text: the listed column titles first, then each row's cells
 * in column order. The cells are either the texts the table shows or the values exactly as held.
 */
#include "core/cwBudgetListing.h"

#include "core/cwBudgetCellText.h"
#include "core/cwTableColumn.h"

QList<QStringList> budgetTableRows(const QList<cwCategoryRow>& rows, bool asShown)
{
    const QList<cwTableColumn>& columns = budgetColumns();
    QList<QStringList> listed{listedTitles(columns)};
    listed.reserve(rows.size() + 1);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        QStringList cells;
        for (const cwTableColumn& column : columns) {
            const QString& value = rows[row].value(column.identifier);
            // The row index lets budgetCellText recognise the separator row and the fixed rows.
            cells.append(asShown ? budgetCellText(int(row), column.identifier, value) : value);
        }
        listed.append(cells);
    }
    return listed;
}
