#include "register/cwCheckViewData.h"

#include <QHash>
#include <QItemSelectionModel>

#include <algorithm>

#include "core/cwYear.h"
#include "register/cwRegisterHost.h"
#include "platform/cwDecimalNumber.h"
#include "platform/cwTableView.h"
#include "register/cwCheckViewCtrl.h"

namespace {
const int firstUserCategory = cwCategoryRow::fixedRowCount;
const cwRegisterEntry noEntry{cwEntry(), QString(), false};
}

cwCheckViewData::cwCheckViewData(cwRegisterHost& host)
    : _mainDataSrc(&host)
    , _lastDayEntered("1")
{
}

void cwCheckViewData::setOutlets(cwCheckViewCtrl* window, cwTableView* tableView)
{
    _ourWindow = window;
    _ourTableView = tableView;
}

QString cwCheckViewData::getMonthId() const
{
    return _monthId;
}

int cwCheckViewData::count() const
{
    return _monthData.size();
}

QString cwCheckViewData::getBudgetTotal() const
{
    return _budgetTotal;
}

QString cwCheckViewData::getRemaining() const
{
    return _remaining;
}

const cwRegisterEntry& cwCheckViewData::entryAtRow(int row) const
{
    return row >= 0 && row < _monthData.size() ? _monthData.at(row) : noEntry;
}

void cwCheckViewData::loadMonthData(const QString& monthId)
{
    _dirty = false;
    _monthId = monthId;
    _monthData.clear();
    if (_ourWindow)
        _ourWindow->setMonthTitle(monthId);
    reloadCategoryList();

    const QList<cwCategoryRow>& catArray = _mainDataSrc->year().getCatArray();
    const cwCategoryData& catData = _mainDataSrc->year().getCatDataDictionary();
    QList<cwMonthList> lists;
    qsizetype entries = 0;
    for (int i = firstUserCategory; i < catArray.size(); ++i) {
        lists.append(catData.value(catArray.at(i).desc).value(monthId));
        entries += std::max(qsizetype(0), lists.last().size() - 1);
    }
    // Room for the whole month at once: growing it category by category would copy it each time.
    _monthData.reserve(entries);
    for (int i = firstUserCategory; i < catArray.size(); ++i) {
        const QString& name = catArray.at(i).desc;
        const cwMonthList& list = lists.at(i - firstUserCategory);
        for (int j = 1; j < list.size(); ++j)
            _monthData.append(cwRegisterEntry{list.at(j), name, true});
    }
    sortByMethod(_sortMethod, _sortDescending);
    updateTotals();
}

void cwCheckViewData::storeAndReleaseMonthData()
{
    if (releaseMonth() && _ourTableView)
        _ourTableView->reloadData();
}

void cwCheckViewData::switchToMonth(const QString& monthId)
{
    // The table is rebuilt once, for the month loaded, and starts with no cell current, as
    // after an emptied table.
    releaseMonth();
    if (_ourTableView)
        _ourTableView->selectionModel()->clearCurrentIndex();
    loadMonthData(monthId);
}

bool cwCheckViewData::releaseMonth()
{
    // A cell still being typed belongs to this month: take it over before the month goes.
    if (_ourTableView) {
        _ourTableView->commitEditing();
        _ourTableView->deselectAll();
    }
    if (_monthId.isNull())
        return false;

    // Every change went into the model as it was made: nothing is left to write.
    _dirty = false;
    _monthData.clear();
    _monthId = QString();
    return true;
}

void cwCheckViewData::writeMonthBack()
{
    const QList<cwCategoryRow>& catArray = _mainDataSrc->year().getCatArray();
    cwCategoryData& catData = _mainDataSrc->year().getCatDataDictionary();
    QHash<QString, cwMonthList> lists;  // category name -> its list of this month, envelope first
    for (int i = firstUserCategory; i < catArray.size(); ++i) {
        const QString& name = catArray.at(i).desc;
        lists.insert(name, cwMonthList{catData.value(name).value(_monthId).value(0)});
    }
    for (const cwRegisterEntry& entry : std::as_const(_monthData)) {
        const auto list = lists.find(entry.category);
        if (list != lists.end())
            list->append(entry.entry);
    }
    // A list that did not change stays the one the history already holds.
    for (auto list = lists.cbegin(); list != lists.cend(); ++list) {
        if (catData.value(list.key()).value(_monthId) != list.value())
            catData[list.key()][_monthId] = list.value();
    }
}

cwChangePlace cwCheckViewData::changePlace() const
{
    cwChangePlace place = _mainDataSrc->currentPlace();
    place.tab = 1;
    place.monthId = _monthId;
    place.sortBefore = place.sortAfter = _sortMethod;
    place.descendingBefore = place.descendingAfter = _sortDescending;
    place.byRegister = true;
    place.waitingBefore = place.waitingAfter = waitingEntries();
    return place;
}

QList<cwFiledEntry> cwCheckViewData::waitingEntries() const
{
    QList<cwFiledEntry> waiting;
    for (const cwRegisterEntry& entry : _monthData) {
        if (!entry.autoLookupSet)
            waiting.append({entry.category, _monthId, entry.entry});
    }
    return waiting;
}

void cwCheckViewData::reloadMonthData(const QString& monthId, int method, bool descending,
                                      const QList<cwFiledEntry>& waitingAgain)
{
    // An entry still waiting for the category of its first description keeps waiting; those
    // given (what waited in the year an undo or redo brings back) wait in their place.
    QList<cwRegisterEntry> waiting;
    for (const cwFiledEntry& filed : waitingAgain) {
        if (filed.monthId == monthId)
            waiting.append(cwRegisterEntry{filed.entry, filed.category, false});
    }
    for (const cwRegisterEntry& entry : std::as_const(_monthData)) {
        if (waitingAgain.isEmpty() && !entry.autoLookupSet && monthId == _monthId)
            waiting.append(entry);
    }
    // The same month keeps its selected entries, wherever the reload puts them.
    const QList<cwEntry> selected = monthId == _monthId ? selectedEntries() : QList<cwEntry>();
    if (_ourTableView)
        _ourTableView->deselectAll();
    _sortMethod = method;
    _sortDescending = descending;
    loadMonthData(monthId);
    selectEntries(selected);
    // Found as it was, or else by what a new entry keeps until it is described (an undone
    // change of its day or amount leaves those as they were before).
    for (const cwRegisterEntry& entry : std::as_const(waiting)) {
        int found = -1;
        for (int row = 0; row < _monthData.size() && found < 0; ++row) {
            const cwRegisterEntry& loaded = _monthData.at(row);
            if (loaded.autoLookupSet && loaded.entry == entry.entry && loaded.category == entry.category)
                found = row;
        }
        for (int row = int(_monthData.size()) - 1; row >= 0 && found < 0; --row) {
            const cwRegisterEntry& loaded = _monthData.at(row);
            if (loaded.autoLookupSet && loaded.entry.desc() == entry.entry.desc() && loaded.category == entry.category)
                found = row;
        }
        if (found >= 0)
            _monthData[found].autoLookupSet = false;
    }
    if (_ourWindow)
        _ourWindow->showSortArrow();
}

namespace {
QString entryKey(const QString& category, const cwEntry& entry)
{
    return QStringList{category, entry.day(), entry.amount(), entry.desc(), entry.note(), entry.reconciled()}
        .join(QChar(0));
}
}  // namespace

void cwCheckViewData::selectEntriesNotIn(const cwCategoryData& other)
{
    if (!_ourTableView)
        return;
    _ourTableView->deselectAll();
    // What this month holds that the other year's month does not, counted as a bag of entries.
    const cwCategoryData& shown = _mainDataSrc->year().getCatDataDictionary();
    QHash<QString, int> wanted;
    QSet<QString> amounts;  // of the wanted entries: a row of another amount needs no key
    for (auto category = shown.cbegin(); category != shown.cend(); ++category) {
        const cwMonthList mine = category->value(_monthId);
        const cwMonthList theirs = other.value(category.key()).value(_monthId);
        if (mine == theirs)
            continue;
        // What both hold at the same places at the start and at the end cancels out: only the
        // entries between are counted.
        qsizetype first = 1;
        while (first < mine.size() && first < theirs.size() && mine[first] == theirs[first])
            ++first;
        qsizetype mineEnd = mine.size();
        qsizetype theirsEnd = theirs.size();
        while (mineEnd > first && theirsEnd > first && mine[mineEnd - 1] == theirs[theirsEnd - 1]) {
            --mineEnd;
            --theirsEnd;
        }
        QHash<QString, int> present;
        for (qsizetype i = first; i < theirsEnd; ++i)
            ++present[entryKey(category.key(), theirs[i])];
        for (qsizetype i = first; i < mineEnd; ++i) {
            const QString key = entryKey(category.key(), mine[i]);
            int& count = present[key];
            if (count > 0) {
                --count;
            } else {
                ++wanted[key];
                amounts.insert(mine[i].amount());
            }
        }
    }
    if (wanted.isEmpty())
        return;
    for (int row = 0; row < _monthData.size(); ++row) {
        if (!amounts.contains(_monthData[row].entry.amount()))
            continue;
        const auto key = wanted.find(entryKey(_monthData[row].category, _monthData[row].entry));
        if (key == wanted.end() || *key == 0)
            continue;
        --*key;
        _ourTableView->selectRow(row, true);
    }
}

QList<cwEntry> cwCheckViewData::selectedEntries() const
{
    QList<int> rows = selectedRows().values();
    std::sort(rows.begin(), rows.end());
    QList<cwEntry> entries;
    for (int row : std::as_const(rows))
        entries.append(entryAtRow(row).entry);
    return entries;
}

void cwCheckViewData::selectEntries(const QList<cwEntry>& entries)
{
    if (!_ourTableView)
        return;
    _ourTableView->deselectAll();
    QList<cwEntry> wanted = entries;
    for (int row = 0; row < _monthData.size() && !wanted.isEmpty(); ++row) {
        if (wanted.removeOne(_monthData[row].entry))
            _ourTableView->selectRow(row, true);
    }
}

void cwCheckViewData::reloadCategoryList()
{
    const QList<cwCategoryRow>& catArray = _mainDataSrc->year().getCatArray();
    _categorySelect.clear();
    for (int i = firstUserCategory; i < catArray.size(); ++i)
        _categorySelect.append(catArray.at(i).desc);
    // The drop-down shows every category without scrolling.
    _categoryVisibleItems = catArray.size();
    if (_ourTableView)
        _ourTableView->setComboItems(cwColumnIds::category, _categorySelect, _categoryVisibleItems);
}

const QStringList& cwCheckViewData::getCategoryItems() const
{
    return _categorySelect;
}

int cwCheckViewData::getCategoryVisibleItems() const
{
    return _categoryVisibleItems;
}

void cwCheckViewData::updateTotals()
{
    _budgetTotal = _mainDataSrc->year().calculateCarriedBudgetForColumnId(_monthId);
    cwDecimalNumber sum = cwDecimalNumber::zero();
    for (const cwRegisterEntry& entry : std::as_const(_monthData))
        sum = sum.decimalNumberByAdding(entry.entry.amountValue());
    const cwDecimalNumber remaining =
        cwDecimalNumber::decimalNumberWithString(_budgetTotal).decimalNumberBySubtracting(sum);
    _remaining = remaining.stringValue();
    if (_ourWindow)
        _ourWindow->setTotal(_budgetTotal, _remaining);
}

bool cwCheckViewData::validateSelection(const QSet<int>& rows, const QString& message)
{
    if (!rows.isEmpty())
        return true;
    _mainDataSrc->modalAlertMessage(message, tr("Error"), false, nullptr);
    return false;
}
