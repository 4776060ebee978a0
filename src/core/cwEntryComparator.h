#pragma once

#include "core/cwRecords.h"
#include "core/cwRegisterEntry.h"

// The orderings of register entries, in the order of the register's sort methods.
enum class cwSortKey { day, category, amount, desc, note, none };

// The key a column identifier or sort method names; none for any other.
cwSortKey cwSortKeyFor(const QString& columnId);
cwSortKey cwSortKeyForMethod(int method);

// Day, then amount in single precision (amounts closer than it can tell apart are equal): the
// order a month's entries are kept in, and how entries equal under another key are ordered.
inline int cwCompareDays(const cwEntry& a, const cwEntry& b)
{
    if (a.dayValue() != b.dayValue())
        return a.dayValue() < b.dayValue() ? -1 : 1;
    if (b.amountKey() > a.amountKey())
        return -1;
    return a.amountKey() > b.amountKey() ? 1 : 0;
}

// The one ordering of register entries: -1, 0 or 1 for entries a and b under the key (none
// answers 0). Entries of the model have no category: theirs compare equal.
int cwEntryCompare(const cwEntry& a, const cwEntry& b, cwSortKey key);
int cwEntryCompare(const cwRegisterEntry& a, const cwRegisterEntry& b, cwSortKey key);
// Under the key a column identifier names: the day, category, amount, description or note column's.
int cwEntryCompare(const cwRegisterEntry& a, const cwRegisterEntry& b, const QString& key);

// The rows of the entries in their order under the key (reversed when descending, equal entries
// still in their order), as cwEntryCompare orders them. The day and amount keys compare numbers
// read once per entry, not once per comparison.
QList<int> cwSortedRows(const QList<cwRegisterEntry>& entries, cwSortKey key, bool descending);

// Sorts a list of entries in place with cwEntryCompare under the key; equal entries keep their order.
void cwSortEntries(QList<cwRegisterEntry>& entries, const QString& key);
