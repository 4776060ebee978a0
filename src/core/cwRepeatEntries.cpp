/*
 * Copies register entries ahead into later months of the same year. datesAfter turns a rule into
 * the months and days after an entry's date. plannedRepeats turns those dates into copies,
 * checking each target month against what any category already holds. repeatEntries and
 * carryRepeatingEntries hand the copies to cwYear::addEntries. entriesRepeatingEveryMonth finds
 * the December entries that carryRepeatingEntries expects. Months are 0-based here and become
 * QDate's 1-based months only at the date calls.
 */
#include "core/cwRepeatEntries.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QSet>

#include <algorithm>

#include "core/cwYear.h"

namespace {

int daysInMonth(int calendarYear, int month)
{
    // With month 1 and year 2024, QDate gets month 2 and answers 29.
    return QDate(calendarYear, month + 1, 1).daysInMonth();
}

// What makes two entries of a month the same: day, amount (12.5 is 12.50) and description.
QString sameness(const cwEntry& entry)
{
    return QString::number(entry.dayValue()) + u'\t' + entry.amountValue().stringValue() + u'\t' + entry.desc();
}

// The month's entries of every category, as their sameness.
QSet<QString> monthHolds(const cwYear& year, int month)
{
    QSet<QString> held;
    const QString& id = cwMonths::ids[month];
    for (const cwMonthMap& months : year.getCatDataDictionary()) {
        const cwMonthList list = months.value(id);
        // Index 0 is the envelope entry, so only register entries count; a category without this
        // month gives an empty list.
        for (qsizetype i = 1; i < list.size(); ++i)
            held.insert(sameness(list[i]));
    }
    return held;
}

// The months and days the rule reaches after the entry's own date.
QList<std::pair<int, int>> datesAfter(int month, int day, const cwRepeatRule& rule)
{
    QList<std::pair<int, int>> dates;
    if (rule.weeksApart > 0) {
        // The start day is clamped to its month, and only dates after it are returned, within the
        // calendar year and up to lastMonth. Example: 2024, January 25, weeksApart 2 gives
        // February 8, February 22, March 7 and so on.
        const QDate start(rule.calendarYear, month + 1, std::min(day, daysInMonth(rule.calendarYear, month)));
        for (QDate date = start.addDays(7 * rule.weeksApart);
             date.year() == rule.calendarYear && date.month() - 1 <= rule.lastMonth;
             date = date.addDays(7 * rule.weeksApart))
            dates.append({date.month() - 1, date.day()});
        return dates;
    }
    // A zero or negative monthsApart ends the loop at once. The day is clamped in each month, so
    // January 31 monthly in 2024 gives February 29, then March 31.
    for (int to = month + rule.monthsApart; rule.monthsApart > 0 && to <= rule.lastMonth; to += rule.monthsApart)
        dates.append({to, std::min(day, daysInMonth(rule.calendarYear, to))});
    return dates;
}

}  // namespace

QList<cwFiledEntry> plannedRepeats(const cwYear& year, const QList<cwFiledEntry>& entries, const cwRepeatRule& rule)
{
    QList<cwFiledEntry> copies;
    QHash<int, QSet<QString>> held;  // by month, what the year holds and the copies add
    for (const cwFiledEntry& filed : entries) {
        const int month = cwMonths::indexOf(filed.monthId);
        if (month < 0 || filed.entry.dayValue() < 1)
            continue;
        for (const auto& [to, day] : datesAfter(month, filed.entry.dayValue(), rule)) {
            const cwEntry copy(QString::number(day), filed.entry.amount(), filed.entry.desc(), filed.entry.note(),
                               QStringLiteral(" "));
            // A month's set is read from the year when first reached, then grows with the copies
            // planned for it, so two sources landing on the same sameness give one copy.
            if (!held.contains(to))
                held.insert(to, monthHolds(year, to));
            QSet<QString>& monthHeld = held[to];
            if (monthHeld.contains(sameness(copy)))
                continue;
            monthHeld.insert(sameness(copy));
            copies.append({filed.category, cwMonths::ids[to], copy});
        }
    }
    return copies;
}

int repeatEntries(cwYear& year, const QList<cwFiledEntry>& entries, const cwRepeatRule& rule,
                  const cwChangePlace& place)
{
    // The copies are planned before the step opens. addEntries opens a step inside this one, so
    // the history records one step named Repeat Entries.
    const QList<cwFiledEntry> copies = plannedRepeats(year, entries, rule);
    cwYearChange step(year, QCoreApplication::translate("cwRepeatEntries", "Repeat Entries"), place);
    year.addEntries(copies);
    return int(copies.size());
}

QList<cwFiledEntry> entriesRepeatingEveryMonth(const cwYear& year)
{
    QList<cwFiledEntry> repeating;
    const QList<cwCategoryRow>& rows = year.getCatArray();
    for (qsizetype row = cwCategoryRow::fixedRowCount; row < rows.size(); ++row) {
        const QString& category = rows[row].desc;
        const cwMonthMap months = year.getCatDataDictionary().value(category);
        const cwMonthList december = months.value(cwMonths::ids.back());
        QSet<QString> seen;
        for (qsizetype i = 1; i < december.size(); ++i) {
            const cwEntry& entry = december[i];
            // The amount is compared as typed here, so 12.5 and 12.50 differ, unlike in sameness.
            const QString key = entry.amount() + u'\t' + entry.desc();
            if (seen.contains(key))
                continue;
            seen.insert(key);
            // Back from November while each month holds it too.
            int run = 1;
            // run counts December and each unbroken earlier month holding the entry. Example:
            // December, November and October but not September gives 3, while December alone gives
            // 1 and is dropped.
            for (int month = cwMonths::count - 2; month >= 0; --month) {
                const cwMonthList list = months.value(cwMonths::ids[month]);
                // Starting at min(1, size) skips the envelope entry and never passes the end of an
                // empty list.
                const bool holds = std::any_of(list.cbegin() + std::min<qsizetype>(1, list.size()), list.cend(),
                                               [&](const cwEntry& other) {
                                                   return other.amount() == entry.amount() && other.desc() == entry.desc();
                                               });
                if (!holds)
                    break;
                ++run;
            }
            if (run >= 2)
                repeating.append({category, cwMonths::ids.back(), entry});
        }
    }
    return repeating;
}

int carryRepeatingEntries(cwYear& year, const QList<cwFiledEntry>& repeating, int calendarYear)
{
    QSet<QString> januaryHolds = monthHolds(year, 0);
    QList<cwFiledEntry> starts;  // each entry in January, from where it repeats
    QList<cwFiledEntry> january;  // those January does not hold yet
    for (const cwFiledEntry& filed : repeating) {
        const cwEntry& entry = filed.entry;
        const cwEntry first(entry.day(), entry.amount(), entry.desc(), entry.note(), QStringLiteral(" "));
        starts.append({filed.category, cwMonths::ids.front(), first});
        // starts keeps every entry so that later months get copies even when January already has
        // one; only January's additions are filtered.
        if (!januaryHolds.contains(sameness(first))) {
            januaryHolds.insert(sameness(first));
            january.append(starts.last());
        }
    }
    cwRepeatRule everyMonth;
    everyMonth.calendarYear = calendarYear;
    // The default rule reaches each month after January, so the January entries still to be added
    // never affect its checks.
    const QList<cwFiledEntry> later = plannedRepeats(year, starts, everyMonth);
    year.addEntries(january + later);
    return int(january.size() + later.size());
}
