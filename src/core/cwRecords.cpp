/*
 * Holds the month and column identifiers and the compact storage of register entries. An entry
 * keeps its day and reconciled mark as small codes when they are one of the usual texts (day "0"
 * to "31"; mark null, "", " " or "R"), and hands back static shared strings for them. Any other
 * text goes into an OddTexts block hung off the shared Amount block: oddForWriting creates it on
 * demand, and dropOddDay and dropOddMark remove it once neither field needs it. setAmount reads
 * the amount text once, into a float key and, where it fits, an exact coefficient and exponent.
 * Budget rows map column ids to their name, average or month cell.
 */
#include "core/cwRecords.h"

#include "text/cwNumberText.h"

#include <QCoreApplication>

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
// The order is the month index: indexOf and idAt rely on "jan" being 0 and "dec" 11.
const std::array<QString, count> ids = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
// The names are also the source texts of their translations (displayName, displayShortName).
const std::array<QString, count> shortNames = {
    QT_TRANSLATE_NOOP("cwMonths", "Jan"), QT_TRANSLATE_NOOP("cwMonths", "Feb"), QT_TRANSLATE_NOOP("cwMonths", "Mar"),
    QT_TRANSLATE_NOOP("cwMonths", "Apr"), QT_TRANSLATE_NOOP("cwMonths", "May"), QT_TRANSLATE_NOOP("cwMonths", "Jun"),
    QT_TRANSLATE_NOOP("cwMonths", "Jul"), QT_TRANSLATE_NOOP("cwMonths", "Aug"), QT_TRANSLATE_NOOP("cwMonths", "Sep"),
    QT_TRANSLATE_NOOP("cwMonths", "Oct"), QT_TRANSLATE_NOOP("cwMonths", "Nov"), QT_TRANSLATE_NOOP("cwMonths", "Dec")};
const std::array<QString, count> fullNames = {
    QT_TRANSLATE_NOOP("cwMonths", "January"),   QT_TRANSLATE_NOOP("cwMonths", "February"),
    QT_TRANSLATE_NOOP("cwMonths", "March"),     QT_TRANSLATE_NOOP("cwMonths", "April"),
    QT_TRANSLATE_NOOP("cwMonths", "May"),       QT_TRANSLATE_NOOP("cwMonths", "June"),
    QT_TRANSLATE_NOOP("cwMonths", "July"),      QT_TRANSLATE_NOOP("cwMonths", "August"),
    QT_TRANSLATE_NOOP("cwMonths", "September"), QT_TRANSLATE_NOOP("cwMonths", "October"),
    QT_TRANSLATE_NOOP("cwMonths", "November"),  QT_TRANSLATE_NOOP("cwMonths", "December")};

// The comparison is exact and case-sensitive, so "Jan" or "january" gives -1.
int indexOf(const QString& monthId)
{
    for (int i = 0; i < count; ++i) {
        if (ids[i] == monthId)
            return i;
    }
    return -1;
}

QString idAt(int index)
{
    return index >= 0 && index < count ? ids[index] : QString();
}

QString fullName(const QString& monthId)
{
    const int index = indexOf(monthId);
    return index < 0 ? QString() : fullNames[index];
}

namespace {
QString translated(const std::array<QString, count>& names, int index)
{
    if (index < 0 || index >= count)
        return QString();
    // The source texts are plain English, so their Latin-1 bytes are the keys that
    // QT_TRANSLATE_NOOP marked under the same "cwMonths" context.
    return QCoreApplication::translate("cwMonths", names[index].toLatin1().constData());
}
}  // namespace

QString displayName(int index)
{
    return translated(fullNames, index);
}

QString displayShortName(int index)
{
    return translated(shortNames, index);
}

QString displayName(const QString& monthId)
{
    return displayName(indexOf(monthId));
}
}  // namespace cwMonths

const QString cwEntry::envelopeDesc = QStringLiteral("__ENVELOPE__");

namespace {
// The day texts an entry holds as their numbers, by number.
const std::array<QString, 32> dayTexts = [] {
    // Built once at start: day() can return a reference without allocating, and every entry on one
    // day shares one string.
    std::array<QString, 32> texts;
    for (int day = 0; day < 32; ++day)
        texts[day] = QString::number(day);
    return texts;
}();
const QString nullText;
// Kept apart from nullText: a mark of "" and a null mark are different codes and read back
// differently.
const QString emptyText = QStringLiteral("");
const QString spaceText = QStringLiteral(" ");
const QString reconciledText = QStringLiteral("R");

// The number a day text stands for when it is one of dayTexts, -1 otherwise.
int dayCodeOf(QStringView day)
{
    // Maps '0' to '9' to 0 to 9, and any other character to -1.
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1; };
    if (day.size() == 1)
        return digit(day[0]);
    // A leading zero is refused, so "07" stays an odd text and reads back exactly as written. "31"
    // gives 31, while "32" and "07" give -1.
    if (day.size() == 2 && digit(day[0]) >= 1 && digit(day[1]) >= 0) {
        const int value = digit(day[0]) * 10 + digit(day[1]);
        return value < int(dayTexts.size()) ? value : -1;
    }
    return -1;
}
}  // namespace

// Many entries built from the usual short texts share the static strings instead of each holding a
// copy. For example, "12" returns dayTexts[12] and " " returns spaceText.
QString cwEntry::fieldText(QStringView piece)
{
    if (piece.isEmpty())
        return emptyText;
    if (piece.size() == 1 && piece[0] == u' ')
        return spaceText;
    if (piece.size() == 1 && piece[0] == u'R')
        return reconciledText;
    const int day = dayCodeOf(piece);
    return day >= 0 ? dayTexts[day] : piece.toString();
}

cwSharedText::cwSharedText(QString text)
{
    if (text.isNull())
        return;  // the null text needs no block
    Data* data = new Data;
    data->text = std::move(text);
    _data = data;
}

const QString& cwSharedText::text() const
{
    // nullText lives for the whole program, so the returned reference stays valid for an entry
    // without a block.
    return _data ? _data->text : nullText;
}

// An entry: the pointers to its description, note and amount, the codes of its day and mark.
static_assert(sizeof(cwEntry) <= 32);

cwEntry::cwEntry(QString day, QString amount, QString desc, QString note, QString reconciled)
    : _desc(std::move(desc))
    , _note(note)
{
    // These run after the members are built and all write into _amount. setAmount always creates
    // the block, so a constructed entry always has one; setDay may create it first, and setAmount
    // then reuses it.
    setDay(std::move(day));
    setAmount(std::move(amount));
    setReconciled(std::move(reconciled));
}

cwEntry cwEntry::envelope(QString amount)
{
    // Day "0" is code 0 and " " is Mark::space, so an envelope needs no odd block.
    return cwEntry(dayTexts[0], std::move(amount), envelopeDesc, emptyText, spaceText);
}

cwEntry::OddTexts& cwEntry::oddForWriting()
{
    // Non-const access through QSharedDataPointer detaches the Amount and the OddTexts when they
    // are shared, so writing an odd text on one copy leaves the others unchanged.
    if (!_amount)
        _amount = new Amount;
    if (!_amount->odd)
        _amount->odd = new OddTexts;
    return *_amount->odd;
}

void cwEntry::dropOddDay()
{
    if (!odd())
        return;
    // When the mark is a code too, the whole block goes, so odd() is null again. Otherwise only
    // the day text is cleared and the odd mark stays.
    if (_mark != Mark::odd)
        _amount->odd.reset();
    else
        _amount->odd->day = QString();
}

void cwEntry::dropOddMark()
{
    if (!odd())
        return;
    // This mirrors dropOddDay: the block is kept only while the day is still odd.
    if (_dayCode != oddDay)
        _amount->odd.reset();
    else
        _amount->odd->reconciled = QString();
}

const QString& cwEntry::day() const
{
    // Codes 0 to 31 index dayTexts, nullDay answers the null text, and oddDay reads the stored
    // text.
    if (_dayCode < dayTexts.size())
        return dayTexts[_dayCode];
    return _dayCode == oddDay ? odd()->day : nullText;
}

int cwEntry::dayValue() const
{
    if (_dayCode < dayTexts.size())
        return _dayCode;
    // The odd day's number was read once in setDay, so it is not read again here.
    return _dayCode == oddDay ? odd()->dayValue : 0;
}

void cwEntry::setDay(QString day)
{
    const int code = dayCodeOf(day);
    // A null day becomes nullDay rather than an odd text, so a null day needs no block.
    if (code >= 0 || day.isNull()) {
        _dayCode = code >= 0 ? quint8(code) : nullDay;
        dropOddDay();
        return;
    }
    OddTexts& odd = oddForWriting();
    // The number is read before the move, because the move leaves day empty.
    odd.dayValue = intValue(day);
    odd.day = std::move(day);
    _dayCode = oddDay;
}

const QString& cwEntry::reconciled() const
{
    switch (_mark) {
    case Mark::null:
        return nullText;
    case Mark::empty:
        return emptyText;
    case Mark::space:
        return spaceText;
    case Mark::reconciled:
        return reconciledText;
    case Mark::odd:
        break;
    }
    return odd()->reconciled;
}

void cwEntry::setReconciled(QString mark)
{
    Mark code = Mark::odd;
    if (mark.isNull())
        code = Mark::null;
    else if (mark.isEmpty())
        code = Mark::empty;
    else if (mark.size() == 1 && mark.at(0) == u' ')
        code = Mark::space;
    else if (mark.size() == 1 && mark.at(0) == u'R')
        code = Mark::reconciled;
    _mark = code;
    if (code != Mark::odd) {
        dropOddMark();
        return;
    }
    // Only an unusual mark reaches this point, and it is kept verbatim.
    oddForWriting().reconciled = std::move(mark);
}

const QString& cwEntry::amount() const
{
    return _amount ? _amount->text : nullText;
}

cwDecimalNumber cwEntry::amountValue() const
{
    // An entry that was never given an amount has no block and reads as not-a-number.
    if (!_amount)
        return cwDecimalNumber::notANumber();
    switch (_amount->form) {
    case AmountForm::parts:
        return cwDecimalNumber::decimalNumberWithParts(_amount->coefficient, _amount->exponent);
    case AmountForm::notANumber:
        return cwDecimalNumber::notANumber();
    case AmountForm::wide:
        break;
    }
    // A value too wide for the parts is parsed from the text on every call, which is slower but
    // still exact.
    return cwDecimalNumber::decimalNumberWithString(_amount->text);
}

void cwEntry::setAmount(QString amount)
{
    if (!_amount)
        _amount = new Amount;
    Amount& held = *_amount;
    // Single precision, used only for ordering; sums use the exact parts.
    held.key = floatValue(amount);
    const cwDecimalNumber value = cwDecimalNumber::decimalNumberWithString(amount);
    if (value.isNotANumber())
        held.form = AmountForm::notANumber;
    else if (value.getParts(&held.coefficient, &held.exponent))
        held.form = AmountForm::parts;
    else
        held.form = AmountForm::wide;
    held.text = std::move(amount);
}

bool cwEntry::operator==(const cwEntry& other) const
{
    // Only the texts are compared; the codes and readings follow from them.
    return day() == other.day() && amount() == other.amount() && desc() == other.desc() && _note == other._note
        && reconciled() == other.reconciled();
}

const QString cwCategoryRow::budgetName = QStringLiteral("Budget");
const QString cwCategoryRow::remainName = QStringLiteral("Remain");
const QString cwCategoryRow::separatorName = QStringLiteral("-----");

const QString& cwCategoryRow::value(const QString& columnId) const
{
    static const QString none;
    // Unknown ids, such as "total", fall through to the static null text.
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
