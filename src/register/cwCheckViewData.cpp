#include "register/cwCheckViewData.h"

#include <QHash>

#include "core/MyDataSource.h"
#include "platform/cwDecimalNumber.h"
#include "platform/cwTableView.h"
#include "register/cwCheckViewCtrl.h"

namespace {
const int firstUserCategory = cwCategoryRow::fixedRowCount;
const cwRegisterEntry noEntry{cwEntry(), QString(), false};
}

cwCheckViewData::cwCheckViewData()
    : _lastDayEntered("1")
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
    _mainDataSrc = MyDataSource::getMyDataSource();
    _monthId = monthId;
    _monthData.clear();
    if (_ourWindow)
        _ourWindow->setMonthTitle(monthId);
    reloadCategoryList();

    const QList<cwCategoryRow>& catArray = _mainDataSrc->getCatArray();
    const cwCategoryData& catData = _mainDataSrc->getCatDataDictionary();
    for (int i = firstUserCategory; i < catArray.size(); ++i) {
        const QString& name = catArray.at(i).desc;
        const cwMonthList list = catData.value(name).value(monthId);
        _monthData.reserve(_monthData.size() + list.size());
        for (int j = 1; j < list.size(); ++j)
            _monthData.append(cwRegisterEntry{list.at(j), name, true});
    }
    sortByMethod(_sortMethod, _sortDescending);
    updateTotals();
}

void cwCheckViewData::storeAndReleaseMonthData()
{
    // A cell still being typed belongs to this month: take it over before the month goes.
    if (_ourTableView) {
        _ourTableView->commitEditing();
        _ourTableView->deselectAll();
    }
    if (_monthId.isNull())
        return;

    if (_dirty) {
        _dirty = false;
        const QList<cwCategoryRow>& catArray = _mainDataSrc->getCatArray();
        cwCategoryData& catData = _mainDataSrc->getCatDataDictionary();
        QHash<QString, cwMonthList*> lists;  // category name -> its list of this month
        for (int i = firstUserCategory; i < catArray.size(); ++i) {
            const QString& name = catArray.at(i).desc;
            cwMonthList& list = catData[name][_monthId];
            list.resize(1);
            lists.insert(name, &list);
        }
        for (const cwRegisterEntry& entry : std::as_const(_monthData))
            lists.value(entry.category)->append(entry.entry);
    }
    _monthData.clear();
    _monthId = QString();
    if (_ourTableView)
        _ourTableView->reloadData();
}

void cwCheckViewData::reloadCategoryList()
{
    const QList<cwCategoryRow>& catArray = MyDataSource::getMyDataSource()->getCatArray();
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
    _budgetTotal = _mainDataSrc->calculateCarriedBudgetForColumnId(_monthId);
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
    MyDataSource::getMyDataSource()->modalAlertMessage(message, "Error", false, nullptr);
    return false;
}
