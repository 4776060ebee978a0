/*
 * Merges three versions of a year, base and two sides called mine and theirs, into a new cwYear. A
 * Merger settles each month's budget, matches categories across the years by name and then by
 * likely rename, merges every category month by month from entry-level diffs, and settles the
 * category order. Every change lands as a readable line in fromMine, fromTheirs or both, and every
 * disagreement becomes a conflict. Conflicts are numbered in the order they are met, and
 * takeTheirs at the same index settles one as theirs; every other conflict keeps mine. That order
 * is fixed by run's steps: budgets, then categories, then category order.
 */
#include "core/cwYearMerge.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/cwYear.h"

namespace {

// The three years by index.
enum Side { baseSide = 0, mineSide = 1, theirsSide = 2 };

// Passed as the category of the monthly budget values. Because it is not empty, placeText uses it
// as it stands and joins it with the month's short name.
const QString kBudgetPlace = QStringLiteral("Budget");

// The words of the lines and conflicts the user reads, in the language the program speaks.
QString categoriesPlace()
{
    return QCoreApplication::translate("cwYearMerge", "Categories");
}

// Stands in as one side's value in a conflict where that side dropped an entry or a category.
QString removed()
{
    return QCoreApplication::translate("cwYearMerge", "removed");
}

// An edited entry keeps at least this many of its five fields.
constexpr int kFieldsKeptByAnEdit = 3;
// Removed and added entries of one month beyond which no edits are looked for among them: a
// month rewritten whole is a month of removals and additions.
constexpr qsizetype kMostEditPairs = qsizetype(1) << 20;

// Reads as day, amount and description, for example "3 12.50 Bread". The note follows in
// parentheses only when it is not empty, and " R" follows only when reconciled is exactly "R". The
// same text is used in change lines and as conflict values.
QString entryText(const cwEntry& entry)
{
    QString text = entry.day() + u' ' + entry.amount() + u' ' + entry.desc();
    if (!entry.note().isEmpty())
        text += QStringLiteral(" (%1)").arg(entry.note());
    if (entry.reconciled() == u"R")
        text += QStringLiteral(" R");
    return text;
}

// An empty category means the category list as a whole. A month id that cwMonths::indexOf does not
// know, such as the empty one that categories and the order pass, leaves only the category. Any
// other month adds its short display name through the translatable "%1, %2".
QString placeText(const QString& category, const QString& monthId)
{
    const QString where = category.isEmpty() ? categoriesPlace() : category;
    const int month = cwMonths::indexOf(monthId);
    return month < 0 ? where : QCoreApplication::translate("cwYearMerge", "%1, %2").arg(where, cwMonths::displayShortName(month));
}

// Hashes the same five fields that sameFields compares. The hash only narrows the candidates;
// every match it suggests is confirmed with == before two entries are linked.
size_t entryHash(const cwEntry& entry)
{
    return qHashMulti(0, entry.day(), entry.amount(), entry.desc(), entry.note(), entry.reconciled());
}

// Counts from 0 to 5. For example, two entries that differ only in their note give 4, which
// reaches kFieldsKeptByAnEdit, so they can pair as one edited entry.
int sameFields(const cwEntry& a, const cwEntry& b)
{
    return int(a.day() == b.day()) + int(a.amount() == b.amount()) + int(a.desc() == b.desc())
        + int(a.note() == b.note()) + int(a.reconciled() == b.reconciled());
}

// How one side's month list relates to the list both started from, register entry by register
// entry (element 0, the envelope entry, is compared on its own): each base entry's entry on the
// side, the same or edited, and each side entry's base entry; -1 for removed and added.
struct MonthDiff
{
    // Indexed by base position and holding a side position. Index 0 stays -1, because the envelope
    // entries are never linked.
    QList<qsizetype> sideOf;
    // The reverse of sideOf, indexed by side position. link keeps the two lists in step.
    QList<qsizetype> baseOf;
    QList<bool> edited;  // for each base index: its entry on the side differs from it
    bool same = false;   // the side holds the base's list unchanged

    void link(qsizetype base, qsizetype side)
    {
        sideOf[base] = side;
        baseOf[side] = base;
    }
    // Whether the side put the entries it kept in another order.
    bool reordered() const
    {
        // Walks the side's entries in their order and looks at the base index each one came from,
        // skipping added entries. Any step down means a reorder. For example, baseOf [-1,1,3,2]
        // gives 3 and then 2, so the result is true.
        qsizetype last = -1;
        for (qsizetype base : baseOf) {
            if (base < 0)
                continue;
            if (base < last)
                return true;
            last = base;
        }
        return false;
    }
};

// A month list's envelope entry; a list without one (a year made by hand) has the new one's.
cwEntry envelopeOf(const cwMonthList& list)
{
    return list.isEmpty() ? cwEntry::envelope(QStringLiteral("0")) : list.first();
}

// Works in three stages. A lockstep walk links equal neighbours, a hash lookup links equal entries
// the walk skipped, and a greedy pairing turns a removed entry and an added entry into an edit.
// Each base entry and each side entry is linked at most once.
MonthDiff diffMonth(const cwMonthList& base, const cwMonthList& side)
{
    MonthDiff diff;
    diff.sideOf.fill(-1, base.size());
    diff.baseOf.fill(-1, side.size());
    diff.edited.fill(false, base.size());
    // Most of a month is where it was: equal entries side by side, with now and then one entry
    // removed, added or edited between them.
    qsizetype i = 1;
    qsizetype j = 1;
    // Checks its bounds, so a look-ahead past either end counts as unequal and does not stop the
    // walk.
    const auto same = [&](qsizetype b, qsizetype s) { return b < base.size() && s < side.size() && base[b] == side[s]; };
    bool allLinked = true;
    // Looks only one entry ahead, so it steps over a single edit, removal or addition. Two changes
    // in a row end the walk and leave the rest to the hash stage.
    while (i < base.size() && j < side.size()) {
        if (base[i] == side[j]) {
            diff.link(i++, j++);
            continue;
        }
        allLinked = false;
        // Example: base [E,a,b,c] and side [E,a,x,c]. At b against x, c matches c, so both indices
        // step past b and x. Those two stay unlinked for the edit pairing.
        if (same(i + 1, j + 1)) {
            ++i;  // edited, or removed and another added: paired below
            ++j;
        } else if (same(i + 1, j)) {
            ++i;  // removed
        } else if (same(i, j + 1)) {
            ++j;  // added
        } else {
            break;
        }
    }
    // Every entry was linked pairwise, so the diff is complete and no edits are possible. same
    // also requires equal envelopes. Trailing additions or removals make the sizes differ, and
    // then the removed and added entries still go through the pairing below.
    if (allLinked && base.size() == side.size()) {
        diff.same = envelopeOf(base) == envelopeOf(side);
        return diff;
    }
    // The rest, when the walk lost its way: equal entries through their hashes, each base entry
    // used once.
    if (i < base.size() && j < side.size()) {
        std::vector<std::pair<size_t, qsizetype>> hashed;
        for (qsizetype b = i; b < base.size(); ++b)
            hashed.emplace_back(entryHash(base[b]), b);
        std::sort(hashed.begin(), hashed.end());
        for (qsizetype s = j; s < side.size(); ++s) {
            const size_t hash = entryHash(side[s]);
            // The list is sorted by hash and then by index, so lower_bound with index 0 finds the
            // first base entry of this hash. The lowest unused equal base entry is linked. Links
            // made here can cross, which reordered() later detects.
            for (auto it = std::lower_bound(hashed.begin(), hashed.end(), std::pair<size_t, qsizetype>(hash, 0));
                 it != hashed.end() && it->first == hash; ++it) {
                if (diff.sideOf[it->second] < 0 && base[it->second] == side[s]) {
                    diff.link(it->second, s);
                    break;
                }
            }
        }
    }
    // Edits: a removed entry is the added one that kept most of its fields.
    QList<qsizetype> removed;
    QList<qsizetype> added;
    // The removed entries include those the walk stepped over, so an entry that only moved can
    // still be found in the pairing.
    for (qsizetype b = 1; b < base.size(); ++b)
        if (diff.sideOf[b] < 0)
            removed.append(b);
    for (qsizetype a = 1; a < side.size(); ++a)
        if (diff.baseOf[a] < 0)
            added.append(a);
    // Beyond 2^20 candidate pairs, for example 1025 removed against 1024 added, no pairing is
    // tried. Every unlinked entry then stays a plain removal or addition.
    if (removed.size() * added.size() > kMostEditPairs)
        return diff;
    // The pairs that kept most fields first, then those nearest in place.
    struct Pair
    {
        int fields;
        qsizetype distance;
        qsizetype base;
        qsizetype side;
    };
    // Only pairs that keep at least three fields become candidates.
    std::vector<Pair> pairs;
    for (qsizetype b : removed) {
        for (qsizetype a : added) {
            const int fields = sameFields(base[b], side[a]);
            if (fields >= kFieldsKeptByAnEdit)
                pairs.push_back({fields, qAbs(b - a), b, a});
        }
    }
    // Pairs are ordered by most kept fields, then by the smallest gap between base and side
    // positions. The greedy pass below then links each entry to its best free partner.
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        return a.fields != b.fields ? a.fields > b.fields : a.distance < b.distance;
    });
    for (const Pair& pair : pairs) {
        if (diff.sideOf[pair.base] < 0 && diff.baseOf[pair.side] < 0) {
            diff.link(pair.base, pair.side);
            // A moved entry that kept all five fields can be linked here as equal, so it is not
            // flagged as edited.
            diff.edited[pair.base] = !(base[pair.base] == side[pair.side]);
        }
    }
    return diff;
}

// Puts an entry after the entries of its day or earlier, counted from the end.
void insertByDay(cwMonthList& list, const cwEntry& entry)
{
    // Scans back from the end past entries of a later day, and never goes below index 1, so the
    // envelope stays first. Example: days [env,1,5,9] and a new entry of day 5 give
    // [env,1,5,new,9].
    qsizetype at = list.size();
    while (at > 1 && list[at - 1].dayValue() > entry.dayValue())
        --at;
    list.insert(at, entry);
}

// The months of a category that neither side had before: twelve envelopes of zero, as read.
const cwMonthMap& newCategoryMonths()
{
    // Built once and shared. Callers hold a reference that stays valid for the life of the
    // program.
    static const cwMonthMap months = [] {
        cwMonthMap map;
        for (const QString& monthId : cwMonths::ids)
            map.insert(monthId, {cwEntry::envelope(QStringLiteral("0.00"))});
        return map;
    }();
    return months;
}

// One category as the three years hold it: its name in each, null where that year lacks it.
struct Category
{
    // in() tests for a null name, not an empty one. The names are indexed by Side.
    std::array<QString, 3> names;
    bool in(Side side) const { return !names[side].isNull(); }
};

class Merger
{
public:
    Merger(const cwYear& base, const cwYear& mine, const cwYear& theirs, const QList<bool>& takeTheirs)
        : _years{&base, &mine, &theirs}, _takeTheirs(takeTheirs)
    {
    }

    // Meant to be called once per Merger. matchCategories appends to _categories, and run moves
    // _result out.
    cwYearMerge run();

private:
    // Lists a conflict; true when it is to be settled as theirs holds it.
    bool conflict(const QString& category, const QString& monthId, const QString& what, const QString& mine,
                  const QString& theirs);
    void note(Side side, const QString& line);
    // A change both sides made alike.
    void noteBoth(const QString& line);
    // A value each side may have changed: the side that changed it, the both alike, or a
    // conflict between them.
    QString settleText(const QString& category, const QString& monthId, const QString& what, const QString& base,
                       const QString& mine, const QString& theirs, const QString& change);

    void matchCategories();
    void matchRenamed(Side side, QHash<QString, qsizetype>& found);
    const cwMonthMap& monthsOf(const Category& category, Side side) const;

    // What one side changed in a month, as lines.
    QStringList monthChanges(const QString& category, const QString& monthId, const cwMonthList& base,
                             const cwMonthList& side, const MonthDiff& diff) const;
    QStringList categoryChanges(const QString& category, const cwMonthMap& base, const cwMonthMap& side) const;
    cwMonthList mergeMonth(const QString& category, const QString& monthId, const cwMonthList& base,
                           const cwMonthList& mine, const cwMonthList& theirs);
    // The merged category's name and months, or nothing when it goes.
    std::optional<std::pair<QString, cwMonthMap>> mergeCategory(const Category& category);
    QList<qsizetype> mergeOrder(const QList<bool>& kept);

    std::array<const cwYear*, 3> _years;
    // A reference to the caller's list, so that list must outlive the Merger, as it does inside
    // mergeYears.
    const QList<bool>& _takeTheirs;
    // One entry per matched category. The indices into this list are what _orders and mergeOrder's
    // kept flags refer to.
    QList<Category> _categories;
    std::array<QList<qsizetype>, 3> _orders;  // each year's categories in its row order
    // Collects the change lines of both sides and the conflicts. run moves the built year into it
    // at the end.
    cwYearMerge _result;
};

bool Merger::conflict(const QString& category, const QString& monthId, const QString& what, const QString& mine,
                      const QString& theirs)
{
    // The index is the number of conflicts listed before this one, so the first conflict met is 0.
    // Example: takeTheirs {false,true} settles the second conflict as theirs; the first, the third
    // and any later ones keep mine.
    const qsizetype index = _result.conflicts.size();
    _result.conflicts.append({category, monthId, what, mine, theirs});
    return index < _takeTheirs.size() && _takeTheirs[index];
}

void Merger::note(Side side, const QString& line)
{
    (side == mineSide ? _result.fromMine : _result.fromTheirs).append(line);
}

void Merger::noteBoth(const QString& line)
{
    _result.fromMine.append(line);
    _result.fromTheirs.append(line);
}

// change is a format string taking the place, the old value and the new value. Example: base
// "500", mine "600" and theirs "500" notes a mine line from 500 to 600 and returns "600". A change
// both sides made alike is noted once for each side. Only a value both sides changed differently
// becomes a conflict.
QString Merger::settleText(const QString& category, const QString& monthId, const QString& what,
                           const QString& base, const QString& mine, const QString& theirs, const QString& change)
{
    const QString place = placeText(category, monthId);
    if (mine == theirs) {
        if (mine != base)
            noteBoth(change.arg(place, base, mine));
        return mine;
    }
    if (theirs == base) {
        note(mineSide, change.arg(place, base, mine));
        return mine;
    }
    if (mine == base) {
        note(theirsSide, change.arg(place, base, theirs));
        return theirs;
    }
    return conflict(category, monthId, what, mine, theirs) ? theirs : mine;
}

// A side without the category, or whose data lacks its name, reads as twelve zero envelopes. Diffs
// against it then treat the category as empty.
const cwMonthMap& Merger::monthsOf(const Category& category, Side side) const
{
    if (!category.in(side))
        return newCategoryMonths();
    const cwCategoryData& data = _years[side]->getCatDataDictionary();
    const auto months = data.constFind(category.names[side]);
    return months == data.cend() ? newCategoryMonths() : *months;
}

// Runs in three passes. Base creates one category per distinct name, and each side then joins by
// equal name and then by rename. Names still unmatched become new categories, and an equal new
// name on both sides shares one category. Last, each year's rows give its order of category
// indices, each index once. Duplicate names within one year are skipped.
void Merger::matchCategories()
{
    std::array<QHash<QString, qsizetype>, 3> found;  // name -> category, in each year
    for (Side side : {baseSide, mineSide, theirsSide}) {
        const QList<cwCategoryRow>& rows = _years[side]->getCatArray();
        for (qsizetype row = cwCategoryRow::fixedRowCount; row < rows.size(); ++row) {
            const QString& name = rows[row].desc;
            if (found[side].contains(name))
                continue;
            qsizetype index = -1;
            if (side == baseSide) {
                index = _categories.size();
                _categories.append(Category());
            } else if (found[baseSide].contains(name)) {
                index = found[baseSide].value(name);
            }
            if (index >= 0) {
                _categories[index].names[side] = name;
                found[side].insert(name, index);
            }
        }
        // Runs right after this side's name matches, while the only categories that can be missing
        // from the side are base ones, because new categories are only created in the pass below.
        if (side != baseSide)
            matchRenamed(side, found[side]);
    }
    // New on one side or both: one category for each new name.
    QHash<QString, qsizetype> added;
    for (Side side : {mineSide, theirsSide}) {
        const QList<cwCategoryRow>& rows = _years[side]->getCatArray();
        for (qsizetype row = cwCategoryRow::fixedRowCount; row < rows.size(); ++row) {
            const QString& name = rows[row].desc;
            if (found[side].contains(name))
                continue;
            qsizetype index = added.value(name, -1);
            // Mine's new name is reused by theirs when theirs adds the same name. Both sides then
            // hold it, and it merges as one category.
            if (index < 0 || _categories[index].in(side)) {
                index = _categories.size();
                _categories.append(Category());
                added.insert(name, index);
            }
            _categories[index].names[side] = name;
            found[side].insert(name, index);
        }
    }
    for (Side side : {baseSide, mineSide, theirsSide}) {
        const QList<cwCategoryRow>& rows = _years[side]->getCatArray();
        QList<bool> listed(_categories.size(), false);
        for (qsizetype row = cwCategoryRow::fixedRowCount; row < rows.size(); ++row) {
            // Every row's name is in found[side] by now, from the name pass, the rename pass or
            // the new-name pass, so the lookup gives a real index.
            const qsizetype index = found[side].value(rows[row].desc);
            if (!listed[index])
                _orders[side].append(index);
            listed[index] = true;
        }
    }
}

// Works in two rounds over the side's unmatched names, kept in row order. The first round takes a
// name whose month map equals the base category's exactly. The second takes the name sharing the
// most unchanged entries, if that is at least half of the base's register entries. take removes
// the name, so each name is taken once.
void Merger::matchRenamed(Side side, QHash<QString, qsizetype>& found)
{
    // A category the side lacks by its base name is one of the side's new names when it holds
    // the same months, or most of the same entries.
    const cwCategoryData& sideData = _years[side]->getCatDataDictionary();
    QStringList newNames;
    const QList<cwCategoryRow>& rows = _years[side]->getCatArray();
    for (qsizetype row = cwCategoryRow::fixedRowCount; row < rows.size(); ++row)
        if (!found.contains(rows[row].desc) && !newNames.contains(rows[row].desc))
            newNames.append(rows[row].desc);
    if (newNames.isEmpty())
        return;
    QList<qsizetype> missing;
    for (qsizetype index = 0; index < _categories.size(); ++index)
        if (!_categories[index].in(side))
            missing.append(index);
    const auto take = [&](qsizetype index, qsizetype name) {
        _categories[index].names[side] = newNames[name];
        found.insert(newNames[name], index);
        newNames.removeAt(name);
    };
    for (qsizetype index : missing) {
        const cwMonthMap& baseMonths = monthsOf(_categories[index], baseSide);
        for (qsizetype name = 0; name < newNames.size(); ++name) {
            if (sideData.value(newNames[name]) == baseMonths) {
                take(index, name);
                break;
            }
        }
    }
    for (qsizetype index : missing) {
        if (_categories[index].in(side) || newNames.isEmpty())
            continue;
        const cwMonthMap& baseMonths = monthsOf(_categories[index], baseSide);
        qsizetype baseEntries = 0;
        for (const cwMonthList& list : baseMonths)
            baseEntries += qMax<qsizetype>(0, list.size() - 1);
        qsizetype best = -1;
        qsizetype bestShared = 0;
        for (qsizetype name = 0; name < newNames.size(); ++name) {
            const cwMonthMap sideMonths = sideData.value(newNames[name]);
            qsizetype shared = 0;
            for (const QString& monthId : cwMonths::ids) {
                const cwMonthList baseList = baseMonths.value(monthId);
                const cwMonthList sideList = sideMonths.value(monthId);
                const MonthDiff diff = diffMonth(baseList, sideList);
                for (qsizetype i = 1; i < baseList.size(); ++i)
                    shared += diff.sideOf[i] >= 0 && sideList[diff.sideOf[i]] == baseList[i];
            }
            if (shared > bestShared) {
                best = name;
                bestShared = shared;
            }
        }
        // Example: a base category of 10 register entries takes a name sharing 5, since 10 is at
        // least 10, but not one sharing 4. A category with no entries can never pass here, because
        // bestShared must be above 0, so only the exact-months round can match it. Ties go to the
        // earlier name.
        if (best >= 0 && bestShared * 2 >= baseEntries)
            take(index, best);
    }
}

// The lines come in a fixed order: the envelope change, then removed or changed base entries in
// base order, then added entries in side order.
QStringList Merger::monthChanges(const QString& category, const QString& monthId, const cwMonthList& base,
                                 const cwMonthList& side, const MonthDiff& diff) const
{
    const QString place = placeText(category, monthId);
    QStringList lines;
    const cwEntry baseEnvelope = envelopeOf(base);
    const cwEntry sideEnvelope = envelopeOf(side);
    if (!(baseEnvelope == sideEnvelope))
        lines << QCoreApplication::translate("cwYearMerge", "%1: changed envelope from %2 to %3")
                     .arg(place, baseEnvelope.amount(), sideEnvelope.amount());
    for (qsizetype i = 1; i < base.size(); ++i) {
        const qsizetype j = diff.sideOf[i];
        if (j < 0)
            lines << QCoreApplication::translate("cwYearMerge", "%1: removed entry %2").arg(place, entryText(base[i]));
        else if (diff.edited[i])
            lines << QCoreApplication::translate("cwYearMerge", "%1: changed entry %2 to %3").arg(place, entryText(base[i]), entryText(side[j]));
    }
    for (qsizetype j = 1; j < side.size(); ++j)
        if (diff.baseOf[j] < 0)
            lines << QCoreApplication::translate("cwYearMerge", "%1: added entry %2").arg(place, entryText(side[j]));
    return lines;
}

QStringList Merger::categoryChanges(const QString& category, const cwMonthMap& base, const cwMonthMap& side) const
{
    QStringList lines;
    // A month missing from a map reads as an empty list, and only months whose lists differ are
    // diffed.
    for (const QString& monthId : cwMonths::ids) {
        const cwMonthList baseList = base.value(monthId);
        const cwMonthList sideList = side.value(monthId);
        if (baseList != sideList)
            lines << monthChanges(category, monthId, baseList, sideList, diffMonth(baseList, sideList));
    }
    return lines;
}

// A month that one side left unchanged is taken whole from the other side. Identical sides are
// noted for both. Otherwise the envelope, every base entry and every added entry are settled one
// by one, and the result is assembled in one side's order. kept points into base, mine or theirs,
// which stay unchanged until the copy into merged.
cwMonthList Merger::mergeMonth(const QString& category, const QString& monthId, const cwMonthList& base,
                               const cwMonthList& mine, const cwMonthList& theirs)
{
    const MonthDiff mineDiff = diffMonth(base, mine);
    const MonthDiff theirsDiff = diffMonth(base, theirs);
    if (mineDiff.same) {
        if (!theirsDiff.same)
            _result.fromTheirs << monthChanges(category, monthId, base, theirs, theirsDiff);
        return theirs;
    }
    if (theirsDiff.same) {
        _result.fromMine << monthChanges(category, monthId, base, mine, mineDiff);
        return mine;
    }
    if (mine == theirs) {
        for (const QString& line : monthChanges(category, monthId, base, mine, mineDiff))
            noteBoth(line);
        return mine;
    }

    const QString place = placeText(category, monthId);

    // The envelope.
    const cwEntry baseEnvelope = envelopeOf(base);
    const cwEntry mineEnvelope = envelopeOf(mine);
    const cwEntry theirsEnvelope = envelopeOf(theirs);
    cwEntry envelope = mineEnvelope;
    // Settled the way settleText settles a value, but comparing whole envelope entries while
    // showing their amounts.
    if (mineEnvelope == theirsEnvelope) {
        if (!(mineEnvelope == baseEnvelope))
            noteBoth(QCoreApplication::translate("cwYearMerge", "%1: changed envelope from %2 to %3")
                         .arg(place, baseEnvelope.amount(), mineEnvelope.amount()));
    } else if (theirsEnvelope == baseEnvelope) {
        note(mineSide, QCoreApplication::translate("cwYearMerge", "%1: changed envelope from %2 to %3")
                           .arg(place, baseEnvelope.amount(), mineEnvelope.amount()));
    } else if (mineEnvelope == baseEnvelope) {
        note(theirsSide, QCoreApplication::translate("cwYearMerge", "%1: changed envelope from %2 to %3")
                             .arg(place, baseEnvelope.amount(), theirsEnvelope.amount()));
        envelope = theirsEnvelope;
    } else if (conflict(category, monthId, QCoreApplication::translate("cwYearMerge", "envelope"), mineEnvelope.amount(),
                        theirsEnvelope.amount())) {
        envelope = theirsEnvelope;
    }

    // The entries both started from: each as the side that changed it holds it, or gone.
    QList<const cwEntry*> kept(base.size(), nullptr);
    for (qsizetype i = 1; i < base.size(); ++i) {
        const qsizetype m = mineDiff.sideOf[i];
        const qsizetype t = theirsDiff.sideOf[i];
        const bool mineChanged = m >= 0 && mineDiff.edited[i];
        const bool theirsChanged = t >= 0 && theirsDiff.edited[i];
        // Neither side removed or edited the entry, so base's copy equals both.
        if (m >= 0 && t >= 0 && !mineChanged && !theirsChanged) {
            kept[i] = &base[i];
            continue;
        }
        const QString was = entryText(base[i]);
        const QString what = QCoreApplication::translate("cwYearMerge", "entry %1").arg(was);
        if (m < 0 && t < 0) {
            noteBoth(QCoreApplication::translate("cwYearMerge", "%1: removed entry %2").arg(place, was));
        } else if (m < 0 || t < 0) {
            const Side remover = m < 0 ? mineSide : theirsSide;
            const bool otherChanged = m < 0 ? theirsChanged : mineChanged;
            if (!otherChanged) {
                note(remover, QCoreApplication::translate("cwYearMerge", "%1: removed entry %2").arg(place, was));
            } else if (m < 0) {
                // Mine removed the entry, so settling as theirs keeps theirs' edit.
                if (conflict(category, monthId, what, removed(), entryText(theirs[t])))
                    kept[i] = &theirs[t];
            } else if (!conflict(category, monthId, what, entryText(mine[m]), removed())) {
                kept[i] = &mine[m];
            }
        } else if (!theirsChanged || (mineChanged && mine[m] == theirs[t])) {
            const QString line = QCoreApplication::translate("cwYearMerge", "%1: changed entry %2 to %3").arg(place, was, entryText(mine[m]));
            if (theirsChanged)
                noteBoth(line);
            else
                note(mineSide, line);
            kept[i] = &mine[m];
        } else if (!mineChanged) {
            note(theirsSide, QCoreApplication::translate("cwYearMerge", "%1: changed entry %2 to %3").arg(place, was, entryText(theirs[t])));
            kept[i] = &theirs[t];
        } else {
            // Both sides edited the entry differently.
            kept[i] = conflict(category, monthId, what, entryText(mine[m]), entryText(theirs[t])) ? &theirs[t]
                                                                                                  : &mine[m];
        }
    }

    // New entries; one added alike on both sides is added once.
    QList<bool> mineAddedAlike(mine.size(), false);
    QList<bool> theirsAddedAlike(theirs.size(), false);
    QMultiHash<size_t, qsizetype> mineAdded;
    for (qsizetype j = 1; j < mine.size(); ++j)
        if (mineDiff.baseOf[j] < 0)
            mineAdded.insert(entryHash(mine[j]), j);
    for (qsizetype j = 1; j < theirs.size(); ++j) {
        if (theirsDiff.baseOf[j] >= 0)
            continue;
        const QString line = QCoreApplication::translate("cwYearMerge", "%1: added entry %2").arg(place, entryText(theirs[j]));
        const size_t hash = entryHash(theirs[j]);
        bool alike = false;
        for (auto it = mineAdded.find(hash); it != mineAdded.end() && it.key() == hash; ++it) {
            if (!mineAddedAlike[*it] && mine[*it] == theirs[j]) {
                mineAddedAlike[*it] = theirsAddedAlike[j] = alike = true;
                break;
            }
        }
        if (alike)
            noteBoth(line);
        else
            note(theirsSide, line);
    }
    for (qsizetype j = 1; j < mine.size(); ++j)
        if (mineDiff.baseOf[j] < 0 && !mineAddedAlike[j])
            note(mineSide, QCoreApplication::translate("cwYearMerge", "%1: added entry %2").arg(place, entryText(mine[j])));

    // The order of the side that reordered the month, else mine's; what the other side brought
    // goes in by day.
    const bool theirsOrder = theirsDiff.reordered() && !mineDiff.reordered();
    const cwMonthList& first = theirsOrder ? theirs : mine;
    const MonthDiff& firstDiff = theirsOrder ? theirsDiff : mineDiff;
    const cwMonthList& second = theirsOrder ? mine : theirs;
    const MonthDiff& secondDiff = theirsOrder ? mineDiff : theirsDiff;
    const QList<bool>& secondAddedAlike = theirsOrder ? mineAddedAlike : theirsAddedAlike;
    cwMonthList merged;
    merged.reserve(qMax(mine.size(), theirs.size()) + 8);
    merged.append(envelope);
    // Marks base entries already placed through the leading side, so the loop below inserts only
    // the rest.
    QList<bool> placed(base.size(), false);
    for (qsizetype j = 1; j < first.size(); ++j) {
        const qsizetype i = firstDiff.baseOf[j];
        if (i < 0) {
            merged.append(first[j]);
        } else if (kept[i]) {
            merged.append(*kept[i]);
            placed[i] = true;
        }
    }
    for (qsizetype i = 1; i < base.size(); ++i)
        if (kept[i] && !placed[i])
            insertByDay(merged, *kept[i]);
    for (qsizetype j = 1; j < second.size(); ++j)
        if (secondDiff.baseOf[j] < 0 && !secondAddedAlike[j])
            insertByDay(merged, second[j]);
    return merged;
}

// Handles four cases. Both sides hold the category, so its name and months are merged. Neither
// holds it, so it was a base category both removed. Only one side holds it and base does not, so
// it is added. Only one side holds a base category, so it stays only when the holder changed it
// and the conflict goes the holder's way.
std::optional<std::pair<QString, cwMonthMap>> Merger::mergeCategory(const Category& category)
{
    const bool inBase = category.in(baseSide);
    const bool inMine = category.in(mineSide);
    const bool inTheirs = category.in(theirsSide);
    const cwMonthMap& baseMonths = monthsOf(category, baseSide);
    if (inMine && inTheirs) {
        // A category new on both sides has the same name on each, so mine's name stands in as base
        // and the name settles without a change.
        const QString& base = inBase ? category.names[baseSide] : category.names[mineSide];
        const QString name = settleText(base, QString(), QCoreApplication::translate("cwYearMerge", "name"), base,
                                        category.names[mineSide], category.names[theirsSide],
                                        QCoreApplication::translate("cwYearMerge", "%1: renamed category %2 to %3"));
        const cwMonthMap& mine = monthsOf(category, mineSide);
        const cwMonthMap& theirs = monthsOf(category, theirsSide);
        // baseMonths here are the zero envelopes, so each side's entries count as added.
        if (!inBase)
            noteBoth(QCoreApplication::translate("cwYearMerge", "%1: added category").arg(name));
        cwMonthMap months;
        for (const QString& monthId : cwMonths::ids)
            months.insert(monthId, mergeMonth(name, monthId, baseMonths.value(monthId), mine.value(monthId),
                                              theirs.value(monthId)));
        return std::pair(name, months);
    }
    if (!inMine && !inTheirs) {
        noteBoth(QCoreApplication::translate("cwYearMerge", "%1: removed category").arg(category.names[baseSide]));
        return std::nullopt;
    }
    const Side holder = inMine ? mineSide : theirsSide;
    const Side other = inMine ? theirsSide : mineSide;
    const QString& name = category.names[holder];
    const cwMonthMap& months = monthsOf(category, holder);
    if (!inBase) {
        note(holder, QCoreApplication::translate("cwYearMerge", "%1: added category").arg(name));
        return std::pair(name, months);
    }
    // Removed on one side: gone, unless the other side changed it meanwhile.
    QStringList changes = categoryChanges(name, baseMonths, months);
    if (name != category.names[baseSide])
        changes.prepend(QCoreApplication::translate("cwYearMerge", "renamed category %1 to %2").arg(category.names[baseSide], name));
    if (changes.isEmpty()) {
        note(other, QCoreApplication::translate("cwYearMerge", "%1: removed category").arg(name));
        return std::nullopt;
    }
    const QString held = changes.join(QStringLiteral("; "));
    // A true conflict result means theirs. It drops the category when mine holds it and keeps it
    // when theirs holds it.
    const bool keep = inMine ? !conflict(name, QString(), QCoreApplication::translate("cwYearMerge", "category"), held, removed())
                             : conflict(name, QString(), QCoreApplication::translate("cwYearMerge", "category"), removed(), held);
    if (!keep)
        return std::nullopt;
    (holder == mineSide ? _result.fromMine : _result.fromTheirs) << changes;
    return std::pair(name, months);
}

QList<qsizetype> Merger::mergeOrder(const QList<bool>& kept)
{
    // A side reordered the categories when those it kept of the base are in another order.
    const auto commonOrder = [this](Side side, Side other, Side third) {
        QList<qsizetype> order;
        for (qsizetype index : _orders[side])
            if (_categories[index].in(other) && _categories[index].in(third))
                order.append(index);
        return order;
    };
    // Compares mine's order of the categories in base and mine with base's order of the same
    // categories. An added or removed category alone does not count as a reorder.
    const bool mineReordered = commonOrder(mineSide, baseSide, mineSide) != commonOrder(baseSide, baseSide, mineSide);
    const bool theirsReordered =
        commonOrder(theirsSide, baseSide, theirsSide) != commonOrder(baseSide, baseSide, theirsSide);
    Side leading = baseSide;
    if (mineReordered && theirsReordered) {
        const QList<qsizetype> mine = commonOrder(mineSide, baseSide, theirsSide);
        const QList<qsizetype> theirs = commonOrder(theirsSide, baseSide, mineSide);
        leading = mineSide;
        const auto names = [this](const QList<qsizetype>& order, Side side) {
            QStringList list;
            for (qsizetype index : order)
                list.append(_categories[index].names[side]);
            return list.join(QStringLiteral(", "));
        };
        // Both sides reordered. Their orders of the categories all three hold conflict only if
        // they differ; otherwise mine's order leads, with nothing noted.
        if (mine != theirs
            && conflict(QString(), QString(), QCoreApplication::translate("cwYearMerge", "order"), names(mine, mineSide),
                        names(theirs, theirsSide)))
            leading = theirsSide;
    } else if (mineReordered) {
        leading = mineSide;
    } else if (theirsReordered) {
        leading = theirsSide;
    }
    if (mineReordered != theirsReordered) {
        const Side side = mineReordered ? mineSide : theirsSide;
        QStringList names;
        for (qsizetype index : _orders[side])
            names.append(_categories[index].names[side]);
        note(side, QCoreApplication::translate("cwYearMerge", "%1: reordered %2").arg(categoriesPlace(), names.join(QStringLiteral(", "))));
    }

    QList<qsizetype> order;
    QList<bool> placed(_categories.size(), false);
    // The leading side's kept categories come first, in its order.
    for (qsizetype index : _orders[leading]) {
        if (kept[index]) {
            order.append(index);
            placed[index] = true;
        }
    }
    // The rest after the category they follow on their side.
    for (Side side : {mineSide, theirsSide, baseSide}) {
        const QList<qsizetype>& sideOrder = _orders[side];
        for (qsizetype at = 0; at < sideOrder.size(); ++at) {
            const qsizetype index = sideOrder[at];
            if (!kept[index] || placed[index])
                continue;
            qsizetype after = -1;
            for (qsizetype before = at - 1; before >= 0 && after < 0; --before)
                after = order.indexOf(sideOrder[before]);
            order.insert(after + 1, index);
            placed[index] = true;
        }
    }
    return order;
}

cwYearMerge Merger::run()
{
    // Budgets are settled before categories, so budget conflicts take the lowest indices, followed
    // by category names and months, and the order conflict comes last.
    auto year = std::make_unique<cwYear>();
    for (const QString& monthId : cwMonths::ids)
        year->getMonthlyBudget()[monthId] =
            settleText(kBudgetPlace, monthId, QCoreApplication::translate("cwYearMerge", "budget"),
                       _years[baseSide]->getMonthlyBudget().value(monthId),
                       _years[mineSide]->getMonthlyBudget().value(monthId),
                       _years[theirsSide]->getMonthlyBudget().value(monthId),
                       QCoreApplication::translate("cwYearMerge", "%1: changed budget from %2 to %3"));
    matchCategories();
    QList<bool> kept(_categories.size(), false);
    QList<std::pair<QString, cwMonthMap>> merged(_categories.size());
    for (qsizetype index = 0; index < _categories.size(); ++index) {
        std::optional<std::pair<QString, cwMonthMap>> category = mergeCategory(_categories[index]);
        if (category) {
            kept[index] = true;
            merged[index] = std::move(*category);
        }
    }
    for (qsizetype index : mergeOrder(kept)) {
        QString name = merged[index].first;
        // One side renamed a category to the name the other gave a new one.
        if (!year->createCategory(name, QStringLiteral("0"))) {
            const QString unique = year->uniqueCategoryName(name);
            noteBoth(QCoreApplication::translate("cwYearMerge", "%1: named %2, as another category has its name").arg(name, unique));
            name = unique;
            year->createCategory(name, QStringLiteral("0"));
        }
        // Replaces the months that createCategory set up with the merged ones.
        year->getCatDataDictionary()[name] = merged[index].second;
    }
    _result.year = std::move(year);
    return std::move(_result);
}

}  // namespace

QString cwMergeConflict::place() const
{
    return placeText(category, monthId);
}

// Example of the form: "<place>: envelope: mine: 50; theirs: 60".
QString cwMergeConflict::line() const
{
    return QCoreApplication::translate("cwYearMerge", "%1: %2: mine: %3; theirs: %4").arg(place(), what, mine, theirs);
}

// takeTheirs is indexed in conflict order. A call with an empty list settles every conflict as
// mine and lists them all, so the same inputs can be merged again with choices.
cwYearMerge mergeYears(const cwYear& base, const cwYear& mine, const cwYear& theirs, const QList<bool>& takeTheirs)
{
    return Merger(base, mine, theirs, takeTheirs).run();
}
