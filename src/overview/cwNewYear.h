#pragma once

#include <QString>

class cwYear;

// Turns the year into the next one: the same categories in the same order, the same
// monthly budgets and envelope amounts, and no register entries. With carryUnreconciled,
// December's entries not yet reconciled are copied into January with their notes, marked not
// reconciled. With addLeftOvers, what December left in each category's envelope (carried over
// through the year, as the budget table shows it) is added to January's. Answers how many
// entries were copied into January.
int turnIntoNextYear(cwYear& year, bool carryUnreconciled, bool addLeftOvers = false);

// The file name the next year is offered under: the last year (four digits) in the name one up,
// household-2026.txt giving household-2027.txt; a name without one gets the year after thisYear.
QString nextYearFileName(const QString& fileName, int thisYear);
