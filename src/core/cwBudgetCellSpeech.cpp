/*
 * Turns a budget table cell into the text a screen reader speaks, and makes the warning line added
 * to a cell's hint. figureState sorts a figure below zero into over budget, over budget on
 * average, or just below zero. budgetCellSpokenText and budgetFigureWarning both switch on it, so
 * the spoken text and the hint agree. An empty cell is read as "blank".
 */
#include "core/cwBudgetCellSpeech.h"

#include <QCoreApplication>

#include "core/cwRecords.h"
#include "platform/cwNegativeAmount.h"

namespace {

enum class FigureState { Plain, OverBudget, OverBudgetOnAverage, BelowZero };

// The cases are tried in order. The separator row, the category column and any figure not below
// zero are Plain. After those, row 1 in a month column is over budget. In either envelope mode, a
// category row is over budget in a month column and over budget on average in the Average column.
// Everything else below zero, such as row 0, row 1's average or a Standard category, is only below
// zero.
FigureState figureState(int row, const QString& columnId, const QString& shown, cwBudgetMode mode)
{
    const int separatorRow = cwCategoryRow::fixedRowCount - 1;
    if (row == separatorRow || columnId == cwColumnIds::desc || !isNegativeAmount(shown))
        return FigureState::Plain;
    const bool month = cwMonths::indexOf(columnId) >= 0;
    if (row == 1 && month)
        return FigureState::OverBudget;  // the month's Remain: more entered than budgeted
    if (row > separatorRow && mode != cwBudgetMode::Standard)
        return month ? FigureState::OverBudget : FigureState::OverBudgetOnAverage;  // an envelope overspent
    return FigureState::BelowZero;
}

// The figure without its minus sign: how far it is over.
QString overBy(const QString& shown)
{
    // "  -20 " gives "20".
    const QString trimmed = shown.trimmed();
    return trimmed.startsWith(u'-') ? trimmed.mid(1) : trimmed;
}

}  // namespace

QString budgetRowSpokenName(int row, const QString& shownName)
{
    // The separator row is spoken by this fixed name, whatever it shows.
    if (row == cwCategoryRow::fixedRowCount - 1)
        return QCoreApplication::translate("cwBudgetCellSpeech", "Separator");
    return shownName;
}

QString budgetColumnSpokenTitle(const QString& columnId)
{
    if (columnId == cwColumnIds::desc)
        return QCoreApplication::translate("cwBudgetCellSpeech", "Category");
    if (columnId == cwColumnIds::average)
        return QCoreApplication::translate("cwBudgetCellSpeech", "Average");
    return cwMonths::displayName(columnId);
}

QString budgetCellSpokenText(int row, const QString& columnId, const QString& shownName, const QString& shown,
                             cwBudgetMode mode)
{
    const QString rowName = budgetRowSpokenName(row, shownName);
    // The separator row is read by its name alone, with no column or figure.
    if (row == cwCategoryRow::fixedRowCount - 1)
        return rowName;
    if (columnId == cwColumnIds::desc)
        return QCoreApplication::translate("cwBudgetCellSpeech", "Category: %1").arg(rowName);
    // In an envelope mode, a category's Average cell showing -15 is read as "Rent, Average: -15,
    // 15 over budget on average".
    const QString figure = shown.isEmpty() ? QCoreApplication::translate("cwBudgetCellSpeech", "blank") : shown;
    //: A budget table's cell: the row's name, the column's title, the figure.
    const QString cell = QCoreApplication::translate("cwBudgetCellSpeech", "%1, %2: %3")
                             .arg(rowName, budgetColumnSpokenTitle(columnId), figure);
    switch (figureState(row, columnId, shown, mode)) {
    case FigureState::OverBudget:
        return QCoreApplication::translate("cwBudgetCellSpeech", "%1, %2 over budget").arg(cell, overBy(shown));
    case FigureState::OverBudgetOnAverage:
        return QCoreApplication::translate("cwBudgetCellSpeech", "%1, %2 over budget on average")
            .arg(cell, overBy(shown));
    case FigureState::BelowZero:
        return QCoreApplication::translate("cwBudgetCellSpeech", "%1, below zero").arg(cell);
    case FigureState::Plain:
        break;
    }
    return cell;
}

// A Plain figure gives "", so nothing is added to the hint.
QString budgetFigureWarning(int row, const QString& columnId, const QString& shown, cwBudgetMode mode)
{
    switch (figureState(row, columnId, shown, mode)) {
    case FigureState::OverBudget:
        return QCoreApplication::translate("cwBudgetCellSpeech", "Over budget by %1.").arg(overBy(shown));
    case FigureState::OverBudgetOnAverage:
        return QCoreApplication::translate("cwBudgetCellSpeech", "Over budget by %1 on average.").arg(overBy(shown));
    case FigureState::BelowZero:
        return QCoreApplication::translate("cwBudgetCellSpeech", "Below zero.");
    case FigureState::Plain:
        break;
    }
    return QString();
}
