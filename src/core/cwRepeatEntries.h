#pragma once

#include <QList>

#include "core/cwFiledEntry.h"
#include "core/cwYearChange.h"

class cwYear;

// Entries that come back through the year (the rent, a subscription), copied ahead into the
// months they will fall in: planned, so that the budget shows them before they are paid.

struct cwRepeatRule
{
    int monthsApart = 1;   // every month, every 2 or 3 months; unused when weeksApart is set
    int weeksApart = 0;    // every N weeks, counted in days from the entry's date
    int lastMonth = 11;    // the copies go up to this month, 0 January to 11 December
    int calendarYear = 0;  // the year's number: the lengths of its months and its weeks follow from it
};

// The copies of the entries (each with its category and month) the rule makes: on the same day of
// every month it reaches, the last day of a shorter month when that day is not in it; every N
// weeks on the days that fall. A copy has the entry's amount, description and note and is not
// reconciled. A copy the month already holds (the same day, amount and description in any of its
// categories) is left out, as is a second copy of the same.
QList<cwFiledEntry> plannedRepeats(const cwYear& year, const QList<cwFiledEntry>& entries, const cwRepeatRule& rule);
// Adds the copies as one step of the history, "Repeat Entries", each among the entries of its day
// or earlier. Answers how many were added.
int repeatEntries(cwYear& year, const QList<cwFiledEntry>& entries, const cwRepeatRule& rule,
                  const cwChangePlace& place = {});

// The entries that repeat every month: the same amount and description in one category in each
// month of a run that ends in December, two months at least. Each is given once, as its December
// entry.
QList<cwFiledEntry> entriesRepeatingEveryMonth(const cwYear& year);
// Puts the repeating entries (as entriesRepeatingEveryMonth gives them) into every month of the
// year, a year being made from theirs, on their day (the last day of a shorter month) and not
// reconciled, leaving out those a month holds already. Answers how many were added.
int carryRepeatingEntries(cwYear& year, const QList<cwFiledEntry>& repeating, int calendarYear);
