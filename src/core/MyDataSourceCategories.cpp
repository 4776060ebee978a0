#include "core/MyDataSource.h"

#include "text/cwStorableText.h"

namespace {
// A new month list: only the envelope entry, with amount "0".
cwMonthList newMonthList()
{
    return {cwEntry::envelope(QStringLiteral("0"))};
}
}  // namespace

int MyDataSource::createCategory(const QString& name, const QString& value)
{
    // The model is keyed by name: a second category of the same name would replace the
    // first one's month map, so a name in use is refused like the empty name.
    if (name.isEmpty() || _catData.contains(name))
        return 0;
    cwCategoryRow row{name, value, {}};
    row.months.fill(value);
    _catArray.append(row);
    if (_catArray.size() > cwCategoryRow::fixedRowCount) {
        cwMonthMap months;
        for (const QString& monthId : _monthIds)
            months.insert(monthId, newMonthList());
        _catData.insert(name, months);
    }
    reloadBudgetTable();
    return 1;
}

void MyDataSource::renameCategory(int index, const QString& newName)
{
    cwCategoryRow& row = _catArray[index];
    const QString oldName = row.desc;
    row.desc = newName;
    _catData.insert(newName, _catData.take(oldName));
}

void MyDataSource::deleteCategoryByIndex(int index)
{
    _catData.remove(_catArray[index].desc);
    _catArray.removeAt(index);
    updateView();
}

QString MyDataSource::uniqueCategoryName(const QString& base, QHash<QString, int>* nextNumbers) const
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

bool MyDataSource::renameCategoryChecked(int index, const QString& newName, QWidget* window)
{
    const QString oldName = _catArray[index].desc;
    if (newName.isEmpty())
        return false;
    if (newName == oldName)
        return true;
    // The data file marks its structure with lines that begin with ";" and holds one value a line.
    if (!isStorableText(newName, true)) {
        modalAlertMessage(QStringLiteral("Category names cannot begin with \";\" or contain line breaks."),
                          QStringLiteral("Invalid Name"), false, window);
        return false;
    }
    if (_catData.contains(newName)) {
        modalAlertMessage(QStringLiteral("A category named <%1> already exists.\nPlease choose another name.").arg(newName),
                          QStringLiteral("Duplicate Category"), false, window);
        return false;
    }
    renameCategory(index, newName);
    return true;
}
