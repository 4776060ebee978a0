#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/cwRecords.h"
#include "platform/cwDecimalNumber.h"

class cwYear;

// A search over a year's register entries, read from the words a user types:
//
//   coffee "gift card"   words in the description or the note, any case, accents or not
//   19  19.50  -19       an amount as a number: 19 finds 19.00 but never 119; without a sign
//                        spending and deposits alike, with "-" only that deposit
//   >100 >=100 <50 <=50  amounts above or below (by size, unless the number has a "-")
//   20..50               amounts from 20 to 50, both included
//   category:Food        the category of that name; category:"Eating out" for names with spaces
//   month:mar            a month by its id, short or full name or number; month:jan..mar
//   is:reconciled  is:unreconciled  is:deposit  is:spending
//   -word  -category:Food
//                        every term may be turned around with a "-" in front (not a number's)
//   a b OR c             every term must hold, OR separates alternatives
//
// An empty query finds every entry. A query that cannot be read finds nothing and says why.
class cwFindQuery
{
public:
    static cwFindQuery parse(const QString& text);

    bool isValid() const { return _error.isEmpty(); }
    const QString& errorMessage() const { return _error; }

    // What one entry offers the search: its texts folded once (foldedForSearch), its amount read once.
    struct Candidate
    {
        int month = 0;  // 0 January ... 11 December
        bool reconciled = false;  // marked "R"
        QString foldedCategory;
        QString foldedDesc;
        QString foldedNote;
        cwDecimalNumber amount;  // not-a-number when the amount holds none
        cwDecimalNumber size;    // the amount without its sign
    };
    bool matches(const Candidate& candidate) const;

private:
    struct Term
    {
        enum class Kind {
            text, amount, amountFrom, amountTo, amountBetween, category, months,
            reconciled, unreconciled, deposit, spending
        };
        Kind kind = Kind::text;
        bool negated = false;
        bool signedAmount = false;  // compares the amount with its sign, not its size
        bool fromInclusive = true;  // for the lower bound of amountFrom and amountBetween
        bool toInclusive = true;
        QString text;               // folded word, phrase or category name
        cwDecimalNumber low;
        cwDecimalNumber high;
        int firstMonth = 0;
        int lastMonth = 11;
        bool holds(const Candidate& candidate) const;
    };
    QString readTerm(const QString& token, Term& term);
    QString readAmount(const QString& token, Term& term);

    QList<QList<Term>> _alternatives;  // any alternative in which every term holds
    QString _error;
};

// A text as searches compare it: without accents and in one case.
QString foldedForSearch(const QString& text);

// An entry the search found, with its place: the month, its category, and its position in
// that category's month list (1 for the first register entry, after the envelope entry).
struct cwFoundEntry
{
    int month = 0;
    QString category;
    int position = 0;
    cwEntry entry;
};

// A year's register entries made ready to be searched many times (each keystroke of a search
// that narrows as it is typed): the texts are folded once. Every month in the register's
// order when it opens (sorted by day, the categories in their order), January first.
class cwFindIndex
{
public:
    explicit cwFindIndex(const cwYear& year);

    qsizetype size() const { return _found.size(); }
    const cwFoundEntry& at(qsizetype index) const { return _found[index]; }
    // The indexes of the entries the query finds, in the index's order; none for a query not valid.
    QList<qsizetype> find(const cwFindQuery& query) const;
    // What the entries at the indexes add up to; an amount that is no number is left out.
    cwDecimalNumber total(const QList<qsizetype>& indexes) const;

private:
    QList<cwFoundEntry> _found;
    QList<cwFindQuery::Candidate> _candidates;
};

// The found entries as rows of cells: the column titles (Month, Day, Category, Amount,
// Description, Note), one row per entry, then the total: "Total", the sum under Amount and the
// count under Description.
QList<QStringList> foundRows(const cwFindIndex& index, const QList<qsizetype>& found);
QStringList foundTitles();
QStringList foundCells(const cwFoundEntry& found);
QStringList foundTotalRow(const cwDecimalNumber& total, qsizetype count);
QString foundCountText(qsizetype count);  // "1 entry", "3 entries"
