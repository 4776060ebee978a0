#pragma once

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QSet>
#include <QSignalSpy>

// The cells a model's dataChanged signals caught by the spy named, as (row, column) pairs.
inline QSet<QPair<int, int>> announcedCells(const QSignalSpy& dataChanged)
{
    QSet<QPair<int, int>> cells;
    for (const QList<QVariant>& signal : dataChanged) {
        const auto from = signal[0].value<QModelIndex>();
        const auto to = signal[1].value<QModelIndex>();
        for (int r = from.row(); r <= to.row(); ++r) {
            for (int c = from.column(); c <= to.column(); ++c)
                cells.insert({r, c});
        }
    }
    return cells;
}

// The first and last row of each insertion or removal of rows the spy caught, one after another.
inline QList<int> announcedRows(const QSignalSpy& rowsInsertedOrRemoved)
{
    QList<int> rows;
    for (const QList<QVariant>& signal : rowsInsertedOrRemoved)
        rows << signal[1].toInt() << signal[2].toInt();
    return rows;
}
