#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/cwTableView.h"

// A column of one of the program's tables: its identifier, its title on screen and in
// listings and printouts, its width on screen, what its cells are and how they align.
struct cwTableColumn
{
    QString identifier;
    QString title;
    QString listedTitle;
    int width = 0;
    cwTableView::CellKind kind = cwTableView::CellKind::Text;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// The budget table's columns: the category's name, its average, then the months.
const QList<cwTableColumn>& budgetColumns();

// The columns' titles in listings and printouts.
QStringList listedTitles(const QList<cwTableColumn>& columns);

// Rows of cells as listed lines: the cells of a row separated by TABs, each row ended by LF.
QString tabSeparatedLines(const QList<QStringList>& rows);

// Adds the columns to a table view in their order.
void addTableColumns(cwTableView* view, const QList<cwTableColumn>& columns);
