#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/cwYearChange.h"

class cwYear;

// Filling a run of months' budgets at once, from the year's own history or from last year's:
// the Budget row's months in the standard view, the envelopes of chosen categories in the
// envelope view. A fill is planned first, as the list of the cells it would change, and then
// applied as one step of the year's history.

// Where each month's figure comes from.
enum class cwFillSource {
    monthBefore,     // the month before's budget (envelope) as filled; January's is last year's December
    average3,        // the average spending of the 3, 6 or 12 months before each month: the
    average6,        // months in which anything was entered, reaching into last year for the
    average12,       // first months of the year
    lastYearSpent,   // what the same month of last year spent
    lastYearBudget,  // the same month's budget (envelope) last year
    spread,          // a yearly amount spread evenly over the months filled
    amount,          // one amount for every month filled
};

// Whether the source reads nothing but last year's figures.
bool sourceNeedsLastYear(cwFillSource source);

struct cwFillRequest
{
    cwFillSource source = cwFillSource::monthBefore;
    QString amount;          // the amount of spread and amount
    int roundingPower = -2;  // figures rounded to a multiple of 10^power: -2 the cent, 0 the unit, 1 the ten
    int firstMonth = 0;      // the months filled, 0 January to 11 December
    int lastMonth = 11;
    bool envelopes = false;  // the categories' envelopes, else the Budget row
    QStringList categories;  // with envelopes, those of these categories; of all when empty
};

// One cell the fill reaches: a month of the Budget row (no category) or a category's envelope.
struct cwFillCell
{
    enum class Left {
        no,               // filled: before becomes after
        notANumber,       // its text is no number, and stays
        noHistory,        // nothing to fill it from
        sourceNotANumber  // what it would be filled from is no number
    };
    QString category;  // null for the Budget row
    int month = 0;
    QString before;
    QString after;  // null for a cell left as it is
    Left left = Left::no;
};

struct cwFillPlan
{
    // Every cell that changes and every cell left as it is, by category in the year's order,
    // then by month. A cell whose figure stays the same is not among them.
    QList<cwFillCell> cells;
    QString error;  // why the fill cannot be made; empty when it can
    int changeCount() const;
};

// The cells the fill would change in the year; lastYear may be null (then January's month before
// and the average's months of last year are not there, and the sources of last year refused).
cwFillPlan planBudgetFill(const cwYear& year, const cwYear* lastYear, const cwFillRequest& request);
// Writes the plan's new figures as one step of the history, "Fill Budgets", and recomputes the
// figures.
void applyBudgetFill(cwYear& year, const cwFillPlan& plan, const cwChangePlace& place = {});
// A cell as a line: "Food, April: 0.00 → 200.00", "Budget, March: "abc" left as it is: not a number".
QString fillCellLine(const cwFillCell& cell);
