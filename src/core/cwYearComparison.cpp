/*
 * Builds a side-by-side comparison of several years' spending per category. compareYears gathers
 * each year's category totals and whole-month sums, matching categories by name. rows() lays the
 * comparison out as a table with a Total and an Average per year, then a Change and a Change %
 * from the previous year. The table ends with an All categories row. yearLabelForFile gives a
 * year's label from its file name.
 */
#include "core/cwYearComparison.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

#include "core/cwYear.h"
#include "text/cwNumberText.h"

namespace {

// What a category's months add up to, exactly and as the sum of each month's whole number.
cwDecimalNumber spendingOf(const cwMonthMap& months, qint64* wholeMonths)
{
    cwDecimalNumber sum;
    *wholeMonths = 0;
    for (const cwMonthList& list : months) {
        cwDecimalNumber month;
        // Index 0 is the envelope entry; amounts that are not a number are skipped.
        for (qsizetype i = 1; i < list.size(); ++i) {
            const cwDecimalNumber amount = list[i].amountValue();
            if (!amount.isNotANumber())
                month = month.decimalNumberByAdding(amount);
        }
        sum = sum.decimalNumberByAdding(month);
        *wholeMonths += roundCurrency(month.stringValue()).toLongLong();
    }
    return sum;
}

QString percentText(const cwDecimalNumber& change, const cwDecimalNumber& before)
{
    if (before.compareWithZero() == 0)
        return {};
    // Dividing by the absolute value keeps the sign of the change. Example: before -50 and change
    // 25 give 50.0; before 200 and change -30 give -15.0.
    const double percent = change.stringValue().toDouble() * 100.0 / std::fabs(before.stringValue().toDouble());
    return QString::number(percent, 'f', 1);
}

}  // namespace

cwYearComparison compareYears(const QStringList& labels, const QList<const cwYear*>& years)
{
    cwYearComparison comparison;
    comparison.years = labels;
    for (int y = 0; y < years.size(); ++y) {
        const cwYear& year = *years[y];
        comparison.activeMonths.append(year.activeMonthCount());
        const QList<cwCategoryRow>& rows = year.getCatArray();
        for (qsizetype row = cwCategoryRow::fixedRowCount; row < rows.size(); ++row) {
            const QString& name = rows[row].desc;
            qsizetype at = comparison.categories.indexOf(name);
            // A category is added the first time any year has it, with an empty total for every
            // year. A year lacking it keeps that empty total.
            if (at < 0) {
                at = comparison.categories.size();
                comparison.categories.append(name);
                comparison.totals.append(QList<std::optional<cwDecimalNumber>>(years.size()));
                comparison.wholeMonths.append(QList<qint64>(years.size(), 0));
            }
            comparison.totals[at][y] = spendingOf(year.getCatDataDictionary().value(name), &comparison.wholeMonths[at][y]);
        }
    }
    return comparison;
}

cwDecimalNumber cwYearComparison::yearTotal(int year) const
{
    cwDecimalNumber sum;
    for (const auto& category : totals) {
        if (category[year])
            sum = sum.decimalNumberByAdding(*category[year]);
    }
    return sum;
}

QString cwYearComparison::averageText(qint64 wholeMonthSum, int year) const
{
    const int months = activeMonths.value(year);
    // A year with no active months, or an index past the list, averages to 0.
    return QString::number(months > 0 ? wholeMonthSum / months : 0);  // cut toward zero
}

QList<QStringList> cwYearComparison::rows() const
{
    QStringList titles{QStringLiteral("Category")};
    // The first year has only Total and Average. Each later year adds Change and Change % against
    // the year before it.
    for (int y = 0; y < years.size(); ++y) {
        titles << years[y] + QStringLiteral(" Total") << years[y] + QStringLiteral(" Average");
        if (y > 0)
            titles << years[y] + QStringLiteral(" Change") << years[y] + QStringLiteral(" Change %");
    }
    QList<QStringList> table{titles};
    const auto addRow = [&](const QString& name, const QList<std::optional<cwDecimalNumber>>& values,
                            const QList<qint64>& whole) {
        QStringList cells{name};
        for (int y = 0; y < years.size(); ++y) {
            cells << (values[y] ? values[y]->stringValue() : QString())
                  << (values[y] ? averageText(whole[y], y) : QString());
            if (y == 0)
                continue;
            // A missing total counts as zero here. A category new in a year therefore shows its
            // whole total as the change, with an empty percent.
            const cwDecimalNumber now = values[y].value_or(cwDecimalNumber());
            const cwDecimalNumber before = values[y - 1].value_or(cwDecimalNumber());
            const cwDecimalNumber change = now.decimalNumberBySubtracting(before);
            cells << change.stringValue() << percentText(change, before);
        }
        table.append(cells);
    };
    for (qsizetype c = 0; c < categories.size(); ++c)
        addRow(categories[c], totals[c], wholeMonths[c]);
    QList<std::optional<cwDecimalNumber>> all;
    QList<qint64> allWhole(years.size(), 0);
    for (int y = 0; y < years.size(); ++y) {
        all.append(yearTotal(y));
        for (const QList<qint64>& category : wholeMonths)
            allWhole[y] += category[y];
    }
    addRow(QStringLiteral("All categories"), all, allWhole);
    return table;
}

QString yearLabelForFile(const QString& path)
{
    const QString name = QFileInfo(path).completeBaseName();
    // Takes the first four-digit number from 1800 to 2999 not touching other digits. "home 2024"
    // gives "2024"; without a match, the whole base name is the label.
    static const QRegularExpression year(QStringLiteral("(?<!\\d)(1[89]|2\\d)\\d\\d(?!\\d)"));
    const QRegularExpressionMatch match = year.match(name);
    return match.hasMatch() ? match.captured(0) : name;
}
