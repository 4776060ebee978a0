/*
 * Parses a typed search into alternatives of terms and matches them against an index of a year's
 * register entries. parse splits the text into tokens and reads each one as a text, amount,
 * category, month or mark term. Terms between OR form alternatives, and an entry matches when
 * every term of some alternative holds. cwFindIndex gathers entries month by month in day order,
 * folds their descriptions and notes into one searched string, and keeps a candidate per entry.
 * find first marks, for each distinct text of the query, the entries holding it, then tests each
 * candidate.
 */
#include "core/cwFindQuery.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

#include "core/cwEntryComparator.h"
#include "core/cwYear.h"

namespace {

const QString kOr = QStringLiteral("OR");

// Wholly a number, as an amount is written: digits with an optional point and sign.
bool isNumber(const QString& text)
{
    // Accepts "19", "-19." and "+.5"; rejects "1e3", "19.5.0" and an empty text.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return number.match(text).hasMatch();
}

// The start of a number: a digit, or a sign or point before one.
bool startsLikeNumber(QStringView text)
{
    // Takes at most one sign, then at most one point, then needs a digit: "-5", ".5" and "-.5"
    // qualify, "-food" and "." do not.
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    if (i < text.size() && text[i] == u'.')
        ++i;
    return i < text.size() && text[i].isDigit();
}

// -1, 0 or 1 as a is below, equal to or above b; both are numbers.
int compare(const cwDecimalNumber& a, const cwDecimalNumber& b)
{
    // Reads the order from the sign of the difference.
    return a.decimalNumberBySubtracting(b).compareWithZero();
}

cwDecimalNumber sizeOf(const cwDecimalNumber& amount)
{
    // The size of an amount, found by subtracting a negative one from zero.
    return amount.compareWithZero() < 0 ? cwDecimalNumber::zero().decimalNumberBySubtracting(amount) : amount;
}

// The number as a count of cents, when it is a whole number of cents that fits.
bool centsOf(const cwDecimalNumber& number, qint64* cents)
{
    qint64 coefficient = 0;
    qint8 exponent = 0;
    // When getParts fails, the number has no cents form and the caller falls back to decimals.
    if (!number.getParts(&coefficient, &exponent))
        return false;
    // Brings the exponent to -2. For example, coefficient 195 with exponent -1 becomes 1950 cents,
    // and 1230 with exponent -3 becomes 123. 1234 with exponent -3 fails because a digit would be
    // lost.
    for (; exponent < -2; ++exponent) {
        if (coefficient % 10 != 0)
            return false;
        coefficient /= 10;
    }
    for (; exponent > -2; --exponent) {
        // Checks before multiplying, so scaling up can never overflow.
        if (coefficient > std::numeric_limits<qint64>::max() / 10 || coefficient < std::numeric_limits<qint64>::min() / 10)
            return false;
        coefficient *= 10;
    }
    *cents = coefficient;
    return true;
}

// 10^12 cents, ten billion in whole units; a candidate at or above it is totalled as a decimal
// instead.
const qint64 kCentsLimit = Q_INT64_C(1000000000000);

// Ends an entry's description and its note in the searched text: no word typed holds it.
const QChar kTextEnd = QChar(0x1F);

// A month by its id, short or full name (any case) or number 1 to 12; -1 for none.
int monthOf(const QString& text)
{
    bool isInteger = false;
    const int number = text.toInt(&isInteger);
    // A whole number decides alone: "3" gives 2, while "0" or "13" give -1 without trying the
    // names.
    if (isInteger)
        return number >= 1 && number <= cwMonths::count ? number - 1 : -1;
    for (int month = 0; month < cwMonths::count; ++month) {
        if (text.compare(cwMonths::ids[month], Qt::CaseInsensitive) == 0
            || text.compare(cwMonths::fullNames[month], Qt::CaseInsensitive) == 0
            || text.compare(cwMonths::displayName(month), Qt::CaseInsensitive) == 0)
            return month;
    }
    return -1;
}

// The query's words: split at white space outside double quotes, the quotes taken out. An
// unclosed quote answers an error.
QStringList tokensOf(const QString& text, QString* error)
{
    QStringList tokens;
    QString token;
    bool inQuotes = false;
    bool hasToken = false;
    // A quote only toggles the mode, so it can sit mid-word: a "b c"d yields the tokens "a" and "b
    // cd". An empty pair "" still yields an empty token because the quote sets hasToken.
    for (const QChar c : text) {
        if (c == u'"') {
            inQuotes = !inQuotes;
            hasToken = true;
        } else if (c.isSpace() && !inQuotes) {
            if (hasToken)
                tokens.append(token);
            token.clear();
            hasToken = false;
        } else {
            token.append(c);
            hasToken = true;
        }
    }
    if (inQuotes) {
        *error = QCoreApplication::translate("cwFindQuery", "A quotation mark is not closed: close it, as in \"gift card\".");
        // An unclosed quote returns no tokens, and parse stops on the error this sets.
        return {};
    }
    if (hasToken)
        tokens.append(token);
    return tokens;
}

}  // namespace

QString foldedForSearch(const QString& text)
{
    // Most texts are plain ASCII: nothing to take apart.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLower();
    // Decomposed, an accented letter is its base letter followed by marks, which are dropped.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

cwFindQuery cwFindQuery::parse(const QString& text)
{
    cwFindQuery query;
    const QStringList tokens = tokensOf(text, &query._error);
    if (!query.isValid())
        return query;
    // A query starts with one empty alternative, so an empty query has one alternative with no
    // terms, which every entry matches.
    query._alternatives.append(QList<Term>());
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        // Only the exact upper-case token separates alternatives; "or" is a word to search for.
        if (tokens[i] == kOr) {
            // Refuses OR at the start, right after another OR, or at the end.
            if (query._alternatives.last().isEmpty() || i + 1 == tokens.size() || tokens[i + 1] == kOr) {
                query._error = QCoreApplication::translate("cwFindQuery", "OR needs a term on each side, as in coffee OR tea.");
                // A failed query keeps no alternatives, so it can match nothing.
                query._alternatives.clear();
                return query;
            }
            query._alternatives.append(QList<Term>());
            continue;
        }
        Term term;
        // readTerm answers an error text, empty when the token was read.
        query._error = query.readTerm(tokens[i], term);
        if (!query.isValid()) {
            query._alternatives.clear();
            return query;
        }
        query._alternatives.last().append(term);
    }
    return query;
}

QString cwFindQuery::readTerm(const QString& token, Term& term)
{
    QString rest = token;
    // A leading minus negates unless the token starts like a number: "-food" excludes food, but
    // "-5" is the amount minus five. A lone "-" is searched as text.
    if (rest.size() > 1 && rest.startsWith(u'-') && !startsLikeNumber(rest)) {
        term.negated = true;
        rest = rest.mid(1);
    }
    const qsizetype colon = rest.indexOf(u':');
    // Only a colon after at least one character names a field; field names ignore case.
    if (colon > 0) {
        const QString field = rest.left(colon).toLower();
        const QString value = rest.mid(colon + 1);
        if (field == u"category") {
            if (value.isEmpty())
                return QCoreApplication::translate("cwFindQuery", "category: needs a category's name, as in category:Food.");
            term.kind = Term::Kind::category;
            // Folded so it can equal a folded category name exactly.
            term.text = foldedForSearch(value);
            return {};
        }
        if (field == u"month") {
            const QStringList ends = value.split(QStringLiteral(".."));
            const int first = monthOf(ends.first());
            // "jan..mar" gives 0 and 2. A reversed range is put in order by the min and max below,
            // so "mar..jan" means the same and never wraps.
            const int last = ends.size() == 2 ? monthOf(ends.last()) : first;
            if (ends.size() > 2 || first < 0 || last < 0)
                return QCoreApplication::translate("cwFindQuery", "\"%1\" is no month: use jan ... dec, a month's name or 1 ... 12, "
                                                                "or two of them as in month:jan..mar.")
                    .arg(value);
            term.kind = Term::Kind::months;
            term.firstMonth = std::min(first, last);
            term.lastMonth = std::max(first, last);
            return {};
        }
        if (field == u"is") {
            static const QHash<QString, Term::Kind> marks = {
                {QStringLiteral("reconciled"), Term::Kind::reconciled},
                {QStringLiteral("unreconciled"), Term::Kind::unreconciled},
                {QStringLiteral("deposit"), Term::Kind::deposit},
                {QStringLiteral("spending"), Term::Kind::spending},
            };
            // Mark names ignore case.
            const auto mark = marks.constFind(value.toLower());
            if (mark == marks.cend())
                return QCoreApplication::translate("cwFindQuery", "\"is:%1\" is not known: use is:reconciled, is:unreconciled, "
                                                                "is:deposit or is:spending.")
                    .arg(value);
            term.kind = *mark;
            return {};
        }
        return QCoreApplication::translate("cwFindQuery", "\"%1:\" is not known: use category:, month: or is:, or put the words "
                                                        "in quotation marks to find them as they are.")
            .arg(rest.left(colon));
    }
    // A negated token is never read as an amount: "-<50" searches for the text "<50".
    if (!term.negated && (rest.startsWith(u'<') || rest.startsWith(u'>') || startsLikeNumber(rest))) {
        const QString error = readAmount(rest, term);
        // Bounds that are exact cents are also kept as integers, so compareAmount can compare
        // without decimals.
        term.lowInCents = centsOf(term.low, &term.lowCents);
        term.highInCents = centsOf(term.high, &term.highCents);
        return error;
    }
    term.kind = Term::Kind::text;
    // Identical folded words share one slot, so each is searched only once per query.
    term.textSlot = textSlotFor(foldedForSearch(rest));
    return {};
}

QString cwFindQuery::readAmount(const QString& token, Term& term)
{
    if (token.startsWith(u'<') || token.startsWith(u'>')) {
        // ">=100" includes 100 and ">100" excludes it. With no minus in the bound, sizes are
        // compared: ">100" matches both 150 and -150.
        const bool inclusive = token.size() > 1 && token[1] == u'=';
        const QString number = token.mid(inclusive ? 2 : 1);
        if (!isNumber(number))
            return QCoreApplication::translate("cwFindQuery", "\"%1\" is no amount: write an amount as 19 or 19.50, a range "
                                                            "as 20..50, or >100, >=100, <50, <=50.")
                .arg(token);
        const bool above = token.startsWith(u'>');
        term.kind = above ? Term::Kind::amountFrom : Term::Kind::amountTo;
        term.signedAmount = number.startsWith(u'-');
        (above ? term.low : term.high) = cwDecimalNumber::decimalNumberWithString(number);
        (above ? term.fromInclusive : term.toInclusive) = inclusive;
        return {};
    }
    const qsizetype dots = token.indexOf(QStringLiteral(".."));
    // "20..50" is a range, while a single point as in "19.50" is not. Both ends must be numbers,
    // so "..50" and "5.." are refused.
    if (dots >= 0) {
        const QString from = token.left(dots);
        const QString to = token.mid(dots + 2);
        if (!isNumber(from) || !isNumber(to))
            return QCoreApplication::translate("cwFindQuery", "\"%1\" is no range of amounts: write an amount as 19 or 19.50, "
                                                            "a range as 20..50, or >100, >=100, <50, <=50.")
                .arg(token);
        term.kind = Term::Kind::amountBetween;
        term.signedAmount = from.startsWith(u'-') || to.startsWith(u'-');
        term.low = cwDecimalNumber::decimalNumberWithString(from);
        term.high = cwDecimalNumber::decimalNumberWithString(to);
        // Reversed ends are swapped: "50..20" means 20..50.
        if (compare(term.low, term.high) > 0)
            std::swap(term.low, term.high);
        return {};
    }
    if (!isNumber(token)) {
        // A word that begins with a digit ("7eleven", "2nd") is a word.
        term.kind = Term::Kind::text;
        term.textSlot = textSlotFor(foldedForSearch(token));
        return {};
    }
    term.kind = Term::Kind::amount;
    term.signedAmount = token.startsWith(u'-');
    term.low = cwDecimalNumber::decimalNumberWithString(token);
    return {};
}

int cwFindQuery::Term::compareAmount(const Candidate& candidate, const cwDecimalNumber& bound, bool boundInCents,
                                     qint64 boundCents) const
{
    // Integers are compared only when both the candidate and the bound are exact cents. Otherwise
    // the decimal values are compared.
    if (candidate.inCents && boundInCents) {
        // Unsigned terms compare the size: a bound of 19.50 (1950 cents) equals a candidate of
        // -1950 cents.
        const qint64 value = signedAmount ? candidate.cents : std::abs(candidate.cents);
        return value < boundCents ? -1 : value > boundCents ? 1 : 0;
    }
    return compare(signedAmount ? candidate.amount : sizeOf(candidate.amount), bound);
}

bool cwFindQuery::Term::holds(const Candidate& candidate, qsizetype index, const QList<QBitArray>& textHits,
                              const QStringList& categoryNames) const
{
    const auto amountHolds = [&] {
        // An amount that is not a number matches no amount term.
        if (candidate.amount.isNotANumber())
            return false;
        switch (kind) {
        case Kind::amount:
            return compareAmount(candidate, low, lowInCents, lowCents) == 0;
        case Kind::amountFrom: {
            const int side = compareAmount(candidate, low, lowInCents, lowCents);
            return side > 0 || (side == 0 && fromInclusive);
        }
        case Kind::amountTo: {
            const int side = compareAmount(candidate, high, highInCents, highCents);
            return side < 0 || (side == 0 && toInclusive);
        }
        default:
            // The range case is inclusive at both ends: "20..50" matches 20 and 50.
            return compareAmount(candidate, low, lowInCents, lowCents) >= 0
                   && compareAmount(candidate, high, highInCents, highCents) <= 0;
        }
    };
    bool found = false;
    switch (kind) {
    case Kind::text:
        found = textHits[textSlot].testBit(index);
        break;
    case Kind::amount:
    case Kind::amountFrom:
    case Kind::amountTo:
    case Kind::amountBetween:
        found = amountHolds();
        break;
    case Kind::category:
        // Equality of folded names: "category:food" matches "Food" but not "Food & Drink".
        found = categoryNames[candidate.category] == text;
        break;
    case Kind::months:
        found = candidate.month >= firstMonth && candidate.month <= lastMonth;
        break;
    case Kind::reconciled:
        found = candidate.reconciled;
        break;
    case Kind::unreconciled:
        found = !candidate.reconciled;
        break;
    case Kind::deposit:
        // Deposits are negative and spending positive; zero is neither.
        found = !candidate.amount.isNotANumber() && candidate.amount.compareWithZero() < 0;
        break;
    case Kind::spending:
        found = !candidate.amount.isNotANumber() && candidate.amount.compareWithZero() > 0;
        break;
    }
    // Negation flips the result: "-coffee" matches entries whose description and note both lack
    // "coffee".
    return found != negated;
}

bool cwFindQuery::matches(const Candidate& candidate, qsizetype index, const QList<QBitArray>& textHits,
                          const QStringList& categoryNames) const
{
    return std::any_of(_alternatives.cbegin(), _alternatives.cend(), [&](const QList<Term>& terms) {
        return std::all_of(terms.cbegin(), terms.cend(), [&](const Term& term) {
            return term.holds(candidate, index, textHits, categoryNames);
        });
    });
}

int cwFindQuery::textSlotFor(const QString& folded)
{
    // The slot is the folded text's position in _texts, added once. holds reads textHits at that
    // slot.
    qsizetype slot = _texts.indexOf(folded);
    if (slot < 0) {
        slot = _texts.size();
        _texts.append(folded);
    }
    return int(slot);
}

cwFindIndex::cwFindIndex(const cwYear& year)
{
    const QList<cwCategoryRow>& rows = year.getCatArray();
    const cwCategoryData& data = year.getCatDataDictionary();
    // Many entries share a description: each is folded once.
    QHash<QString, QString> folded;
    // Caches folded texts by original text. An empty text folds to empty without a lookup.
    const auto fold = [&folded](const QString& text) {
        if (text.isEmpty())
            return QString();
        auto known = folded.constFind(text);
        if (known == folded.cend())
            known = folded.insert(text, foldedForSearch(text));
        return *known;
    };
    for (int month = 0; month < cwMonths::count; ++month) {
        const qsizetype first = _found.size();
        // Categories are taken in the year's row order, skipping the fixed rows.
        for (qsizetype row = cwCategoryRow::fixedRowCount; row < rows.size(); ++row) {
            const auto months = data.constFind(rows[row].desc);
            if (months == data.cend())
                continue;
            const cwMonthList list = months->value(cwMonths::ids[month]);
            // Position 0 holds the envelope, as applyBudgetFill writes it, so entries start at 1.
            for (qsizetype position = 1; position < list.size(); ++position)
                _found.append({month, rows[row].desc, int(position), list[position]});
        }
        // As the register opens the month: by day, equal entries in their order.
        std::stable_sort(_found.begin() + first, _found.end(), [](const cwFoundEntry& a, const cwFoundEntry& b) {
            return cwCompareDays(a.entry, b.entry) < 0;
        });
    }
    _candidates.reserve(_found.size());
    _starts.reserve(_found.size() + 1);
    QHash<QString, int> categories;
    for (const cwFoundEntry& found : std::as_const(_found)) {
        cwFindQuery::Candidate candidate;
        // Reconciled only when the mark is exactly "R".
        candidate.reconciled = found.entry.reconciled() == u"R";
        candidate.month = found.month;
        // Each distinct category gets the next index, and _categoryNames holds its folded name at
        // that index.
        auto category = categories.constFind(found.category);
        if (category == categories.cend()) {
            category = categories.insert(found.category, int(_categoryNames.size()));
            _categoryNames.append(foldedForSearch(found.category));
        }
        candidate.category = *category;
        candidate.amount = found.entry.amountValue();
        // Below ten billion, the cents of any number of entries add up without overflow.
        candidate.inCents = centsOf(candidate.amount, &candidate.cents) && std::abs(candidate.cents) < kCentsLimit;
        _candidates.append(candidate);
        // Entry i's texts run from _starts[i] to _starts[i+1]. For example, description "Tea" with
        // an empty note adds "tea", a separator, then another separator.
        _starts.append(_texts.size());
        _texts += fold(found.entry.desc());
        _texts += kTextEnd;
        _texts += fold(found.entry.note());
        _texts += kTextEnd;
    }
    // This final start lets the last entry's end be read like any other.
    _starts.append(_texts.size());
}

QBitArray cwFindIndex::entriesHolding(const QString& folded) const
{
    // An empty text marks every entry, so a "" term excludes nothing.
    QBitArray holding(_candidates.size(), folded.isEmpty());
    if (folded.isEmpty())
        return holding;
    // One pass over every text; after a find, the search goes on at the next entry's texts.
    qsizetype entry = 0;
    qsizetype at = _texts.indexOf(folded, 0);
    while (at >= 0) {
        // Advances to the entry whose span holds the find.
        while (_starts[entry + 1] <= at)  // the finds come in order: the entry is at or after the last one's
            ++entry;
        holding.setBit(entry);
        // Resuming at the next entry's start counts each entry once, however often it holds the
        // text.
        at = _texts.indexOf(folded, _starts[entry + 1]);
    }
    return holding;
}

QList<qsizetype> cwFindIndex::find(const cwFindQuery& query) const
{
    QList<qsizetype> indexes;
    if (!query.isValid())
        return indexes;
    QList<QBitArray> textHits;
    // One bit array per distinct query text, computed before any candidate is tested.
    for (const QString& text : query.texts())
        textHits.append(entriesHolding(text));
    for (qsizetype i = 0; i < _candidates.size(); ++i) {
        if (query.matches(_candidates[i], i, textHits, _categoryNames))
            indexes.append(i);
    }
    return indexes;
}

cwDecimalNumber cwFindIndex::total(const QList<qsizetype>& indexes) const
{
    // Cents add up as integers (kept below where they could overflow); only the rest as decimals.
    qint64 cents = 0;
    cwDecimalNumber rest;
    for (const qsizetype i : indexes) {
        const cwFindQuery::Candidate& candidate = _candidates[i];
        // For example, 1950 cents and 250 cents sum to 2200 and return as 22.00. Amounts that are
        // not numbers are left out.
        if (candidate.inCents)
            cents += candidate.cents;
        else if (!candidate.amount.isNotANumber())
            rest = rest.decimalNumberByAdding(candidate.amount);
    }
    return rest.decimalNumberByAdding(cwDecimalNumber::decimalNumberWithParts(cents, -2));
}

QStringList foundTitles()
{
    return {QStringLiteral("Month"), QStringLiteral("Day"), QStringLiteral("Category"),
            QStringLiteral("Amount"), QStringLiteral("Description"), QStringLiteral("Note")};
}

QStringList foundCells(const cwFoundEntry& found)
{
    // Month in short name, then the entry's texts as held, in the order of foundTitles.
    return {cwMonths::shortNames[found.month], found.entry.day(), found.category,
            found.entry.amount(), found.entry.desc(), found.entry.note()};
}

QString foundCountText(qsizetype count)
{
    // "1 entry" for one, otherwise "0 entries", "3 entries" and so on.
    return count == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(count);
}

QStringList foundTotalRow(const cwDecimalNumber& total, qsizetype count)
{
    // The total goes under Amount and the count under Description.
    return {QStringLiteral("Total"), QString(), QString(), total.stringValue(), foundCountText(count), QString()};
}

QList<QStringList> foundRows(const cwFindIndex& index, const QList<qsizetype>& found)
{
    // Title row, one row per found index, then the total row, hence the reserve of found.size() +
    // 2.
    QList<QStringList> rows{foundTitles()};
    rows.reserve(found.size() + 2);
    for (const qsizetype i : found)
        rows.append(foundCells(index.at(i)));
    rows.append(foundTotalRow(index.total(found), found.size()));
    return rows;
}
