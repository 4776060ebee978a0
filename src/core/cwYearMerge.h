#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "core/cwYear.h"

// Two people's copies of one year merged from the copy both started from: record by record, not
// line by line. Whatever only one side changed is taken from it; what both changed alike is
// taken once; what both changed differently is a conflict, settled as mine holds it unless the
// caller chooses theirs.
//
// Entries are matched within their category and month. An entry one side edited is paired with
// the entry it was (most of its five fields still the same), so an edit on one side and a
// removal or another edit on the other meet as one conflict instead of passing as two entries.
// A category that one side renamed is found by its months. A month keeps the order of the side
// that reordered it (of mine when neither or both did), and the other side's new entries go in
// by day.

// Something both sides changed differently, with what each side holds.
struct cwMergeConflict
{
    QString category;  // the category's name in the merged year; "Budget" for a monthly budget; empty for the order
    QString monthId;   // empty when the conflict is not a month's
    QString what;      // "budget", "envelope", "entry <the entry both started from>", "category", "name", "order"
    QString mine;
    QString theirs;

    // Where it is: "Groceries, Mar", "Budget, Jan", "Groceries", "Categories".
    QString place() const;
    // "Groceries, Mar: entry 3 45.20 Market: mine: 3 50.00 Market; theirs: removed"
    QString line() const;
};

struct cwYearMerge
{
    std::unique_ptr<cwYear> year;  // as a year just read: its figures not yet computed
    // What came from each side, one line each ("Groceries, Mar: added entry 3 45.20 Market").
    // A change both sides made alike is in both lists.
    QStringList fromMine;
    QStringList fromTheirs;
    QList<cwMergeConflict> conflicts;
};

// takeTheirs: for each conflict, in the order a merge of the same three years lists them, true
// settles it as theirs holds it. Conflicts it does not reach are settled as mine holds them.
// Merging a year that did not change with a changed one gives the changed one, field for field.
cwYearMerge mergeYears(const cwYear& base, const cwYear& mine, const cwYear& theirs,
                       const QList<bool>& takeTheirs = {});
