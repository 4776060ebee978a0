#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class QMimeData;

// What a cwTableView asks of the object that feeds it. The view holds no data: it asks for
// every cell it draws, and asks before it lets the user edit a cell, select a row or drag rows.
// Columns are named by their identifier texts. Text cells exchange QString values; check box
// cells exchange the int 1 (checked) or 0.
class cwTableDataSource
{
public:
    enum class DropOperation { On, Above };  // onto a row, or into the gap above it

    virtual ~cwTableDataSource() = default;

    virtual int numberOfRowsInTableView() = 0;
    virtual QVariant objectValueForTableColumn(const QString& column, int row) = 0;
    virtual void setObjectValue(const QVariant& value, const QString& column, int row) = 0;
    // The text an editor of the cell opens with; by default the text the cell shows. A source
    // that shows a value shortened answers the value itself, so that an edit left unchanged
    // hands back exactly what was stored.
    virtual QVariant editValueForTableColumn(const QString& column, int row);

    // What the cell is, shown when the pointer rests on it; "" for no hint.
    virtual QString toolTipForTableColumn(const QString& column, int row);
    // Whether the cell shows an amount below zero, drawn in the colour of negative amounts.
    virtual bool showsNegativeAmount(const QString& column, int row);

    // What a screen reader says of the cell; "" lets the table say the row's name, the column's
    // title and the text the cell shows.
    virtual QString accessibleTextForTableColumn(const QString& column, int row);
    // The row's name and the column's title as a screen reader says them; "" for "Row 4" and
    // the title the header shows.
    virtual QString accessibleNameForRow(int row);
    virtual QString accessibleTitleForTableColumn(const QString& column);

    // Asked when the user starts an edit of a cell (a double click, a key, a check box click).
    virtual bool shouldEditTableColumn(const QString& column, int row);
    // Asked when the user clicks or keys a row into the selection.
    virtual bool shouldSelectRow(int row);
    // Asked when the user clicks a column header; an answer of true selects the column.
    virtual bool shouldSelectTableColumn(const QString& column);

    // Drag and drop of rows: fill the pasteboard and answer true to let the drag start; answer
    // whether a drop at the proposed place is possible (Qt::IgnoreAction refuses it); take the drop.
    virtual bool writeRowsWithIndexes(const QList<int>& rows, QMimeData* pasteboard);
    virtual Qt::DropActions validateDrop(const QMimeData* info, int proposedRow, DropOperation operation);
    virtual bool acceptDrop(const QMimeData* info, int row, DropOperation operation);
};
