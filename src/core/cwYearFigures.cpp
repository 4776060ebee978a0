#include "core/cwYear.h"

#include "text/cwNumberText.h"

namespace {
cwDecimalNumber decimalOf(const QString& text)
{
    return cwDecimalNumber::decimalNumberWithString(text);
}

// Whole numbers as texts of any length: a month cell holds up to 165 digits, and twelve of them
// can add up past what a cwDecimalNumber holds, so averages are summed digit by digit.
struct WholeNumber
{
    bool negative = false;
    QString digits;  // most significant first, no leading zeros; "" is zero
};

WholeNumber wholeNumberOf(const QString& text)
{
    WholeNumber number;
    number.negative = text.startsWith(u'-');
    number.digits = text.mid(number.negative ? 1 : 0);
    while (number.digits.startsWith(u'0'))
        number.digits.remove(0, 1);
    if (number.digits.isEmpty())
        number.negative = false;
    return number;
}

// -1, 0 or 1 as the magnitude of a is below, at or above that of b.
int compareMagnitudes(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a < b ? -1 : (a == b ? 0 : 1);
}

// The digits of the larger magnitude plus (or, with subtract, minus) those of the smaller.
QString combineMagnitudes(const QString& larger, const QString& smaller, bool subtract)
{
    QString result(larger.size() + 1, u'0');
    int carry = 0;
    for (qsizetype i = 0; i < larger.size(); ++i) {
        const int a = larger[larger.size() - 1 - i].unicode() - u'0';
        const int b = i < smaller.size() ? smaller[smaller.size() - 1 - i].unicode() - u'0' : 0;
        int digit = subtract ? a - b - carry : a + b + carry;
        carry = subtract ? (digit < 0 ? 1 : 0) : digit / 10;
        digit = subtract ? (digit + 10) % 10 : digit % 10;
        result[result.size() - 1 - i] = QChar(u'0' + digit);
    }
    result[0] = QChar(u'0' + carry);
    return wholeNumberOf(result).digits;
}

WholeNumber addedWholeNumbers(const WholeNumber& a, const WholeNumber& b)
{
    const bool aFirst = compareMagnitudes(a.digits, b.digits) >= 0;
    const WholeNumber& larger = aFirst ? a : b;
    const WholeNumber& smaller = aFirst ? b : a;
    WholeNumber sum;
    sum.digits = combineMagnitudes(larger.digits, smaller.digits, a.negative != b.negative);
    sum.negative = larger.negative && !sum.digits.isEmpty();
    return sum;
}

// A whole number divided by a divisor of 1 to 12, the fraction cut toward zero.
QString dividedTowardZero(const WholeNumber& whole, int divisor)
{
    QString quotient;
    int remainder = 0;
    for (QChar digitChar : whole.digits) {
        remainder = remainder * 10 + (digitChar.unicode() - u'0');
        const int digit = remainder / divisor;
        remainder %= divisor;
        if (digit != 0 || !quotient.isEmpty())
            quotient.append(QChar(u'0' + digit));
    }
    if (quotient.isEmpty())
        return QStringLiteral("0");
    return whole.negative ? u'-' + quotient : quotient;
}

const cwMonthList& monthListOf(const cwMonthMap& monthMap, const QString& monthId)
{
    static const cwMonthList none;
    const auto found = monthMap.constFind(monthId);
    return found == monthMap.constEnd() ? none : *found;
}

// The envelope amount of a month list; a list without its envelope entry has none.
cwDecimalNumber envelopeOf(const cwMonthList& list)
{
    return list.isEmpty() ? decimalOf(QString()) : list.first().amountValue();
}
}  // namespace

// The month maps and the active months are looked up once for all twelve passes: nothing a
// pass changes affects them, and so updateView stays linear in categories plus entries. Every
// pass would recompute every average, and only the last pass's survive, so only the last
// pass computes them.
void cwYear::updateView()
{
    ++_pass;
    const MonthMaps months = userMonthMaps();
    const int activeMonths = activeMonthCount(months);
    QList<cwDecimalNumber> carried(months.size(), cwDecimalNumber::zero());
    for (int month = 0; month < cwMonths::count; ++month)
        updateTotalsForMonth(month, months, month == cwMonths::count - 1 ? activeMonths : -1, &carried);
    _keptSums.removeIf([this](const auto& kept) { return kept.value().pass != _pass; });
    emit figuresChanged(-1);
}

cwDecimalNumber cwYear::spendingOf(const cwMonthList& list) const
{
    if (list.size() < 2)
        return cwDecimalNumber::zero();
    KeptSum& kept = _keptSums[list.constData()];
    if (kept.list.size() != list.size() || kept.list.constData() != list.constData()) {
        cwDecimalNumber spent = cwDecimalNumber::zero();
        constexpr qsizetype ahead = 8;  // entries whose amounts are fetched while the sum goes on
        for (qsizetype i = 1; i < list.size(); ++i) {
            if (i + ahead < list.size())
                list[i + ahead].fetchShared();
            spent = spent.decimalNumberByAdding(list[i].amountValue());
        }
        kept.list = list;
        kept.sum = spent;
    }
    kept.pass = _pass;
    return kept.sum;
}

cwDecimalNumber cwYear::leftInMonth(const cwMonthMap& monthMap, const QString& monthId) const
{
    const cwMonthList& list = monthListOf(monthMap, monthId);
    return envelopeOf(list).decimalNumberBySubtracting(spendingOf(list));
}

QList<cwDecimalNumber> cwYear::leftBefore(const MonthMaps& months, int month) const
{
    QList<cwDecimalNumber> left;
    left.reserve(months.size());
    for (const cwMonthMap* category : months) {
        cwDecimalNumber sum = cwDecimalNumber::zero();
        for (int earlier = 0; earlier < month; ++earlier)
            sum = sum.decimalNumberByAdding(leftInMonth(*category, cwMonths::ids[earlier]));
        left.append(sum);
    }
    return left;
}

void cwYear::updateTotalsForMonth(const QString& columnId)
{
    const MonthMaps months = userMonthMaps();
    const int activeMonths = activeMonthCount(months);
    const int first = cwMonths::indexOf(columnId);
    if (first < 0)
        return;
    if (!carriesEnvelopesOver()) {
        updateTotalsForMonth(first, months, activeMonths, nullptr);
        return;
    }
    // What a month leaves is carried into every month after it.
    QList<cwDecimalNumber> carried = leftBefore(months, first);
    for (int month = first; month < cwMonths::count; ++month)
        updateTotalsForMonth(month, months, month == cwMonths::count - 1 ? activeMonths : -1, &carried);
}

void cwYear::updateTotalsForMonth(int month, const MonthMaps& months, int activeMonths,
                                  QList<cwDecimalNumber>* carriedIn)
{
    const QString& columnId = cwMonths::ids[month];
    const cwDecimalNumber base = budgetForMonth(columnId, months);
    const QString budget = _envelopeMode ? base.stringValue() : _monthlyBudget.value(columnId);
    _catArray[0].months[month] = budget;
    _catArray[1].months[month] = budget;
    updateAveragesForCategory(0);
    if (_catArray.size() <= cwCategoryRow::fixedRowCount) {
        // The fixed rows' averages are always "", with or without categories.
        updateAveragesForCategory(1);
        emit figuresChanged(month);
        return;
    }

    cwDecimalNumber total = cwDecimalNumber::zero();
    // With carry-over, what each category's earlier months left adds to its cell.
    const bool carryIn = carriesEnvelopesOver() && month > 0;
    cwDecimalNumber carried = cwDecimalNumber::zero();
    for (qsizetype i = cwCategoryRow::fixedRowCount; i < _catArray.size(); ++i) {
        const qsizetype user = i - cwCategoryRow::fixedRowCount;
        cwCategoryRow& row = _catArray[i];
        const cwMonthList& list = monthListOf(*months[user], columnId);
        const cwDecimalNumber spent = spendingOf(list);
        cwDecimalNumber shown = _envelopeMode ? envelopeOf(list).decimalNumberBySubtracting(spent) : spent;
        if (carryIn) {
            const cwDecimalNumber previous = (*carriedIn)[user];
            shown = shown.decimalNumberByAdding(previous);
            carried = carried.decimalNumberByAdding(previous);
        }
        if (carriedIn)
            (*carriedIn)[user] = shown;
        row.months[month] = shown.stringValue();
        total = total.decimalNumberByAdding(spent);
        if (activeMonths >= 0)
            row.average = averageOfRow(row, *months[user], activeMonths);
    }
    cwDecimalNumber remain = (_envelopeMode ? base : decimalOf(budget)).decimalNumberBySubtracting(total);
    if (carryIn)
        remain = remain.decimalNumberByAdding(carried);
    _catArray[1].months[month] = remain.stringValue();
    updateAveragesForCategory(1);
    emit figuresChanged(month);
}

cwDecimalNumber cwYear::budgetForMonth(const QString& monthId, const MonthMaps& months) const
{
    if (!_envelopeMode)
        return decimalOf(_monthlyBudget.value(monthId));
    cwDecimalNumber sum = cwDecimalNumber::zero();
    for (const cwMonthMap* category : months) {
        const auto found = category->constFind(monthId);
        sum = sum.decimalNumberByAdding(found == category->constEnd() ? decimalOf(QString()) : envelopeOf(*found));
    }
    return sum;
}

QString cwYear::calculateBudgetForColumnId(const QString& monthId) const
{
    if (!_envelopeMode)
        return _monthlyBudget.value(monthId);
    return budgetForMonth(monthId, userMonthMaps()).stringValue();
}

QString cwYear::calculateCarriedBudgetForColumnId(const QString& monthId) const
{
    const int month = cwMonths::indexOf(monthId);
    const QString envelopes = calculateBudgetForColumnId(monthId);
    if (!carriesEnvelopesOver() || month <= 0)
        return envelopes;
    // Worked out from the entries, not the table: the register may have changed earlier months
    // since the table was last recomputed.
    cwDecimalNumber budget = decimalOf(envelopes);
    for (const cwDecimalNumber& left : leftBefore(userMonthMaps(), month))
        budget = budget.decimalNumberByAdding(left);
    return budget.stringValue();
}

void cwYear::updateAveragesForCategory(int index)
{
    cwCategoryRow& row = _catArray[index];
    if (cwCategoryRow::isFixedRow(index)) {
        row.average = QString();
        return;
    }
    const MonthMaps months = userMonthMaps();
    row.average = averageOfRow(row, *months[index - cwCategoryRow::fixedRowCount], activeMonthCount(months));
}

// The month maps of the user categories in row order; they stay valid until _catData changes.
cwYear::MonthMaps cwYear::userMonthMaps() const
{
    static const cwMonthMap none;
    MonthMaps months;
    months.reserve(_catArray.size());
    for (qsizetype i = cwCategoryRow::fixedRowCount; i < _catArray.size(); ++i) {
        const auto found = _catData.constFind(_catArray[i].desc);
        months.append(found == _catData.constEnd() ? &none : &found.value());
    }
    return months;
}

// The number of months in which any user category has at least one register entry.
int cwYear::activeMonthCount(const MonthMaps& months) const
{
    int active = 0;
    for (const QString& monthId : cwMonths::ids) {
        for (const cwMonthMap* category : months) {
            if (category->value(monthId).size() >= 2) {
                ++active;
                break;
            }
        }
    }
    return active;
}

// The whole numbers of all twelve month cells, summed exactly however many digits they have (past
// what a decimal holds too), divided by the active months with the fraction cut toward zero. With carry-over the cells
// hold running amounts; the average stays that of each month on its own.
QString cwYear::averageOfRow(const cwCategoryRow& row, const cwMonthMap& monthMap, int activeMonths) const
{
    if (activeMonths == 0)
        return QStringLiteral("0");
    const bool carrying = carriesEnvelopesOver();
    WholeNumber sum;
    for (int month = 0; month < cwMonths::count; ++month) {
        const QString cell = carrying ? leftInMonth(monthMap, cwMonths::ids[month]).stringValue() : row.months[month];
        sum = addedWholeNumbers(sum, wholeNumberOf(roundCurrency(cell)));
    }
    return dividedTowardZero(sum, activeMonths);
}
