/*
 * Builds the hint text for each cell of the budget table from its row, column and mode.
 * budgetCellHint sorts the cell: the separator row gets nothing, the category column describes the
 * whole row, the average column goes to averageHint for category rows, and a month column goes to
 * monthFigureHint with that month's name and the previous month's. Row 0 is the month's budget,
 * row 1 what remains, and rows after the separator are categories. Every text is marked with
 * QT_TRANSLATE_NOOP so Qt's translation tools collect it, and hint translates it at run time under
 * the same context.
 */
#include "core/cwBudgetCellHint.h"

#include "core/cwRecords.h"

#include <QCoreApplication>

namespace {
// The text is the lookup key: it must be the literal marked under "cwBudgetCellHint", or no
// translation is found and Qt returns the English text as given.
QString hint(const char* text)
{
    return QCoreApplication::translate("cwBudgetCellHint", text);
}

QString monthFigureHint(int row, const QString& month, const QString& previous, const QString& category,
                        cwBudgetMode mode)
{
    // Only CarriedEnvelopes mode mentions a carried leftover, and only when the previous month's
    // name is not empty. Otherwise the plain envelope wording is used, as in Envelopes mode.
    const bool carried = mode == cwBudgetMode::CarriedEnvelopes && !previous.isEmpty();
    // In Standard mode the budget is what was typed. In both envelope modes it is the sum of the
    // category envelopes.
    if (row == 0) {
        if (mode == cwBudgetMode::Standard)
            return hint(QT_TRANSLATE_NOOP("cwBudgetCellHint", "%1's budget, as typed. Type a number to change it."))
                .arg(month);
        return hint(QT_TRANSLATE_NOOP("cwBudgetCellHint", "%1's budget: the envelopes of all categories added up. "
                                                          "Double-click to set the envelopes."))
            .arg(month);
    }
    if (row == 1) {
        if (mode == cwBudgetMode::Standard)
            return hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                          "What remains in %1: the budget less everything entered in the register "
                                          "for %1."))
                .arg(month);
        // A single arg fills both %1 places with the same month.
        if (!carried)
            return hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                          "What remains in %1: the envelopes less everything entered in the register "
                                          "for %1."))
                .arg(month);
        return hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                      "What remains in %1: the envelopes less everything entered in the register "
                                      "for %1, plus what was left at the end of %2."))
            .arg(month, previous);
    }
    // The separator row was answered in budgetCellHint, so any row past 1 here is a category row.
    if (mode == cwBudgetMode::Standard)
        return hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                      "Spent on %1 in %2: its register entries added up (deposits lower it)."))
            .arg(category, month);
    // Deposits raise an envelope's leftover but lower Standard spending, so the two wordings state
    // the opposite effect.
    if (!carried)
        return hint(QT_TRANSLATE_NOOP("cwBudgetCellHint", "Left in the %1 envelope for %2: the envelope less its "
                                                          "register entries (deposits add to it)."))
            .arg(category, month);
    return hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                  "Left in the %1 envelope for %2: the envelope less its register entries (deposits "
                                  "add to it), plus what was left at the end of %3."))
        .arg(category, month, previous);
}

// There are three wordings so that the divisor reads naturally: none yet, one month, or a count,
// such as "divided by the 5 months". With no active months the average shown is "0". standard
// chooses between spending and envelope leftovers.
QString averageHint(const QString& category, bool standard, int activeMonths)
{
    if (activeMonths == 0)
        return (standard ? hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                                  "%1's average: its twelve months' spending added up and divided by "
                                                  "the months with register entries (none yet), in whole units."))
                         : hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                                  "%1's average: its twelve months' envelope leftovers added up and "
                                                  "divided by the months with register entries (none yet), in whole "
                                                  "units.")))
            .arg(category);
    if (activeMonths == 1)
        return (standard ? hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                                  "%1's average: its twelve months' spending added up and divided by "
                                                  "the one month with register entries, in whole units."))
                         : hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                                  "%1's average: its twelve months' envelope leftovers added up and "
                                                  "divided by the one month with register entries, in whole units.")))
            .arg(category);
    return (standard ? hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                              "%1's average: its twelve months' spending added up and divided by the "
                                              "%2 months with register entries, in whole units."))
                     : hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                              "%1's average: its twelve months' envelope leftovers added up and "
                                              "divided by the %2 months with register entries, in whole units.")))
        .arg(category, QString::number(activeMonths));
}
}  // namespace

QString budgetCellHint(int row, const QString& columnId, const QString& category, cwBudgetMode mode,
                       int activeMonths)
{
    const bool standard = mode == cwBudgetMode::Standard;
    // The separator row has no hint in any column, so it is checked before the column.
    if (row == cwCategoryRow::fixedRowCount - 1)
        return QString();
    // The category column describes the row across all months rather than one figure.
    if (columnId == cwColumnIds::desc) {
        if (row == 0)
            return standard ? hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                                     "Each month's budget. Type a number into a month to change it."))
                            : hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                                     "Each month's budget: the envelopes added up. "
                                                     "Double-click a month to set its envelopes."));
        if (row == 1)
            return hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                          "What remains of each month's budget after everything entered in the "
                                          "register."));
        // Rows past 1 here are categories, named in the text.
        return (standard ? hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                                  "What was spent on %1 each month. Type to rename it."))
                         : hint(QT_TRANSLATE_NOOP("cwBudgetCellHint",
                                                  "What is left in the %1 envelope each month. Type to rename it.")))
            .arg(category);
    }
    // The fixed rows show no average, so they get no hint; a category row's hint names the
    // divisor.
    if (columnId == cwColumnIds::average)
        return row < cwCategoryRow::fixedRowCount ? QString() : averageHint(category, standard, activeMonths);
    // A column that is neither the category, the average nor a month gets no hint.
    const int month = cwMonths::indexOf(columnId);
    if (month < 0)
        return QString();
    // The previous month's name is used only in the carried-envelope texts.
    return monthFigureHint(row, cwMonths::displayName(month), cwMonths::displayName(month - 1), category, mode);
}
