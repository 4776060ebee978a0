/*
 * Records the year's edits as history steps. A cwYearChange calls beginChange when it is built and
 * endChange when it is destroyed, and _changeDepth folds nested ones into the outermost. Only that
 * outermost pair matters: its begin snapshots the year, and its end compares the snapshot with the
 * year now and emits changeRecorded only when they differ. restoreYear puts a snapshot back, and
 * the other methods pass year events on as signals.
 */
#include "core/MyDataSource.h"

#include <QWidget>

#include "core/cwYearChange.h"

bool cwYearState::sameYear(const cwYearState& other) const
{
    // Rows of catArray are compared by their names alone, so a change confined to a row's other
    // cells records no step.
    if (monthlyBudget != other.monthlyBudget || catData != other.catData
        || catArray.size() != other.catArray.size())
        return false;
    for (qsizetype row = 0; row < catArray.size(); ++row) {
        if (catArray[row].desc != other.catArray[row].desc)
            return false;
    }
    return true;
}

cwYearChange::cwYearChange(MyDataSource& model, QString name, cwChangePlace place)
    : _model(model), _name(std::move(name)), _place(std::move(place))
{
    _model.beginChange();
}

cwYearChange::~cwYearChange()
{
    _model.endChange(_name, _place);
}

cwYearState MyDataSource::yearState() const
{
    return {_catArray, _catData, _monthlyBudget};
}

void MyDataSource::beginChange()
{
    // Only the outermost begin takes the snapshot; an inner one just counts.
    if (_changeDepth++ == 0)
        _changeBefore = yearState();
}

void MyDataSource::endChange(const QString& name, const cwChangePlace& place)
{
    // An inner end only counts down, so a step covers everything done between the outermost begin
    // and its end.
    if (--_changeDepth > 0)
        return;
    cwYearStep step{name, _changeBefore, yearState(), place};
    _changeBefore = cwYearState();  // holds no old year longer than needed
    if (!step.after.sameYear(step.before))
        emit changeRecorded(step);
}

void MyDataSource::restoreYear(const cwYearState& state)
{
    // The containers stay the same objects: the sheets and the register hold on to them.
    _catArray = state.catArray;
    _catData = state.catData;
    _monthlyBudget = state.monthlyBudget;
    updateView();
}

void MyDataSource::yearReplaced(bool asOnDisk)
{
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
