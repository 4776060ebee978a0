#pragma once

class cwYear;

// Turns the year into the next one: the same categories in the same order, the same
// monthly budgets and envelope amounts, and no register entries. With carryUnreconciled,
// December's entries not yet reconciled are copied into January, as the register's carry-over
// copies them into the next month. With addLeftOvers, what December left in each category's
// envelope (carried over through the year, as the budget table shows it) is added to January's.
void turnIntoNextYear(cwYear& year, bool carryUnreconciled, bool addLeftOvers = false);
