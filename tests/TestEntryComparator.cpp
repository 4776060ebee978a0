/*
 * Checks how register entries are ordered and how cwEntry keeps its texts. cwEntryCompare orders
 * two entries by a key, given by name or as cwSortKey, and breaks ties on other fields.
 * cwSortEntries sorts a list in place, and cwSortedRows returns row indices; both must keep equal
 * entries in input order. The other tests check three things: an entry returns each text exactly
 * as set, with null kept apart from empty; its day and amount readings follow each set; and copies
 * change independently.
 */
#include "core/cwEntryComparator.h"
#include "text/cwNumberText.h"

#include <QTest>

#include <algorithm>
#include <numeric>

class TestEntryComparator : public QObject
{
    Q_OBJECT

private slots:
    void compare_data();
    void compare();
    void sortOrdersByKey_data();
    void sortOrdersByKey();
    void sortKeepsOrderOfManyEqualEntries_data();
    void sortKeepsOrderOfManyEqualEntries();
    void sortedRowsFollowTheComparator_data();
    void sortedRowsFollowTheComparator();
    void readingsFollowTheText();
    void textsAreKeptExactly_data();
    void textsAreKeptExactly();
    void notesAreKeptExactlyAndCompareAsTexts_data();
    void notesAreKeptExactlyAndCompareAsTexts();
    void oddTextsSurviveChangesAndCopies();
    void copiesShareTheAmountUntilOneIsSet();
};

namespace {

// Every helper entry has the mark " ". Description, note and category stay null unless given, so
// rows differ only in what they pass.
cwRegisterEntry entry(const QString& day, const QString& amount, const QString& desc = QString(),
                      const QString& note = QString(), const QString& category = QString())
{
    return {cwEntry(day, amount, desc, note, " "), category};
}

}  // namespace

// Amounts compare by value and days as numbers, while text fields compare by character code. Ties
// fall through: amount to day, day to amount, and text to day then amount. An empty, unknown or
// differently cased key leaves every pair equal.
void TestEntryComparator::compare_data()
{
    QTest::addColumn<cwRegisterEntry>("a");
    QTest::addColumn<cwRegisterEntry>("b");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("expected");

    auto row = [](const char* name, const cwRegisterEntry& a, const cwRegisterEntry& b, const QString& key, int expected) {
        QTest::newRow(name) << a << b << key << expected;
    };

    row("amount: negative before zero", entry("9", "-5.00"), entry("1", "0"), "amount", -1);
    row("amount: zero before positive", entry("9", "0"), entry("1", "2.50"), "amount", -1);
    row("amount: equal amounts by day", entry("3", "2.50"), entry("7", "2.50"), "amount", -1);
    // "2.50" and "2.5" are one amount, and the description does not break the tie, so the result
    // is 0.
    row("amount: equal amount and day", entry("3", "2.50", "x"), entry("3", "2.5", "y"), "amount", 0);
    row("amount: read as a number, not as text", entry("1", "10.00"), entry("1", "9.00"), "amount", 1);
    // 0.1 and 0.100000001 round to the same single-precision float. The amounts therefore tie, and
    // day 2 against day 1 decides, giving 1.
    row("amount: closer than single precision is equal", entry("2", "0.1"), entry("1", "0.100000001"), "amount", 1);

    row("day: read as a number, not as text", entry("2", "50"), entry("10", "1"), "day", -1);
    row("day: equal days by amount", entry("5", "12.00"), entry("5", "-3.00"), "day", 1);
    row("day: equal day and amount", entry("5", "1", "b"), entry("5", "1", "a"), "day", 0);
    row("day: envelope entry first", entry("0", "900"), entry("1", "-900"), "day", -1);
    row("day: text ignored", entry("4", "1", "a", "a", "a"), entry("4", "1", "b", "b", "b"), "day", 0);

    row("desc: capitals before small letters", entry("1", "1", "Zoo"), entry("1", "1", "apple"), "desc", -1);
    row("desc: by character code", entry("1", "1", "10"), entry("1", "1", "9"), "desc", -1);
    row("desc: text before day", entry("30", "1", "a"), entry("1", "1", "b"), "desc", -1);
    row("desc: equal text by day", entry("30", "1", "a"), entry("1", "1", "a"), "desc", 1);
    row("desc: equal text and day by amount", entry("1", "7", "a"), entry("1", "8", "a"), "desc", -1);
    row("note: compared", entry("1", "1", "", "b"), entry("1", "1", "", "a"), "note", 1);
    row("note: equal everywhere", entry("1", "1", "x", "a"), entry("1", "1", "y", "a"), "note", 0);
    row("category: compared", entry("9", "1", "", "", "Food"), entry("1", "1", "", "", "Rent"), "category", -1);
    row("category: equal by day", entry("9", "1", "", "", "Food"), entry("1", "1", "", "", "Food"), "category", 1);

    row("other key: equal", entry("1", "1", "a"), entry("9", "9", "b"), "reconciled", 0);
    row("empty key: equal", entry("1", "1", "a"), entry("9", "9", "b"), "", 0);
    row("key is case-sensitive", entry("1", "1"), entry("9", "9"), "Day", 0);
}

void TestEntryComparator::compare()
{
    QFETCH(cwRegisterEntry, a);
    QFETCH(cwRegisterEntry, b);
    QFETCH(QString, key);
    QFETCH(int, expected);

    // Swapping the operands must negate the result, so each row also checks that the order is
    // antisymmetric.
    QCOMPARE(cwEntryCompare(a, b, key), expected);
    QCOMPARE(cwEntryCompare(b, a, key), -expected);
}

void TestEntryComparator::sortOrdersByKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expectedDescs");

    // "b2" and "b1" are equal by day and by amount: those sorts keep their input order.
    QTest::newRow("day") << "day" << QStringList{"env", "c", "b2", "b1", "a", "d"};
    // Traced by amount: d -20, env 0, c 1, then b2 and b1 at 3 in input order, then a 5. By day, c
    // comes before b2 and b1 on the day-2 tie because its amount 1.00 is lower.
    QTest::newRow("amount") << "amount" << QStringList{"d", "env", "c", "b2", "b1", "a"};
    QTest::newRow("desc") << "desc" << QStringList{"a", "b1", "b2", "c", "d", "env"};
    // Under a key that compares nothing, every entry is equal and the list stays as built.
    QTest::newRow("other key keeps the order") << "reconciled" << QStringList{"a", "b2", "d", "env", "b1", "c"};
}

void TestEntryComparator::sortOrdersByKey()
{
    QFETCH(QString, key);
    QFETCH(QStringList, expectedDescs);

    // b2 is built before b1, so getting b2 then b1 shows input order was kept rather than
    // description order.
    QList<cwRegisterEntry> entries{entry("10", "5.00", "a"), entry("2", "3.00", "b2"), entry("31", "-20.00", "d"),
                            entry("0", "0", "env"),   entry("2", "3.00", "b1"), entry("2", "1.00", "c")};
    cwSortEntries(entries, key);

    QStringList descs;
    for (const cwRegisterEntry& e : std::as_const(entries))
        descs << e.entry.desc();
    QCOMPARE(descs, expectedDescs);
}

void TestEntryComparator::sortKeepsOrderOfManyEqualEntries_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("day") << "day";
    QTest::newRow("amount") << "amount";
    QTest::newRow("note") << "note";
}

void TestEntryComparator::sortKeepsOrderOfManyEqualEntries()
{
    QFETCH(QString, key);

    // Enough entries that a sort cannot fall back on a small-list insertion sort, which is stable anyway.
    QList<cwRegisterEntry> entries;
    QStringList order;
    for (int i = 0; i < 64; ++i) {
        // 37 and 64 share no factor, so i * 37 % 64 visits each of 0 to 63 once. The order is
        // scrambled, so a sort that reordered equal entries would break it.
        const QString desc = QString::number(i * 37 % 64);
        entries << entry("5", "1.50", desc, "same");
        order << desc;
    }
    // Inserted mid-list, this entry must sort first under each key. Its day 4 comes before 5, its
    // equal amount ties and falls to day, and its note "a" comes before "same".
    entries.insert(20, entry("4", "1.50", "first", "a"));
    cwSortEntries(entries, key);

    QCOMPARE(entries.takeFirst().entry.desc(), QStringLiteral("first"));
    QStringList descs;
    for (const cwRegisterEntry& e : std::as_const(entries))
        descs << e.entry.desc();
    QCOMPARE(descs, order);
}

void TestEntryComparator::sortedRowsFollowTheComparator_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("descending");
    // key runs over cwSortKey as integers from day up to, but not including, none, and each key is
    // sorted both ways.
    for (int key = int(cwSortKey::day); key < int(cwSortKey::none); ++key) {
        QTest::addRow("key %d", key) << key << false;
        QTest::addRow("key %d descending", key) << key << true;
    }
}

// The register's order: the rows the stable sort by cwEntryCompare gives, equal entries (many
// days and amounts alike, amounts that are no number, odd days) in their order either way.
void TestEntryComparator::sortedRowsFollowTheComparator()
{
    QFETCH(int, key);
    QFETCH(bool, descending);
    const QStringList days{"1", "7", "7", "31", "abc", "", "07"};
    // "1.50" and "1.5" are one value, and "abc" and "" are no number. 1000000.01 and 1000000.02
    // are closer than single precision can tell apart near a million. So the amount key sees many
    // ties.
    const QStringList amounts{"1.50", "1.5", "-20.00", "abc", "0", "1000000.01", "1000000.02", ""};
    QList<cwRegisterEntry> entries;
    // Description, note and category cycle with periods 9, 4 and 3, so the text keys also see many
    // ties.
    for (int i = 0; i < 300; ++i)
        entries << entry(days[i * 7 % days.size()], amounts[i * 5 % amounts.size()], QString::number(i % 9),
                         QString::number(i % 4), QString::number(i % 3));
    // expected holds the row indices 0..n-1, stable-sorted by the comparator.
    QList<int> expected(entries.size());
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        const int order = cwEntryCompare(entries[a], entries[b], cwSortKey(key));
        // Descending asks for order > 0 rather than reversing the list, so ties keep input order
        // in both directions.
        return descending ? order > 0 : order < 0;
    });
    // cwSortedRows must give exactly these indices, ties included.
    QCOMPARE(cwSortedRows(entries, cwSortKey(key), descending), expected);
}

// An entry's amount and day are read when they are set: an edit reorders the entry and counts
// in its sums at once.
void TestEntryComparator::readingsFollowTheText()
{
    cwRegisterEntry a = entry("5", "10.00", "a");
    const cwRegisterEntry b = entry("5", "20.00", "b");
    QCOMPARE(cwEntryCompare(a, b, "amount"), -1);
    a.entry.setAmount("30.00");
    QCOMPARE(cwEntryCompare(a, b, "amount"), 1);
    QCOMPARE(a.entry.amountValue().stringValue(), QString("30"));
    // Day 4 now comes before day 5 under the day key, even though the amount 30 is larger.
    a.entry.setDay("4");
    QCOMPARE(cwEntryCompare(a, b, "day"), -1);
    // Text that is no number reads as not-a-number and gives an amount key of 0.
    a.entry.setAmount("abc");
    QVERIFY(a.entry.amountValue().isNotANumber());
    QCOMPARE(a.entry.amountKey(), 0.0f);
}

// An entry holds the usual day, mark and amount texts in a compact form; every text, usual or
// not, reads back exactly as it was set (null and empty alike), with the readings of that text.
void TestEntryComparator::textsAreKeptExactly_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("mark");

    // The rows mix usual texts with unusual ones. These include a leading zero or space, letters
    // in a day, a day past int range, a two-letter or lowercase mark, and amounts with many
    // digits, an exponent or trailing text.
    QTest::newRow("usual") << "7" << "12.50" << "R";
    QTest::newRow("envelope day") << "0" << "-3.00" << " ";
    QTest::newRow("two-digit day") << "31" << "0" << " ";
    QTest::newRow("day past the month") << "32" << "1" << " ";
    QTest::newRow("day with a leading zero") << "07" << "1" << " ";
    QTest::newRow("day with text") << "5th" << "1" << "R";
    QTest::newRow("day with a space") << " 5" << "1" << "R";
    QTest::newRow("huge day") << "99999999999" << "1" << " ";
    QTest::newRow("empty day and mark") << "" << "" << "";
    // The null row is separate from the empty one, because isNull must survive the round trip.
    QTest::newRow("null day and mark") << QString() << QString() << QString();
    QTest::newRow("lowercase mark") << "3" << "1" << "r";
    QTest::newRow("long mark") << "3" << "1" << "RR";
    QTest::newRow("amount beyond 64 bits") << "3" << "123456789012345678901234567890.12" << "R";
    QTest::newRow("amount with exponent") << "3" << "25e-3" << "R";
    QTest::newRow("amount with trailing text") << "3" << "12abc" << "R";
    QTest::newRow("amount not a number") << "3" << "abc" << "R";
}

void TestEntryComparator::textsAreKeptExactly()
{
    QFETCH(QString, day);
    QFETCH(QString, amount);
    QFETCH(QString, mark);

    const cwEntry entry(day, amount, "desc", "note", mark);
    QCOMPARE(entry.day(), day);
    QCOMPARE(entry.day().isNull(), day.isNull());
    // Readings must match reading the text directly with intValue, floatValue and
    // decimalNumberWithString, whatever form the entry holds it in.
    QCOMPARE(entry.dayValue(), intValue(day));
    QCOMPARE(entry.reconciled(), mark);
    QCOMPARE(entry.reconciled().isNull(), mark.isNull());
    QCOMPARE(entry.amount(), amount);
    QCOMPARE(entry.amountKey(), floatValue(amount));
    QCOMPARE(entry.amountValue().stringValue(), cwDecimalNumber::decimalNumberWithString(amount).stringValue());
    // An entry must equal one built again from the same texts.
    QCOMPARE(entry, cwEntry(day, amount, "desc", "note", mark));
}

void TestEntryComparator::notesAreKeptExactlyAndCompareAsTexts_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");

    const QString astral = QString::fromUcs4(U"\U0001F600");  // two UTF-16 units, both below U+E000
    // Null and empty compare equal as text, yet each note must report its own isNull.
    QTest::newRow("null and empty") << QString() << QString("");
    QTest::newRow("plain text") << QString("weekly shop") << QString("weekly shop 2");
    // "ab" against "a" checks that a prefix orders before the longer text.
    QTest::newRow("prefix before the longer text") << QString("ab") << QString("a");
    QTest::newRow("one byte a character past ASCII") << QString("caf\u00e9") << QString("cafe");
    QTest::newRow("above one byte") << QString("10 \u20ac") << QString("10 E");
    QTest::newRow("narrow against wide") << QString("\u00ff") << QString("\u0100");
    // The expected order is whatever QString::compare gives for these two texts, so the compact
    // note must order the pair as UTF-16 text does.
    QTest::newRow("pair of surrogates against U+E000") << astral << QString("\ue000");
    // Unpaired surrogates must be stored unchanged and compare as the texts do.
    QTest::newRow("lone surrogate") << QString(QChar(0xd800)) << QString(QChar(0xdc00));
    // A NUL does not end the note: "a", NUL, "b" keeps all three characters and differs from "a".
    QTest::newRow("NUL inside") << QString("a").append(QChar(0)).append("b") << QString("a");
}

// A note is held compactly; it answers its text as it was set (null and empty apart) and
// orders and equals as the texts do.
void TestEntryComparator::notesAreKeptExactlyAndCompareAsTexts()
{
    QFETCH(QString, a);
    QFETCH(QString, b);

    const cwEntry entryA("1", "1", "d", a, " ");
    const cwEntry entryB("1", "1", "d", b, " ");
    QCOMPARE(entryA.note(), a);
    QCOMPARE(entryA.note().isNull(), a.isNull());
    QCOMPARE(entryB.note().isNull(), b.isNull());
    // Only the sign of a compare result is checked, so results are reduced to -1, 0 or 1.
    const auto sign = [](int order) { return order < 0 ? -1 : (order > 0 ? 1 : 0); };
    QCOMPARE(sign(entryA.noteText().compare(entryB.noteText())), sign(a.compare(b)));
    QCOMPARE(sign(entryB.noteText().compare(entryA.noteText())), sign(b.compare(a)));
    // The two entries differ only in their notes, so entry equality must follow note equality.
    QCOMPARE(entryA == entryB, a == b);
    QVERIFY(entryA.noteText().equals(a));
    QCOMPARE(entryA.noteText().equals(b), a == b);
}

// A day and a mark outside the usual texts share one place beside the entry: setting either
// keeps the other, and a copy changes on its own.
void TestEntryComparator::oddTextsSurviveChangesAndCopies()
{
    cwEntry entry("07", "1", "d", "n", "x");
    // Setting a usual day must not drop the unusual mark "x".
    entry.setDay("3");
    QCOMPARE(entry.reconciled(), QString("x"));
    entry.setDay("3rd");
    entry.setReconciled("R");
    QCOMPARE(entry.day(), QString("3rd"));
    // "3rd" is kept as text but reads as day 3.
    QCOMPARE(entry.dayValue(), 3);

    // The copy's own odd day and mark must not reach the original, which keeps "3rd" and "R".
    cwEntry copy = entry;
    copy.setDay("4th");
    copy.setReconciled("?");
    QCOMPARE(entry.day(), QString("3rd"));
    QCOMPARE(entry.reconciled(), QString("R"));
    QCOMPARE(copy.day(), QString("4th"));
    QCOMPARE(copy.dayValue(), 4);
    QCOMPARE(copy.reconciled(), QString("?"));
    // Even after both return to usual texts, the copy still differs from the original by its day.
    copy.setDay("9");
    copy.setReconciled(" ");
    QCOMPARE(copy.day(), QString("9"));
    QCOMPARE(copy.dayValue(), 9);
    QVERIFY(copy != entry);
}

// Copies of an entry (a reader's entries of one amount) share its amount: setting the amount, an
// odd day or an odd mark on one copy leaves the others with their texts and readings.
void TestEntryComparator::copiesShareTheAmountUntilOneIsSet()
{
    const cwEntry first("3", "12.50", "d", "n", "R");
    cwEntry second = first;
    cwEntry third = first;
    second.setAmount("abc");
    third.setDay("3rd");
    third.setReconciled("?");
    // first and third keep the shared amount text and both its readings after second sets its own.
    for (const cwEntry* unchanged : std::initializer_list<const cwEntry*>{&first, &third}) {
        QCOMPARE(unchanged->amount(), QString("12.50"));
        QCOMPARE(unchanged->amountKey(), 12.5f);
        QCOMPARE(unchanged->amountValue().stringValue(), QString("12.5"));
    }
    QCOMPARE(first.day(), QString("3"));
    QCOMPARE(first.reconciled(), QString("R"));
    QCOMPARE(second.amount(), QString("abc"));
    QVERIFY(second.amountValue().isNotANumber());
    QCOMPARE(second.reconciled(), QString("R"));
    QCOMPARE(third.day(), QString("3rd"));

    // fourth copies third along with its odd day and mark. A new amount on third keeps them, and
    // resetting fourth's texts does not reach third.
    cwEntry fourth = third;
    third.setAmount("7");
    QCOMPARE(third.day(), QString("3rd"));
    QCOMPARE(third.reconciled(), QString("?"));
    QCOMPARE(fourth.amount(), QString("12.50"));
    fourth.setDay("4");
    fourth.setReconciled(" ");
    QCOMPARE(third.day(), QString("3rd"));
    QCOMPARE(third.reconciled(), QString("?"));
    QCOMPARE(third.amountValue().stringValue(), QString("7"));

    // A default entry has null texts, a not-a-number amount and an amount key of 0.
    const cwEntry none;
    QVERIFY(none.amount().isNull());
    QVERIFY(none.day().isNull());
    QVERIFY(none.reconciled().isNull());
    QVERIFY(none.amountValue().isNotANumber());
    QCOMPARE(none.amountKey(), 0.0f);
}

// No application object is built, since only value types are tested.
QTEST_APPLESS_MAIN(TestEntryComparator)
#include "TestEntryComparator.moc"
