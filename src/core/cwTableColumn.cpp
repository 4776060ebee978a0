/*
 * Describes the budget table's columns and turns column lists and rows of cells into view columns,
 * listed titles and tab-separated text.
 */
#include "core/cwTableColumn.h"

#include "core/cwRecords.h"

const QList<cwTableColumn>& budgetColumns()
{
    // The list is built once, on the first call, and shared after. It holds the name and average
    // columns, then one column per month. The average column is 74 wide.
    static const QList<cwTableColumn> columns = [] {
        const int nameWidth = 190;
        const int amountWidth = 66;
        QList<cwTableColumn> list{
            {cwColumnIds::desc, QStringLiteral("Category"), QStringLiteral("Category"), nameWidth},
            {cwColumnIds::average, QStringLiteral("Average"), QStringLiteral("Avg"), amountWidth + 8,
             cwTableView::CellKind::Text, Qt::AlignRight},
        };
        for (int i = 0; i < cwMonths::count; ++i)
            list.append({cwMonths::ids[i], cwMonths::shortNames[i], cwMonths::shortNames[i], amountWidth,
                         cwTableView::CellKind::Text, Qt::AlignRight});
        return list;
    }();
    return columns;
}

void addTableColumns(cwTableView* view, const QList<cwTableColumn>& columns)
{
    for (const cwTableColumn& column : columns)
        view->addTableColumn(column.identifier, column.title, column.width, column.kind, column.alignment);
}

QStringList listedTitles(const QList<cwTableColumn>& columns)
{
    QStringList titles;
    for (const cwTableColumn& column : columns)
        titles.append(column.listedTitle);
    return titles;
}

QString tabSeparatedLines(const QList<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows)
        text += row.join(u'\t') + u'\n';
    return text;
}
