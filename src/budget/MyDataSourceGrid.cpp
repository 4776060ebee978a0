/*
 * Serves the budget table: row count, cell text, tooltips, red negative figures, editing rules,
 * drag-and-drop reordering and the add and delete buttons. All of these work on the category array
 * and monthly budget held in _year. Row 0 is the Budget row and row 1 the Remain row. Fixed rows
 * cannot be renamed, dragged, dropped on or deleted. Each rename, budget edit, move, addition and
 * deletion happens while a cwYearChange named for it is alive. A stored value that is not a number
 * is reported once per distinct value, after the drawing that found it.
 */
#include "budget/MyDataSource.h"

#include <QMetaObject>
#include <QMimeData>

#include "core/cwBudgetCellHint.h"
#include "core/cwBudgetCellSpeech.h"
#include "core/cwBudgetCellText.h"
#include "platform/cwNegativeAmount.h"
#include "platform/cwTableView.h"
#include "text/cwAmountMessages.h"
#include "text/cwNumberText.h"

namespace {

const char* const dragType = "MyPrivateTableViewDataType";

bool isFixedRow(int row)
{
    return cwCategoryRow::isFixedRow(row);
}

// The fixed rows' names as the user reads them; the data file and the listings keep cwCategoryRow's.
QString shownRowName(int row, const QString& name)
{
    // Rows 0 and 1 show translated labels instead of their stored names; every other row shows its
    // stored name.
    if (row == 0)
        return MyDataSource::tr("Budget");
    if (row == 1)
        return MyDataSource::tr("Remain");
    return name;
}

cwChangePlace budgetRowPlace(int before, int after)
{
    // A before of -1 marks an added row and an after of -1 a deleted one, as btnNewCategory and
    // btnDeleteCategory pass them.
    cwChangePlace place;
    place.rowBefore = before;
    place.rowAfter = after;
    return place;
}

}  // namespace

QStringList MyDataSource::budgetColumnIds(const QStringList& monthIds)
{
    // The table's column order: description, then average, then the months in the order given.
    // getDataForColumnIndex maps column indexes through this list.
    return QStringList{cwColumnIds::desc, cwColumnIds::average} + monthIds;
}

int MyDataSource::numberOfRowsInTableView()
{
    return int(_year.getCatArray().size());
}

QVariant MyDataSource::objectValueForTableColumn(const QString& column, int row)
{
    // Debug builds stop on a bad row. Other builds fall through to the check below and get an
    // empty cell.
    Q_ASSERT_X(row >= 0 && row < _year.getCatArray().size(), "MyDataSource",
               "Invalid parameter not satisfying: rowIndex >= 0 && rowIndex < [_catArray count]");
    if (row < 0 || row >= _year.getCatArray().size())
        return QString();
    const QString& value = _year.getCatArray()[row].value(column);
    if (column == cwColumnIds::desc && isFixedRow(row))
        return shownRowName(row, value);
    int flag = 0;
    const QString shown = budgetCellText(row, column, value, &flag);
    // A stored value that is not a number (it can only come from a data file) is reported once,
    // after the drawing that found it, not at every repaint.
    if (flag != 0 && !_reportedBadValues.contains(value)) {
        _reportedBadValues.insert(value);
        ++_badValuesToReport;
        // Without a main window the alert comes at once. With one, only the first new bad value
        // queues reportBadValues. For example, two bad values found in one paint raise the count
        // to 2, and the one queued call shows two alerts.
        if (!_mainWindow)
            reportBadValues();
        else if (_badValuesToReport == 1)
            QMetaObject::invokeMethod(this, &MyDataSource::reportBadValues, Qt::QueuedConnection);
    }
    return shown;
}

void MyDataSource::reportBadValues()
{
    // One alert after the other, for the values the last drawing found.
    while (_badValuesToReport > 0) {
        // Decremented before the modal alert, so a value found while the alert is open is counted
        // and shown by this same loop.
        --_badValuesToReport;
        modalAlertMessage(amountFormatMessage, currencyConversionTitle, false, nullptr);
    }
}

void MyDataSource::setObjectValue(const QVariant& value, const QString& column, int row)
{
    const QString text = value.toString();
    // Row 0 compares against the budget as typed, not the shown whole number, so confirming an
    // unchanged budget writes nothing.
    const QString current = row == 0 ? _year.getMonthlyBudget().value(column) : _year.getCatArray()[row].value(column);
    if (current == text)
        return;

    if (column == cwColumnIds::desc) {
        cwYearChange change(_year, tr("Rename Category"), budgetRowPlace(row, row));
        // With a null window, the checked rename's alerts have no parent window.
        renameCategoryChecked(row, text, nullptr);
        return;
    }
    // Apart from names, only the Budget row's month cells are stored; edits to any other cell are
    // dropped.
    if (row != 0 || !_monthIds.contains(column))
        return;
    int flag = 0;
    const QString budget = validNumber(text, &flag);  // as typed, without blanks around it
    if (flag != 0) {
        modalAlertMessage(amountFormatMessage, currencyConversionTitle, false, nullptr);
        return;
    }
    cwYearChange change(_year, tr("Edit Budget"), budgetRowPlace(0, 0));
    // Stores the validated text, not the raw one, then recomputes that month's totals.
    _year.getMonthlyBudget().insert(column, budget);
    updateTotalsForMonth(column);
}

QVariant MyDataSource::editValueForTableColumn(const QString& column, int row)
{
    // The Budget row shows whole numbers; its editor opens on the budget as it was typed.
    if (row == 0 && _monthIds.contains(column))
        return _year.getMonthlyBudget().value(column);
    return objectValueForTableColumn(column, row);
}

bool MyDataSource::shouldEditTableColumn(const QString& column, int row)
{
    if (column == cwColumnIds::average)
        return false;
    if (column == cwColumnIds::desc)
        return !isFixedRow(row);
    // Outside the name column, only the Budget row is editable.
    if (row != 0)
        return false;
    // A table holding only the fixed rows has no category to budget for.
    if (_year.getCatArray().size() == cwCategoryRow::fixedRowCount) {
        modalAlertMessage(tr("No Categories.  Please create a category.\n\nHINT: Click + button"),
                          tr("No Categories Defined"), false, nullptr);
        return false;
    }
    if (!_year.isEnvelopeEnabled())
        return true;
    // In envelope mode a month's budget is the sum of its envelopes, set in the envelope sheet.
    _ourTableView->deselectAll();
    emit envelopeSheetRequested(column);
    updateTotalsForMonth(column);
    return false;
}

bool MyDataSource::shouldSelectRow(int row)
{
    // Rows 1 and 2 never take the selection; row 0 and the category rows can.
    return row != 1 && row != 2;
}

cwBudgetMode MyDataSource::budgetMode() const
{
    // Standard when envelopes are off; otherwise the year's carry-over setting picks between
    // carried and plain envelopes.
    return !_year.isEnvelopeEnabled()    ? cwBudgetMode::Standard
           : _year.carriesEnvelopesOver() ? cwBudgetMode::CarriedEnvelopes
                                          : cwBudgetMode::Envelopes;
}

QString MyDataSource::toolTipForTableColumn(const QString& column, int row)
{
    if (row < 0 || row >= _year.getCatArray().size())
        return QString();
    // Only the average column's hint uses the count of active months; every other column gets 0.
    const int activeMonths = column == cwColumnIds::average ? _year.activeMonthCount() : 0;
    const QString hint = budgetCellHint(row, column, _year.getCatArray()[row].desc, budgetMode(), activeMonths);
    // A figure in red says in words what the red means.
    const QString shown = budgetCellText(row, column, _year.getCatArray()[row].value(column));
    const QString warning = budgetFigureWarning(row, column, shown, budgetMode());
    // The warning, when there is one, follows the hint on its own line.
    return warning.isEmpty() ? hint : hint + u'\n' + warning;
}

bool MyDataSource::showsNegativeAmount(const QString& column, int row)
{
    if (row < 0 || row >= _year.getCatArray().size() || column == cwColumnIds::desc)
        return false;
    // The figure as shown: a remainder of -0.40 shows as 0, and 0 is not drawn as a loss.
    return isNegativeAmount(budgetCellText(row, column, _year.getCatArray()[row].value(column)));
}

bool MyDataSource::writeRowsWithIndexes(const QList<int>& rows, QMimeData* pasteboard)
{
    QStringList indexes;
    for (int row : rows) {
        // A single fixed row in the selection refuses the whole drag.
        if (isFixedRow(row))
            return false;
        indexes.append(QString::number(row));
    }
    // The payload is the row indexes as comma-joined Latin-1 digits; for example, rows 4 and 6
    // give "4,6".
    pasteboard->setData(dragType, indexes.join(',').toLatin1());
    return true;
}

Qt::DropActions MyDataSource::validateDrop(const QMimeData*, int proposedRow, DropOperation)
{
    // A drop onto a fixed row is ignored; anywhere else, any drag action is allowed.
    return isFixedRow(proposedRow) ? Qt::IgnoreAction : Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
}

bool MyDataSource::acceptDrop(const QMimeData* info, int row, DropOperation)
{
    bool ok = false;
    // Only the first index is read, so a drop moves one category. A payload of another type reads
    // as empty and leaves ok false.
    const int from = QString::fromLatin1(info->data(dragType)).section(',', 0, 0).toInt(&ok);
    // Only rows of this table, dragged from a user category, are taken.
    if (!ok || isFixedRow(from) || from >= _year.getCatArray().size() || isFixedRow(row)
        || row > _year.getCatArray().size())
        return false;
    // Moving row 3 to drop row 6: the copy goes in at 6, the original at 3 is removed, and the row
    // ends at 5, the after place. Moving row 6 to row 3: the copy goes in at 3, the original
    // shifts to 7 and is removed there, and the row ends at 3.
    cwYearChange change(_year, tr("Move Category"), budgetRowPlace(from, from < row ? row - 1 : row));
    QList<cwCategoryRow>& rows = _year.getCatArray();
    rows.insert(row, rows[from]);
    rows.removeAt(from > row ? from + 1 : from);
    updateView();
    return true;
}

QString MyDataSource::getDataForColumnIndex(int column, int row)
{
    // A column index past the list gives an empty column id.
    return objectValueForTableColumn(budgetColumnIds(_monthIds).value(column), row).toString();
}

QRect MyDataSource::rectOfTableColumn(int column) const
{
    // Without a table view the rectangle is empty.
    return _ourTableView ? _ourTableView->rectOfColumn(column) : QRect();
}

void MyDataSource::btnNewCategory()
{
    // A second "New Category" would share the first one's name; it is numbered instead.
    {
        // The inner block ends the change before the view selects and edits the new row.
        cwYearChange change(_year, tr("Add Category"), budgetRowPlace(-1, int(_year.getCatArray().size())));
        // A new category's value starts at "0".
        createCategory(uniqueCategoryName("New Category"), "0");
    }
    // The new category is always last, so the name editor opens on it at once.
    const int last = int(_year.getCatArray().size()) - 1;
    _ourTableView->deselectAll();
    _ourTableView->selectRow(last, false);
    _ourTableView->editColumn(0, last, true);
}

void MyDataSource::btnDeleteCategory()
{
    const int row = _ourTableView->selectedRow();
    // A negative row (nothing selected) or a fixed row is refused with an alert.
    if (row < 0 || isFixedRow(row)) {
        modalAlertMessage(tr("No Category selected.  Please select\na category to delete."), tr("ERROR"), false,
                          nullptr);
        return;
    }
    const QString message = tr("Removing Category <%1>\nwill permanently remove all data\n"
                               "associated with this category!")
                                .arg(_year.getCatArray()[row].desc);
    // Only OK (answer 1) goes on to delete.
    if (modalAlertMessage(message, tr("WARNING"), true, nullptr) != 1)
        return;
    _ourTableView->deselectAll();
    cwYearChange change(_year, tr("Delete Category"), budgetRowPlace(row, -1));
    deleteCategoryByIndex(row);
}
