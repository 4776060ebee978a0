#include "core/cwBudgetCellHint.h"

#include "core/cwRecords.h"

namespace {
QString monthFigureHint(int row, const QString& month, const QString& previous, const QString& category,
                        cwBudgetMode mode)
{
    const bool carried = mode == cwBudgetMode::CarriedEnvelopes && !previous.isEmpty();
    const QString carriedText = carried ? QStringLiteral(", plus what was left at the end of %1").arg(previous) : QString();
    if (row == 0) {
        if (mode == cwBudgetMode::Standard)
            return QStringLiteral("%1's budget, as typed. Type a number to change it.").arg(month);
        return QStringLiteral("%1's budget: the envelopes of all categories added up. "
                              "Double-click to set the envelopes.").arg(month);
    }
    if (row == 1) {
        const QString budget = mode == cwBudgetMode::Standard ? QStringLiteral("budget") : QStringLiteral("envelopes");
        return QStringLiteral("What remains in %1: the %2 less everything entered in the register for %1%3.")
            .arg(month, budget, carriedText);
    }
    if (mode == cwBudgetMode::Standard)
        return QStringLiteral("Spent on %1 in %2: its register entries added up (deposits lower it).")
            .arg(category, month);
    return QStringLiteral("Left in the %1 envelope for %2: the envelope less its register entries "
                          "(deposits add to it)%3.").arg(category, month, carriedText);
}
}  // namespace

QString budgetCellHint(int row, const QString& columnId, const QString& category, cwBudgetMode mode,
                       int activeMonths)
{
    const bool standard = mode == cwBudgetMode::Standard;
    if (row == cwCategoryRow::fixedRowCount - 1)
        return QString();
    if (columnId == cwColumnIds::desc) {
        if (row == 0)
            return standard ? QStringLiteral("Each month's budget. Type a number into a month to change it.")
                            : QStringLiteral("Each month's budget: the envelopes added up. "
                                             "Double-click a month to set its envelopes.");
        if (row == 1)
            return QStringLiteral("What remains of each month's budget after everything entered in the register.");
        return standard ? QStringLiteral("What was spent on %1 each month. Type to rename it.").arg(category)
                        : QStringLiteral("What is left in the %1 envelope each month. Type to rename it.").arg(category);
    }
    if (columnId == cwColumnIds::average) {
        if (row < cwCategoryRow::fixedRowCount)
            return QString();
        const QString figures = standard ? QStringLiteral("spending") : QStringLiteral("envelope leftovers");
        const QString divisor = activeMonths == 0
                                    ? QStringLiteral("the months with register entries (none yet)")
                                    : activeMonths == 1 ? QStringLiteral("the one month with register entries")
                                                        : QStringLiteral("the %1 months with register entries")
                                                              .arg(activeMonths);
        return QStringLiteral("%1's average: its twelve months' %2 added up and divided by %3, "
                              "in whole units.").arg(category, figures, divisor);
    }
    const int month = cwMonths::indexOf(columnId);
    if (month < 0)
        return QString();
    return monthFigureHint(row, cwMonths::fullNames[month], month > 0 ? cwMonths::fullNames[month - 1] : QString(),
                           category, mode);
}
