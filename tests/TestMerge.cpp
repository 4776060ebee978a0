/*
 * Checks the three-way year merge by building each year's file bytes from a short item list with
 * yearBytes, reading them back through yearOf, and comparing the bytes mergeYears writes and the
 * conflict lines it lists against expected item lists. Each merge row runs twice: once with the
 * default settlement and once choosing theirs for every conflict. Rows without conflicts also run
 * with the sides swapped, to check that the change reports mirror. The remaining tests use the
 * bundled example year, the coinwick binary through runCoinwick on temporary files, and a real git
 * repository that has the binary set up as its merge driver.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "core/cwYear.h"
#include "core/cwYearMerge.h"
#include "datafile/cwYearFile.h"
#include "support/cwRunCoinwick.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

// Two copies of one year merged from the copy both started from: the merged year's file bytes
// and the conflicts listed, for each kind of change two people make to a shared year; and
// coinwick --merge, run as a user and as Git run it.
class TestMerge : public QObject
{
    Q_OBJECT

private slots:
    void merge_data();
    void merge();
    void yearAgainstItself();
    void unchangedSideGivesTheOther();
    void commandLine_data();
    void commandLine();
    void commandLineRefusesWhatIsNoYear_data();
    void commandLineRefusesWhatIsNoYear();
    void gitMergeDriver();
};

namespace {

// A year's file bytes from a short description, one item a line:
//   "budget|mar|2600"              March's budget (every month's is 2500 otherwise)
//   "=Food"                        a category; the lines after it are its months'
//   "mar|env|100.00"               March's envelope (0.00 otherwise)
//   "mar|3|45.20|Market|weekly|R"  an entry of March: day, amount, description, note, mark
QByteArray yearBytes(const QStringList& items)
{
    // Every month starts at 2500, so a "budget|mar|2600" item changes only the March slot, found
    // by cwMonths::indexOf.
    QStringList budgets(12, QStringLiteral("2500"));
    QStringList categories;
    QMap<QString, QList<QStringList>> months;  // "category|month" -> entries, the envelope first
    for (const QString& item : items) {
        // The line is split before the category check, but a "=Food" line reads none of the parts,
        // so its single part is enough.
        const QStringList parts = item.split(u'|');
        // Entry and envelope lines must come after a category line, because categories.last()
        // decides which category they belong to.
        if (item.startsWith(u'=')) {
            categories << item.mid(1);
            continue;
        }
        if (parts[0] == u"budget") {
            budgets[cwMonths::indexOf(parts[1])] = parts[2];
            continue;
        }
        // The key has the form "Food|mar". operator[] creates the empty list the first time a
        // month is named, which lets the envelope be added once below.
        QList<QStringList>& list = months[categories.last() + u'|' + parts[0]];
        // The first item of a month puts the envelope record in front: day "0", amount "0.00", the
        // envelope description, an empty note and a blank mark. The envelope therefore always sits
        // at index 0, ahead of every entry.
        if (list.isEmpty())
            list << QStringList{QStringLiteral("0"), QStringLiteral("0.00"), cwEntry::envelopeDesc, {}, QStringLiteral(" ")};
        // An "env" item changes only the envelope's amount. For example, "apr|env|100.00" leaves
        // list[0] as day 0 with amount 100.00.
        if (parts[1] == u"env")
            list[0][1] = parts[2];
        else
            list << QStringList{parts[1], parts[2], parts[3], parts.value(4), parts.size() > 5 ? parts[5] : " "};
    }
    // The header, "Ver 1" and the twelve budget lines follow, each ending in CRLF, in month order.
    QByteArray bytes = "; ****** MONTHLY_BUDGET ******\r\nVer 1\r\n";
    for (const QString& budget : budgets)
        bytes += budget.toUtf8() + "\r\n";
    // Categories are written in the order their "=" lines appeared. Every category gets all twelve
    // months, and a month with no items holds only the default envelope.
    for (const QString& name : categories) {
        bytes += "; ****** CATEGORY_ID ******\r\n" + name.toUtf8() + "\r\n";
        for (int m = 0; m < 12; ++m) {
            // The month is looked up by the same id the items used, such as "mar", so the item
            // text and this loop must agree on the ids.
            QList<QStringList> list = months.value(name + u'|' + cwMonths::ids[m]);
            if (list.isEmpty())
                list << QStringList{QStringLiteral("0"), QStringLiteral("0.00"), cwEntry::envelopeDesc, {}, QStringLiteral(" ")};
            // arg(a, b) fills %1 and %2, and the next arg fills the lowest remaining marker, %3,
            // in both places. For Food's March with two entries this gives "; ****** [Mar] Food 3
            // Entries ******" and then "3", because the count includes the envelope.
            bytes += QStringLiteral("; ****** [%1] %2 %3 Entries ******\r\n%3\r\n")
                         .arg(cwMonths::shortNames[m], name)
                         .arg(list.size())
                         .toUtf8();
            // Each record takes three lines in the order amount TAB mark, day TAB note,
            // description. This is why fields 1 and 4 come first, even though the record stores
            // day, amount, description, note, mark.
            for (const QStringList& e : list)
                bytes += (e[1] + u'\t' + e[4] + QStringLiteral("\r\n") + e[0] + u'\t' + e[3] + QStringLiteral("\r\n") + e[2]
                          + QStringLiteral("\r\n"))
                             .toUtf8();
        }
    }
    return bytes;
}

// A row whose bytes do not read as a year stops the whole run through qFatal and reports the
// reader's message. A broken fixture therefore cannot be mistaken for a merge result.
std::unique_ptr<cwYear> yearOf(const QByteArray& bytes)
{
    cwYearRead read = readYearBytes(bytes);
    if (!read.year)
        qFatal("the fixture is no year: %s", qPrintable(read.error.message));
    return std::move(read.year);
}

// The conflicts are turned into their text lines in the order the merge lists them, so a row's
// expected list also fixes that order.
QStringList conflictLines(const cwYearMerge& merge)
{
    QStringList lines;
    for (const cwMergeConflict& conflict : merge.conflicts)
        lines << conflict.line();
    return lines;
}

// Refers to the example year that ships beside the test data, reached relative to the test data
// directory.
const QString kExample = QStringLiteral(COINWICK_TEST_DATA "/../../examples/household-2026.txt");

}  // namespace

// Each row gives the base, mine and theirs as yearBytes items, plus the expected results for both
// ways of settling conflicts.
void TestMerge::merge_data()
{
    QTest::addColumn<QStringList>("base");
    QTest::addColumn<QStringList>("mine");
    QTest::addColumn<QStringList>("theirs");
    QTest::addColumn<QStringList>("merged");        // every conflict settled as mine holds it
    QTest::addColumn<QStringList>("theirsChosen");  // every conflict settled as theirs holds it
    // Expected conflict lines in order. The empty list means the merge must be clean, which also
    // turns on the swapped-sides check in merge().
    QTest::addColumn<QStringList>("conflicts");

    // The shared starting point: one category holding Market on the 3rd and Bakery on the 5th of
    // March.
    const QStringList food = {"=Food", "mar|3|10.00|Market", "mar|5|12.00|Bakery"};

    // The expected month puts theirs' Fuel on the 4th between the base's two entries and mine's
    // Kiosk on the 9th last. Both settlements are the same because nothing conflicts.
    QTest::newRow("both add to one month")
        << food << (food + QStringList{"mar|9|4.00|Kiosk"}) << (food + QStringList{"mar|4|7.50|Fuel||R"})
        << QStringList{"=Food", "mar|3|10.00|Market", "mar|4|7.50|Fuel||R", "mar|5|12.00|Bakery", "mar|9|4.00|Kiosk"}
        << QStringList{"=Food", "mar|3|10.00|Market", "mar|4|7.50|Fuel||R", "mar|5|12.00|Bakery", "mar|9|4.00|Kiosk"}
        << QStringList();
    // Mine's removal of Market and theirs' new amount for Bakery touch different entries, so both
    // are kept without a conflict.
    QTest::newRow("one deletes, the other edits another entry")
        << food << QStringList{"=Food", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|3|10.00|Market", "mar|5|13.00|Bakery"}
        << QStringList{"=Food", "mar|5|13.00|Bakery"} << QStringList{"=Food", "mar|5|13.00|Bakery"} << QStringList();
    // Mine changes the amount and theirs adds the note "fresh" to the same base entry. The
    // conflict line names the base entry and shows each side, with a note in parentheses. The
    // default keeps 11.00, and choosing theirs keeps the note.
    QTest::newRow("both edit one entry differently")
        << food << QStringList{"=Food", "mar|3|11.00|Market", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|3|10.00|Market|fresh", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|3|11.00|Market", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|3|10.00|Market|fresh", "mar|5|12.00|Bakery"}
        << QStringList{"Food, Mar: entry 3 10.00 Market: mine: 3 11.00 Market; theirs: 3 10.00 Market (fresh)"};
    // A mark added on one side against a removal on the other conflicts. The mark shows after the
    // description ("Market R"), and the removed side reads "removed".
    QTest::newRow("one edits, the other deletes that entry")
        << food << QStringList{"=Food", "mar|3|10.00|Market||R", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|3|10.00|Market||R", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|5|12.00|Bakery"}
        << QStringList{"Food, Mar: entry 3 10.00 Market: mine: 3 10.00 Market R; theirs: removed"};
    // Budgets and envelopes of different months merge side by side. Envelope items name different
    // months, so their order in the list does not change the bytes.
    QTest::newRow("budgets and envelopes of different cells")
        << food << (QStringList{"budget|mar|2600"} + food + QStringList{"apr|env|100.00"})
        << (QStringList{"budget|jun|2700"} + food + QStringList{"may|env|50.00", "apr|env|100.00"})
        << (QStringList{"budget|mar|2600", "budget|jun|2700"} + food + QStringList{"apr|env|100.00", "may|env|50.00"})
        << (QStringList{"budget|mar|2600", "budget|jun|2700"} + food + QStringList{"apr|env|100.00", "may|env|50.00"})
        << QStringList();
    // One row yields two conflicts. The budget is reported under the name "Budget" and listed
    // before the category's envelope, and an all-true choice list takes theirs for both.
    QTest::newRow("budget and envelope changed differently")
        << food << (QStringList{"budget|mar|2600"} + food + QStringList{"apr|env|100.00"})
        << (QStringList{"budget|mar|2700"} + food + QStringList{"apr|env|90.00"})
        << (QStringList{"budget|mar|2600"} + food + QStringList{"apr|env|100.00"})
        << (QStringList{"budget|mar|2700"} + food + QStringList{"apr|env|90.00"})
        << QStringList{"Budget, Mar: budget: mine: 2600; theirs: 2700",
                       "Food, Apr: envelope: mine: 100.00; theirs: 90.00"};
    // The renamed category keeps its identity, so theirs' April entry lands under mine's new name
    // Groceries.
    QTest::newRow("category renamed on one side, entries added on the other")
        << (food + QStringList{"=Rent"}) << QStringList{"=Groceries", "mar|3|10.00|Market", "mar|5|12.00|Bakery", "=Rent"}
        << (food + QStringList{"apr|2|20.00|Market", "=Rent"})
        << QStringList{"=Groceries", "mar|3|10.00|Market", "mar|5|12.00|Bakery", "apr|2|20.00|Market", "=Rent"}
        << QStringList{"=Groceries", "mar|3|10.00|Market", "mar|5|12.00|Bakery", "apr|2|20.00|Market", "=Rent"}
        << QStringList();
    // Two different new names conflict, and the line is labelled with the base name Food.
    QTest::newRow("category renamed differently on both sides")
        << food << QStringList{"=Groceries", "mar|3|10.00|Market", "mar|5|12.00|Bakery"}
        << QStringList{"=Meals", "mar|3|10.00|Market", "mar|5|12.00|Bakery"}
        << QStringList{"=Groceries", "mar|3|10.00|Market", "mar|5|12.00|Bakery"}
        << QStringList{"=Meals", "mar|3|10.00|Market", "mar|5|12.00|Bakery"}
        << QStringList{"Food: name: mine: Groceries; theirs: Meals"};
    // A removed category against an entry added inside it conflicts. The theirs side shows the
    // added entry as its change report reads.
    QTest::newRow("category deleted on one side, entries added on the other")
        << (food + QStringList{"=Rent"}) << QStringList{"=Rent"}
        << (food + QStringList{"jun|1|3.00|Tea", "=Rent"}) << QStringList{"=Rent"}
        << (food + QStringList{"jun|1|3.00|Tea", "=Rent"})
        << QStringList{"Food: category: mine: removed; theirs: Food, Jun: added entry 1 3.00 Tea"};
    // Theirs drops Food, which mine left alone, while mine adds to Rent. The result drops Food and
    // keeps the Landlord entry, with no conflict.
    QTest::newRow("category deleted on one side, untouched on the other")
        << (food + QStringList{"=Rent"}) << (food + QStringList{"=Rent", "jan|1|900.00|Landlord"})
        << QStringList{"=Rent"} << QStringList{"=Rent", "jan|1|900.00|Landlord"}
        << QStringList{"=Rent", "jan|1|900.00|Landlord"} << QStringList();
    // The result takes mine's order and places theirs' new Car after Rent, the category it
    // followed in theirs.
    QTest::newRow("categories reordered on one side, one added on the other")
        << QStringList{"=Food", "=Rent", "=Fuel"} << QStringList{"=Fuel", "=Food", "=Rent"}
        << QStringList{"=Food", "=Rent", "=Car", "=Fuel"} << QStringList{"=Fuel", "=Food", "=Rent", "=Car"}
        << QStringList{"=Fuel", "=Food", "=Rent", "=Car"} << QStringList();
    // Both sides mark Market the same way, so that change agrees. Only theirs marks Bakery, so it
    // is taken without a conflict.
    QTest::newRow("reconcile on both sides")
        << food << QStringList{"=Food", "mar|3|10.00|Market||R", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|3|10.00|Market||R", "mar|5|12.00|Bakery||R"}
        << QStringList{"=Food", "mar|3|10.00|Market||R", "mar|5|12.00|Bakery||R"}
        << QStringList{"=Food", "mar|3|10.00|Market||R", "mar|5|12.00|Bakery||R"} << QStringList();
    // Mine and theirs make the same budget change, removal, addition and new category, and each is
    // applied once without a conflict.
    QTest::newRow("identical changes on both sides")
        << food << QStringList{"budget|may|3000", "=Food", "mar|5|12.00|Bakery", "mar|8|2.00|Kiosk", "=Car", "jan|4|40.00|Fuel"}
        << QStringList{"budget|may|3000", "=Food", "mar|5|12.00|Bakery", "mar|8|2.00|Kiosk", "=Car", "jan|4|40.00|Fuel"}
        << QStringList{"budget|may|3000", "=Food", "mar|5|12.00|Bakery", "mar|8|2.00|Kiosk", "=Car", "jan|4|40.00|Fuel"}
        << QStringList{"budget|may|3000", "=Food", "mar|5|12.00|Bakery", "mar|8|2.00|Kiosk", "=Car", "jan|4|40.00|Fuel"}
        << QStringList();
    // Theirs reorders March and mine adds Tea. The expected month keeps theirs' order with Tea
    // after it.
    QTest::newRow("one side reorders a month, the other adds to it")
        << food << QStringList{"=Food", "mar|3|10.00|Market", "mar|5|12.00|Bakery", "mar|4|1.00|Tea"}
        << QStringList{"=Food", "mar|5|12.00|Bakery", "mar|3|10.00|Market"}
        << QStringList{"=Food", "mar|5|12.00|Bakery", "mar|3|10.00|Market", "mar|4|1.00|Tea"}
        << QStringList{"=Food", "mar|5|12.00|Bakery", "mar|3|10.00|Market", "mar|4|1.00|Tea"} << QStringList();
    // The base has no categories. Both sides create Car with different entries, and the result is
    // one Car holding both, Wash on the 2nd before Fuel on the 4th.
    QTest::newRow("same new category on both sides, different entries")
        << QStringList() << QStringList{"=Car", "jan|4|40.00|Fuel"} << QStringList{"=Car", "jan|2|9.00|Wash"}
        << QStringList{"=Car", "jan|2|9.00|Wash", "jan|4|40.00|Fuel"}
        << QStringList{"=Car", "jan|2|9.00|Wash", "jan|4|40.00|Fuel"} << QStringList();
}

// Each row compares written bytes rather than the year object, so it checks the year writer as
// well as the merge.
void TestMerge::merge()
{
    QFETCH(QStringList, base);
    QFETCH(QStringList, mine);
    QFETCH(QStringList, theirs);
    QFETCH(QStringList, merged);
    QFETCH(QStringList, theirsChosen);
    QFETCH(QStringList, conflicts);
    // Each side is read from its own bytes, so the three years are separate objects and the merge
    // cannot see one side's changes through another.
    const auto baseYear = yearOf(yearBytes(base));
    const auto mineYear = yearOf(yearBytes(mine));
    const auto theirsYear = yearOf(yearBytes(theirs));

    // Without a choice list, every conflict is settled the way mine holds it, which the "merged"
    // column describes.
    const cwYearMerge result = mergeYears(*baseYear, *mineYear, *theirsYear);
    QCOMPARE(conflictLines(result), conflicts);
    QCOMPARE(writeYear(*result.year), yearBytes(merged));

    // The list has one entry per conflict, and all true here settles every conflict as theirs. The
    // same conflicts must still be reported when choices are given.
    const cwYearMerge chosen = mergeYears(*baseYear, *mineYear, *theirsYear, QList<bool>(conflicts.size(), true));
    QCOMPARE(conflictLines(chosen), conflicts);
    QCOMPARE(writeYear(*chosen.year), yearBytes(theirsChosen));

    // Sides swapped: the same year when nothing conflicts.
    if (conflicts.isEmpty()) {
        const cwYearMerge swapped = mergeYears(*baseYear, *theirsYear, *mineYear);
        QVERIFY(swapped.conflicts.isEmpty());
        // Copies are taken because the results are const and sort changes its list. Sorting makes
        // the comparison ignore the order in which the reports were listed.
        QStringList fromMine = result.fromMine;
        QStringList fromTheirs = result.fromTheirs;
        QStringList swappedMine = swapped.fromMine;
        QStringList swappedTheirs = swapped.fromTheirs;
        for (QStringList* lines : {&fromMine, &fromTheirs, &swappedMine, &swappedTheirs})
            lines->sort();
        // With the sides swapped, what was reported as coming from theirs must now be reported as
        // coming from mine, and the other way round.
        QCOMPARE(swappedMine, fromTheirs);
        QCOMPARE(swappedTheirs, fromMine);
    }
}

// Three separate readings of the example year merge to its exact original bytes, with no conflicts
// and no change reports. This also checks that reading and then writing the example loses nothing.
void TestMerge::yearAgainstItself()
{
    const QByteArray bytes = readFile(kExample);
    const auto base = yearOf(bytes);
    const auto mine = yearOf(bytes);
    const auto theirs = yearOf(bytes);
    const cwYearMerge result = mergeYears(*base, *mine, *theirs);
    QCOMPARE(writeYear(*result.year), bytes);
    QVERIFY(result.conflicts.isEmpty());
    QVERIFY(result.fromMine.isEmpty());
    QVERIFY(result.fromTheirs.isEmpty());
}

void TestMerge::unchangedSideGivesTheOther()
{
    // The example year with one entry changed, one removed, one added and a budget changed: the
    // merge with an unchanged side says exactly that, and gives the changed side.
    const QByteArray bytes = readFile(kExample);
    const auto base = yearOf(bytes);
    const auto changed = yearOf(bytes);
    // The dictionary is taken by reference, so the edits below change the year held by changed and
    // leave base as it was read.
    cwCategoryData& data = changed->getCatDataDictionary();
    QString category;
    // Takes the first category, in the dictionary's iteration order, whose March holds at least
    // four items. The loop stops as soon as one is found.
    for (auto months = data.cbegin(); months != data.cend() && category.isNull(); ++months)
        if (months->value("mar").size() >= 4)
            category = months.key();
    QVERIFY(!category.isNull());
    cwMonthList& march = data[category]["mar"];
    // After the item at index 1 is removed, index 1 holds the item that followed it, so the amount
    // change lands on a different entry from the removed one.
    const cwEntry removed = march.takeAt(1);
    march[1].setAmount(QStringLiteral("999.99"));
    // The added entry must be reported as "30 1.00 Stamp", matching the first three constructor
    // arguments.
    data[category]["apr"].append(cwEntry("30", "1.00", "Stamp", "", " "));
    // December's budget becomes "1". The expected report below reads the old value from base, so
    // the test does not depend on the example's budgets.
    changed->getMonthlyBudget()["dec"] = QStringLiteral("1");

    // base is passed as mine too, so every change must come from theirs: the removal, the amount
    // change, the addition and the budget make four reports.
    const cwYearMerge result = mergeYears(*base, *base, *changed);
    QVERIFY(result.conflicts.isEmpty());
    QVERIFY(result.fromMine.isEmpty());
    QCOMPARE(result.fromTheirs.size(), 4);
    QVERIFY(result.fromTheirs.contains(QStringLiteral("%1, Apr: added entry 30 1.00 Stamp").arg(category)));
    QVERIFY(result.fromTheirs.contains(QStringLiteral("Budget, Dec: changed budget from %1 to 1")
                                           .arg(base->getMonthlyBudget().value("dec"))));
    QCOMPARE(writeYear(*result.year), writeYear(*changed));
    // The mirrored call, with the changed year as mine, must also write the changed year's bytes.
    QCOMPARE(writeYear(*mergeYears(*base, *changed, *base).year), writeYear(*changed));
}

// Every row merges against the same base, written in commandLine: Food with Market on March 3 at
// 10.00.
void TestMerge::commandLine_data()
{
    QTest::addColumn<QStringList>("mine");
    QTest::addColumn<QStringList>("theirs");
    QTest::addColumn<QStringList>("merged");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QStringList food = {"=Food", "mar|3|10.00|Market"};
    // A clean merge exits 0, prints each applied change prefixed by its side on stdout, and writes
    // nothing to stderr.
    QTest::newRow("clean")
        << QStringList{"=Food", "mar|3|10.00|Market", "mar|9|4.00|Kiosk"}
        << QStringList{"budget|jan|3000", "=Food", "mar|3|10.00|Market||R"}
        << QStringList{"budget|jan|3000", "=Food", "mar|3|10.00|Market||R", "mar|9|4.00|Kiosk"} << 0
        << "mine: Food, Mar: added entry 9 4.00 Kiosk\n"
           "theirs: Budget, Jan: changed budget from 2500 to 3000\n"
           "theirs: Food, Mar: changed entry 3 10.00 Market to 3 10.00 Market R\n"
        << QString();
    // Conflicts give exit code 1. Each conflict goes to stderr, followed by a count line in which
    // %1 stands for the output path, and the output file holds mine's side of every conflict.
    QTest::newRow("conflicts")
        << QStringList{"budget|jan|3000", "=Food", "mar|3|11.00|Market"}
        << QStringList{"budget|jan|3100", "=Food", "mar|3|12.00|Market"}
        << QStringList{"budget|jan|3000", "=Food", "mar|3|11.00|Market"} << 1 << QString()
        << "coinwick: conflict: Budget, Jan: budget: mine: 3000; theirs: 3100\n"
           "coinwick: conflict: Food, Mar: entry 3 10.00 Market: mine: 3 11.00 Market; theirs: 3 12.00 Market\n"
           "coinwick: 2 conflict(s): %1 holds mine's side of each\n";
    // The file as it is, though its reader would read "0" as 0.00: a side nobody changed is not rewritten.
    QTest::newRow("theirs changed nothing") << (food + QStringList{"mar|env|0"}) << food
                                            << (food + QStringList{"mar|env|0"}) << 0 << QString() << QString();
}

// Run as Git runs a merge driver: the output is MINE.
void TestMerge::commandLine()
{
    QFETCH(QStringList, mine);
    QFETCH(QStringList, theirs);
    QFETCH(QStringList, merged);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // The temporary directory and the files in it are removed when the test function returns.
    QTemporaryDir dir;
    const QString base = dir.filePath("base.txt");
    const QString mineFile = dir.filePath("mine.txt");
    const QString theirsFile = dir.filePath("theirs.txt");
    QVERIFY(writeFile(base, yearBytes({"=Food", "mar|3|10.00|Market"})));
    QVERIFY(writeFile(mineFile, yearBytes(mine)));
    QVERIFY(writeFile(theirsFile, yearBytes(theirs)));
    // The output path is the mine file itself, so the run overwrites it in place, as Git expects
    // of its %A file.
    const cwRunResult run = runCoinwick({"--merge", base, mineFile, theirsFile, "--output", mineFile});
    // A %1 in the expected stderr is filled with the mine path, which is also the output path
    // here.
    QCOMPARE(run.errText(), err.contains("%1") ? err.arg(mineFile) : err);
    QCOMPARE(run.outText(), out);
    QCOMPARE(run.exitCode, exitCode);
    // In the conflict row the file must still hold mine's side, which is why that row's merged
    // list equals mine.
    QCOMPARE(readFile(mineFile), yearBytes(merged));
}

// Each row gives the theirs file's bytes and a piece of the message expected on stderr. A %1 in
// the message stands for the theirs path.
void TestMerge::commandLineRefusesWhatIsNoYear_data()
{
    QTest::addColumn<QByteArray>("theirs");
    QTest::addColumn<QString>("message");
    // A file that starts with a version-control conflict marker is rejected with the reader's "not
    // a valid data file" message.
    QTest::newRow("conflict markers")
        << QByteArray("<<<<<<< .mine\r\n; ****** MONTHLY_BUDGET ******\r\nVer 1\r\n")
        << "coinwick: Selected file is NOT a valid data file\n";
    // A valid year with its last 40 bytes cut off, so the file stops before the year is complete.
    QByteArray cut = yearBytes({"=Food", "mar|3|10.00|Market"});
    cut.chop(40);
    QTest::newRow("ends inside a month") << cut << "%1 could not be read whole:";
    // Empty bytes mean no theirs file is written at all, which tests the missing-file message.
    QTest::newRow("missing") << QByteArray() << "Source File %1 not found!";
}

void TestMerge::commandLineRefusesWhatIsNoYear()
{
    QFETCH(QByteArray, theirs);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString base = dir.filePath("base.txt");
    const QString theirsFile = dir.filePath("theirs.txt");
    const QString out = dir.filePath("out.txt");
    const QByteArray year = yearBytes({"=Food", "mar|3|10.00|Market"});
    QVERIFY(writeFile(base, year));
    if (!theirs.isEmpty())
        QVERIFY(writeFile(theirsFile, theirs));
    // The base is given as both base and mine, so theirs is the only file that cannot be read.
    const cwRunResult run = runCoinwick({"--merge", base, base, theirsFile, "--output", out});
    // Exit code 2 marks input the merge refuses. It is kept apart from 1, which means the merge
    // finished with conflicts.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errText().contains(message.contains("%1") ? message.arg(theirsFile) : message), qPrintable(run.errText()));
    QCOMPARE(run.outText(), QString());
    // A refused merge must not create the output file, even an empty one.
    QVERIFY(!QFile::exists(out));

    // Only two inputs before --output is a usage error: the same exit code 2 and the usage line,
    // still with no output file.
    const cwRunResult usage = runCoinwick({"--merge", base, base, "--output", out});
    QCOMPARE(usage.exitCode, 2);
    QVERIFY(usage.errText().contains("Usage: coinwick --merge BASE MINE THEIRS --output OUT"));
    QVERIFY(!QFile::exists(out));
}

// The two lines the manual gives, in a real repository: a merge of two branches that both
// changed the year ends without a conflict and holds both sides' work.
void TestMerge::gitMergeDriver()
{
    QTemporaryDir dir;
    // Runs git in the temporary repository. The identity is passed with -c so commits work without
    // any user configuration, and each call waits at most 60 seconds before its exit code is read.
    const auto git = [&dir](const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start("git", QStringList{"-c", "user.name=Test", "-c", "user.email=test@example.org"} + arguments);
        process.waitForFinished(60000);
        return process.exitCode();
    };
    QCOMPARE(git({"init", "-q", "-b", "main"}), 0);
    // Sends every .txt file's merges to the driver named coinwick.
    QVERIFY(writeFile(dir.filePath(".gitattributes"), "*.txt merge=coinwick\n"));
    // Git fills %O with the common ancestor, %A with the current branch's file and %B with the
    // other branch's file. It takes the merged result from %A, which is why the output goes there.
    QCOMPARE(git({"config", "merge.coinwick.driver", QStringLiteral(COINWICK_BINARY " --merge %O %A %B --output %A")}), 0);
    const QString file = dir.filePath("budget.txt");
    QVERIFY(writeFile(file, yearBytes({"=Food", "mar|3|10.00|Market"})));
    QCOMPARE(git({"add", "."}), 0);
    QCOMPARE(git({"commit", "-q", "-m", "start"}), 0);
    // The other branch adds a February budget and Fuel on March 4, and main then adds a November
    // budget and Kiosk on March 8, so both sides change the same file.
    QCOMPARE(git({"checkout", "-q", "-b", "other"}), 0);
    QVERIFY(writeFile(file, yearBytes({"budget|feb|2600", "=Food", "mar|3|10.00|Market", "mar|4|7.00|Fuel"})));
    QCOMPARE(git({"commit", "-q", "-am", "other"}), 0);
    QCOMPARE(git({"checkout", "-q", "main"}), 0);
    QVERIFY(writeFile(file, yearBytes({"budget|nov|2700", "=Food", "mar|3|10.00|Market", "mar|8|2.00|Kiosk"})));
    QCOMPARE(git({"commit", "-q", "-am", "main"}), 0);

    // git merge succeeds here only if the driver exited 0. A conflict or a refusal would leave the
    // merge failed.
    QCOMPARE(git({"merge", "-q", "--no-edit", "other"}), 0);
    // The merged file holds both branches' budgets and both new entries next to the untouched
    // Market entry.
    QCOMPARE(readFile(file), yearBytes({"budget|feb|2600", "budget|nov|2700", "=Food", "mar|3|10.00|Market",
                                        "mar|4|7.00|Fuel", "mar|8|2.00|Kiosk"}));
}

CW_TEST_MAIN(TestMerge)
#include "TestMerge.moc"
