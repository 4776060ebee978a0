#include "datafile/cwYearFile.h"

#include "core/cwYear.h"
#include "datafile/cwAppendString.h"
#include "datafile/cwLineArray.h"
#include "datafile/cwURLFormat.h"
#include "core/cwEntryComparator.h"
#include "text/cwNumberText.h"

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
// a table of slots (a tag of the hash and a place in the list of values) that grows with the values
// it holds, so that a pool of a few texts (the shops of a year) stays in the processor's cache and
// a text not in the pool, the usual case for notes, costs one probe. A value is kept only when its
// text is the piece it was made from: a piece that making changes (an amount written in another
// form, a note with a TAB) is made each time.
// TextOf answers a value's text: the text itself, or the amount of an entry.
// A hash of a piece of a line (FNV-1a over its characters, the high half folded into the low):
// the pieces are a few characters long, and this costs a few instructions a character.
size_t pieceHash(QStringView piece)
{
    quint64 hash = 14695981039346656037ull;
    for (const QChar c : piece) {
        hash ^= c.unicode();
        hash *= 1099511628211ull;
    }
    return size_t(hash ^ (hash >> 32));
}

template<typename Value, typename TextOf>
class Pool
{
public:
    // The value a piece of a line stands for: make(piece) the first time, the same value after.
    template<typename Make>
    Value value(QStringView piece, Make make)
    {
        constexpr TextOf textOf;
        if (_slots.empty()) {
            _slots.resize(firstSlotCount);
            _values.reserve(valueCount);  // a block the system gives a page at a time, as it is filled
        }
        const size_t hash = pieceHash(piece);
        const quint32 tag = quint32(hash >> 32) ^ quint32(hash);
        const size_t mask = _slots.size() - 1;
        size_t at = hash & mask;
        for (;; at = (at + 1) & mask) {
            const Slot& slot = _slots[at];
            if (slot.place == 0)
                break;
            if (slot.tag == tag) {
                const Value& found = _values[slot.place - 1];
                if (textOf(found) == piece)
                    return found;
            }
        }
        Value made = make(piece);
        if (_values.size() < valueCount && textOf(made) == piece) {
            _values.push_back(made);
            _slots[at] = {tag, quint32(_values.size())};
            if (_values.size() * 2 > _slots.size())
                grow();
        }
        return made;
    }

private:
    static constexpr size_t valueCount = 16384;
    static constexpr size_t firstSlotCount = 64;  // a power of two; the table stays at most half full
    struct Slot
    {
        quint32 tag = 0;
        quint32 place = 0;  // 1 + the value's index in _values, 0 for a free slot
    };

    void grow()
    {
        constexpr TextOf textOf;
        std::vector<Slot> grown(_slots.size() * 2);
        const size_t mask = grown.size() - 1;
        for (const Slot& slot : _slots) {
            if (slot.place == 0)
                continue;
            size_t at = pieceHash(textOf(_values[slot.place - 1])) & mask;
            while (grown[at].place != 0)
                at = (at + 1) & mask;
            grown[at] = slot;
        }
        _slots = std::move(grown);
    }

    std::vector<Slot> _slots;
    std::vector<Value> _values;
};

struct TextItself
{
    const QString& operator()(const QString& text) const { return text; }
};

struct SharedTextItself
{
    const QString& operator()(const cwSharedText& text) const { return text.text(); }
};

struct EntryAmount
{
    const QString& operator()(const cwEntry& entry) const { return entry.amount(); }
};

cwSharedText sharedText(QStringView piece)
{
    return cwSharedText(piece.toString());
}

struct EntryPools
{
    Pool<cwSharedText, SharedTextItself> descs;
    Pool<QString, TextItself> notes;
    // Entries that hold only an amount, read once: an entry of the same amount starts as a copy.
    Pool<cwEntry, EntryAmount> amounts;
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
    entry = pools.amounts.value(amountEnd < 0 ? *line : line->first(amountEnd), [](QStringView piece) {
        return cwEntry(QString(), validCurrency(piece.toString()), QString(), QString(), QString());
    });
    line = reader.getNextLine();
    if (!line)
        return false;
    const qsizetype dayEnd = tabIndex(*line);
    // In the order the constructor sets them: the day, then the mark.
    entry.setDay(cwEntry::fieldText(dayEnd < 0 ? *line : line->first(dayEnd)));
    entry.setReconciled(std::move(reconciled));
    const QStringView notePiece = dayEnd < 0 ? QStringView() : line->sliced(dayEnd + 1);
    entry.setNote(notePiece.isEmpty() ? cwEntry::fieldText(notePiece) : pools.notes.value(notePiece, [](QStringView piece) {
        QString text = piece.toString();
        if (tabIndex(piece) >= 0)
            text.replace(u'\t', u' ');
        return text;
    }));
    line = reader.getNextLine();
    if (!line)
        return false;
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
        read.error = {cwReadError::Kind::notFound, 0, QStringLiteral("Source File %1 not found!\n").arg(fileName)};
        return read;
    }
    if (*line != u"Ver 1") {
        read.error = {cwReadError::Kind::notAYear, reader.lineNumber(), QStringLiteral("Selected file is NOT a valid data file\n")};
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
            report(QStringLiteral("line %1: the file ends after %2 of the 12 monthly budgets.")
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
                    report(QStringLiteral("line %1: the file ends inside category \"%2\", after %3 of its 12 months.")
                               .arg(QString::number(nameLine), fileName, QString::number(m)));
                break;
            }
            if (m == 0 && !created)
                report(QStringLiteral("line %1: a category without a name; its entries are left out.").arg(nameLine));
            const QString where = QStringLiteral("[%1] of \"%2\"").arg(cwMonths::shortNames[m], fileName);
            if (!isEntryCount(*countLine))
                report(QStringLiteral("line %1: the entry count \"%2\" of %3 is not a whole number; "
                                      "the lines after it are read out of place.")
                           .arg(QString::number(reader.lineNumber()), countLine->toString(), where));
            const qsizetype countLineNumber = reader.lineNumber();
            cwMonthList dropped{cwEntry()};
            cwMonthList& list = created ? catData[name][cwMonths::ids[m]] : dropped;
            const int count = entryCount(*countLine);
            const int entries = readMonthEntries(reader, pools, count, list);
            if (options.sortByDay)
                sortRegisterEntries(list);
            if (entries < count) {
                report(QStringLiteral("line %1: %2 counts %3 entries, but the file ends after %4 of them.")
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
        lines << QStringLiteral("… and %1 more.").arg(read.problemCount - shown);
    return QStringLiteral("%1 could not be read whole:\n%2\n"
                          "The year shows what could be read; saving it replaces the file with what is shown.")
        .arg(path, lines.join(u'\n'));
}
