#pragma once

#include <QBitArray>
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

    // What one entry offers the search besides its texts: its month, mark and amount read once.
    // An amount of whole cents (nearly all are) is also held as a count of cents, which compares
    // and adds much faster than an exact decimal.
    struct Candidate
    {
        int month = 0;  // 0 January ... 11 December
        bool reconciled = false;  // marked "R"
        bool inCents = false;     // cents holds the amount exactly
        qint64 cents = 0;
        int category = 0;         // the index of its folded name in categoryNames
        cwDecimalNumber amount;   // not-a-number when the amount holds none
    };
    // The words and phrases the query looks for, folded; a search finds each in the entries'
    // texts once, and hands matches() which entries hold it.
    const QStringList& texts() const { return _texts; }
    // Whether the entry at index (its candidate given) is found: textHits[i] tells which entries
    // hold texts()[i]; categoryNames are the folded names the candidates' categories index.
    bool matches(const Candidate& candidate, qsizetype index, const QList<QBitArray>& textHits,
                 const QStringList& categoryNames) const;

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
        QString text;               // folded category name
        int textSlot = -1;          // a word's or phrase's place in _texts
        cwDecimalNumber low;
        cwDecimalNumber high;
        bool lowInCents = false;    // the bounds as counts of cents, where they are whole cents
        bool highInCents = false;
        qint64 lowCents = 0;
        qint64 highCents = 0;
        int firstMonth = 0;
        int lastMonth = 11;
        bool holds(const Candidate& candidate, qsizetype index, const QList<QBitArray>& textHits,
                   const QStringList& categoryNames) const;
        // -1, 0 or 1 as the amount is below, at or above the bound; the amount is a number.
        int compareAmount(const Candidate& candidate, const cwDecimalNumber& bound, bool boundInCents,
                          qint64 boundCents) const;
    };
    QString readTerm(const QString& token, Term& term);
    int textSlotFor(const QString& folded);
    QString readAmount(const QString& token, Term& term);

    QList<QList<Term>> _alternatives;  // any alternative in which every term holds
    QStringList _texts;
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
    QBitArray entriesHolding(const QString& folded) const;

    QList<cwFoundEntry> _found;
    QList<cwFindQuery::Candidate> _candidates;
    QStringList _categoryNames;  // folded
    // Every entry's description and note, folded, each ended by a character no text holds, in
    // one text: a word is looked for once in all of them. _starts[i] is where entry i's begin.
    QString _texts;
    QList<qsizetype> _starts;
};

// The found entries as rows of cells: the column titles (Month, Day, Category, Amount,
// Description, Note), one row per entry, then the total: "Total", the sum under Amount and the
// count under Description.
QList<QStringList> foundRows(const cwFindIndex& index, const QList<qsizetype>& found);
QStringList foundTitles();
QStringList foundCells(const cwFoundEntry& found);
QStringList foundTotalRow(const cwDecimalNumber& total, qsizetype count);
QString foundCountText(qsizetype count);  // "1 entry", "3 entries"
