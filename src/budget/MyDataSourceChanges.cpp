/*
 * Passes year snapshots to and from _year, turns year-level notices into this object's signals,
 * and keeps the modified flag in step with the window title's mark and the menus.
 */
#include "budget/MyDataSource.h"

#include <QWidget>


cwYearState MyDataSource::yearState() const
{
    return _year.yearState();
}

void MyDataSource::restoreYear(const cwYearState& state)
{
    _year.restoreYear(state);
}

void MyDataSource::yearReplaced(bool asOnDisk)
{
    // While the file is read again, readFileAgain itself decides afterwards whether the history
    // restarts.
    if (_readingAgain)
        return;
    emit historyRestarted(asOnDisk);
}

void MyDataSource::savedYearLost()
{
    emit savedYearGone();
}

void MyDataSource::setYearModified(bool modified)
{
    _yearModified = modified;
    if (_mainWindow)
        _mainWindow->setWindowModified(modified);
    validateMenuItems();
}

bool MyDataSource::isYearModified() const
{
    return _yearModified;
}
