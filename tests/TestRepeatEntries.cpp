#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "core/cwRepeatEntries.h"
#include "core/cwYear.h"
#include "datafile/cwURLFormat.h"
#include "datafile/cwYearFile.h"
#include "overview/cwNewYear.h"
#include "platform/cwLastYearFiles.h"
#include "platform/cwTableView.h"
#include "platform/cwUserDefaults.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwStartedProgram.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

// Entries repeated ahead through the year, checked as the data file's bytes: the days of shorter
// months, weeks, a last month, no doubles, one step of the history; the entries that repeat every
// month carried into a new year; Register ▸ Repeat Entry… and New Year from This One in the window.
class TestRepeatEntries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void repeats_data();
    void repeats();
    void repeatingEntriesGoIntoTheNewYear();
    void repeatSheet();
    void newYearCarriesRepeatingEntries();
};

namespace {

// Rent: January 31's rent, reconciled, with a note; April's rent already entered on the 30th.
// Food: the gym on January 3.
void fillYear(cwYear& year)
{
    year.createCategory("Rent", "0");
    year.createCategory("Food", "0");
    cwCategoryData& data = year.getCatDataDictionary();
    data["Rent"]["jan"].append(cwEntry("31", "1450.00", "Rent", "Standing order", "R"));
    data["Rent"]["apr"].append(cwEntry("30", "1450.00", "Rent", "", "R"));
    data["Food"]["jan"].append(cwEntry("3", "12.50", "Gym", "", " "));
    year.updateView();
}

// The year's file as the program writes it once it has read it (envelopes in two decimals).
QByteArray asSaved(const cwYear& year)
{
    return writeYear(*readYearBytes(writeYear(year)).year);
}

// The category's last January entry, the one repeated.
cwFiledEntry sourceEntry(const cwYear& year, const QString& category)
{
    return {category, "jan", year.getCatDataDictionary()[category]["jan"].last()};
}

cwRepeatRule rule(int calendarYear, int monthsApart, int weeksApart, int lastMonth)
{
    cwRepeatRule made;
    made.calendarYear = calendarYear;
    made.monthsApart = monthsApart;
    made.weeksApart = weeksApart;
    made.lastMonth = lastMonth;
    return made;
}

// The year with the copies ("feb 28") of the category's January entry added by hand, each after
// what its month holds: not reconciled, the note kept.
QByteArray withCopies(const QString& category, const QStringList& copies)
{
    cwYear year;
    fillYear(year);
    const cwEntry source = year.getCatDataDictionary()[category]["jan"].last();
    for (const QString& copy : copies)
        year.getCatDataDictionary()[category][copy.section(u' ', 0, 0)].append(
            cwEntry(copy.section(u' ', 1), source.amount(), source.desc(), source.note(), " "));
    return asSaved(year);
}

// 2027 made from the year with the rent repeated every month: the rent on the last day of each
// month, not reconciled, and nothing else.
QByteArray rentEveryMonthOf2027()
{
    cwYear expected;
    expected.createCategory("Rent", "0");
    expected.createCategory("Food", "0");
    const QStringList days = {"31", "28", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
    for (int month = 0; month < cwMonths::count; ++month)
        expected.getCatDataDictionary()["Rent"][cwMonths::ids[month]].append(
            cwEntry(days[month], "1450.00", "Rent", "Standing order", " "));
    return asSaved(expected);
}

}  // namespace

Q_DECLARE_METATYPE(cwRepeatRule)

void TestRepeatEntries::repeats_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<cwRepeatRule>("repeat");
    QTest::addColumn<QStringList>("copies");
    // April holds the rent on its last day already: it is not doubled.
    QTest::newRow("every month from January 31")
        << "Rent" << rule(2026, 1, 0, 11)
        << QStringList{"feb 28", "mar 31", "may 31", "jun 30", "jul 31", "aug 31", "sep 30", "oct 31", "nov 30", "dec 31"};
    QTest::newRow("every month in a leap year, until March")
        << "Rent" << rule(2028, 1, 0, 2) << QStringList{"feb 29", "mar 31"};
    QTest::newRow("every 2 months until June") << "Rent" << rule(2026, 2, 0, 5) << QStringList{"mar 31", "may 31"};
    QTest::newRow("every 3 months") << "Rent" << rule(2026, 3, 0, 11) << QStringList{"jul 31", "oct 31"};
    QTest::newRow("every 2 weeks until February")
        << "Food" << rule(2026, 0, 2, 1) << QStringList{"jan 17", "jan 31", "feb 14", "feb 28"};
    QTest::newRow("every 5 weeks, counted across the months")
        << "Food" << rule(2026, 0, 5, 3) << QStringList{"feb 7", "mar 14", "apr 18"};
    QTest::newRow("until the month itself") << "Rent" << rule(2026, 1, 0, 0) << QStringList{};
}

void TestRepeatEntries::repeats()
{
    QFETCH(QString, category);
    QFETCH(cwRepeatRule, repeat);
    QFETCH(QStringList, copies);
    cwYear year;
    fillYear(year);
    const QByteArray before = asSaved(year);
    const QByteArray after = withCopies(category, copies);
    QSignalSpy steps(&year, &cwYear::changeRecorded);

    QCOMPARE(repeatEntries(year, {sourceEntry(year, category)}, repeat), int(copies.size()));
    QCOMPARE(asSaved(year), after);
    QCOMPARE(steps.size(), copies.isEmpty() ? 0 : 1);
    // Again: every copy is there already, and nothing changes.
    QCOMPARE(repeatEntries(year, {sourceEntry(year, category)}, repeat), 0);
    QCOMPARE(asSaved(year), after);
    if (copies.isEmpty())
        return;
    QCOMPARE(steps.size(), 1);
    const cwYearStep step = steps.first().first().value<cwYearStep>();
    QCOMPARE(step.name, QStringLiteral("Repeat Entries"));
    year.restoreYear(step.before);
    QCOMPARE(asSaved(year), before);
    year.restoreYear(step.after);
    QCOMPARE(asSaved(year), after);
}

// The rent, repeated every month, goes into every month of the next year on its day; the gym,
// once in January, does not; December's unreconciled rent carried into January is not doubled.
void TestRepeatEntries::repeatingEntriesGoIntoTheNewYear()
{
    cwYear year;
    fillYear(year);
    repeatEntries(year, {sourceEntry(year, "Rent")}, rule(2026, 1, 0, 11));
    const QList<cwFiledEntry> repeating = entriesRepeatingEveryMonth(year);
    QCOMPARE(repeating.size(), 1);
    QCOMPARE(repeating.first().category, QStringLiteral("Rent"));
    QCOMPARE(repeating.first().monthId, QStringLiteral("dec"));

    turnIntoNextYear(year, true);
    QCOMPARE(carryRepeatingEntries(year, repeating, 2027), 11);

    QCOMPARE(asSaved(year), rentEveryMonthOf2027());
}

void TestRepeatEntries::initTestCase()
{
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::currentVersion, QString(COINWICK_VERSION));
}

void TestRepeatEntries::cleanup()
{
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

namespace {

// The register's row of the entry with the description, in the month it shows.
int rowOf(cwStartedProgram& program, const QString& desc)
{
    cwCheckViewData* month = program.source.getCheckView()->getTableViewSource();
    for (int row = 0; row < month->count(); ++row) {
        if (month->entryAtRow(row).entry.desc() == desc)
            return row;
    }
    return -1;
}

}  // namespace

// Register ▸ Repeat Entry… on January's rent until March, in the year the file's name gives;
// Cancel adds nothing; the command wants entries selected in the register.
void TestRepeatEntries::repeatSheet()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("household-2028.txt");
    cwYear year;
    fillYear(year);
    const QByteArray before = asSaved(year);
    QVERIFY(writeFile(path, before));
    cwStartedProgram program(path, dir.filePath("backups"));
    QAction* repeat = program.action("actionRepeatEntry");
    QVERIFY(!repeat->isEnabled());
    program.showMonth(0);
    cwTableView* table = program.source.getCheckView()->getTableView();
    QVERIFY(!repeat->isEnabled());
    table->selectRow(rowOf(program, "Rent"));
    QVERIFY(repeat->isEnabled());

    cwSheetAnswerer& answers = cwSheetAnswerer::instance();
    answers.expect("Repeat Entry", "Repeats “Rent” of January in the months ahead.", "Cancel", [](QDialog* sheet) {
        QCOMPARE(sheet->findChild<QSpinBox*>("_calendarYear")->value(), 2028);
        QCOMPARE(sheet->findChild<QComboBox*>("_until")->currentText(), QString("Through December"));
        QCOMPARE(sheet->findChild<QLabel*>("_summary")->text(), QString("10 copies to add."));
    });
    repeat->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(program.source.buildData(), before);

    answers.expect("Repeat Entry", QString(), "Repeat", [](QDialog* sheet) {
        sheet->findChild<QComboBox*>("_until")->setCurrentIndex(2);
        QCOMPARE(sheet->findChild<QComboBox*>("_until")->currentText(), QString("Until March"));
        QCOMPARE(sheet->findChild<QLabel*>("_summary")->text(), QString("2 copies to add."));
    });
    repeat->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(program.source.buildData(), withCopies("Rent", {"feb 29", "mar 31"}));
    // The register's month shows what it holds: January has no copy.
    QCOMPARE(program.source.getCheckView()->getTableViewSource()->count(), 2);
    QCOMPARE(program.action("actionUndo")->text().remove('&'), QString("Undo Repeat Entries"));
}

// New Year from This One offers the rent repeated every month, carries it into every month of the
// new year and keeps this year's file as the new one's last year's.
void TestRepeatEntries::newYearCarriesRepeatingEntries()
{
    QTemporaryDir dir;
    const QString thisPath = dir.filePath("household-2026.txt");
    const QString nextPath = dir.filePath("household-2027.txt");
    cwYear year;
    fillYear(year);
    repeatEntries(year, {sourceEntry(year, "Rent")}, rule(2026, 1, 0, 11));
    QVERIFY(writeFile(thisPath, asSaved(year)));
    cwStartedProgram program(thisPath, dir.filePath("backups"));

    cwSheetAnswerer& answers = cwSheetAnswerer::instance();
    answers.expect("New Year from This One", QString(), "Continue…", [](QDialog* sheet) {
        auto* carry = sheet->findChild<QCheckBox*>("_carryRepeating");
        QVERIFY(carry->isVisible());
        QCOMPARE(carry->text(), QString("Carry the entry that repeats every month into every month"));
        carry->setChecked(true);
    });
    answers.expectFile("Save New Year AS", nextPath);
    program.action("actionNewYear")->trigger();
    QVERIFY(answers.allAnswered());

    QCOMPARE(readFile(nextPath), rentEveryMonthOf2027());
    QCOMPARE(cwLastYearFiles::lastYearFileOf(nextPath), thisPath);
}

CW_TEST_MAIN(TestRepeatEntries)
#include "TestRepeatEntries.moc"
