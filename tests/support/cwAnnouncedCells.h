#pragma once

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
