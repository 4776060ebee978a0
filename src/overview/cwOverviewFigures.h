#pragma once

#include <QList>
#include <QString>

class cwYear;

// The figures the year overview draws, read from the totals the budget table shows, as the
// table's whole numbers (the fraction cut toward zero).

// For every month: its budget (in envelope mode the sum of its envelopes), what was spent, and
// what remains of the year's budgets so far.
struct cwMonthFigures
{
    QList<qint64> budget;
    QList<qint64> spending;
    QList<qint64> runningRemainder;
};

// A category's spending in the year or a month, with its envelope beside it in envelope mode.
struct cwCategoryFigure
{
    QString name;
    qint64 spending = 0;
    qint64 envelope = 0;
    bool operator==(const cwCategoryFigure& other) const = default;
};

cwMonthFigures monthFigures(const cwYear& year);
// month is a month's index, or -1 for the whole year; the largest spending comes first, equal
// ones in the table's order.
QList<cwCategoryFigure> categoryFigures(const cwYear& year, int month);
