/*
 * Works out how a bank statement's rows would enter one year of the budget: which are new, which
 * the year already holds, which fall in another year, and what category each is filed under.
 * planImport sorts the rows by date. It loads each month the rows touch through cwCheckViewData,
 * as the register does, and counts the year's entries by a key of month, day, amount and
 * description; each matching row uses up one count. defaultImportYear picks the year to import
 * for, and importedEntries turns a plan's new rows into filed entries.
 */
#include "exchange/cwImportPlan.h"

#include <QHash>
#include <QMap>

#include <algorithm>

#include "core/cwYear.h"
#include "register/cwRegisterHost.h"
#include "datafile/cwFileYear.h"
#include "register/cwCheckViewData.h"

namespace {
// What makes two entries of a month the same transaction.
QString duplicateKey(int day, const QString& amount, const QString& desc)
{
    // The amount goes through cwDecimalNumber and back to text, so the key holds the amount as
    // that class writes it, not as the statement or the entry spells it.
    const QString value = cwDecimalNumber::decimalNumberWithString(amount).stringValue();
    // The day, amount and description are joined with tabs, and the description must match
    // exactly; planImport puts the month index in front of this key.
    return QStringLiteral("%1\t%2\t%3").arg(day).arg(value, desc);
}
}  // namespace

QStringList importCategories(const cwYear& year)
{
    QStringList names;
    // The rows before cwCategoryRow::fixedRowCount are the year's fixed rows and are skipped, so
    // an empty result means the user has no categories of their own.
    const QList<cwCategoryRow>& rows = year.getCatArray();
    for (qsizetype i = cwCategoryRow::fixedRowCount; i < rows.size(); ++i)
        names.append(rows[i].desc);
    return names;
}

QList<cwImportRow> planImport(cwRegisterHost& host, const QList<cwStatementRow>& rows, int year)
{
    // stable_sort keeps rows of the same date in the statement's order, so of two equal rows the
    // earlier one in the file is the one matched first.
    QList<cwStatementRow> ordered = rows;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const cwStatementRow& a, const cwStatementRow& b) { return a.date < b.date; });

    // The register's own lookup, on each month as the register opens it.
    QMap<int, std::shared_ptr<cwCheckViewData>> months;
    QHash<QString, int> unmatched;  // duplicate key -> entries of the year not yet matched to a row
    const QStringList categories = importCategories(host.year());
    QList<cwImportRow> plan;
    for (const cwStatementRow& row : std::as_const(ordered)) {
        cwImportRow planned{row, cwImportStatus::New, QString()};
        // A row of another year keeps an empty category and is never matched against entries.
        if (row.date.year() != year) {
            planned.status = cwImportStatus::OtherYear;
            plan.append(planned);
            continue;
        }
        const int month = row.date.month() - 1;
        // A month is loaded once, on the first row dated in it, and all its entries are then
        // counted under keys that start with the month index. Months that no row touches are never
        // read.
        if (!months.contains(month)) {
            auto data = std::make_shared<cwCheckViewData>(host);
            data->loadMonthData(cwMonths::ids[month]);
            for (int i = 0; i < data->count(); ++i) {
                const cwEntry& entry = data->entryAtRow(i).entry;
                unmatched[QString::number(month) + u'\t' + duplicateKey(entry.dayValue(), entry.amount(), entry.desc())]++;
            }
            months.insert(month, data);
        }
        // Example: a row of 5 March for 12.50 "Rent" looks up month 2, day 5. If the year holds
        // one such entry and the statement has two such rows, the first row becomes Duplicate and
        // drops the count to 0, and the second stays New.
        const QString key = QString::number(month) + u'\t' + duplicateKey(row.date.day(), row.amount, row.desc);
        auto held = unmatched.find(key);
        if (held != unmatched.end() && *held > 0) {
            --*held;
            planned.status = cwImportStatus::Duplicate;
        }
        // lookUpCategory runs on this month's own data, which the block above has already loaded.
        planned.category = categories.contains(row.category) ? row.category
                                                             : months.value(month)->lookUpCategory(row.desc);
        plan.append(planned);
    }
    return plan;
}

int defaultImportYear(const QString& dataFileName, const QList<cwStatementRow>& rows)
{
    // A nonzero year in the file's name wins over whatever years the rows are dated in.
    if (const int named = calendarYearOfFile(dataFileName))
        return named;
    QMap<int, int> counts;
    for (const cwStatementRow& row : rows)
        counts[row.date.year()]++;
    int best = 0;
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // Using >= over QMap's ascending keys sends a tie to the later year: 3 rows in 2025 and 3
        // in 2026 give 2026. With no rows, the result stays 0.
        if (it.value() >= bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return best;
}

QList<cwFiledEntry> importedEntries(const QList<cwImportRow>& plan, const QString& fallback)
{
    QList<cwFiledEntry> entries;
    for (const cwImportRow& planned : plan) {
        if (planned.status != cwImportStatus::New)
            continue;
        const QString category = planned.category.isEmpty() ? fallback : planned.category;
        // A row with neither its own category nor a fallback is dropped without notice.
        if (category.isEmpty())
            continue;
        const cwStatementRow& row = planned.row;
        // The month index comes from the date (January is 0) and the day is written as text. The
        // reconciled flag becomes "R", or a single space when it is not set.
        entries.append({category, cwMonths::ids[row.date.month() - 1],
                        cwEntry(QString::number(row.date.day()), row.amount, row.desc, row.note,
                                row.reconciled ? QStringLiteral("R") : QStringLiteral(" "))});
    }
    return entries;
}
