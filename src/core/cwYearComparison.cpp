#include "core/cwYearComparison.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

#include "core/cwYear.h"

namespace {

cwDecimalNumber spendingOf(const cwMonthMap& months)
{
    cwDecimalNumber sum;
    for (const cwMonthList& list : months) {
        for (qsizetype i = 1; i < list.size(); ++i) {
            const cwDecimalNumber amount = list[i].amountValue();
            if (!amount.isNotANumber())
                sum = sum.decimalNumberByAdding(amount);
        }
    }
    return sum;
}

QString percentText(const cwDecimalNumber& change, const cwDecimalNumber& before)
{
    if (before.compareWithZero() == 0)
        return {};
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
            if (at < 0) {
                at = comparison.categories.size();
                comparison.categories.append(name);
                comparison.totals.append(QList<std::optional<cwDecimalNumber>>(years.size()));
            }
            comparison.totals[at][y] = spendingOf(year.getCatDataDictionary().value(name));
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

QString cwYearComparison::averageText(const cwDecimalNumber& total, int year) const
{
    const int months = activeMonths.value(year);
    if (months <= 0)
        return QStringLiteral("0");
    return QString::number(qint64(std::trunc(total.stringValue().toDouble() / months)));
}

QList<QStringList> cwYearComparison::rows() const
{
    QStringList titles{QStringLiteral("Category")};
    for (int y = 0; y < years.size(); ++y) {
        titles << years[y] + QStringLiteral(" Total") << years[y] + QStringLiteral(" Average");
        if (y > 0)
            titles << years[y] + QStringLiteral(" Change") << years[y] + QStringLiteral(" Change %");
    }
    QList<QStringList> table{titles};
    const auto addRow = [&](const QString& name, const QList<std::optional<cwDecimalNumber>>& values) {
        QStringList cells{name};
        for (int y = 0; y < years.size(); ++y) {
            cells << (values[y] ? values[y]->stringValue() : QString())
                  << (values[y] ? averageText(*values[y], y) : QString());
            if (y == 0)
                continue;
            const cwDecimalNumber now = values[y].value_or(cwDecimalNumber());
            const cwDecimalNumber before = values[y - 1].value_or(cwDecimalNumber());
            const cwDecimalNumber change = now.decimalNumberBySubtracting(before);
            cells << change.stringValue() << percentText(change, before);
        }
        table.append(cells);
    };
    for (qsizetype c = 0; c < categories.size(); ++c)
        addRow(categories[c], totals[c]);
    QList<std::optional<cwDecimalNumber>> all;
    for (int y = 0; y < years.size(); ++y)
        all.append(yearTotal(y));
    addRow(QStringLiteral("All categories"), all);
    return table;
}

QString yearLabelForFile(const QString& path)
{
    const QString name = QFileInfo(path).completeBaseName();
    static const QRegularExpression year(QStringLiteral("(?<!\\d)(1[89]|2\\d)\\d\\d(?!\\d)"));
    const QRegularExpressionMatch match = year.match(name);
    return match.hasMatch() ? match.captured(0) : name;
}
