#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/cwDecimalNumber.h"

class cwYear;

// Several years side by side, category by category: what each year's register entries of the
// category add up to (spending positive, deposits negative; envelopes are budgets, not
// spending), its monthly average as the budget table works it out (each month's figure cut to a
// whole number, their sum divided by the year's months with entries, cut toward zero), and the change from the year before in amount and per cent. A category missing
// from a year is absent there, and counts as nothing for the change.
struct cwYearComparison
{
    QStringList years;       // the labels, in the order given
    QStringList categories;  // the first year's categories in their order, then those new in each later year
    // totals[category][year]; none where the year lacks the category.
    QList<QList<std::optional<cwDecimalNumber>>> totals;
    // wholeMonths[category][year]: the sum of the category's months, each cut to a whole number.
    QList<QList<qint64>> wholeMonths;
    QList<int> activeMonths;  // each year's months with at least one entry

    // The year's total of every category together.
    cwDecimalNumber yearTotal(int year) const;
    // The monthly average in a year of months whose whole numbers add up to the sum given.
    QString averageText(qint64 wholeMonthSum, int year) const;

    // The table: "Category", then for each year its "Total" and "Average" and, from the second
    // year on, its "Change" and "Change %" from the year before; one row per category, then
    // "All categories". A per cent from nothing is left empty.
    QList<QStringList> rows() const;
};

cwYearComparison compareYears(const QStringList& labels, const QList<const cwYear*>& years);

// The label of a year's data file: the year its name holds ("household-2026.txt" is 2026),
// else its name without the folder and suffix.
QString yearLabelForFile(const QString& path);
