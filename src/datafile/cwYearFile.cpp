#include "datafile/cwYearFile.h"

#include "core/cwYear.h"
#include "datafile/cwAppendString.h"
#include "datafile/cwLineArray.h"
#include "datafile/cwURLFormat.h"
#include "core/cwEntryComparator.h"
#include "text/cwNumberText.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <vector>

namespace {
const QString kTab = QStringLiteral("\t");
const QString kSpace = QStringLiteral(" ");

// Where the first TAB at or after from is, -1 when there is none. The pieces of an entry's
// lines are a few characters long: a plain loop finds their ends at the least cost.
qsizetype tabIndex(QStringView line, qsizetype from = 0)
{
    for (qsizetype i = from; i < line.size(); ++i) {
        if (line[i] == u'\t')
            return i;
    }
    return -1;
}

// The entry count of a count line: its integer part, no entries when it is not a positive number.
int entryCount(QStringView line)
{
    const double count = doubleValue(line.toString());
    if (!(count >= 1))
        return 0;
    return count >= INT_MAX ? INT_MAX : static_cast<int>(count);
}

// Descriptions, notes and amounts repeat across a year's entries (a shop, a weekly note, a rent):
// each distinct text is made once and shared by the entries that hold it. A pool stops growing at
// a bound, so that a year of mostly distinct texts does not also pay for a large pool. Its index is
// a table of slots (the hash and a place in the list of values) that grows with the values it
// holds, so that a pool of a few texts (the shops of a year) stays in the processor's cache and a
// text not in the pool costs one probe; a full pool whose texts rarely repeat (the notes of many
// years) is no longer asked. A value is kept only when its
// text is the piece it was made from: a piece that making changes (an amount written in another
// form, a note with a TAB) is made each time.
// Holds answers whether a value's text is a piece.
// A hash of a piece of a line (FNV-1a over its characters, the high half folded into the low):
// the pieces are a few characters long, and this costs a few instructions a character.
quint32 pieceHash(QStringView piece)
{
    quint64 hash = 14695981039346656037ull;
    for (const QChar c : piece) {
        hash ^= c.unicode();
        hash *= 1099511628211ull;
    }
    return quint32(hash ^ (hash >> 32));
}

// A piece of up to eight ASCII characters other than NUL (an amount, a short note) as one number
// that no other piece has; 0 for any other piece.
quint64 packedPiece(QStringView piece)
{
    if (piece.isEmpty() || piece.size() > 8)
        return 0;
    quint64 packed = 0;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const char16_t c = piece[i].unicode();
        if (c == 0 || c > 0x7f)
            return 0;
        packed |= quint64(c) << (8 * i);
    }
    return packed;
}

template<typename Value, typename Holds>
class Pool
{
public:
    // A search under way: begun as soon as a piece is seen, so that the part of the table it reads
    // is fetched while the reader goes on with the entry's other lines.
    struct Search
    {
        quint32 hash;
        quint64 packed;
    };

    Search begin(QStringView piece)
    {
        if (_slots.empty())
            _slots.resize(firstSlotCount);
        const Search search{pieceHash(piece), packedPiece(piece)};
        if (!_bypassed)
            __builtin_prefetch(&_slots[search.hash & (_slots.size() - 1)]);
        return search;
    }

    // The value the piece stands for, null when the pool holds none. A piece that packs into a
    // number is found by that number, without reading the value.
    const Value* find(const Search& search, QStringView piece)
    {
        if (_bypassed)
            return nullptr;
        ++_lookups;
        const Slot& slot = _slots[probe(search, piece)];
        if (!slot.used)
            return nullptr;
        ++_hits;
        return &slot.value;
    }

    // Keeps a value made for a piece the pool does not hold, while there is room for it.
    void add(const Search& search, QStringView piece, const Value& made)
    {
        constexpr Holds holds;
        if (_bypassed || !holds(made, piece))
            return;
        if (_count == valueCount) {
            // Full, and the texts rarely repeat: looking them up costs more than it saves.
            _bypassed = _lookups >= bypassAfter && _hits * 8 < _lookups;
            return;
        }
        _slots[probe(search, piece)] = {search.packed, search.hash, true, made};
        if (++_count * 2 > _slots.size())
            grow();
    }

    // The value a piece stands for: make(piece) the first time, the same value after.
    template<typename Make>
    Value value(QStringView piece, Make make)
    {
        if (_bypassed)
            return make(piece);
        const Search search = begin(piece);
        if (const Value* found = find(search, piece))
            return *found;
        Value made = make(piece);
        add(search, piece, made);
        return made;
    }

private:
    static constexpr size_t valueCount = 16384;
    static constexpr size_t firstSlotCount = 64;  // a power of two; the table stays at most half full
    static constexpr size_t bypassAfter = 4 * valueCount;
    struct Slot
    {
        quint64 packed = 0;  // packedPiece of the value's text
        quint32 hash = 0;
        bool used = false;
        Value value;
    };

    // The slot that holds the piece's value, or the free slot where it would go.
    size_t probe(const Search& search, QStringView piece) const
    {
        constexpr Holds holds;
        const size_t mask = _slots.size() - 1;
        for (size_t at = search.hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = _slots[at];
            if (!slot.used)
                return at;
            if (slot.hash == search.hash
                && (search.packed != 0 ? slot.packed == search.packed : holds(slot.value, piece)))
                return at;
        }
    }

    void grow()
    {
        std::vector<Slot> grown(_slots.size() * 2);
        const size_t mask = grown.size() - 1;
        for (Slot& slot : _slots) {
            if (!slot.used)
                continue;
            size_t at = slot.hash & mask;
            while (grown[at].used)
                at = (at + 1) & mask;
            grown[at] = std::move(slot);
        }
        _slots = std::move(grown);
    }

    std::vector<Slot> _slots;
    size_t _count = 0;
    size_t _lookups = 0;
    size_t _hits = 0;
    bool _bypassed = false;
};

struct SharedTextHolds
{
    bool operator()(const cwSharedText& text, QStringView piece) const { return text.text() == piece; }
};

struct CompactTextHolds
{
    bool operator()(const cwCompactText& text, QStringView piece) const { return text.equals(piece); }
};

struct EntryAmountHolds
{
    bool operator()(const cwEntry& entry, QStringView piece) const { return entry.amount() == piece; }
};

cwSharedText sharedText(QStringView piece)
{
    return cwSharedText(piece.toString());
}

struct EntryPools
{
    Pool<cwSharedText, SharedTextHolds> descs;
    Pool<cwCompactText, CompactTextHolds> notes;
    // Entries that hold only an amount, read once: an entry of the same amount starts as a copy.
    Pool<cwEntry, EntryAmountHolds> amounts;
};

// Reads the three lines of one entry and answers whether the file held all three. A line lasts
// only until the next is read, so each is taken apart at once; only the fields kept become texts
// of their own. The amount line holds amount TAB reconciled (further pieces ignored), the day
// line day TAB note, where every further TAB of the note reads as a space.
bool readEntry(cwLineArray& reader, EntryPools& pools, cwEntry& entry)
{
    std::optional<QStringView> line = reader.getNextLine();
    if (!line)
        return false;
    const qsizetype amountEnd = tabIndex(*line);
    QString reconciled = kSpace;
    if (amountEnd >= 0) {
        const qsizetype reconciledEnd = tabIndex(*line, amountEnd + 1);
        reconciled = cwEntry::fieldText(line->sliced(amountEnd + 1, (reconciledEnd < 0 ? line->size() : reconciledEnd) - amountEnd - 1));
    }
    // The amount is looked up in steps between the entry's lines: each step's memory is fetched
    // while the next line is read.
    const QVarLengthArray<QChar, 16> amountChars(line->begin(), amountEnd < 0 ? line->end() : line->begin() + amountEnd);
    const QStringView amountPiece(amountChars.data(), amountChars.size());
    const auto amountSearch = pools.amounts.begin(amountPiece);
    line = reader.getNextLine();
    if (!line)
        return false;
    const cwEntry* pooled = pools.amounts.find(amountSearch, amountPiece);
    if (pooled)
        pooled->fetchShared();
    const qsizetype dayEnd = tabIndex(*line);
    QString day = cwEntry::fieldText(dayEnd < 0 ? *line : line->first(dayEnd));
    const QStringView notePiece = dayEnd < 0 ? QStringView() : line->sliced(dayEnd + 1);
    cwCompactText note = notePiece.isEmpty() ? cwCompactText(notePiece) : pools.notes.value(notePiece, [](QStringView piece) {
        if (tabIndex(piece) < 0)
            return cwCompactText(piece);
        return cwCompactText(piece.toString().replace(u'\t', u' '));
    });
    line = reader.getNextLine();
    if (!line)
        return false;
    if (pooled) {
        entry = *pooled;
    } else {
        entry = cwEntry(QString(), validCurrency(amountPiece.toString()), QString(), QString(), QString());
        pools.amounts.add(amountSearch, amountPiece, entry);
    }
    // In the order the constructor sets them: the day, then the mark.
    entry.setDay(std::move(day));
    entry.setReconciled(std::move(reconciled));
    entry.setNote(std::move(note));
    entry.setDesc(pools.descs.value(*line, sharedText));
    return true;
}

// Reads a month block's entries into its list: an entry whose description is "__ENVELOPE__"
// at the head of the block replaces the envelope entry, every other entry is appended.
// Answers how many entries the file held whole: fewer than count when it ended inside the block.
int readMonthEntries(cwLineArray& reader, EntryPools& pools, int count, cwMonthList& list)
{
    list.reserve(list.size() + std::min(count, 1000));
    for (int j = 0; j < count; ++j) {
        cwEntry& entry = list.emplaceBack();  // read in its place: an entry cut short is taken off again
        if (!readEntry(reader, pools, entry)) {
            list.removeLast();
            return j;
        }
        if (j == 0 && entry.desc() == cwEntry::envelopeDesc) {
            list.first() = std::move(entry);
            list.removeLast();
        }
    }
    return count;
}

// A count line that leaves the lines after it in their places: a whole number, not negative.
bool isEntryCount(QStringView line)
{
    bool ok = false;
    return line.toInt(&ok) >= 0 && ok;
}

// Orders the register entries by day; element 0, the envelope entry, keeps its place
// whatever day a hand-edited file gives the entries. The order is found on small keys, each
// entry's reading of day and amount with its place, and the entries are then moved in place,
// along the cycles of that order.
void sortRegisterEntries(cwMonthList& list)
{
    const auto before = [](const cwEntry& a, const cwEntry& b) { return cwCompareDays(a, b) < 0; };
    if (std::is_sorted(list.begin() + 1, list.end(), before))
        return;  // a year the program saved is mostly in day order already
    struct Key
    {
        int day;
        float amount;
        qsizetype place;
    };
    std::vector<Key> keys;
    keys.reserve(list.size() - 1);
    for (qsizetype i = 1; i < list.size(); ++i)
        keys.push_back({list[i].dayValue(), list[i].amountKey(), i});
    // The same order as cwCompareDays: by day, then by amount.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return a.day != b.day ? a.day < b.day : b.amount > a.amount;
    });
    // from[i]: where the entry that ends at place i stands now; 0 once place i holds its entry.
    std::vector<qsizetype> from(list.size(), 0);
    for (size_t k = 0; k < keys.size(); ++k)
        from[k + 1] = keys[k].place;
    cwEntry* entries = list.data();
    for (qsizetype start = 1; start < list.size(); ++start) {
        if (from[start] == 0 || from[start] == start)
            continue;
        cwEntry first = std::move(entries[start]);
        qsizetype at = start;
        while (from[at] != start) {
            const qsizetype next = from[at];
            entries[at] = std::move(entries[next]);
            from[at] = 0;
            at = next;
        }
        entries[at] = std::move(first);
        from[at] = 0;
    }
}

// The year in the reader's lines; the file name is what a missing file is called.
cwYearRead readYearLines(cwLineArray& reader, const QString& fileName, const cwReadOptions& options)
{
    std::optional<QStringView> line = reader.getNextLine();
    cwYearRead read;
    if (!line) {
        read.error = {cwReadError::Kind::notFound, 0, QCoreApplication::translate("cwYearFile", "Source File %1 not found!\n").arg(fileName)};
        return read;
    }
    if (*line != u"Ver 1") {
        read.error = {cwReadError::Kind::notAYear, reader.lineNumber(), QCoreApplication::translate("cwYearFile", "Selected file is NOT a valid data file\n")};
        return read;
    }

    read.year = std::make_unique<cwYear>();
    cwYear& year = *read.year;
    QMap<QString, QString>& monthlyBudget = year.getMonthlyBudget();
    cwCategoryData& catData = year.getCatDataDictionary();
    // A file that ends early keeps everything read up to its last complete entry, and what was
    // left out or cut short is told, with its line. A hostile file may hold any number of
    // problems: the first few are kept.
    const auto report = [&read](const QString& problem) {
        if (++read.problemCount <= 20)
            read.problems << problem;
    };
    line = reader.getNextLine();
    for (int m = 0; m < cwMonths::count; ++m) {
        if (!line) {
            report(QCoreApplication::translate("cwYearFile", "line %1: the file ends after %2 of the 12 monthly budgets.")
                       .arg(reader.lineNumber())
                       .arg(m));
            break;
        }
        monthlyBudget.insert(cwMonths::ids[m], line->toString());
        line = reader.getNextLine();
    }
    EntryPools pools;
    QHash<QString, int> nextNumbers;  // nothing is removed while reading
    while (line) {
        // A name already in use gets a name of its own, so that both categories keep their entries.
        // An empty name creates no category; its entries are read and dropped.
        const qsizetype nameLine = reader.lineNumber();
        const QString fileName = line->toString();
        const QString name = line->isEmpty() ? QString() : year.uniqueCategoryName(fileName, &nextNumbers);
        const bool created = year.createCategory(name, QStringLiteral("0")) == 1;
        for (int m = 0; m < cwMonths::count; ++m) {
            const std::optional<QStringView> countLine = reader.getNextLine();
            if (!countLine) {
                // The empty text after the file's last line break ends every file the writer writes.
                if (!fileName.isEmpty() || m > 0)
                    report(QCoreApplication::translate("cwYearFile", "line %1: the file ends inside category \"%2\", after %3 of its 12 months.")
                               .arg(QString::number(nameLine), fileName, QString::number(m)));
                break;
            }
            if (m == 0 && !created)
                report(QCoreApplication::translate("cwYearFile", "line %1: a category without a name; its entries are left out.").arg(nameLine));
            const QString where = QCoreApplication::translate("cwYearFile", "[%1] of \"%2\"").arg(cwMonths::shortNames[m], fileName);
            if (!isEntryCount(*countLine))
                report(QCoreApplication::translate("cwYearFile", "line %1: the entry count \"%2\" of %3 is not a whole "
                                                               "number; the lines after it are read out of place.")
                           .arg(QString::number(reader.lineNumber()), countLine->toString(), where));
            const qsizetype countLineNumber = reader.lineNumber();
            cwMonthList dropped{cwEntry()};
            cwMonthList& list = created ? catData[name][cwMonths::ids[m]] : dropped;
            const int count = entryCount(*countLine);
            const int entries = readMonthEntries(reader, pools, count, list);
            if (options.sortByDay)
                sortRegisterEntries(list);
            if (entries < count) {
                report(QCoreApplication::translate("cwYearFile", "line %1: %2 counts %3 entries, but the file ends after %4 of them.")
                           .arg(QString::number(countLineNumber), where, QString::number(count),
                                QString::number(entries)));
                break;
            }
        }
        line = reader.getNextLine();
    }
    return read;
}

}  // namespace

cwYearRead readYear(const QString& fileName, const cwReadOptions& options)
{
    cwLineArray reader(filePathToURL(fileName));
    return readYearLines(reader, fileName, options);
}

cwYearRead readYearBytes(const QByteArray& bytes, const cwReadOptions& options)
{
    cwLineArray reader(bytes);
    return readYearLines(reader, QString(), options);
}

QByteArray writeYear(const cwYear& year)
{
    const QList<cwCategoryRow>& rows = year.getCatArray();
    const cwCategoryData& catData = year.getCatDataDictionary();
    QByteArray data;
    data.reserve(1000);
    appendString(data, QStringLiteral("; ****** MONTHLY_BUDGET ******"));
    appendString(data, QStringLiteral("Ver 1"));
    for (const QString& monthId : cwMonths::ids)
        appendString(data, year.getMonthlyBudget().value(monthId));
    for (qsizetype i = cwCategoryRow::fixedRowCount; i < rows.size(); ++i) {
        const QString& name = rows[i].desc;
        appendString(data, QStringLiteral("; ****** CATEGORY_ID ******"));
        appendString(data, name);
        const cwMonthMap months = catData.value(name);
        for (int m = 0; m < cwMonths::count; ++m) {
            const cwMonthList list = months.value(cwMonths::ids[m]);
            const QString count = QString::number(list.size());
            appendString(data, QStringLiteral("; ****** [%1] %2 %3 Entries ******").arg(cwMonths::shortNames[m], name, count));
            appendString(data, count);
            for (const cwEntry& entry : list) {
                appendString(data, entry.amount() + kTab + entry.reconciled());
                appendString(data, entry.day() + kTab + entry.note());
                appendString(data, entry.desc());
            }
        }
    }
    return data;
}

QString readProblemsMessage(const QString& path, const cwYearRead& read)
{
    constexpr qsizetype shown = 5;
    QStringList lines = read.problems.mid(0, shown);
    if (read.problemCount > shown)
        lines << QCoreApplication::translate("cwYearFile", "… and %1 more.").arg(read.problemCount - shown);
    return QCoreApplication::translate("cwYearFile", "%1 could not be read whole:\n%2\n"
                                                 "The year shows what could be read; saving it replaces the file "
                                                 "with what is shown.")
        .arg(path, lines.join(u'\n'));
}
