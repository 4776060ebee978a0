#include "budget/MyDataSource.h"

// The year's entries added from outside the register, and its figures: the year works them out.

void MyDataSource::addEntries(const QList<cwFiledEntry>& entries)
{
    _year.addEntries(entries);
}

void MyDataSource::updateView()
{
    _year.updateView();
}

void MyDataSource::updateTotalsForMonth(const QString& columnId)
{
    _year.updateTotalsForMonth(columnId);
}

QString MyDataSource::calculateBudgetForColumnId(const QString& monthId) const
{
    return _year.calculateBudgetForColumnId(monthId);
}

QString MyDataSource::calculateCarriedBudgetForColumnId(const QString& monthId) const
{
    return _year.calculateCarriedBudgetForColumnId(monthId);
}

void MyDataSource::updateAveragesForCategory(int index)
{
    _year.updateAveragesForCategory(index);
}
