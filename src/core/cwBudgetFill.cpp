#include "core/cwBudgetFill.h"

#include <QCoreApplication>

#include <optional>

#include "core/cwYear.h"
#include "platform/cwDecimalNumber.h"
#include "text/cwNumberText.h"

namespace {

// A month of this year (0 to 11) or, counted back from January, of last year (-12 to -1).
struct YearMonth
{
    const cwYear* year = nullptr;  // null when the month lies in a year not known
    int month = 0;
};

YearMonth monthBack(const cwYear& year, const cwYear* lastYear, int month)
{
    if (month >= 0)
        return {&year, month};
    return {lastYear, month + cwMonths::count};
}

// Whether anything at all was entered in the year's month.
bool isActive(const cwYear& year, int month)
{
    const QString& id = cwMonths::ids[month];
    for (const cwMonthMap& months : year.getCatDataDictionary()) {
        if (months.value(id).size() > 1)
            return true;
    }
    return false;
}

// The category's month list, or null when the year has no such category.
const cwMonthList* monthList(const cwYear& year, const QString& category, int month)
{
    const auto found = year.getCatDataDictionary().constFind(category);
    if (found == year.getCatDataDictionary().cend())
        return nullptr;
    const auto list = found->constFind(cwMonths::ids[month]);
    return list == found->cend() ? nullptr : &*list;
}

// What the month spent: the whole year's month (no category), or the category's.
cwDecimalNumber spending(const cwYear& year, const QString& category, int month)
{
    if (!category.isNull()) {
        const cwMonthList* list = monthList(year, category, month);
        return list ? year.spendingOf(*list) : cwDecimalNumber::zero();
    }
    cwDecimalNumber sum = cwDecimalNumber::zero();
    for (const cwMonthMap& months : year.getCatDataDictionary())
        sum = sum.decimalNumberByAdding(year.spendingOf(months.value(cwMonths::ids[month])));
    return sum;
}

// Whether the month holds an entry of the category, or of any category.
bool hasEntries(const cwYear& year, const QString& category, int month)
{
    if (category.isNull())
        return isActive(year, month);
    const cwMonthList* list = monthList(year, category, month);
    return list && list->size() > 1;
}

// The month's budget, or the category's envelope; null when the year has no such category.
QString budgetText(const cwYear& year, const QString& category, int month)
{
    if (category.isNull())
        return year.getMonthlyBudget().value(cwMonths::ids[month]);
    const cwMonthList* list = monthList(year, category, month);
    if (!list)
        return QString();
    return list->isEmpty() ? QStringLiteral("0") : list->first().amount();
}

int averagedMonths(cwFillSource source)
{
    switch (source) {
    case cwFillSource::average3:
        return 3;
    case cwFillSource::average6:
        return 6;
    case cwFillSource::average12:
        return 12;
    default:
        return 0;
    }
}

// What a month's source gives before rounding: a figure and the months it is divided by, or why
// there is none.
struct Figure
{
    cwDecimalNumber value;
    int divisor = 1;
    cwFillCell::Left left = cwFillCell::Left::no;
};

Figure noHistory()
{
    return {cwDecimalNumber::zero(), 1, cwFillCell::Left::noHistory};
}

// The average spending of the months before the month in which anything was entered; none when
// the category (or the year) has no entry in any of them.
Figure averageBefore(const cwYear& year, const cwYear* lastYear, const QString& category, int month, int count)
{
    cwDecimalNumber sum = cwDecimalNumber::zero();
    int active = 0;
    bool entries = false;
    for (int back = 1; back <= count; ++back) {
        const YearMonth at = monthBack(year, lastYear, month - back);
        if (!at.year || !isActive(*at.year, at.month))
            continue;
        ++active;
        entries = entries || hasEntries(*at.year, category, at.month);
        sum = sum.decimalNumberByAdding(spending(*at.year, category, at.month));
    }
    if (!entries)
        return noHistory();
    return {sum, active};
}

// A figure that is no number leaves its cell as it is.
Figure checked(const cwDecimalNumber& value)
{
    if (value.isNotANumber())
        return {value, 1, cwFillCell::Left::sourceNotANumber};
    return {value};
}

// Figures as the window stores them: envelopes in two decimals; budgets as whole numbers when
// they are, else in two decimals.
QString storedText(const cwDecimalNumber& value, bool envelope)
{
    const QString text = value.stringValue();
    return envelope || text.contains(u'.') ? validCurrency(text) : text;
}

// The months of the request whose cell is a number, which a spread is shared among.
int filledMonthCount(const cwYear& year, const QString& category, const cwFillRequest& request)
{
    int count = 0;
    for (int month = request.firstMonth; month <= request.lastMonth; ++month) {
        if (isValidNumber(budgetText(year, category, month)))
            ++count;
    }
    return count;
}

// Plans one row: the Budget row (category null) or one category's envelopes.
void planRow(const cwYear& year, const cwYear* lastYear, const QString& category, const cwFillRequest& request,
             QList<cwFillCell>& cells)
{
    const cwDecimalNumber amount = cwDecimalNumber::decimalNumberWithString(request.amount);
    // The spread's months share the whole amount: each takes what the running total rounds to
    // beyond what the months before took, so that they differ by one rounding step at most and
    // add up to the amount rounded.
    const int spreadMonths = request.source == cwFillSource::spread ? filledMonthCount(year, category, request) : 0;
    cwDecimalNumber spreadTotal = cwDecimalNumber::zero();
    cwDecimalNumber spreadTaken = cwDecimalNumber::zero();
    const cwDecimalNumber spreadAmount = amount.decimalNumberByDividing(1, request.roundingPower);
    // The month before as the fill leaves it, for the next month's copy.
    std::optional<QString> filledBefore;
    for (int month = request.firstMonth; month <= request.lastMonth; ++month) {
        cwFillCell cell{category, month, budgetText(year, category, month), QString(), cwFillCell::Left::no};
        if (!isValidNumber(cell.before)) {
            cell.left = cwFillCell::Left::notANumber;
            cells.append(cell);
            filledBefore = cell.before;
            continue;
        }
        Figure figure;
        switch (request.source) {
        case cwFillSource::monthBefore: {
            const YearMonth before = monthBack(year, lastYear, month - 1);
            const QString text = filledBefore ? *filledBefore
                                 : before.year ? budgetText(*before.year, category, before.month)
                                               : QString();
            figure = text.isNull() ? noHistory() : checked(cwDecimalNumber::decimalNumberWithString(text));
            break;
        }
        case cwFillSource::average3:
        case cwFillSource::average6:
        case cwFillSource::average12:
            figure = averageBefore(year, lastYear, category, month, averagedMonths(request.source));
            break;
        case cwFillSource::lastYearSpent:
            figure = hasEntries(*lastYear, category, month) ? checked(spending(*lastYear, category, month))
                                                            : noHistory();
            break;
        case cwFillSource::lastYearBudget: {
            const QString text = budgetText(*lastYear, category, month);
            figure = text.isNull() ? noHistory() : checked(cwDecimalNumber::decimalNumberWithString(text));
            break;
        }
        case cwFillSource::spread: {
            spreadTotal = spreadTotal.decimalNumberByAdding(spreadAmount);
            const cwDecimalNumber taken = spreadTotal.decimalNumberByDividing(spreadMonths, request.roundingPower);
            figure = {taken.decimalNumberBySubtracting(spreadTaken)};
            spreadTaken = taken;
            break;
        }
        case cwFillSource::amount:
            figure = {amount};
            break;
        }
        if (figure.left != cwFillCell::Left::no) {
            cell.left = figure.left;
            cells.append(cell);
            filledBefore = cell.before;
            continue;
        }
        const cwDecimalNumber value = figure.value.decimalNumberByDividing(figure.divisor, request.roundingPower);
        const cwDecimalNumber old = cwDecimalNumber::decimalNumberWithString(cell.before);
        if (value.decimalNumberBySubtracting(old).compareWithZero() == 0) {
            filledBefore = cell.before;  // the same figure: the cell stays as it is written
            continue;
        }
        cell.after = storedText(value, !category.isNull());
        filledBefore = cell.after;
        cells.append(cell);
    }
}

}  // namespace

bool sourceNeedsLastYear(cwFillSource source)
{
    return source == cwFillSource::lastYearSpent || source == cwFillSource::lastYearBudget;
}

int cwFillPlan::changeCount() const
{
    int count = 0;
    for (const cwFillCell& cell : cells) {
        if (cell.left == cwFillCell::Left::no)
            ++count;
    }
    return count;
}

cwFillPlan planBudgetFill(const cwYear& year, const cwYear* lastYear, const cwFillRequest& request)
{
    cwFillPlan plan;
    if (request.firstMonth < 0 || request.lastMonth >= cwMonths::count || request.firstMonth > request.lastMonth) {
        plan.error = QCoreApplication::translate("cwBudgetFill", "the months run from a month to the same or a later one");
        return plan;
    }
    if (sourceNeedsLastYear(request.source) && !lastYear) {
        plan.error = QCoreApplication::translate("cwBudgetFill", "this source needs last year's file");
        return plan;
    }
    if ((request.source == cwFillSource::spread || request.source == cwFillSource::amount)
        && !isValidNumber(request.amount)) {
        plan.error = QCoreApplication::translate("cwBudgetFill", "the amount \"%1\" is not a number").arg(request.amount);
        return plan;
    }
    if (!request.envelopes) {
        planRow(year, lastYear, QString(), request, plan.cells);
        return plan;
    }
    for (const QString& name : request.categories) {
        if (!year.getCatDataDictionary().contains(name)) {
            plan.error = QCoreApplication::translate("cwBudgetFill", "there is no category \"%1\"").arg(name);
            return plan;
        }
    }
    const QList<cwCategoryRow>& rows = year.getCatArray();
    for (qsizetype row = cwCategoryRow::fixedRowCount; row < rows.size(); ++row) {
        if (request.categories.isEmpty() || request.categories.contains(rows[row].desc))
            planRow(year, lastYear, rows[row].desc, request, plan.cells);
    }
    return plan;
}

void applyBudgetFill(cwYear& year, const cwFillPlan& plan, const cwChangePlace& place)
{
    cwYearChange step(year, QCoreApplication::translate("cwBudgetFill", "Fill Budgets"), place);
    for (const cwFillCell& cell : plan.cells) {
        if (cell.left != cwFillCell::Left::no)
            continue;
        const QString& id = cwMonths::ids[cell.month];
        if (cell.category.isNull()) {
            year.getMonthlyBudget().insert(id, cell.after);
            continue;
        }
        cwMonthList& list = year.getCatDataDictionary()[cell.category][id];
        if (list.isEmpty())
            list.append(cwEntry::envelope(cell.after));
        else
            list.first().setAmount(cell.after);
    }
    year.updateView();
}

QString fillCellLine(const cwFillCell& cell)
{
    const QString category = cell.category.isNull() ? cwCategoryRow::budgetName : cell.category;
    const QString month = cwMonths::displayName(cell.month);
    switch (cell.left) {
    case cwFillCell::Left::no:
        return QCoreApplication::translate("cwBudgetFill", "%1, %2: %3 → %4").arg(category, month, cell.before, cell.after);
    case cwFillCell::Left::notANumber:
        return QCoreApplication::translate("cwBudgetFill", "%1, %2: \"%3\" left as it is: not a number")
            .arg(category, month, cell.before);
    case cwFillCell::Left::noHistory:
        return QCoreApplication::translate("cwBudgetFill", "%1, %2: %3 left as it is: no history to fill it from")
            .arg(category, month, cell.before);
    case cwFillCell::Left::sourceNotANumber:
        return QCoreApplication::translate("cwBudgetFill", "%1, %2: %3 left as it is: its source is not a number")
            .arg(category, month, cell.before);
    }
    return QStringLiteral("%1, %2: ").arg(category, month);
}
