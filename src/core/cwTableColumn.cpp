#include "core/cwTableColumn.h"

#include "core/cwRecords.h"

#include <QCoreApplication>

const QList<cwTableColumn>& budgetColumns()
{
    static const QList<cwTableColumn> columns = [] {
        const int nameWidth = 190;
        const int amountWidth = 66;
        // The titles on screen are in the user's language; those listed stay as the listings have them.
        QList<cwTableColumn> list{
            {cwColumnIds::desc, QCoreApplication::translate("cwTableColumn", "Category"), QStringLiteral("Category"),
             nameWidth},
            {cwColumnIds::average, QCoreApplication::translate("cwTableColumn", "Average"), QStringLiteral("Avg"),
             amountWidth + 8, cwTableView::CellKind::Text, Qt::AlignRight},
        };
        for (int i = 0; i < cwMonths::count; ++i)
            list.append({cwMonths::ids[i], cwMonths::displayShortName(i), cwMonths::shortNames[i], amountWidth,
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
