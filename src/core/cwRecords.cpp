#include "core/cwRecords.h"

#include "text/cwNumberText.h"

namespace cwColumnIds {
const QString desc = QStringLiteral("desc");
const QString average = QStringLiteral("average");
const QString reconciled = QStringLiteral("reconciled");
const QString amount = QStringLiteral("amount");
const QString day = QStringLiteral("day");
const QString note = QStringLiteral("note");
const QString category = QStringLiteral("category");
}  // namespace cwColumnIds

namespace cwMonths {
const std::array<QString, count> ids = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
const std::array<QString, count> shortNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<QString, count> fullNames = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};

int indexOf(const QString& monthId)
{
    for (int i = 0; i < count; ++i) {
        if (ids[i] == monthId)
            return i;
    }
    return -1;
}
}  // namespace cwMonths

const QString cwEntry::envelopeDesc = QStringLiteral("__ENVELOPE__");

cwEntry::cwEntry(QString day, QString amount, QString desc, QString note, QString reconciled)
    : _desc(std::move(desc))
    , _note(std::move(note))
    , _reconciled(std::move(reconciled))
{
    setDay(std::move(day));
    setAmount(std::move(amount));
}

cwEntry cwEntry::envelope(QString amount)
{
    static const QString zero = QStringLiteral("0");
    static const QString empty = QStringLiteral("");
    static const QString notReconciled = QStringLiteral(" ");
    return cwEntry(zero, std::move(amount), envelopeDesc, empty, notReconciled);
}

void cwEntry::setDay(QString day)
{
    _dayValue = intValue(day);
    _day = std::move(day);
}

void cwEntry::setAmount(QString amount)
{
    _amountKey = floatValue(amount);
    _amountValue = cwDecimalNumber::decimalNumberWithString(amount);
    _amount = std::move(amount);
}

bool cwEntry::operator==(const cwEntry& other) const
{
    return _day == other._day && _amount == other._amount && _desc == other._desc && _note == other._note
        && _reconciled == other._reconciled;
}

const QString cwCategoryRow::budgetName = QStringLiteral("Budget");
const QString cwCategoryRow::remainName = QStringLiteral("Remain");
const QString cwCategoryRow::separatorName = QStringLiteral("-----");

const QString& cwCategoryRow::value(const QString& columnId) const
{
    static const QString none;
    if (columnId == cwColumnIds::desc)
        return desc;
    if (columnId == cwColumnIds::average)
        return average;
    const int month = cwMonths::indexOf(columnId);
    return month < 0 ? none : months[month];
}

void cwCategoryRow::setValue(const QString& columnId, QString text)
{
    if (columnId == cwColumnIds::desc)
        desc = std::move(text);
    else if (columnId == cwColumnIds::average)
        average = std::move(text);
    else if (const int month = cwMonths::indexOf(columnId); month >= 0)
        months[month] = std::move(text);
}
