/*
 * Edits and orders the open month's entries as the register table's data source. Each edit,
 * addition, deletion and carry-over, and a sort once the month has changed, opens a cwYearChange
 * on the host's year at the current place and changes the data while that step is open; the table
 * is reloaded only after the step's scope ends. Edits, additions, deletions and recorded sorts
 * write the whole month back through writeMonthBack, while a carry-over appends straight to the
 * next month in the model. A new description's category comes from lookUpCategory, which searches
 * this month's rows from the last one, then the earlier months.
 */
#include "register/cwCheckViewData.h"

#include <algorithm>
#include <optional>

#include "core/cwYear.h"
#include "register/cwRegisterHost.h"
#include "platform/cwTableView.h"
#include "register/cwCheckViewCtrl.h"
#include "core/cwEntryComparator.h"
#include "register/cwRegisterColumns.h"
#include "text/cwAmountMessages.h"
#include "text/cwNumberText.h"
#include "text/cwStorableText.h"

namespace {
// User categories follow the fixed rows of the category array, so the lookup over earlier months
// starts here.
const int firstUserCategory = cwCategoryRow::fixedRowCount;
// Position of the Amount column in registerColumns() order, where editing of a new entry starts.
const int amountColumn = 1;

const char* const textMessage =
    QT_TRANSLATE_NOOP("cwCheckViewData", "Descriptions cannot begin with \";\" and texts cannot contain line breaks.");
const char* const categoryMessage = QT_TRANSLATE_NOOP("cwCheckViewData", "Please choose one of the listed categories.");

// Every alert goes through the host with no parent window; the answer is 1 for OK and 0 for
// Cancel.
int alert(cwRegisterHost& host, const QString& message, const QString& title, bool withCancel)
{
    return host.modalAlertMessage(message, title, withCancel, nullptr);
}
}

int cwCheckViewData::numberOfRowsInTableView()
{
    return count();
}

QVariant cwCheckViewData::objectValueForTableColumn(const QString& column, int row)
{
    // Rows outside the month give an invalid QVariant, which shows as an empty cell.
    if (row < 0 || row >= _monthData.size())
        return QVariant();
    const cwRegisterEntry& entry = _monthData.at(row);
    if (column == cwColumnIds::reconciled)
        return entry.entry.reconciled() == u"R" ? 1 : 0;
    return registerField(entry, column);
}

void cwCheckViewData::setObjectValue(const QVariant& value, const QString& column, int row)
{
    if (row < 0 || row >= _monthData.size())
        return;
    // The edit is made on a copy, so a rejected value leaves the row untouched, and the category
    // of the copy can be compared with the stored row further down.
    cwRegisterEntry working = _monthData.at(row);
    cwEntry& entry = working.entry;
    const QString& old = registerField(working, column);
    // The check box hands over a number, which never equals the stored mark.
    const bool isText = value.typeId() == QMetaType::QString;
    QString text = value.toString();
    // Equal text records no step; a number from the check box always passes this test, so each
    // click toggles.
    if (isText && text == old)
        return;

    QString change;
    if (column == cwColumnIds::reconciled) {
        // The mark toggles from what is stored, not from the value handed over: " " becomes "R",
        // and any other mark becomes " ".
        change = old == u" " ? tr("Mark Reconciled") : tr("Clear Reconciled");
        entry.setReconciled(old == u" " ? QStringLiteral("R") : QStringLiteral(" "));
    } else if ((column == cwColumnIds::desc && !isStorableText(text, true))
               || (column == cwColumnIds::note && !isStorableText(text, false))) {
        alert(*_mainDataSrc, tr(textMessage), tr("Invalid Text"), false);
        return;
    } else if (column == cwColumnIds::category && !_categorySelect.contains(text)) {
        alert(*_mainDataSrc, tr(categoryMessage), tr("Invalid Category"), false);
        return;
    } else if (column == cwColumnIds::category) {
        change = tr("Change Category");
        // A category chosen by hand sets autoLookupSet, so later description edits no longer
        // replace it.
        working.autoLookupSet = true;
        working.category = text;
    } else if (column == cwColumnIds::desc) {
        change = tr("Edit Description");
        // Only the first description an entry gets looks its category up: an entry described
        // "Rent" takes the category of the latest row, or earlier month, holding "Rent", else the
        // first listed category.
        if (!working.autoLookupSet) {
            working.autoLookupSet = true;
            working.category = categoryFromDesc(text);
        }
        entry.setDesc(text);
    } else if (column == cwColumnIds::note) {
        change = tr("Edit Note");
        entry.setNote(text.replace(u'\t', u' '));  // the data file reads a TAB in a note back as a space
    } else if (column == cwColumnIds::day) {
        int flag = 0;
        // validDay returns the day as it is stored and sets flag to 1 for text that is no day; the
        // day kept in _lastDayEntered becomes the day of the next added entry.
        text = validDay(text, &flag);
        if (flag == 1) {
            alert(*_mainDataSrc, dayFormatMessage, invalidDayTitle, false);
            return;
        }
        change = tr("Edit Day");
        _lastDayEntered = text;
        entry.setDay(text);
    } else if (column == cwColumnIds::amount) {
        int flag = 0;
        // validCurrency works the same way for amounts; flag 1 rejects the text with no change
        // made.
        text = validCurrency(text, &flag);
        if (flag == 1) {
            alert(*_mainDataSrc, amountFormatMessage, invalidCurrencyTitle, false);
            return;
        }
        change = tr("Edit Amount");
        entry.setAmount(text);
    } else {
        // Any other column is not editable and changes nothing.
        return;
    }

    // The cells of the row that now show something else: the one edited, and the category a
    // description looked up.
    QList<int> changedColumns;
    if (_ourTableView) {
        changedColumns.append(_ourTableView->columnWithIdentifier(column));
        // The category cell is redrawn too when the description's lookup changed it.
        if (working.category != _monthData.at(row).category && column != cwColumnIds::category)
            changedColumns.append(_ourTableView->columnWithIdentifier(cwColumnIds::category));
    }
    {
        // The row, the model and waitingAfter are all set while the step is still in scope, so the
        // step holds the month as it is after the edit, including the entries still undescribed.
        cwYearChange step(_mainDataSrc->year(), change, changePlace());
        _dirty = true;
        _monthData[row] = working;
        writeMonthBack();
        step.place().waitingAfter = waitingEntries();
    }
    if (_ourTableView)
        _ourTableView->reloadDataForRowIndexes({row}, changedColumns);
    // Only an amount edit can change the month's totals.
    if (column == cwColumnIds::amount)
        updateTotals();
}

bool cwCheckViewData::shouldSelectTableColumn(const QString& column)
{
    // With no view controller, no column is selectable.
    return _ourWindow && _ourWindow->shouldSelectTableColumn(column);
}

QString cwCheckViewData::columnIdentifierAt(int position) const
{
    // The table's column order is asked first; without a table, the fixed registerColumns() order
    // is used, and a position outside it gives a null identifier.
    if (_ourTableView)
        return _ourTableView->columnIdentifier(position);
    return position >= 0 && position < registerColumns().size() ? registerColumns().at(position).identifier : QString();
}

QString cwCheckViewData::getDataForColumnIndex(int position, int row)
{
    const QVariant shown = objectValueForTableColumn(columnIdentifierAt(position), row);
    // Position 0 is read as the check box column: its 1 or 0 becomes "X" or " ", as the listings
    // print it.
    if (position == 0)
        return intValue(shown.toString()) == 1 ? "X" : " ";
    return shown.toString();
}

QRect cwCheckViewData::rectOfTableColumn(int position) const
{
    return _ourTableView ? _ourTableView->rectOfColumn(position) : QRect();
}

int cwCheckViewData::getSortMethod() const
{
    return _sortMethod;
}

bool cwCheckViewData::isSortDescending() const
{
    return _sortDescending;
}

void cwCheckViewData::sortByMethod(int method, bool descending)
{
    // Once the month was changed, the order shown is the order written, as it was for the changes.
    std::optional<cwYearChange> step;
    // An unchanged month is sorted for display only: no step is recorded, and the model keeps its
    // stored order.
    if (_dirty) {
        step.emplace(_mainDataSrc->year(), tr("Sort Entries"), changePlace());
        step->place().sortAfter = method;
        step->place().descendingAfter = descending;
    }
    _sortMethod = method;
    _sortDescending = descending;
    // The rows are put in order as numbers, so that the selected entries can stay selected in
    // the rows the sort moves them to; equal entries keep their order, as in cwSortEntries.
    const QList<int> order = cwSortedRows(_monthData, cwSortKeyForMethod(method), descending);
    const QSet<int> selected = selectedRows();
    QList<cwRegisterEntry> sorted;
    sorted.reserve(order.size());
    QList<int> selectedAfter;
    // Walking the new order, for example order {2, 0, 1} with row 0 selected, puts row 0's entry
    // at position 1, so selectedAfter gets 1.
    for (int from : std::as_const(order)) {
        if (selected.contains(from))
            selectedAfter.append(int(sorted.size()));
        sorted.append(_monthData.at(from));
    }
    _monthData = sorted;
    // The new order reaches the model only inside a recorded step.
    if (step)
        writeMonthBack();
    if (_ourTableView) {
        // The old selection is cleared and the moved rows are selected again after the reload.
        _ourTableView->deselectAll();
        _ourTableView->reloadData();
        for (int row : std::as_const(selectedAfter))
            _ourTableView->selectRow(row, true);
    }
}

QSet<int> cwCheckViewData::selectedRows() const
{
    if (!_ourTableView)
        return {};
    const QList<int> rows = _ourTableView->selectedRows();
    return QSet<int>(rows.begin(), rows.end());
}

bool cwCheckViewData::addData()
{
    // An entry needs a category, and the first listed category is its default.
    if (_categorySelect.isEmpty()) {
        alert(*_mainDataSrc, tr("Please create a category first."), tr("No Categories Defined"), false);
        return false;
    }
    {
        cwYearChange step(_mainDataSrc->year(), tr("Add Entry"), changePlace());
        _dirty = true;
        // A new entry takes the last day entered, amount "0", description "Unknown", an empty note
        // and no reconciled mark.
        _monthData.append(cwRegisterEntry{cwEntry(_lastDayEntered, QStringLiteral("0"), QStringLiteral("Unknown"),
                                                  QStringLiteral(""), QStringLiteral(" ")),
                                          _categorySelect.first(), false});
        writeMonthBack();
        step.place().waitingAfter = waitingEntries();
    }

    if (_ourTableView) {
        _ourTableView->reloadData();
        _ourTableView->deselectAll();
        // The new last row is selected alone, and its amount cell is opened for editing.
        _ourTableView->selectRow(_monthData.size() - 1, false);
        _ourTableView->editColumn(amountColumn, _monthData.size() - 1, true);
    }
    return true;
}

void cwCheckViewData::delData()
{
    const QSet<int> rows = selectedRows();
    if (!validateSelection(rows, tr("Please select item(s) to delete.")))
        return;
    // The keyboard comes back to the list after the question, whatever the answer; a cancelled
    // delete leaves the rows selected for the next command.
    const int answer =
        alert(*_mainDataSrc, tr("Are you sure you want to delete selected item(s)?"), tr("Confirm Delete"), true);
    if (_ourTableView)
        _ourTableView->setFocus(Qt::OtherFocusReason);
    if (answer != 1)
        return;

    // Rows are removed from the highest down, so that each removal leaves the indexes still to
    // remove in place: removing 1 and then 3 would instead delete what was row 4.
    QList<int> ordered(rows.begin(), rows.end());
    std::sort(ordered.begin(), ordered.end(), std::greater<int>());
    {
        cwYearChange step(_mainDataSrc->year(), tr("Delete Entries"), changePlace());
        _dirty = true;
        for (int row : std::as_const(ordered)) {
            if (row >= 0 && row < _monthData.size())
                _monthData.removeAt(row);
        }
        writeMonthBack();
    }
    if (_ourTableView) {
        _ourTableView->reloadData();
        _ourTableView->deselectAll();
        // The entry that followed the first one deleted takes its place in the selection.
        _ourTableView->selectRow(std::min(ordered.last(), int(_monthData.size()) - 1));
    }
    // The totals are recomputed after every deletion.
    updateTotals();
}

void cwCheckViewData::carryOverData()
{
    const QSet<int> rows = selectedRows();
    if (!validateSelection(rows, tr("Please select item(s) to carry-over.")))
        return;
    const int next = cwMonths::indexOf(_monthId) + 1;
    // Index 11 is the last month of the year, so a carry-over from it does nothing.
    if (next > 11)
        return;
    const QString nextId = cwMonths::idAt(next);
    const QString question = tr("Insert data into %1 ?").arg(cwMonths::displayName(next));
    if (alert(*_mainDataSrc, question, tr("Confirm Carry-Over"), true) != 1)
        return;

    // Copies go in ascending row order, so they keep the order shown; each copy keeps its day,
    // amount and description, gets an empty note and no reconciled mark, and goes under the same
    // category in the next month.
    QList<int> ordered(rows.begin(), rows.end());
    std::sort(ordered.begin(), ordered.end());
    // The step spans the whole loop; the open month itself and _dirty are not changed, and only
    // the model's next month receives entries.
    cwYearChange step(_mainDataSrc->year(), tr("Carry Over"), changePlace());
    cwCategoryData& catData = _mainDataSrc->year().getCatDataDictionary();
    for (int row : std::as_const(ordered)) {
        if (row < 0 || row >= _monthData.size())
            continue;
        const cwRegisterEntry& working = _monthData.at(row);
        const cwEntry& entry = working.entry;
        catData[working.category][nextId].append(
            cwEntry(entry.day(), entry.amount(), entry.desc(), QStringLiteral(""), QStringLiteral(" ")));
    }
}

QString cwCheckViewData::categoryFromDesc(const QString& desc) const
{
    const QString found = lookUpCategory(desc);
    // With no match, the first listed category is used; with no categories at all, value(0) gives
    // an empty text.
    return found.isNull() ? _categorySelect.value(0) : found;
}

QString cwCheckViewData::lookUpCategory(const QString& desc) const
{
    // The last rows are searched first, so the latest use of a description in the month wins.
    for (int i = _monthData.size() - 1; i >= 0; --i) {
        if (_monthData.at(i).entry.desc() == desc)
            return _monthData.at(i).category;
    }

    const QList<cwCategoryRow>& catArray = _mainDataSrc->year().getCatArray();
    const cwCategoryData& catData = _mainDataSrc->year().getCatDataDictionary();
    // Earlier months are searched from the nearest back to the first, and within each month the
    // categories in array order.
    for (int month = cwMonths::indexOf(_monthId) - 1; month >= 0; --month) {
        const QString monthId = cwMonths::idAt(month);
        for (int i = firstUserCategory; i < catArray.size(); ++i) {
            const QString& name = catArray.at(i).desc;
            const auto category = catData.constFind(name);
            if (category == catData.cend())
                continue;
            const cwMonthList& list = category->value(monthId);
            // Each month list is searched from its second item on.
            for (int j = 1; j < list.size(); ++j) {
                if (list.at(j).desc() == desc)
                    return name;
            }
        }
    }
    return QString();
}
