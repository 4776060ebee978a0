#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include "core/cwFiledEntry.h"
#include "core/cwRecords.h"

class cwYear;

// The year as the data file holds it: the category rows in their order, every category's months
// and the monthly budgets. The containers are implicitly shared, so a state is cheap to keep: a
// change copies only the parts it touches, and the states before and after it share the rest.
struct cwYearState
{
    QList<cwCategoryRow> catArray;  // the rows' figures are recomputed from the rest when restored
    cwCategoryData catData;
    QMap<QString, QString> monthlyBudget;

    // Equal when the file would be the same: the names in order, the entries and envelopes, the budgets.
    bool sameYear(const cwYearState& other) const;
};

// Where a change was made, so that undoing or redoing it can show it there.
struct cwChangePlace
{
    int tab = 0;      // 0 the budget table, 1 the register
    QString monthId;  // the register's month
    // The budget table's row to select once the change is undone, or redone; -1 selects none.
    int rowBefore = -1;
    int rowAfter = -1;
    // The register's order before and after the change (only a sort changes it).
    int sortBefore = 0;
    bool descendingBefore = false;
    int sortAfter = 0;
    bool descendingAfter = false;
    // Made in the register's own month: its working copy shows the change already.
    bool byRegister = false;
    // The register's entries not yet described before and after the change: brought back by
    // undo or redo, they take their category from the next description typed.
    QList<cwFiledEntry> waitingBefore;
    QList<cwFiledEntry> waitingAfter;
};

// One step of the year's history: what the user did, the year before and after it, and where.
struct cwYearStep
{
    QString name;  // "Delete Category", "Edit Amount", ...
    cwYearState before;
    cwYearState after;
    cwChangePlace place;
};

// Everything done to the year while one of these lives is one step of the history, named as
// given, recorded when it goes (and only if the year changed). Steps opened inside another one
// become part of the outer step:
//
//     cwYearChange step(year, "Import Statement");
//     ... any number of changes to the year ...
//
// Take references into the year's containers only once the step is open: the year before it
// shares their data, and a write through a reference taken earlier would change that year too.
// With the register open, a step made elsewhere shows in its month once recorded.
class cwYearChange
{
public:
    cwYearChange(cwYear& year, QString name, cwChangePlace place = {});
    ~cwYearChange();
    cwYearChange(const cwYearChange&) = delete;
    cwYearChange& operator=(const cwYearChange&) = delete;

    // Where the change shows, for what is known only once it is made.
    cwChangePlace& place() { return _place; }

private:
    cwYear& _year;
    QString _name;
    cwChangePlace _place;
};
