#pragma once

#include <QList>
#include <QMap>
#include <QSharedDataPointer>
#include <QString>

#include <array>

#include "platform/cwDecimalNumber.h"
#include "text/cwCompactText.h"

// The budget model's records. Every value is text and keeps its text exactly as it was set (a
// budget of "abc" stays "abc"); an amount and a day are also read as numbers once, when they
// are set, and those readings are kept beside the text.

// The year's months: the month id is a month's key everywhere and the identifier of its column.
// A text that is no month id, or an index outside 0 to 11, is no month: -1 or a null text.
namespace cwMonths {
inline constexpr int count = 12;
extern const std::array<QString, count> ids;         // "jan" ... "dec"
extern const std::array<QString, count> shortNames;  // "Jan" ... "Dec"
extern const std::array<QString, count> fullNames;   // "January" ... "December"
int indexOf(const QString& monthId);                 // -1 for any other text
QString idAt(int index);                             // null outside 0 to 11
QString fullName(const QString& monthId);            // "January" ... "December"; null for any other text
// The names the user reads, in the language the program speaks: shortNames and fullNames are
// those of the data file and of the listings on standard output, which stay English.
QString displayName(int index);                      // "January" ... "December", or "Januar" ...; null outside 0 to 11
QString displayName(const QString& monthId);         // the same by id; null for any other text
QString displayShortName(int index);                 // "Jan" ... "Dec", or "Jan" ... "Dez"; null outside 0 to 11
}  // namespace cwMonths

// The identifiers of the columns of the budget table and the register: the one place they are spelled.
namespace cwColumnIds {
extern const QString desc;        // a category's name, an entry's description
extern const QString average;     // a category's average
extern const QString reconciled;  // an entry's reconciled mark
extern const QString amount;
extern const QString day;
extern const QString note;
extern const QString category;    // the category a register entry belongs to
}  // namespace cwColumnIds

// A text that many holders share (the description of an entry: a shop, a payee): a copy holds a
// pointer to one text, not a text of its own. The default is the null text.
class cwSharedText
{
public:
    cwSharedText() = default;
    explicit cwSharedText(QString text);
    const QString& text() const;

private:
    struct Data : QSharedData
    {
        QString text;
    };
    QExplicitlySharedDataPointer<const Data> _data;
};
Q_DECLARE_TYPEINFO(cwSharedText, Q_RELOCATABLE_TYPE);

// A register entry; a month's envelope entry is one too.
//
// A year holds hundreds of thousands of entries, so an entry is kept small: the day and the
// reconciled mark are codes for the texts nearly every entry has ("1" ... "31", "R" or " "), and
// the amount's text and its readings are one block that copies of an entry share (a reader gives
// the entries of one amount the same block), as the description is a shared text and the note a
// compact one. Setting a field on one copy leaves the others as they were. A text outside the
// codes is kept as it is, beside the amount; every accessor answers the text exactly as it was
// set. An entry moves as its bytes.
class cwEntry
{
public:
    cwEntry() = default;
    cwEntry(QString day, QString amount, QString desc, QString note, QString reconciled);
    // A month's envelope entry: day "0", description "__ENVELOPE__", no note, not reconciled.
    static cwEntry envelope(QString amount);
    static const QString envelopeDesc;  // "__ENVELOPE__"

    const QString& day() const;
    int dayValue() const;  // the day's leading integer, 0 when none
    void setDay(QString day);

    const QString& amount() const;
    float amountKey() const { return _amount ? _amount->key : 0; }  // single precision, for ordering
    cwDecimalNumber amountValue() const;            // exact, for sums
    void setAmount(QString amount);

    const QString& desc() const { return _desc.text(); }
    void setDesc(QString desc) { _desc = cwSharedText(std::move(desc)); }
    void setDesc(cwSharedText desc) { _desc = std::move(desc); }
    QString note() const { return _note.text(); }
    const cwCompactText& noteText() const { return _note; }
    void setNote(const QString& note) { _note = cwCompactText(note); }
    void setNote(cwCompactText note) { _note = std::move(note); }
    const QString& reconciled() const;  // "R" or " "
    void setReconciled(QString mark);

    // The text of a short field, shared when it is one of the usual texts of a day or a mark, or
    // empty: a reader that builds many entries makes no copy of its own for each.
    static QString fieldText(QStringView piece);

    // Asks the processor to fetch the block this entry shares with its copies (its amount): code
    // that copies or sums entries by the hundred thousand calls it a little before each.
    void fetchShared() const { __builtin_prefetch(_amount.constData()); }

    // Equal when their texts are equal: the readings follow from the texts.
    bool operator==(const cwEntry& other) const;

private:
    // A day text "0" ... "31" is held as its number; a mark as one of null, "", " " and "R".
    static constexpr quint8 nullDay = 32;
    static constexpr quint8 oddDay = 33;
    enum class Mark : quint8 { null, empty, space, reconciled, odd };
    // The amount's exact value is held in parts; a value too wide for them is read from the
    // text again when asked for.
    enum class AmountForm : quint8 { parts, notANumber, wide };
    // A day or a mark outside the codes, with the day's reading.
    struct OddTexts : QSharedData
    {
        QString day;
        QString reconciled;
        int dayValue = 0;
    };
    // The amount's text with its readings, and the odd texts: what an entry keeps beside its
    // description and note, shared by copies until one of them sets a field held here.
    struct Amount : QSharedData
    {
        float key = 0;
        qint64 coefficient = 0;  // with exponent, the amount's exact value
        QString text;
        QSharedDataPointer<OddTexts> odd;  // null while the day and the mark are both codes
        qint8 exponent = 0;
        AmountForm form = AmountForm::notANumber;
    };
    const OddTexts* odd() const { return _amount ? _amount->odd.constData() : nullptr; }
    OddTexts& oddForWriting();  // made when there is none
    void dropOddDay();          // the day is a code again
    void dropOddMark();         // the mark is a code again

    cwSharedText _desc;
    cwCompactText _note;
    QSharedDataPointer<Amount> _amount;  // null for an entry that was never given an amount nor an odd text
    quint8 _dayCode = nullDay;
    Mark _mark = Mark::null;
};
Q_DECLARE_TYPEINFO(cwEntry, Q_RELOCATABLE_TYPE);

using cwMonthList = QList<cwEntry>;                // element 0 the envelope entry, then register entries
using cwMonthMap = QMap<QString, cwMonthList>;     // month id -> month list
using cwCategoryData = QMap<QString, cwMonthMap>;  // category name -> month map

// A row of the budget table: a category's name, its average and its twelve month cells. The
// first rows are the fixed rows, then the user categories.
struct cwCategoryRow
{
    static constexpr int fixedRowCount = 3;  // Budget, Remain and the separator
    static bool isFixedRow(int row) { return row < fixedRowCount; }
    static const QString budgetName;     // "Budget"
    static const QString remainName;     // "Remain"
    static const QString separatorName;  // "-----"

    QString desc;
    QString average;
    std::array<QString, cwMonths::count> months;

    // The budget table's columns by identifier: the name, the average and the month ids. Any other
    // identifier reads as the null text and sets nothing.
    const QString& value(const QString& columnId) const;
    void setValue(const QString& columnId, QString text);

    bool operator==(const cwCategoryRow& other) const = default;
};
