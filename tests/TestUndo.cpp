#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>

#include "budget/MyDataSource.h"
#include "core/cwYearChange.h"
#include "envelopes/cwEnvelopeWinController.h"
#include "platform/cwTableView.h"
#include "platform/cwUserDefaults.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwStartedProgram.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

namespace {

// Food, Rent and Fun, a budget for March, entries in March and April and envelopes in March.
QByteArray fixtureYear()
{
    MyDataSource model;
    for (const char* name : {"Food", "Rent", "Fun"})
        model.createCategory(name, "0");
    model.getMonthlyBudget()["mar"] = "1000";
    cwCategoryData& data = model.getCatDataDictionary();
    data["Food"]["mar"].append(cwEntry("3", "20.00", "Bakery", "", "R"));
    data["Food"]["mar"].append(cwEntry("9", "30.00", "Market", "weekly", " "));
    data["Rent"]["mar"].append(cwEntry("1", "900.00", "Landlord", "", " "));
    data["Fun"]["apr"].append(cwEntry("12", "15.00", "Cinema", "", " "));
    data["Food"]["mar"][0].setAmount("200");
    return model.buildData();
}

// The program as main() starts it on a file, with the ways to its widgets the tests take.
struct Program : cwStartedProgram
{
    using cwStartedProgram::cwStartedProgram;

    QPushButton* button(const char* name) { return window()->findChild<QPushButton*>(name); }
    QTabWidget* tabs() { return window()->findChild<QTabWidget*>("_ourTabView"); }
    cwTableView* budgetTable() { return window()->findChild<cwTableView*>("_ourTableView"); }
    cwCheckViewCtrl* view() { return source.getCheckView(); }
    cwCheckViewData* month() { return view()->getTableViewSource(); }
    cwTableView* registerTable() { return view()->getTableView(); }
    QString menuText(const char* name) { return action(name)->text().remove('&'); }

    int rowOf(const QString& desc)
    {
        for (int row = 0; row < month()->count(); ++row) {
            if (month()->entryAtRow(row).entry.desc() == desc)
                return row;
        }
        return -1;
    }
    QStringList selectedDescriptions()
    {
        QStringList result;
        for (int row : registerTable()->selectedRows())
            result.append(month()->entryAtRow(row).entry.desc());
        return result;
    }
};

// Types into the cell's real editor and ends the edit with Return, as a user does.
void typeIntoCell(cwTableView* table, const QString& column, int row, const QString& text)
{
    const int position = table->columnWithIdentifier(column);
    table->editColumn(position, row, true);
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(row, position)));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!table->indexWidget(table->model()->index(row, position)));
}

using Change = std::function<void(Program&)>;

}  // namespace
Q_DECLARE_METATYPE(Change)

// Undo and redo of every change a user makes, the title's mark of unsaved changes and Revert
// to Saved, in the program's own window.
class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyChangeUndoesAndRedoes_data();
    void everyChangeUndoesAndRedoes();
    void registerEditsAcrossMonths();
    void newChangeAfterUndoDropsRedo();
    void undescribedEntryWaitsAgain_data();
    void undescribedEntryWaitsAgain();
    void severalChangesAsOneStep();
    void titleMarksUnsavedChanges();
    void historyStartsAtEachLoadAndNew();
    void revertToSaved_data();
    void revertToSaved();
    void revertNeedsAFileAndChanges();
    void revertAfterDeclinedChangeLeavesNoMark();
    void outsideChangeLeavesTheSavedPointBehind_data();
    void outsideChangeLeavesTheSavedPointBehind();
    void firstStartYearsMarkTheirChanges_data();
    void firstStartYearsMarkTheirChanges();

private:
    QTemporaryDir* _files = nullptr;
    QString _file;
    Program* _p = nullptr;
};

void TestUndo::initTestCase()
{
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::currentVersion, QString(COINWICK_VERSION));
}

void TestUndo::init()
{
    _files = new QTemporaryDir;
    _file = _files->filePath("year.txt");
    QVERIFY(writeFile(_file, fixtureYear()));
    _p = new Program(_file, _files->filePath("backups"));
    QCOMPARE(_p->source.getCatArray().size(), 6);
}

void TestUndo::cleanup()
{
    delete _p;
    _p = nullptr;
    delete _files;
    _files = nullptr;
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestUndo::everyChangeUndoesAndRedoes_data()
{
    QTest::addColumn<Change>("prepare");  // made before the file is compared, not undone
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tab");  // where undo and redo show the change

    const Change nothing = [](Program&) {};
    const auto budget = [](Program& p) { p.tabs()->setCurrentIndex(0); };
    const auto march = [](Program& p) { p.showMonth(2); };
    QTest::newRow("budget cell") << nothing << Change([=](Program& p) {
        budget(p);
        typeIntoCell(p.budgetTable(), "apr", 0, "750");
    }) << "Edit Budget" << 0;
    QTest::newRow("rename category") << nothing << Change([=](Program& p) {
        budget(p);
        typeIntoCell(p.budgetTable(), "desc", 4, "Housing");
    }) << "Rename Category" << 0;
    QTest::newRow("add category") << nothing << Change([=](Program& p) {
        budget(p);
        p.button("addCategoryButton")->click();
        p.source.commitOpenEdits();
    }) << "Add Category" << 0;
    QTest::newRow("delete category") << nothing << Change([=](Program& p) {
        budget(p);
        p.budgetTable()->selectRow(3);
        cwSheetAnswerer::instance().expect("WARNING", QString(), "OK");
        p.button("deleteCategoryButton")->click();
    }) << "Delete Category" << 0;
    QTest::newRow("move category") << nothing << Change([=](Program& p) {
        budget(p);
        QMimeData dragged;
        dragged.setData("MyPrivateTableViewDataType", "5");
        QVERIFY(p.source.acceptDrop(&dragged, 3, cwTableDataSource::DropOperation::Above));
    }) << "Move Category" << 0;
    QTest::newRow("category sheet: rename") << nothing << Change([=](Program& p) {
        march(p);
        cwSheetAnswerer::instance().expect(QString(), QString(), "Close", [](QDialog* sheet) {
            typeIntoCell(sheet->findChild<cwTableView*>(), "desc", 0, "Groceries");
        });
        p.button("registerEditCategories")->click();
    }) << "Rename Category" << 1;
    QTest::newRow("envelope") << nothing << Change([=](Program& p) {
        budget(p);
        cwEnvelopeWinController envelopes(p.source);
        envelopes.initData("mar");
        envelopes.setObjectValue(QString("55"), "amount", 1);
    }) << "Edit Envelope" << 0;
    QTest::newRow("register: add") << nothing << Change([=](Program& p) {
        march(p);
        p.button("registerAdd")->click();
        p.source.commitOpenEdits();
    }) << "Add Entry" << 1;
    for (const auto& [column, typed, name] : {std::tuple{"day", "17", "Edit Day"}, {"amount", "12.5", "Edit Amount"},
                                              {"desc", "Corner shop", "Edit Description"},
                                              {"note", "cash", "Edit Note"}}) {
        QTest::addRow("register: %s", column) << nothing << Change([=](Program& p) {
            march(p);
            typeIntoCell(p.registerTable(), column, p.rowOf("Market"), typed);
        }) << name << 1;
    }
    QTest::newRow("register: category") << nothing << Change([=](Program& p) {
        march(p);
        p.month()->setObjectValue(QString("Fun"), "category", p.rowOf("Market"));
    }) << "Change Category" << 1;
    QTest::newRow("register: reconcile") << nothing << Change([=](Program& p) {
        march(p);
        p.month()->setObjectValue(1, "reconciled", p.rowOf("Market"));
    }) << "Mark Reconciled" << 1;
    QTest::newRow("register: delete") << nothing << Change([=](Program& p) {
        march(p);
        p.registerTable()->selectRow(p.rowOf("Bakery"));
        p.registerTable()->selectRow(p.rowOf("Landlord"), true);
        cwSheetAnswerer::instance().expect("Confirm Delete", QString(), "OK");
        p.button("registerDelete")->click();
    }) << "Delete Entries" << 1;
    QTest::newRow("register: carry-over") << nothing << Change([=](Program& p) {
        march(p);
        p.registerTable()->selectRow(p.rowOf("Market"));
        cwSheetAnswerer::instance().expect("Confirm Carry-Over", QString(), "OK");
        p.button("registerCarryOver")->click();
    }) << "Carry Over" << 1;
    QTest::newRow("fill budgets") << nothing << Change([=](Program& p) {
        budget(p);
        cwSheetAnswerer::instance().expect("Fill Budgets", QString(), "Fill", [](QDialog* sheet) {
            auto* sources = sheet->findChild<QComboBox*>("_source");
            sources->setCurrentIndex(sources->count() - 1);  // one amount for every month
            sheet->findChild<QComboBox*>("_fromMonth")->setCurrentIndex(3);
            sheet->findChild<QComboBox*>("_toMonth")->setCurrentIndex(4);
            sheet->findChild<QLineEdit*>("_amount")->setText("750");
        });
        p.action("actionFillBudgets")->trigger();
    }) << "Fill Budgets" << 0;
    QTest::newRow("register: repeat") << nothing << Change([=](Program& p) {
        march(p);
        p.registerTable()->selectRow(p.rowOf("Market"));
        cwSheetAnswerer::instance().expect("Repeat Entry", QString(), "Repeat");
        p.action("actionRepeatEntry")->trigger();
    }) << "Repeat Entries" << 1;
    // Once a month was changed, the order it is shown in is the order written.
    QTest::newRow("register: sort after a change") << Change([=](Program& p) {
        march(p);
        p.month()->setObjectValue(QString("paid"), "note", p.rowOf("Landlord"));
    }) << Change([](Program& p) { p.month()->sortByMethod(2, true); }) << "Sort Entries" << 1;
}

void TestUndo::everyChangeUndoesAndRedoes()
{
    QFETCH(Change, prepare);
    QFETCH(Change, change);
    QFETCH(QString, name);
    QFETCH(int, tab);
    Program& p = *_p;
    QVERIFY(!p.action("actionUndo")->isEnabled());
    prepare(p);
    const QByteArray before = p.source.buildData();
    const QString earlier = p.menuText("actionUndo");

    change(p);
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    const QByteArray after = p.source.buildData();
    QVERIFY(after != before);
    QCOMPARE(p.menuText("actionUndo"), "Undo " + name);
    QVERIFY(p.action("actionUndo")->isEnabled());
    QVERIFY(!p.action("actionRedo")->isEnabled());

    p.action("actionUndo")->trigger();
    QCOMPARE(p.source.buildData(), before);
    QCOMPARE(p.source.getSelectedTab(), tab);
    QCOMPARE(p.menuText("actionRedo"), "Redo " + name);
    QCOMPARE(p.menuText("actionUndo"), earlier);  // the change was one step

    p.action("actionRedo")->trigger();
    QCOMPARE(p.source.buildData(), after);
    QCOMPARE(p.source.getSelectedTab(), tab);
    // Leaving the register writes nothing of its own: the file is the one the history says.
    p.tabs()->setCurrentIndex(0);
    QCOMPARE(p.source.buildData(), after);
    p.action("actionUndo")->trigger();
    p.tabs()->setCurrentIndex(0);
    QCOMPARE(p.source.buildData(), before);
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
}

void TestUndo::registerEditsAcrossMonths()
{
    Program& p = *_p;
    const QByteArray original = p.source.buildData();
    p.showMonth(2);
    typeIntoCell(p.registerTable(), "note", p.rowOf("Bakery"), "fresh");
    p.showMonth(3);
    typeIntoCell(p.registerTable(), "amount", p.rowOf("Cinema"), "18");
    const QByteArray changed = p.source.buildData();
    p.showMonth(5);

    // Each undo opens the month it was made in and selects the entry it changed.
    QCOMPARE(p.menuText("actionUndo"), QString("Undo Edit Amount"));
    QCOMPARE(p.action("actionUndo")->shortcut(), QKeySequence("Ctrl+Z"));
    QCOMPARE(p.action("actionRedo")->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    p.action("actionUndo")->trigger();
    QCOMPARE(p.view()->getMonthIndex(), 3);
    QCOMPARE(p.window()->findChild<QLabel*>("registerTitle")->text(), QString("April"));
    QCOMPARE(p.selectedDescriptions(), QStringList({"Cinema"}));
    QCOMPARE(p.month()->entryAtRow(p.rowOf("Cinema")).entry.amount(), QString("15.00"));
    QCOMPARE(p.menuText("actionUndo"), QString("Undo Edit Note"));
    p.action("actionUndo")->trigger();
    QCOMPARE(p.view()->getMonthIndex(), 2);
    QCOMPARE(p.selectedDescriptions(), QStringList({"Bakery"}));
    QCOMPARE(p.month()->entryAtRow(p.rowOf("Bakery")).entry.note(), QString(""));
    // The month shown holds nothing that would bring an undone change back when it is left.
    p.showMonth(3);
    p.tabs()->setCurrentIndex(0);
    QCOMPARE(p.source.buildData(), original);

    // Redo from the budget table opens the register again.
    p.action("actionRedo")->trigger();
    QCOMPARE(p.source.getSelectedTab(), 1);
    QCOMPARE(p.view()->getMonthIndex(), 2);
    QCOMPARE(p.selectedDescriptions(), QStringList({"Bakery"}));
    p.action("actionRedo")->trigger();
    QCOMPARE(p.view()->getMonthIndex(), 3);
    p.tabs()->setCurrentIndex(0);
    QCOMPARE(p.source.buildData(), changed);
}

void TestUndo::newChangeAfterUndoDropsRedo()
{
    Program& p = *_p;
    p.showMonth(2);
    p.button("registerAdd")->click();
    // The new entry's amount is being typed: undo takes it over first and undoes it alone.
    auto* editor = p.registerTable()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, "42");
    p.action("actionUndo")->trigger();
    QCOMPARE(p.menuText("actionUndo"), QString("Undo Add Entry"));
    QCOMPARE(p.menuText("actionRedo"), QString("Redo Edit Amount"));
    QCOMPARE(p.month()->count(), 4);

    // A new entry not yet described still takes its category from the first description typed.
    const int added = p.rowOf("Unknown");
    QVERIFY(!p.month()->entryAtRow(added).autoLookupSet);
    typeIntoCell(p.registerTable(), "desc", added, "Landlord");
    QCOMPARE(p.month()->entryAtRow(p.rowOf("Landlord")).category, QString("Rent"));
    QVERIFY(!p.action("actionRedo")->isEnabled());
    QCOMPARE(p.menuText("actionUndo"), QString("Undo Edit Description"));
}

void TestUndo::undescribedEntryWaitsAgain_data()
{
    QTest::addColumn<bool>("describeFirst");  // else the entry is added, taken back and added again
    QTest::newRow("its first description undone") << true;
    QTest::newRow("its addition undone and redone") << false;
}

// An entry brought back to what it was before its first description takes its category from
// the next description typed, as when it was just added.
void TestUndo::undescribedEntryWaitsAgain()
{
    QFETCH(bool, describeFirst);
    Program& p = *_p;
    p.showMonth(2);
    p.button("registerAdd")->click();
    p.registerTable()->commitEditing();
    if (describeFirst) {
        typeIntoCell(p.registerTable(), "desc", p.rowOf("Unknown"), "Market");
        QCOMPARE(p.menuText("actionUndo"), QString("Undo Edit Description"));
        p.action("actionUndo")->trigger();
    } else {
        QCOMPARE(p.menuText("actionUndo"), QString("Undo Add Entry"));
        p.action("actionUndo")->trigger();
        QCOMPARE(p.rowOf("Unknown"), -1);
        p.action("actionRedo")->trigger();
    }
    const int added = p.rowOf("Unknown");
    QVERIFY(added >= 0);
    typeIntoCell(p.registerTable(), "desc", added, "Landlord");
    QCOMPARE(p.month()->entryAtRow(p.rowOf("Landlord")).category, QString("Rent"));
}

void TestUndo::severalChangesAsOneStep()
{
    Program& p = *_p;
    const QByteArray before = p.source.buildData();
    p.showMonth(2);
    {
        cwYearChange step(p.source.year(), "Import Statement");
        cwCategoryData& data = p.source.getCatDataDictionary();
        data["Food"]["mar"].append(cwEntry("20", "5.00", "Kiosk", "", " "));
        data["Fun"]["may"].append(cwEntry("2", "8.00", "Pool", "", " "));
        p.source.createCategory("Travel", "0");
    }
    // The register shows what went into its month at once, and writes nothing older back.
    QVERIFY(p.rowOf("Kiosk") >= 0);
    const QByteArray after = p.source.buildData();
    QCOMPARE(p.menuText("actionUndo"), QString("Undo Import Statement"));
    p.action("actionUndo")->trigger();
    QVERIFY(!p.action("actionUndo")->isEnabled());
    QCOMPARE(p.rowOf("Kiosk"), -1);
    QCOMPARE(p.source.buildData(), before);
    p.action("actionRedo")->trigger();
    p.tabs()->setCurrentIndex(0);
    QCOMPARE(p.source.buildData(), after);

    // A step that changed nothing is no step.
    { cwYearChange nothing(p.source.year(), "Nothing"); }
    QCOMPARE(p.menuText("actionUndo"), QString("Undo Import Statement"));
}

void TestUndo::titleMarksUnsavedChanges()
{
    Program& p = *_p;
    QWidget* window = p.window();
    QCOMPARE(window->windowTitle(), _file + "[*]");
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->windowHandle()->title(), _file);
    p.source.setObjectValue(QString("300"), "may", 0);
    QVERIFY(window->isWindowModified());
    QCOMPARE(window->windowHandle()->title(), _file + "*");
    p.action("actionUndo")->trigger();
    QVERIFY(!window->isWindowModified());  // back to the year on disk
    p.action("actionRedo")->trigger();
    QVERIFY(window->isWindowModified());

    p.action("actionSave")->trigger();
    QVERIFY(!window->isWindowModified());
    QCOMPARE(readFile(_file), p.source.buildData());
    p.action("actionUndo")->trigger();  // the file has the change now; the window no longer
    QVERIFY(window->isWindowModified());
    p.action("actionRedo")->trigger();
    QVERIFY(!window->isWindowModified());

    // New saves the year and starts an untitled one, unchanged.
    p.source.setObjectValue(QString("301"), "may", 0);
    QVERIFY(window->isWindowModified());
    p.action("actionNew")->trigger();
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->windowTitle(), QGuiApplication::applicationDisplayName() + "[*]");

    // A name with the mark's placeholder in it is shown as it is.
    const QString odd = _files->filePath("odd[*]year.txt");
    QVERIFY(QFile::copy(_file, odd));
    p.source.openFile(odd);
    QCOMPARE(window->windowHandle()->title(), odd);
    p.source.setObjectValue(QString("302"), "may", 0);
    QCOMPARE(window->windowHandle()->title(), odd + "*");
}

void TestUndo::historyStartsAtEachLoadAndNew()
{
    Program& p = *_p;
    p.source.setObjectValue(QString("300"), "may", 0);
    QVERIFY(p.action("actionUndo")->isEnabled());
    // The file in the window asked for again keeps the changes not yet saved.
    p.source.openFile(_file);
    QCOMPARE(p.source.getMonthlyBudget().value("may"), QString("300"));
    QVERIFY(p.window()->isWindowModified());
    QVERIFY(p.action("actionUndo")->isEnabled());

    // Another file: the year is saved, the other one read, and its history starts empty.
    const QString other = _files->filePath("other.txt");
    QVERIFY(QFile::copy(_file, other));
    p.source.openFile(other);
    QCOMPARE(p.source.getFileName(), other);
    QVERIFY(!p.action("actionUndo")->isEnabled());
    QVERIFY(!p.action("actionRedo")->isEnabled());
    QVERIFY(!p.window()->isWindowModified());
    QVERIFY(readFile(_file).contains("\r\n300\r\n"));

    p.source.setObjectValue(QString("400"), "may", 0);
    p.action("actionUndo")->trigger();
    QVERIFY(p.action("actionRedo")->isEnabled());
    p.action("actionNew")->trigger();
    QVERIFY(!p.action("actionUndo")->isEnabled());
    QVERIFY(!p.action("actionRedo")->isEnabled());
}

void TestUndo::revertToSaved_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("confirmed") << "OK";
    QTest::newRow("cancelled") << "Cancel";
}

void TestUndo::revertToSaved()
{
    QFETCH(QString, answer);
    Program& p = *_p;
    const QByteArray saved = readFile(_file);
    const QByteArray loaded = p.source.buildData();
    p.source.setObjectValue(QString("300"), "may", 0);
    p.showMonth(2);
    typeIntoCell(p.registerTable(), "note", p.rowOf("Bakery"), "fresh");
    const QByteArray changed = p.source.buildData();
    QAction* revert = p.action("actionRevertToSaved");
    QVERIFY(revert->isEnabled());

    cwSheetAnswerer::instance().expect("Revert to Saved",
                                       "Revert to the saved version of “year.txt”?\nYour changes will be lost.", answer);
    revert->trigger();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QCOMPARE(readFile(_file), saved);  // reverting never writes the file
    if (answer == "OK") {
        QCOMPARE(p.source.buildData(), loaded);
        QCOMPARE(p.source.getMonthlyBudget().value("may"), QString("0"));
        QVERIFY(!p.window()->isWindowModified());
        QVERIFY(!p.action("actionUndo")->isEnabled());
        QVERIFY(!revert->isEnabled());
        QCOMPARE(p.source.getFileName(), _file);
    } else {
        QCOMPARE(p.source.buildData(), changed);
        QVERIFY(p.window()->isWindowModified());
        QCOMPARE(p.source.getSelectedTab(), 1);
        QCOMPARE(p.menuText("actionUndo"), QString("Undo Edit Note"));
    }
}

void TestUndo::revertNeedsAFileAndChanges()
{
    Program& p = *_p;
    QAction* revert = p.action("actionRevertToSaved");
    QVERIFY(!revert->isEnabled());  // nothing changed
    p.source.setObjectValue(QString("300"), "may", 0);
    QVERIFY(revert->isEnabled());
    p.action("actionUndo")->trigger();
    QVERIFY(!revert->isEnabled());

    // A file that is gone is not read in place of the changes.
    p.source.setObjectValue(QString("300"), "may", 0);
    QVERIFY(QFile::remove(_file));
    cwSheetAnswerer::instance().expect("Revert to Saved", QString(), "OK");
    revert->trigger();
    QVERIFY(cwSheetAnswerer::instance().lastMessage().startsWith("“year.txt” cannot be read"));
    QCOMPARE(p.source.getMonthlyBudget().value("may"), QString("300"));
    QCOMPARE(p.source.getFileName(), _file);

    // Nor is a file that no longer holds a year: the loader says so, and the year, its name and
    // its history stay as they were.
    QVERIFY(writeFile(_file, "not a year\r\n"));
    cwSheetAnswerer::instance().expect("Revert to Saved", QString(), "OK");
    cwSheetAnswerer::instance().expect("WARNING", "Selected file is NOT a valid data file\n", "OK");
    revert->trigger();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QCOMPARE(p.source.getMonthlyBudget().value("may"), QString("300"));
    QCOMPARE(p.source.getCatArray().size(), cwCategoryRow::fixedRowCount + 3);
    QCOMPARE(p.source.getFileName(), _file);
    QVERIFY(p.window()->isWindowModified());
    QCOMPARE(p.menuText("actionUndo"), QString("Undo Edit Budget"));

    // An untitled year has nothing to revert to.
    p.action("actionNew")->trigger();
    p.source.setObjectValue(QString("5"), "may", 0);
    QVERIFY(p.window()->isWindowModified());
    QVERIFY(!revert->isEnabled());
}

// Declining a change made outside marks the year as differing from its file; reverting to
// what the file holds then leaves nothing unsaved, though there was no step to undo.
void TestUndo::revertAfterDeclinedChangeLeavesNoMark()
{
    Program& p = *_p;
    auto& answers = cwSheetAnswerer::instance();
    answers.expect("File Changed", QString(), "Cancel");
    QVERIFY(writeFile(_file, fixtureYear().replace("Fun", "Games")));
    QTRY_VERIFY(answers.allAnswered());
    QVERIFY(p.window()->isWindowModified());

    answers.expect("Revert to Saved", QString(), "OK");
    p.action("actionRevertToSaved")->trigger();
    QVERIFY(answers.allAnswered());
    QVERIFY(p.source.buildData().contains("\r\nGames\r\n"));
    QVERIFY(!p.window()->isWindowModified());
    QVERIFY(!p.source.isYearModified());
    QVERIFY(!p.action("actionRevertToSaved")->isEnabled());
}

void TestUndo::outsideChangeLeavesTheSavedPointBehind_data()
{
    QTest::addColumn<QByteArray>("outside");  // what another program writes into the file
    QTest::addColumn<QString>("answer");      // to the offer to reload it
    QTest::newRow("declined") << fixtureYear().replace("Fun", "Games") << "Cancel";
    QTest::newRow("reloaded, but no year") << QByteArray("not a year\r\n") << "OK";
}

// Once the file changed on disk, the year the window held when it was saved is no longer what
// the file holds: undoing back to it leaves unsaved work, which Revert to Saved can replace.
void TestUndo::outsideChangeLeavesTheSavedPointBehind()
{
    QFETCH(QByteArray, outside);
    QFETCH(QString, answer);
    Program& p = *_p;
    p.source.setObjectValue(QString("300"), "may", 0);
    auto& answers = cwSheetAnswerer::instance();
    answers.expect("File Changed", QString(), answer);
    if (answer == "OK")
        answers.expect("WARNING", "Selected file is NOT a valid data file\n", "OK");
    QVERIFY(writeFile(_file, outside));
    QTRY_VERIFY(answers.allAnswered());

    // The window keeps its year, its name, its mark and its history.
    QCOMPARE(p.source.getMonthlyBudget().value("may"), QString("300"));
    QCOMPARE(p.source.getCatArray().size(), cwCategoryRow::fixedRowCount + 3);
    QCOMPARE(p.source.getFileName(), _file);
    QVERIFY(p.window()->isWindowModified());
    QCOMPARE(p.menuText("actionUndo"), QString("Undo Edit Budget"));

    p.action("actionUndo")->trigger();
    QCOMPARE(p.source.getMonthlyBudget().value("may"), QString("0"));
    QVERIFY(p.window()->isWindowModified());
    QVERIFY(p.action("actionRevertToSaved")->isEnabled());
    QTest::qWait(500);  // no second offer for the same change
}

void TestUndo::firstStartYearsMarkTheirChanges_data()
{
    QTest::addColumn<QString>("choice");  // on the first-start page; none: Budget ▸ Add Category over it
    QTest::newRow("start a new one") << "firstStartNew";
    QTest::newRow("the example year") << "firstStartExample";
    QTest::newRow("a category added") << QString();
}

// An untitled year shows its changes as unsaved work, whichever way it came; undoing back to
// the empty year the window started with brings the first-start page back.
void TestUndo::firstStartYearsMarkTheirChanges()
{
    QFETCH(QString, choice);
    delete _p;
    _p = nullptr;
    Program p(QString(), _files->filePath("backups"));
    QPointer<QWidget> page = p.window()->findChild<QWidget*>("firstStartPage");
    QVERIFY(page && page->isVisible());
    if (!choice.isEmpty())
        p.window()->findChild<QPushButton*>(choice)->click();
    const qsizetype rows = p.source.getCatArray().size();
    p.action("actionAddCategory")->trigger();
    QCOMPARE(p.source.getCatArray().size(), rows + 1);
    QVERIFY(page.isNull() || !page->isVisible());
    QVERIFY(p.window()->isWindowModified());
    QVERIFY(p.action("actionUndo")->isEnabled());

    p.action("actionUndo")->trigger();
    QCOMPARE(p.source.getCatArray().size(), rows);
    QVERIFY(!p.window()->isWindowModified());
    QCOMPARE(!page.isNull() && page->isVisible(), choice.isEmpty());
    QCOMPARE(p.budgetTable()->isVisible(), !choice.isEmpty());
}

CW_TEST_MAIN(TestUndo)
#include "TestUndo.moc"
