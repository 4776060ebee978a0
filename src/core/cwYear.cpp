#include "core/cwYear.h"

#include <utility>

namespace {
// A new month list: only the envelope entry, with amount "0".
cwMonthList newMonthList()
{
    return {cwEntry::envelope(QStringLiteral("0"))};
}
}  // namespace

cwYear::cwYear(QObject* parent)
    : QObject(parent)
{
    startContents();
}

void cwYear::startContents()
{
    _catData.clear();
    _monthlyBudget.clear();
    for (const QString& monthId : cwMonths::ids)
        _monthlyBudget.insert(monthId, QStringLiteral("0"));
    _catArray.clear();
    _catArray.reserve(cwCategoryRow::fixedRowCount);
    for (const QString& name : {cwCategoryRow::budgetName, cwCategoryRow::remainName}) {
        cwCategoryRow row{name, QStringLiteral("0"), {}};
        row.months.fill(row.average);
        _catArray.append(row);
    }
    cwCategoryRow separator{cwCategoryRow::separatorName, cwCategoryRow::separatorName, {}};
    separator.months.fill(separator.average);
    _catArray.append(separator);
}

void cwYear::clear()
{
    _catArray[0].months.fill(QStringLiteral("0"));
    for (const QString& monthId : cwMonths::ids)
        _monthlyBudget.insert(monthId, QStringLiteral("0"));
    while (_catArray.size() > cwCategoryRow::fixedRowCount)
        deleteCategoryByIndex(cwCategoryRow::fixedRowCount);
    // Without categories nothing above recomputed the Remain row.
    updateView();
    emit yearChanged();
}

int cwYear::createCategory(const QString& name, const QString& value)
{
    // The year is keyed by name: a second category of the same name would replace the
    // first one's month map, so a name in use is refused like the empty name.
    if (name.isEmpty() || _catData.contains(name))
        return 0;
    cwCategoryRow row{name, value, {}};
    row.months.fill(value);
    _catArray.append(row);
    if (_catArray.size() > cwCategoryRow::fixedRowCount) {
        cwMonthMap months;
        for (const QString& monthId : cwMonths::ids)
            months.insert(monthId, newMonthList());
        _catData.insert(name, months);
    }
    emit categoriesChanged(int(_catArray.size()) - 1, 1);
    return 1;
}

void cwYear::renameCategory(int index, const QString& newName)
{
    cwCategoryRow& row = _catArray[index];
    const QString oldName = row.desc;
    row.desc = newName;
    _catData.insert(newName, _catData.take(oldName));
    emit categoryRenamed(index);
}

void cwYear::deleteCategoryByIndex(int index)
{
    _catData.remove(_catArray[index].desc);
    _catArray.removeAt(index);
    emit categoriesChanged(index, -1);
    updateView();
}

QString cwYear::uniqueCategoryName(const QString& base, QHash<QString, int>* nextNumbers) const
{
    if (!_catData.contains(base))
        return base;
    int n = nextNumbers ? qMax(2, nextNumbers->value(base)) : 2;
    QString name;
    do
        name = QStringLiteral("%1 %2").arg(base, QString::number(n++));
    while (_catData.contains(name));
    if (nextNumbers)
        nextNumbers->insert(base, n);
    return name;
}

void cwYear::addEntries(const QList<cwFiledEntry>& entries)
{
    // The whole statement is one step of the history.
    cwYearChange step(*this, tr("Import Statement"));
    for (const cwFiledEntry& filed : entries) {
        const auto category = _catData.find(filed.category);
        if (category == _catData.end() || cwMonths::indexOf(filed.monthId) < 0)
            continue;
        cwMonthList& list = (*category)[filed.monthId];
        if (list.isEmpty())
            list.append(cwEntry::envelope(QStringLiteral("0")));
        // A month kept in day order stays in day order; the envelope entry keeps its place.
        qsizetype at = list.size();
        while (at > 1 && list[at - 1].dayValue() > filed.entry.dayValue())
            --at;
        list.insert(at, filed.entry);
    }
    updateView();
}

bool cwYearState::sameYear(const cwYearState& other) const
{
    if (monthlyBudget != other.monthlyBudget || catData != other.catData
        || catArray.size() != other.catArray.size())
        return false;
    for (qsizetype row = 0; row < catArray.size(); ++row) {
        if (catArray[row].desc != other.catArray[row].desc)
            return false;
    }
    return true;
}

cwYearChange::cwYearChange(cwYear& year, QString name, cwChangePlace place)
    : _year(year), _name(std::move(name)), _place(std::move(place))
{
    _year.beginChange();
}

cwYearChange::~cwYearChange()
{
    _year.endChange(_name, _place);
}

cwYearState cwYear::yearState() const
{
    return {_catArray, _catData, _monthlyBudget};
}

void cwYear::beginChange()
{
    if (_changeDepth++ == 0)
        _changeBefore = yearState();
}

void cwYear::endChange(const QString& name, const cwChangePlace& place)
{
    if (--_changeDepth > 0)
        return;
    cwYearStep step{name, _changeBefore, yearState(), place};
    _changeBefore = cwYearState();  // holds no old year longer than needed
    if (!step.after.sameYear(step.before))
        emit changeRecorded(step);
}

void cwYear::restoreYear(const cwYearState& state)
{
    // The containers stay the same objects: the sheets and the register hold on to them.
    _catArray = state.catArray;
    _catData = state.catData;
    _monthlyBudget = state.monthlyBudget;
    updateView();
    emit yearChanged();
}

void cwYear::takeContents(cwYear& other)
{
    _catArray = std::exchange(other._catArray, {});
    _catData = std::exchange(other._catData, {});
    _monthlyBudget = std::exchange(other._monthlyBudget, {});
    other.startContents();
    updateView();
    emit yearChanged();
}
