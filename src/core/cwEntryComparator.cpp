/*
 * Orders register entries under a sort key: day, category, amount, description or note. When a
 * key's own values tie, it falls back to day and then amount. Amounts compare as single-precision
 * amountKey values, and texts compare by character code. cwSortKeyFor maps a column identifier to
 * a key through keyIds, whose order mirrors the enum's. cwSortEntries sorts a list in place, while
 * cwSortedRows returns a permutation of row indexes and reads day and amount once per entry for
 * those two keys.
 */
#include "core/cwEntryComparator.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Day, then amount, as cwCompareDays; with byAmount first amount, then day.
struct cwDayAndAmount
{
    int day;
    float amount;
};

// Amounts compare in single precision, so amounts closer than it can tell apart are equal.
int compareNumbers(float a, float b)
{
    // If either amount is NaN, both tests fail and the pair compares equal.
    if (b > a)
        return -1;
    return a > b ? 1 : 0;
}

int compareAmounts(const cwEntry& a, const cwEntry& b)
{
    return compareNumbers(a.amountKey(), b.amountKey());
}

int compareDayAndAmount(const cwDayAndAmount& a, const cwDayAndAmount& b, bool byAmount)
{
    // When both day and amount tie the result is 0, and the stable sort then keeps the entries'
    // original order.
    const int day = a.day != b.day ? (a.day < b.day ? -1 : 1) : 0;
    const int amount = compareNumbers(a.amount, b.amount);
    if (byAmount)
        return amount != 0 ? amount : day;
    return day != 0 ? day : amount;
}

// The order of two texts, or by day when the texts are equal.
int byDays(int order, const cwEntry& a, const cwEntry& b)
{
    // Turns any sign from QString::compare into exactly -1 or 1.
    if (order != 0)
        return order < 0 ? -1 : 1;
    return cwCompareDays(a, b);
}

// Case-sensitive, by character code: capitals before small letters, "10" before "9"; equal
// texts by day.
int compareTexts(const QString& textA, const QString& textB, const cwEntry& a, const cwEntry& b)
{
    return byDays(textA.compare(textB), a, b);
}

int compare(const cwEntry& a, const cwEntry& b, cwSortKey key, const QString& categoryA, const QString& categoryB)
{
    switch (key) {
    case cwSortKey::day:
        return cwCompareDays(a, b);
    case cwSortKey::category:
        return compareTexts(categoryA, categoryB, a, b);
    case cwSortKey::desc:
        return compareTexts(a.desc(), b.desc(), a, b);
    case cwSortKey::note:
        return byDays(a.noteText().compare(b.noteText()), a, b);
    case cwSortKey::amount: {
        const int order = compareAmounts(a, b);
        return order != 0 ? order : cwCompareDays(a, b);
    }
    case cwSortKey::none:
        break;
    }
    return 0;
}

// Positions match cwSortKey's values (day 0 to note 4), so an index converts straight to a key.
const QList<QString>& keyIds()
{
    static const QList<QString> ids = {cwColumnIds::day, cwColumnIds::category, cwColumnIds::amount, cwColumnIds::desc,
                                       cwColumnIds::note};
    return ids;
}

}  // namespace

cwSortKey cwSortKeyFor(const QString& columnId)
{
    // An unknown column makes indexOf answer -1, which becomes none.
    return cwSortKeyForMethod(int(keyIds().indexOf(columnId)));
}

cwSortKey cwSortKeyForMethod(int method)
{
    // Negative methods and methods of 5 or more give none, under which every comparison is 0 and
    // sorts keep the order.
    return method >= 0 && method < keyIds().size() ? cwSortKey(method) : cwSortKey::none;
}

int cwEntryCompare(const cwEntry& a, const cwEntry& b, cwSortKey key)
{
    return compare(a, b, key, QString(), QString());
}

int cwEntryCompare(const cwRegisterEntry& a, const cwRegisterEntry& b, cwSortKey key)
{
    return compare(a.entry, b.entry, key, a.category, b.category);
}

int cwEntryCompare(const cwRegisterEntry& a, const cwRegisterEntry& b, const QString& key)
{
    return cwEntryCompare(a, b, cwSortKeyFor(key));
}

void cwSortEntries(QList<cwRegisterEntry>& entries, const QString& key)
{
    const cwSortKey sortKey = cwSortKeyFor(key);
    std::stable_sort(entries.begin(), entries.end(), [sortKey](const cwRegisterEntry& a, const cwRegisterEntry& b) {
        return cwEntryCompare(a, b, sortKey) < 0;
    });
}

QList<int> cwSortedRows(const QList<cwRegisterEntry>& entries, cwSortKey key, bool descending)
{
    QList<int> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    const auto sortBy = [&](const auto& compareRows) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int order = compareRows(a, b);
            // Descending flips the test instead of reversing the result, so entries that compare
            // equal stay in their original order.
            return descending ? order > 0 : order < 0;
        });
    };
    // For the two numeric keys, day and amount are read into a vector once, and the comparisons
    // then index it by row.
    if (key == cwSortKey::day || key == cwSortKey::amount) {
        std::vector<cwDayAndAmount> numbers;
        numbers.reserve(entries.size());
        for (const cwRegisterEntry& entry : entries)
            numbers.push_back({entry.entry.dayValue(), entry.entry.amountKey()});
        const bool byAmount = key == cwSortKey::amount;
        sortBy([&](int a, int b) { return compareDayAndAmount(numbers[a], numbers[b], byAmount); });
    } else {
        sortBy([&](int a, int b) { return cwEntryCompare(entries.at(a), entries.at(b), key); });
    }
    return order;
}
