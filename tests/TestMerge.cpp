#include <QTest>

#include "core/cwYear.h"
#include "core/cwYearMerge.h"
#include "datafile/cwYearFile.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

// Two copies of one year merged from the copy both started from: the merged year's file bytes
// and the conflicts listed, for each kind of change two people make to a shared year.
class TestMerge : public QObject
{
    Q_OBJECT

private slots:
    void merge_data();
    void merge();
    void yearAgainstItself();
    void unchangedSideGivesTheOther();
};

namespace {

// A year's file bytes from a short description, one item a line:
//   "budget|mar|2600"              March's budget (every month's is 2500 otherwise)
//   "=Food"                        a category; the lines after it are its months'
//   "mar|env|100.00"               March's envelope (0.00 otherwise)
//   "mar|3|45.20|Market|weekly|R"  an entry of March: day, amount, description, note, mark
QByteArray yearBytes(const QStringList& items)
{
    QStringList budgets(12, QStringLiteral("2500"));
    QStringList categories;
    QMap<QString, QList<QStringList>> months;  // "category|month" -> entries, the envelope first
    for (const QString& item : items) {
        const QStringList parts = item.split(u'|');
        if (item.startsWith(u'=')) {
            categories << item.mid(1);
            continue;
        }
        if (parts[0] == u"budget") {
            budgets[cwMonths::indexOf(parts[1])] = parts[2];
            continue;
        }
        QList<QStringList>& list = months[categories.last() + u'|' + parts[0]];
        if (list.isEmpty())
            list << QStringList{QStringLiteral("0"), QStringLiteral("0.00"), cwEntry::envelopeDesc, {}, QStringLiteral(" ")};
        if (parts[1] == u"env")
            list[0][1] = parts[2];
        else
            list << QStringList{parts[1], parts[2], parts[3], parts.value(4), parts.size() > 5 ? parts[5] : " "};
    }
    QByteArray bytes = "; ****** MONTHLY_BUDGET ******\r\nVer 1\r\n";
    for (const QString& budget : budgets)
        bytes += budget.toUtf8() + "\r\n";
    for (const QString& name : categories) {
        bytes += "; ****** CATEGORY_ID ******\r\n" + name.toUtf8() + "\r\n";
        for (int m = 0; m < 12; ++m) {
            QList<QStringList> list = months.value(name + u'|' + cwMonths::ids[m]);
            if (list.isEmpty())
                list << QStringList{QStringLiteral("0"), QStringLiteral("0.00"), cwEntry::envelopeDesc, {}, QStringLiteral(" ")};
            bytes += QStringLiteral("; ****** [%1] %2 %3 Entries ******\r\n%3\r\n")
                         .arg(cwMonths::shortNames[m], name)
                         .arg(list.size())
                         .toUtf8();
            for (const QStringList& e : list)
                bytes += (e[1] + u'\t' + e[4] + QStringLiteral("\r\n") + e[0] + u'\t' + e[3] + QStringLiteral("\r\n") + e[2]
                          + QStringLiteral("\r\n"))
                             .toUtf8();
        }
    }
    return bytes;
}

std::unique_ptr<cwYear> yearOf(const QByteArray& bytes)
{
    cwYearRead read = readYearBytes(bytes);
    if (!read.year)
        qFatal("the fixture is no year: %s", qPrintable(read.error.message));
    return std::move(read.year);
}

QStringList conflictLines(const cwYearMerge& merge)
{
    QStringList lines;
    for (const cwMergeConflict& conflict : merge.conflicts)
        lines << conflict.line();
    return lines;
}

const QString kExample = QStringLiteral(COINWICK_TEST_DATA "/../../examples/household-2026.txt");

}  // namespace

void TestMerge::merge_data()
{
    QTest::addColumn<QStringList>("base");
    QTest::addColumn<QStringList>("mine");
    QTest::addColumn<QStringList>("theirs");
    QTest::addColumn<QStringList>("merged");        // every conflict settled as mine holds it
    QTest::addColumn<QStringList>("theirsChosen");  // every conflict settled as theirs holds it
    QTest::addColumn<QStringList>("conflicts");

    const QStringList food = {"=Food", "mar|3|10.00|Market", "mar|5|12.00|Bakery"};

    QTest::newRow("both add to one month")
        << food << (food + QStringList{"mar|9|4.00|Kiosk"}) << (food + QStringList{"mar|4|7.50|Fuel||R"})
        << QStringList{"=Food", "mar|3|10.00|Market", "mar|4|7.50|Fuel||R", "mar|5|12.00|Bakery", "mar|9|4.00|Kiosk"}
        << QStringList{"=Food", "mar|3|10.00|Market", "mar|4|7.50|Fuel||R", "mar|5|12.00|Bakery", "mar|9|4.00|Kiosk"}
        << QStringList();
    QTest::newRow("one deletes, the other edits another entry")
        << food << QStringList{"=Food", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|3|10.00|Market", "mar|5|13.00|Bakery"}
        << QStringList{"=Food", "mar|5|13.00|Bakery"} << QStringList{"=Food", "mar|5|13.00|Bakery"} << QStringList();
    QTest::newRow("both edit one entry differently")
        << food << QStringList{"=Food", "mar|3|11.00|Market", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|3|10.00|Market|fresh", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|3|11.00|Market", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|3|10.00|Market|fresh", "mar|5|12.00|Bakery"}
        << QStringList{"Food, Mar: entry 3 10.00 Market: mine: 3 11.00 Market; theirs: 3 10.00 Market (fresh)"};
    QTest::newRow("one edits, the other deletes that entry")
        << food << QStringList{"=Food", "mar|3|10.00|Market||R", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|3|10.00|Market||R", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|5|12.00|Bakery"}
        << QStringList{"Food, Mar: entry 3 10.00 Market: mine: 3 10.00 Market R; theirs: removed"};
    QTest::newRow("budgets and envelopes of different cells")
        << food << (QStringList{"budget|mar|2600"} + food + QStringList{"apr|env|100.00"})
        << (QStringList{"budget|jun|2700"} + food + QStringList{"may|env|50.00", "apr|env|100.00"})
        << (QStringList{"budget|mar|2600", "budget|jun|2700"} + food + QStringList{"apr|env|100.00", "may|env|50.00"})
        << (QStringList{"budget|mar|2600", "budget|jun|2700"} + food + QStringList{"apr|env|100.00", "may|env|50.00"})
        << QStringList();
    QTest::newRow("budget and envelope changed differently")
        << food << (QStringList{"budget|mar|2600"} + food + QStringList{"apr|env|100.00"})
        << (QStringList{"budget|mar|2700"} + food + QStringList{"apr|env|90.00"})
        << (QStringList{"budget|mar|2600"} + food + QStringList{"apr|env|100.00"})
        << (QStringList{"budget|mar|2700"} + food + QStringList{"apr|env|90.00"})
        << QStringList{"Budget, Mar: budget: mine: 2600; theirs: 2700",
                       "Food, Apr: envelope: mine: 100.00; theirs: 90.00"};
    QTest::newRow("category renamed on one side, entries added on the other")
        << (food + QStringList{"=Rent"}) << QStringList{"=Groceries", "mar|3|10.00|Market", "mar|5|12.00|Bakery", "=Rent"}
        << (food + QStringList{"apr|2|20.00|Market", "=Rent"})
        << QStringList{"=Groceries", "mar|3|10.00|Market", "mar|5|12.00|Bakery", "apr|2|20.00|Market", "=Rent"}
        << QStringList{"=Groceries", "mar|3|10.00|Market", "mar|5|12.00|Bakery", "apr|2|20.00|Market", "=Rent"}
        << QStringList();
    QTest::newRow("category renamed differently on both sides")
        << food << QStringList{"=Groceries", "mar|3|10.00|Market", "mar|5|12.00|Bakery"}
        << QStringList{"=Meals", "mar|3|10.00|Market", "mar|5|12.00|Bakery"}
        << QStringList{"=Groceries", "mar|3|10.00|Market", "mar|5|12.00|Bakery"}
        << QStringList{"=Meals", "mar|3|10.00|Market", "mar|5|12.00|Bakery"}
        << QStringList{"Food: name: mine: Groceries; theirs: Meals"};
    QTest::newRow("category deleted on one side, entries added on the other")
        << (food + QStringList{"=Rent"}) << QStringList{"=Rent"}
        << (food + QStringList{"jun|1|3.00|Tea", "=Rent"}) << QStringList{"=Rent"}
        << (food + QStringList{"jun|1|3.00|Tea", "=Rent"})
        << QStringList{"Food: category: mine: removed; theirs: Food, Jun: added entry 1 3.00 Tea"};
    QTest::newRow("category deleted on one side, untouched on the other")
        << (food + QStringList{"=Rent"}) << (food + QStringList{"=Rent", "jan|1|900.00|Landlord"})
        << QStringList{"=Rent"} << QStringList{"=Rent", "jan|1|900.00|Landlord"}
        << QStringList{"=Rent", "jan|1|900.00|Landlord"} << QStringList();
    QTest::newRow("categories reordered on one side, one added on the other")
        << QStringList{"=Food", "=Rent", "=Fuel"} << QStringList{"=Fuel", "=Food", "=Rent"}
        << QStringList{"=Food", "=Rent", "=Car", "=Fuel"} << QStringList{"=Fuel", "=Food", "=Rent", "=Car"}
        << QStringList{"=Fuel", "=Food", "=Rent", "=Car"} << QStringList();
    QTest::newRow("reconcile on both sides")
        << food << QStringList{"=Food", "mar|3|10.00|Market||R", "mar|5|12.00|Bakery"}
        << QStringList{"=Food", "mar|3|10.00|Market||R", "mar|5|12.00|Bakery||R"}
        << QStringList{"=Food", "mar|3|10.00|Market||R", "mar|5|12.00|Bakery||R"}
        << QStringList{"=Food", "mar|3|10.00|Market||R", "mar|5|12.00|Bakery||R"} << QStringList();
    QTest::newRow("identical changes on both sides")
        << food << QStringList{"budget|may|3000", "=Food", "mar|5|12.00|Bakery", "mar|8|2.00|Kiosk", "=Car", "jan|4|40.00|Fuel"}
        << QStringList{"budget|may|3000", "=Food", "mar|5|12.00|Bakery", "mar|8|2.00|Kiosk", "=Car", "jan|4|40.00|Fuel"}
        << QStringList{"budget|may|3000", "=Food", "mar|5|12.00|Bakery", "mar|8|2.00|Kiosk", "=Car", "jan|4|40.00|Fuel"}
        << QStringList{"budget|may|3000", "=Food", "mar|5|12.00|Bakery", "mar|8|2.00|Kiosk", "=Car", "jan|4|40.00|Fuel"}
        << QStringList();
    QTest::newRow("one side reorders a month, the other adds to it")
        << food << QStringList{"=Food", "mar|3|10.00|Market", "mar|5|12.00|Bakery", "mar|4|1.00|Tea"}
        << QStringList{"=Food", "mar|5|12.00|Bakery", "mar|3|10.00|Market"}
        << QStringList{"=Food", "mar|5|12.00|Bakery", "mar|3|10.00|Market", "mar|4|1.00|Tea"}
        << QStringList{"=Food", "mar|5|12.00|Bakery", "mar|3|10.00|Market", "mar|4|1.00|Tea"} << QStringList();
    QTest::newRow("same new category on both sides, different entries")
        << QStringList() << QStringList{"=Car", "jan|4|40.00|Fuel"} << QStringList{"=Car", "jan|2|9.00|Wash"}
        << QStringList{"=Car", "jan|2|9.00|Wash", "jan|4|40.00|Fuel"}
        << QStringList{"=Car", "jan|2|9.00|Wash", "jan|4|40.00|Fuel"} << QStringList();
}

void TestMerge::merge()
{
    QFETCH(QStringList, base);
    QFETCH(QStringList, mine);
    QFETCH(QStringList, theirs);
    QFETCH(QStringList, merged);
    QFETCH(QStringList, theirsChosen);
    QFETCH(QStringList, conflicts);
    const auto baseYear = yearOf(yearBytes(base));
    const auto mineYear = yearOf(yearBytes(mine));
    const auto theirsYear = yearOf(yearBytes(theirs));

    const cwYearMerge result = mergeYears(*baseYear, *mineYear, *theirsYear);
    QCOMPARE(conflictLines(result), conflicts);
    QCOMPARE(writeYear(*result.year), yearBytes(merged));

    const cwYearMerge chosen = mergeYears(*baseYear, *mineYear, *theirsYear, QList<bool>(conflicts.size(), true));
    QCOMPARE(conflictLines(chosen), conflicts);
    QCOMPARE(writeYear(*chosen.year), yearBytes(theirsChosen));

    // Sides swapped: the same year when nothing conflicts.
    if (conflicts.isEmpty()) {
        const cwYearMerge swapped = mergeYears(*baseYear, *theirsYear, *mineYear);
        QVERIFY(swapped.conflicts.isEmpty());
        QStringList fromMine = result.fromMine;
        QStringList fromTheirs = result.fromTheirs;
        QStringList swappedMine = swapped.fromMine;
        QStringList swappedTheirs = swapped.fromTheirs;
        for (QStringList* lines : {&fromMine, &fromTheirs, &swappedMine, &swappedTheirs})
            lines->sort();
        QCOMPARE(swappedMine, fromTheirs);
        QCOMPARE(swappedTheirs, fromMine);
    }
}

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
    cwCategoryData& data = changed->getCatDataDictionary();
    QString category;
    for (auto months = data.cbegin(); months != data.cend() && category.isNull(); ++months)
        if (months->value("mar").size() >= 4)
            category = months.key();
    QVERIFY(!category.isNull());
    cwMonthList& march = data[category]["mar"];
    const cwEntry removed = march.takeAt(1);
    march[1].setAmount(QStringLiteral("999.99"));
    data[category]["apr"].append(cwEntry("30", "1.00", "Stamp", "", " "));
    changed->getMonthlyBudget()["dec"] = QStringLiteral("1");

    const cwYearMerge result = mergeYears(*base, *base, *changed);
    QVERIFY(result.conflicts.isEmpty());
    QVERIFY(result.fromMine.isEmpty());
    QCOMPARE(result.fromTheirs.size(), 4);
    QVERIFY(result.fromTheirs.contains(QStringLiteral("%1, Apr: added entry 30 1.00 Stamp").arg(category)));
    QVERIFY(result.fromTheirs.contains(QStringLiteral("Budget, Dec: changed budget from %1 to 1")
                                           .arg(base->getMonthlyBudget().value("dec"))));
    QCOMPARE(writeYear(*result.year), writeYear(*changed));
    QCOMPARE(writeYear(*mergeYears(*base, *changed, *base).year), writeYear(*changed));
}

CW_TEST_MAIN(TestMerge)
#include "TestMerge.moc"
