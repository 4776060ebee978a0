#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include "core/cwFiledEntry.h"
#include "core/cwRecords.h"
#include "core/cwYearChange.h"
#include "platform/cwDecimalNumber.h"

// One household year: the monthly budgets, the categories with their months of entries and
// envelopes, and the figures computed from them (the budget table's Budget and Remain rows, each
// category's month cells and average). A year knows nothing of windows, preferences or alerts:
// the modes that change its arithmetic are set on it by whoever shows it, and it says what
// changed through its signals. Any number of years may be held at once.
//
// The figures are kept as the texts the budget table shows; they are computed with exact
// decimals from the entries and budgets, never read back from those texts.
class cwYear : public QObject
{
    Q_OBJECT

public:
    // A year with the fixed rows, a budget of "0" for every month and no category.
    explicit cwYear(QObject* parent = nullptr);

    // ---- contents ----
    // The rows of the budget table: the fixed rows, then the user categories in their order.
    QList<cwCategoryRow>& getCatArray() { return _catArray; }
    const QList<cwCategoryRow>& getCatArray() const { return _catArray; }
    // Each user category's months by name; a month's list holds the envelope entry first.
    cwCategoryData& getCatDataDictionary() { return _catData; }
    const cwCategoryData& getCatDataDictionary() const { return _catData; }
    // The budget of each month by month id, as the standard mode's Budget row shows it.
    QMap<QString, QString>& getMonthlyBudget() { return _monthlyBudget; }
    const QMap<QString, QString>& getMonthlyBudget() const { return _monthlyBudget; }
    // No budget but "0", no category: the year a new document starts with. The figures are current.
    void clear();

    // ---- modes ----
    bool isEnvelopeEnabled() const { return _envelopeMode; }
    void setEnvelopeMode(bool on) { _envelopeMode = on; }
    void setEnvelopeCarryOver(bool on) { _envelopeCarryOver = on; }  // counts only in envelope mode
    bool carriesEnvelopesOver() const { return _envelopeMode && _envelopeCarryOver; }

    // ---- categories ----
    // A new row whose cells and average are value; a user category also gets twelve months with
    // an envelope of "0". Answers 1, or 0 for the empty name and a name in use.
    int createCategory(const QString& name, const QString& value);
    void renameCategory(int index, const QString& newName);
    void deleteCategoryByIndex(int index);  // the figures are recomputed
    // The first of base, "base 2", "base 3", ... that no user category has. A caller naming
    // many categories while none is removed passes the same map of the numbers to try next,
    // so that each base's numbers are tried once in all rather than again from 2 every time.
    QString uniqueCategoryName(const QString& base, QHash<QString, int>* nextNumbers = nullptr) const;

    // ---- entries added from outside the register ----
    // Adds the entries to their categories' months in one step, each after the entries of its
    // day or earlier, and recomputes the figures. An entry of a category the year lacks is left out.
    void addEntries(const QList<cwFiledEntry>& entries);

    // ---- figures ----
    void updateView();  // every figure of every month
    // The month's figures; with carry-over those of every later month too.
    void updateTotalsForMonth(const QString& columnId);
    QString calculateBudgetForColumnId(const QString& monthId) const;
    // The register's budget: with carry-over, the envelopes plus what the earlier months left.
    QString calculateCarriedBudgetForColumnId(const QString& monthId) const;
    void updateAveragesForCategory(int index);
    // The number of months in which any user category has at least one register entry.
    int activeMonthCount() const { return activeMonthCount(userMonthMaps()); }
    // What a month list's register entries add up to; element 0 is the envelope entry.
    cwDecimalNumber spendingOf(const cwMonthList& list) const;

    // ---- history ----
    // Every change a user makes is made inside a cwYearChange, which calls these two; the
    // outermost pair records one step (changeRecorded) when the year differs afterwards.
    void beginChange();
    void endChange(const QString& name, const cwChangePlace& place);
    cwYearState yearState() const;
    // Puts a recorded state back and recomputes every figure.
    void restoreYear(const cwYearState& state);
    // Takes the contents of another year (a year just read), keeping this year's containers and
    // modes; the other year is left as a new one. The figures are recomputed.
    void takeContents(cwYear& other);

signals:
    // A row of the budget table was added at row (added 1) or removed from it (added -1).
    void categoriesChanged(int row, int added);
    // The user category at index has a new name.
    void categoryRenamed(int index);
    // Figures were recomputed: the month's (its index), or every month's (-1).
    void figuresChanged(int month);
    // The year was replaced whole (cleared, restored, taken from another).
    void yearChanged();
    // A user's change, done: the year before and after it.
    void changeRecorded(const cwYearStep& step);

private:
    using MonthMaps = QList<const cwMonthMap*>;  // the user categories' month maps in row order
    MonthMaps userMonthMaps() const;
    int activeMonthCount(const MonthMaps& months) const;
    QString averageOfRow(const cwCategoryRow& row, const cwMonthMap& monthMap, int activeMonths) const;
    // activeMonths < 0 leaves the user categories' averages alone (a later pass sets them).
    // carriedIn: with carry-over, what each user category's earlier months left, in row order;
    // the month's own amounts are added to it.
    void updateTotalsForMonth(int month, const MonthMaps& months, int activeMonths, QList<cwDecimalNumber>* carriedIn);
    cwDecimalNumber budgetForMonth(const QString& monthId, const MonthMaps& months) const;
    // What is left in one month's envelope from that month alone.
    cwDecimalNumber leftInMonth(const cwMonthMap& monthMap, const QString& monthId) const;
    // With carry-over, what each category's months before the month left, in the order given.
    QList<cwDecimalNumber> leftBefore(const MonthMaps& months, int month) const;
    void startContents();  // the fixed rows, budgets of "0", no category

    QList<cwCategoryRow> _catArray;
    cwCategoryData _catData;
    QMap<QString, QString> _monthlyBudget;
    bool _envelopeMode = false;
    bool _envelopeCarryOver = false;
    int _changeDepth = 0;
    cwYearState _changeBefore;
    // Each sum of a month list's entries, kept with a copy of the list it was taken from and keyed
    // by that list's data. While the copy is kept the data cannot change or be freed, so a list
    // found at the same data with the same size holds the same entries: a month that did not
    // change is not summed again, however often the figures are recomputed. A recomputation of
    // every figure drops the sums of lists it no longer met.
    struct KeptSum
    {
        cwMonthList list;
        cwDecimalNumber sum;
        int pass = 0;  // the last recomputation of every figure that used it
    };
    mutable QHash<const cwEntry*, KeptSum> _keptSums;
    int _pass = 0;
};
