#include "overview/cwOverviewFigures.h"

#include <algorithm>

#include "core/cwYear.h"
#include "platform/cwDecimalNumber.h"

namespace {
cwDecimalNumber decimalOf(const QString& text)
{
    return cwDecimalNumber::decimalNumberWithString(text);
}

// The whole number the table shows for a value; a value that is not a number draws as 0.
qint64 wholeOf(const cwDecimalNumber& value)
{
    return value.stringValue().section(u'.', 0, 0).toLongLong();
}

// A category's envelope for a month: the amount of its month list's envelope entry.
cwDecimalNumber envelopeOf(const cwYear& year, const QString& category, int month)
{
    const cwMonthList list = year.getCatDataDictionary().value(category).value(cwMonths::ids[month]);
    return decimalOf(list.isEmpty() ? QString() : list.first().amount());
}
}  // namespace

cwMonthFigures monthFigures(const cwYear& year)
{
    const QList<cwCategoryRow>& rows = year.getCatArray();
    const cwCategoryRow& budget = rows[0];
    const cwCategoryRow& remain = rows[1];
    // Carried over, a month's Remain already holds what the months before it left.
    const bool carried = year.carriesEnvelopesOver();
    cwMonthFigures figures;
    cwDecimalNumber remainder = cwDecimalNumber::zero();
    for (int month = 0; month < cwMonths::count; ++month) {
        const cwDecimalNumber monthBudget = decimalOf(budget.months[month]);
        const cwDecimalNumber monthRemain = decimalOf(remain.months[month]);
        const cwDecimalNumber leftThisMonth = carried ? monthRemain.decimalNumberBySubtracting(remainder) : monthRemain;
        remainder = carried ? monthRemain : remainder.decimalNumberByAdding(monthRemain);
        figures.budget.append(wholeOf(monthBudget));
        figures.spending.append(wholeOf(monthBudget.decimalNumberBySubtracting(leftThisMonth)));
        figures.runningRemainder.append(wholeOf(remainder));
    }
    return figures;
}

QList<cwCategoryFigure> categoryFigures(const cwYear& year, int month)
{
    const bool envelopes = year.isEnvelopeEnabled();
    const bool carried = year.carriesEnvelopesOver();
    const QList<cwCategoryRow>& rows = year.getCatArray();
    const int first = month < 0 ? 0 : month;
    const int last = month < 0 ? cwMonths::count - 1 : month;
    QList<cwCategoryFigure> figures;
    for (qsizetype i = cwCategoryRow::fixedRowCount; i < rows.size(); ++i) {
        cwDecimalNumber spending = cwDecimalNumber::zero();
        cwDecimalNumber envelope = cwDecimalNumber::zero();
        for (int m = first; m <= last; ++m) {
            // The table shows what was spent, or in envelope mode what is left of the envelope,
            // with what the month before left when envelopes carry over.
            const cwDecimalNumber shown = decimalOf(rows[i].months[m]);
            if (envelopes) {
                const cwDecimalNumber monthEnvelope = envelopeOf(year, rows[i].desc, m);
                const cwDecimalNumber carriedIn =
                    carried && m > 0 ? decimalOf(rows[i].months[m - 1]) : cwDecimalNumber::zero();
                envelope = envelope.decimalNumberByAdding(monthEnvelope);
                spending = spending.decimalNumberByAdding(
                    monthEnvelope.decimalNumberByAdding(carriedIn).decimalNumberBySubtracting(shown));
            } else {
                spending = spending.decimalNumberByAdding(shown);
            }
        }
        figures.append({rows[i].desc, wholeOf(spending), wholeOf(envelope)});
    }
    std::stable_sort(figures.begin(), figures.end(),
                     [](const cwCategoryFigure& a, const cwCategoryFigure& b) { return a.spending > b.spending; });
    return figures;
}
