/*
 * Drives the budget program through its real main window. Each test builds a Program, which
 * connects the window commands to a MyDataSource and loads the main window, then clicks,
 * double-clicks and types on widgets found mostly by object name, or calls the source directly.
 * Sheets and file panels are answered by the shared cwSheetAnswerer: each expectation is queued
 * before the action that raises it, a callback can act inside the sheet, and cleanup fails any
 * test whose answerer gathered failures. init resets the stored preferences, so every test starts
 * on a first-shown window without a data file; saved years go into temporary directories and are
 * read back to check what was written.
 */
#include <QAction>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

#include "app/cwWindowCommands.h"
#include "budget/cwFirstStartPage.h"
#include "budget/MyDataSource.h"
#include "datafile/cwURLFormat.h"
#include "platform/cwRecentDocuments.h"
#include "platform/cwTableView.h"
#include "platform/cwBundle.h"
#include "platform/cwNegativeAmount.h"
#include "platform/cwUserDefaults.h"
#include "support/cwAnnouncedCells.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwTestMain.h"
#include "support/cwTestFiles.h"

namespace {

// The text expected in every Currency Conversion Error alert, handed to the answerer as the
// message to match.
const QString amountAlert =
    "Amounts must be in INTEGER or \nFLOATING POINT format\n(I.e NO currency symbols, commas etc).\n\n"
    "Valid Examples: 25, 4.27, 3.2, -24.23\nNOTE: Negative amounts are treated as deposits.";
// Prompt of the file panel that asks where to save a year with unsaved changes; the tests answer
// it with an empty path to cancel.
const QString unsavedMessage = "! WARNING !\n\nUnsaved Changes Exist!\nSelect file to save as or CANCEL to discard.";

// The program as a user starts it: the controller, its main window and the start-up sequence.
struct Program
{
    MyDataSource source;
    // Declared after source so it is built once source exists; counts each terminateRequested,
    // which quit and close are expected to emit once per request.
    QSignalSpy terminated{&source, &MyDataSource::terminateRequested};

    // Commands are connected before the main window loads, so the window's actions have their
    // handlers from the start. On failure QVERIFY records it and returns from the constructor.
    Program()
    {
        connectWindowCommands(source);
        QVERIFY(source.loadMainWindow());
    }

    QWidget* window() { return source.getMainWindow(); }
    // Looked up by object name on each call, so it follows the window's current table.
    cwTableView* table() { return window()->findChild<cwTableView*>("_ourTableView"); }
    QAction* action(const char* name) { return window()->findChild<QAction*>(name); }
    QPushButton* button(const char* name) { return window()->findChild<QPushButton*>(name); }
    // Reads the display text a user sees, not the stored value: a budget stored as 1500.50 reads
    // as "1500".
    QString cell(int row, const QString& column)
    {
        return table()->model()->index(row, table()->columnWithIdentifier(column)).data().toString();
    }
    // Lists every row's desc in table order, the fixed rows Budget, Remain and "-----" first, so
    // category names start at index 3.
    QStringList names()
    {
        QStringList result;
        for (const cwCategoryRow& row : source.getCatArray())
            result.append(row.value("desc"));
        return result;
    }
    // Double-clicks the cell, as a user starting an edit does; the editor, if one opened.
    QLineEdit* doubleClick(int row, const QString& column)
    {
        const QModelIndex index = table()->model()->index(row, table()->columnWithIdentifier(column));
        const QPoint at = table()->visualRect(index).center();
        // The single click makes the cell current, so the double click starts an edit on that
        // cell; null comes back for read-only cells and when a sheet handles the click instead.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, at);
        return qobject_cast<QLineEdit*>(table()->indexWidget(index));
    }
    // selectAll makes the typed text replace the old value; Return commits it, and waiting until
    // the current cell has no editor means later reads see the committed model.
    void type(QLineEdit* editor, const QString& text)
    {
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!table()->indexWidget(table()->currentIndex()));
    }
    // The add button opens the new row's name editor straight away, so the name is typed without a
    // double click.
    void addCategory(const QString& name)
    {
        QTest::mouseClick(button("addCategoryButton"), Qt::LeftButton);
        auto* editor = qobject_cast<QLineEdit*>(table()->indexWidget(table()->currentIndex()));
        QVERIFY(editor);
        type(editor, name);
    }
};

}  // namespace

// QtTest runs the private slots in declaration order, calling init before and cleanup after each
// one, data rows included.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void firstStartShowsAboutOnce();
    void init();
    void cleanup();

    void budgetEdits_data();
    void budgetEdits();
    void budgetCellWithoutCategories();
    void readOnlyCells();
    void envelopeModeBudgetCellOpensEnvelopes();
    void addAndDeleteCategories();
    void refusedNames_data();
    void refusedNames();
    void dragAndDropKeepFixedRows();
    void badStoredValueReportedOnce();
    void largeValuesShownWhole();
    void registerWrittenBackOnTabSwitch();
    void alertDuringAlertIsStacked();
    void alertsWorkAfterRefusedEnvelope_data();
    void alertsWorkAfterRefusedEnvelope();

    void saveWithoutNameCancelled();
    void failedWriteSavesUnderNewName();
    void cancelledFailedSaveKeepsTheYear_data();
    void cancelledFailedSaveKeepsTheYear();
    void saveAsShowsNameWithoutEscapes();
    void saveReplacesFileWhole_data();
    void saveReplacesFileWhole();
    void openingInvalidFileForgetsName();
    void closeAndQuitSaveOnce();
    void recentDocumentsReopen();
    void percentInFileNames_data();
    void percentInFileNames();
    void reopeningCurrentFileDropsChanges();
    void newFileErasesModel();
    void untitledEmptyYearLeavesWithoutAsking_data();
    void untitledEmptyYearLeavesWithoutAsking();

    void openEditCommittedFirst_data();
    void openEditCommittedFirst();
    void budgetEditorOpensWithStoredText();
    void commandStatesAreCurrent();
    void newFileClearsRemainWithoutCategories();
    void preferencesUpdateTheRegisterTotals();
    void typingOnReadOnlyCellKeepsSelection();
    void rowsComingAndGoingKeepSelectionAndScroll();
    void editAnnouncesOnlyChangedCells_data();
    void editAnnouncesOnlyChangedCells();
    void nameColumnKeepsItsWidth_data();
    void nameColumnKeepsItsWidth();
    void windowLayoutRemembered_data();
    void windowLayoutRemembered();
    void budgetCellsExplainThemselves_data();
    void budgetCellsExplainThemselves();
    void firstStartOffersAWayIn_data();
    void firstStartOffersAWayIn();

private:
    // Shared by every test and row, so tests remove a file before reusing its name.
    QTemporaryDir _files;
};

void TestMainWindow::firstStartShowsAboutOnce()
{
    // A start after the version changed (the first start has none stored) shows the about sheet.
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::currentVersion, QString());
    // Queued before Program is built because the sheet appears while the main window loads.
    auto& answers = cwSheetAnswerer::instance();
    QString aboutText;
    answers.expect("About Window", QString(), "Close",
                   [&](QDialog* sheet) { aboutText = cwSheetAnswerer::messageOf(sheet); });
    {
        Program first;
        QVERIFY(aboutText.startsWith("Coinwick " COINWICK_VERSION "\n"));
        // A fresh year holds only the three fixed rows, with zero budgets and remainders and
        // dashes on the separator.
        QCOMPARE(first.names(), QStringList({"Budget", "Remain", "-----"}));
        for (const QString& month : first.source.monthIds()) {
            QCOMPARE(first.cell(0, month), QString("0"));
            QCOMPARE(first.cell(1, month), QString("0"));
            QCOMPARE(first.cell(2, month), QString("-----"));
        }
        // The fixed rows have no average.
        QCOMPARE(first.cell(0, "average"), QString());
        QCOMPARE(first.cell(1, "average"), QString());
        QCOMPARE(first.source.getSelectedTab(), 0);
        // Without a file the title is the application's display name plus the "[*]" modification
        // placeholder.
        QCOMPARE(first.window()->windowTitle(), QGuiApplication::applicationDisplayName() + "[*]");
        QVERIFY(!first.button("_menuWSBudget")->isVisible());
        QVERIFY(!first.button("_menuWSBudget")->isEnabled());
    }
    // The same version again: no about sheet (the answerer would report one).
    Program second;
    // Checked here rather than left to cleanup, so an about sheet shown by the second start fails
    // this test directly.
    QCOMPARE(cwSheetAnswerer::instance().takeFailures(), QStringList());
}

// Stored preferences outlive each Program, so every test begins from the same state: the current
// version (no about sheet), no data file to reopen, envelope mode off and the budget tab.
void TestMainWindow::init()
{
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.set(cwPreferenceKey::currentVersion, COINWICK_VERSION);
    defaults.set(cwPreferenceKey::dataFile, QString());
    defaults.set(cwPreferenceKey::envelopeView, false);
    // Every test starts with the window as the program first shows it.
    defaults.set(cwPreferenceKey::windowGeometry, QString());
    defaults.set(cwPreferenceKey::windowMaximized, false);
    defaults.set(cwPreferenceKey::budgetColumnWidths, QString());
    defaults.set(cwPreferenceKey::registerColumnWidths, QString());
    defaults.set(cwPreferenceKey::lastTab, 0);
}

// Every failure the answerer gathered during the test fails it, listed one per line.
void TestMainWindow::cleanup()
{
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// Typed text is stored as written, only trimmed of blanks, while the cell shows whole units:
// 1500.50 shows as 1500 and 75.5 as 75. A refused entry raises the amount alert and keeps the
// earlier 250.
void TestMainWindow::budgetEdits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");
    QTest::newRow("with cents") << "1500.50" << "1500.50" << "1500" << false;
    QTest::newRow("zero") << "0" << "0" << "0" << false;
    QTest::newRow("not a number") << "abc" << "250" << "250" << true;
    QTest::newRow("currency sign") << "$40" << "250" << "250" << true;
    QTest::newRow("grouped thousands") << "3,500" << "250" << "250" << true;
    QTest::newRow("trailing letters") << "12abc" << "250" << "250" << true;
    QTest::newRow("blanks around") << " 75.5 " << "75.5" << "75" << false;
    // Thirteen digits are accepted; the fourteen-digit row below is refused like any malformed
    // amount.
    QTest::newRow("thirteen digits") << "9999999999999" << "9999999999999" << "9999999999999" << false;
    QTest::newRow("fourteen digits") << "99999999999999" << "250" << "250" << true;
}

void TestMainWindow::budgetEdits()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    Program p;
    p.addCategory("Food");
    // The budget is set in the model directly and its totals worked out, giving refused rows a 250
    // to keep.
    p.source.getMonthlyBudget()["jan"] = "250";
    p.source.updateTotalsForMonth("jan");
    // The alert is queued only for refused rows; accepted amounts must raise none.
    if (refused)
        cwSheetAnswerer::instance().expect("Currency Conversion Error", amountAlert, "OK");
    QLineEdit* editor = p.doubleClick(0, "jan");
    QVERIFY(editor);
    p.type(editor, typed);
    QCOMPARE(p.source.getMonthlyBudget().value("jan"), stored);
    QTRY_COMPARE(p.cell(0, "jan"), shown);
    // Remain is the budget less spending, and with nothing spent it shows the same figure.
    QCOMPARE(p.cell(1, "jan"), shown);  // nothing spent yet: all of it remains
}

void TestMainWindow::budgetCellWithoutCategories()
{
    Program p;
    // Without categories a budget cell opens no editor; the user is told to add one first.
    cwSheetAnswerer::instance().expect("No Categories Defined",
                                       "No Categories.  Please create a category.\n\nHINT: Click + button", "OK");
    QVERIFY(!p.doubleClick(0, "mar"));
}

void TestMainWindow::readOnlyCells()
{
    Program p;
    p.addCategory("Rent");
    QVERIFY(!p.doubleClick(0, "desc"));     // fixed names
    QVERIFY(!p.doubleClick(3, "average"));  // computed
    QVERIFY(!p.doubleClick(3, "feb"));      // computed from the register
    QVERIFY(!p.doubleClick(1, "feb"));      // Remain cannot be selected
    // The selection stays on row 3 from the earlier clicks, because Remain cannot take it.
    QCOMPARE(p.table()->selectedRow(), 3);
}

void TestMainWindow::envelopeModeBudgetCellOpensEnvelopes()
{
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::envelopeView, true);
    Program p;
    p.addCategory("Rent");
    p.addCategory("Food");
    QString heading;
    // The sheet's callback fills the first two envelopes with 1200 and 450.50 before Close is
    // pressed.
    cwSheetAnswerer::instance().expect(QString(), QString(), "Close", [&](QDialog* sheet) {
        heading = sheet->findChild<QLabel*>("_windowLabel")->text();
        QAbstractItemModel* envelopes = sheet->findChild<cwTableView*>()->model();
        envelopes->setData(envelopes->index(0, 1), "1200");
        envelopes->setData(envelopes->index(1, 1), "450.50");
    });
    QVERIFY(!p.doubleClick(0, "mar"));  // no edit in place: the sheet took the amounts
    QCOMPARE(heading, QString("March Envelopes"));
    // The March budget is the envelopes' sum: 1200 + 450.50 = 1650.50, shown in whole units as
    // 1650.
    QCOMPARE(p.cell(0, "mar"), QString("1650"));
    // No row stays selected after the sheet closes.
    QCOMPARE(p.table()->selectedRow(), -1);
    QVERIFY(p.window()->findChild<QPushButton*>("_fillEnvelope")->isEnabled());
}

void TestMainWindow::addAndDeleteCategories()
{
    Program p;
    auto& answers = cwSheetAnswerer::instance();
    // The new row comes last, selected, its name open for typing with the text selected.
    QTest::mouseClick(p.button("addCategoryButton"), Qt::LeftButton);
    auto* editor = qobject_cast<QLineEdit*>(p.table()->indexWidget(p.table()->currentIndex()));
    QVERIFY(editor);
    QCOMPARE(editor->selectedText(), QString("New Category"));
    QCOMPARE(p.table()->selectedRow(), 3);
    p.type(editor, "Groceries");
    p.addCategory("Fuel");
    QCOMPARE(p.names(), QStringList({"Budget", "Remain", "-----", "Groceries", "Fuel"}));
    QVERIFY(p.source.getCatDataDictionary().contains("Groceries"));

    // Nothing usable selected.
    const QString noSelection = "No Category selected.  Please select\na category to delete.";
    // A missing selection and the fixed Budget row are refused with the same alert, and no
    // category is removed.
    p.table()->deselectAll();
    answers.expect("ERROR", noSelection, "OK");
    QTest::mouseClick(p.button("deleteCategoryButton"), Qt::LeftButton);
    p.table()->selectRow(0);
    answers.expect("ERROR", noSelection, "OK");
    QTest::mouseClick(p.button("deleteCategoryButton"), Qt::LeftButton);
    QCOMPARE(p.source.getCatArray().size(), 5);

    // Cancel keeps the category and its selection; OK removes it with its data.
    const QString confirm = "Removing Category <Groceries>\nwill permanently remove all data\n"
                            "associated with this category!";
    p.table()->selectRow(3);
    // Cancel in the warning keeps the row count and the selection on Groceries.
    answers.expect("WARNING", confirm, "Cancel");
    QTest::mouseClick(p.button("deleteCategoryButton"), Qt::LeftButton);
    QCOMPARE(p.names().size(), 5);
    QCOMPARE(p.table()->selectedRow(), 3);
    answers.expect("WARNING", confirm, "OK");
    QTest::mouseClick(p.button("deleteCategoryButton"), Qt::LeftButton);
    QCOMPARE(p.names(), QStringList({"Budget", "Remain", "-----", "Fuel"}));
    // OK removes the name and its register data and clears the selection.
    QVERIFY(!p.source.getCatDataDictionary().contains("Groceries"));
    QCOMPARE(p.table()->selectedRow(), -1);
}

// Categories added or removed elsewhere (an import, the category editor, undo) are announced
// as rows: the selected row and the scroll position stay with the rows the user was looking at.
void TestMainWindow::rowsComingAndGoingKeepSelectionAndScroll()
{
    Program p;
    // Sixty categories make the table scroll; they take rows 3 to 62.
    for (int i = 0; i < 60; ++i)
        p.source.createCategory(QStringLiteral("Category %1").arg(i), "0");
    QScrollBar* scroll = p.table()->verticalScrollBar();
    QTRY_VERIFY(scroll->maximum() > 0);  // once the table is laid out
    scroll->setValue(scroll->maximum() / 2);
    const int shown = scroll->value();
    // Row 40 holds "Category 37", the fixed rows taking 0 to 2.
    p.table()->selectRow(40);

    p.source.createCategory("Added last", "0");
    QCOMPARE(p.table()->selectedRow(), 40);
    QCOMPARE(scroll->value(), shown);

    p.source.deleteCategoryByIndex(50);  // below the selection
    QCOMPARE(p.table()->selectedRow(), 40);
    QCOMPARE(scroll->value(), shown);
    p.source.deleteCategoryByIndex(10);  // above it: the selection moves up with its row
    QCOMPARE(p.table()->selectedRow(), 39);
    // The removed row lay above, so Category 37 moved from row 40 to 39.
    QCOMPARE(p.cell(39, "desc"), QString("Category 37"));
    // 3 fixed rows + 60 + the one added last - 2 deleted = 62 rows.
    QCOMPARE(p.names().size(), 3 + 60 + 1 - 2);

    // Every figure recomputed (a mode switched, a step undone): every row announced, no reset.
    QSignalSpy resets(p.table()->model(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(p.table()->model(), &QAbstractItemModel::dataChanged);
    // updateView must announce its changes as dataChanged rather than a model reset, which would
    // lose the selection.
    p.source.updateView();
    QCOMPARE(resets.count(), 0);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(p.table()->selectedRow(), 39);
}

void TestMainWindow::refusedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    // An empty or unchanged name is dropped without any alert; a null title marks those rows.
    QTest::newRow("empty") << "" << QString() << QString();
    QTest::newRow("unchanged") << "Rent" << QString() << QString();
    QTest::newRow("taken") << "Fuel" << "Duplicate Category"
                           << "A category named <Fuel> already exists.\nPlease choose another name.";
    const QString invalid = "Category names cannot begin with \";\" or contain line breaks.";
    // Names beginning with ";" are refused; the line reader skips such lines as comments.
    QTest::newRow("file marker") << "; ****** MONTHLY_BUDGET ******" << "Invalid Name" << invalid;
}

void TestMainWindow::refusedNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, message);
    Program p;
    p.addCategory("Rent");
    p.addCategory("Fuel");
    if (!title.isNull())
        cwSheetAnswerer::instance().expect(title, message, "OK");
    // Row 3 holds Rent, the name being changed.
    QLineEdit* editor = p.doubleClick(3, "desc");
    QVERIFY(editor);
    p.type(editor, typed);
    // Whatever was typed, the names and Rent's data stay as they were.
    QCOMPARE(p.names(), QStringList({"Budget", "Remain", "-----", "Rent", "Fuel"}));
    QVERIFY(p.source.getCatDataDictionary().contains("Rent"));

    // A line break can only come from a paste; the table refuses it the same way.
    if (title == "Invalid Name") {
        cwSheetAnswerer::instance().expect(title, message, "OK");
        // Setting the model data directly, as a paste does, goes through the same check as the
        // editor.
        p.table()->model()->setData(p.table()->model()->index(3, 0), "Two\nlines");
        QCOMPARE(p.names()[3], QString("Rent"));
    }
}

void TestMainWindow::dragAndDropKeepFixedRows()
{
    Program p;
    // Rows after adding: Budget 0, Remain 1, separator 2, then A to D in rows 3 to 6.
    for (const char* name : {"A", "B", "C", "D"})
        p.addCategory(name);
    QAbstractItemModel* model = p.table()->model();
    QVERIFY(!model->mimeData({model->index(0, 0)}));  // a drag from the Budget row does not start
    // A selection that includes the separator yields no drag data either.
    QVERIFY(!model->mimeData({model->index(2, 0), model->index(4, 0)}));

    // D, in row 6, is the category dragged.
    QScopedPointer<QMimeData> drag(model->mimeData({model->index(6, 0)}));
    QVERIFY(drag);
    QVERIFY(drag->hasFormat("MyPrivateTableViewDataType"));
    // Neither a drop between the fixed rows nor onto one is accepted, for each of rows 0 to 2.
    for (int row = 0; row < 3; ++row) {
        QVERIFY(!model->canDropMimeData(drag.get(), Qt::MoveAction, row, 0, {}));
        QVERIFY(!model->canDropMimeData(drag.get(), Qt::MoveAction, -1, -1, model->index(row, 0)));
    }
    // The fourth category dropped just below the separator becomes the first.
    QVERIFY(model->dropMimeData(drag.get(), Qt::MoveAction, 3, 0, {}));
    QCOMPARE(p.names(), QStringList({"Budget", "Remain", "-----", "D", "A", "B", "C"}));
    // Dropped past the last row, the first one goes to the end.
    QScopedPointer<QMimeData> again(model->mimeData({model->index(3, 0)}));
    QVERIFY(model->dropMimeData(again.get(), Qt::MoveAction, -1, -1, {}));
    QCOMPARE(p.names(), QStringList({"Budget", "Remain", "-----", "A", "B", "C", "D"}));
}

void TestMainWindow::badStoredValueReportedOnce()
{
    Program p;
    p.addCategory("Food");
    // A stored budget that is no number, placed in the model without going through the editor.
    p.source.getMonthlyBudget()["apr"] = "n/a";
    // The budget that is not a number, and the remainder worked out from it.
    cwSheetAnswerer::instance().expect("Currency Conversion Error", amountAlert, "OK");
    cwSheetAnswerer::instance().expect("Currency Conversion Error", amountAlert, "OK");
    // Working out April reports the bad values; the two alerts queued above are all that may
    // appear.
    p.source.updateTotalsForMonth("apr");
    // Repeated repaints must raise no further alert.
    for (int i = 0; i < 3; ++i) {
        p.table()->viewport()->repaint();
        QTest::qWait(50);
    }
    QTRY_VERIFY(cwSheetAnswerer::instance().allAnswered());
    // The unreadable budget shows as 0.
    QCOMPARE(p.cell(0, "apr"), QString("0"));
}

void TestMainWindow::largeValuesShownWhole()
{
    // Values a data file may hold, past what 32 bits can count: shown whole, never cut short.
    Program p;
    p.addCategory("Food");
    // Fourteen digits stored directly, one more than typing accepts.
    p.source.getMonthlyBudget()["jan"] = "99999999999999";
    p.source.getCatDataDictionary()["Food"]["jan"].append(
        cwEntry("2", "-5000000000.50", "Sale", "", " "));
    p.source.updateView();
    QCOMPARE(p.cell(0, "jan"), QString("99999999999999"));
    // The -5000000000.50 sale shows in whole units as -5000000000; with one month of entries the
    // average is the same.
    QCOMPARE(p.cell(3, "jan"), QString("-5000000000"));
    QCOMPARE(p.cell(3, "average"), QString("-5000000000"));
    // Remain is budget less spending: 99999999999999 - (-5000000000.50) = 100004999999999.50,
    // shown as 100004999999999.
    QCOMPARE(p.cell(1, "jan"), QString("100004999999999"));
}

void TestMainWindow::registerWrittenBackOnTabSwitch()
{
    Program p;
    p.addCategory("Food");
    // Tab 1 is the register.
    auto* tabs = p.window()->findChild<QTabWidget*>("_ourTabView");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCOMPARE(p.source.getSelectedTab(), 1);

    // A new entry in the month the register opened on; its amount is open for typing.
    QTest::mouseClick(p.button("registerAdd"), Qt::LeftButton);
    auto* registerTable = p.window()->findChild<cwTableView*>("registerTable");
    // The new entry is the last row; column 1 holds its amount.
    const QModelIndex amount = registerTable->model()->index(registerTable->model()->rowCount() - 1, 1);
    auto* editor = qobject_cast<QLineEdit*>(registerTable->indexWidget(amount));
    QVERIFY(editor);
    editor->setText("42.75");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!registerTable->indexWidget(amount));

    // The register opens on the current month; months are indexed from 0, hence month() - 1.
    const QString month = p.source.monthIdString(QDate::currentDate().month() - 1);
    QCOMPARE(p.cell(3, month), QString("0"));  // still only in the register's working copy
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    QCOMPARE(p.source.getSelectedTab(), 0);
    // Switching back writes the entry into the year: 42.75 shows as 42 spent and -42 remaining
    // against a zero budget.
    QCOMPARE(p.cell(3, month), QString("42"));
    QCOMPARE(p.cell(1, month), QString("-42"));

    // A file command while the register shows writes it back before saving.
    const QString path = _files.filePath("tabs.txt");
    p.source.setFileName(path);
    // The register is shown again, with a name set so Save writes without asking.
    tabs->setCurrentIndex(1);
    p.action("actionSave")->trigger();
    // Save switches back to the budget tab and writes the exact 42.75.
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(readFile(path).contains("42.75"));
}

void TestMainWindow::alertDuringAlertIsStacked()
{
    Program p;
    auto& answers = cwSheetAnswerer::instance();
    // Stays -1 unless the inner alert runs; it is raised from the outer alert's callback while
    // that alert is still showing.
    int inner = -1;
    answers.expect("First", "One", "OK", [&](QDialog*) {
        inner = p.source.modalAlertMessage("Two", "Second", true, nullptr);
    });
    answers.expect("Second", "Two", "Cancel");
    // modalAlertMessage takes the message first and the title second; OK gives 1 and Cancel 0.
    QCOMPARE(p.source.modalAlertMessage("One", "First", true, nullptr), 1);
    QCOMPARE(inner, 0);
}

void TestMainWindow::alertsWorkAfterRefusedEnvelope_data()
{
    QTest::addColumn<bool>("fromRegister");
    QTest::newRow("register's envelope button") << true;
    QTest::newRow("budget cell") << false;
}

void TestMainWindow::alertsWorkAfterRefusedEnvelope()
{
    // The refusal is shown over the envelope sheet, which goes away when it closes; the
    // notice must not go with it.
    QFETCH(bool, fromRegister);
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::envelopeView, true);
    Program p;
    p.addCategory("Food");
    auto* tabs = p.window()->findChild<QTabWidget*>("_ourTabView");
    auto& answers = cwSheetAnswerer::instance();
    // The envelope sheet's callback types a bad amount into the first envelope and commits it,
    // raising the amount alert over the sheet.
    answers.expect(QString(), QString(), "Close", [](QDialog* sheet) {
        auto* envelopes = sheet->findChild<cwTableView*>();
        envelopes->editColumn(1, 0, true);
        auto* editor = qobject_cast<QLineEdit*>(envelopes->indexWidget(envelopes->model()->index(0, 1)));
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "abc");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!envelopes->indexWidget(envelopes->model()->index(0, 1)));
    });
    answers.expect("Currency Conversion Error", amountAlert, "OK");
    // From the register, the envelope button opens the sheet; from the budget table,
    // double-clicking January does, and the register tab is shown afterwards.
    if (fromRegister) {
        tabs->setCurrentIndex(1);
        QTest::mouseClick(p.button("_fillEnvelope"), Qt::LeftButton);
    } else {
        QVERIFY(!p.doubleClick(0, "jan"));
        tabs->setCurrentIndex(1);
    }
    QVERIFY(answers.allAnswered());
    // The refused amount leaves Food's January envelope at 0.
    QCOMPARE(p.source.getCatDataDictionary().value("Food").value("jan").first().amount(), QString("0"));

    // With nothing selected, Delete in the register must still show its alert, twice in a row.
    answers.expect("Error", "Please select item(s) to delete.", "OK");
    QTest::mouseClick(p.button("registerDelete"), Qt::LeftButton);
    QVERIFY(answers.allAnswered());
    answers.expect("Error", "Please select item(s) to delete.", "OK");
    QTest::mouseClick(p.button("registerDelete"), Qt::LeftButton);
    QVERIFY(answers.allAnswered());
}

void TestMainWindow::saveWithoutNameCancelled()
{
    Program p;
    p.addCategory("Food");
    // Save is off without a file; the command itself still asks for a name.
    QVERIFY(!p.action("actionSave")->isEnabled());
    // The panel, opened with the unsaved-changes prompt, is answered with no path.
    cwSheetAnswerer::instance().expectFile(unsavedMessage, QString());
    p.source.menuSave();
    QCOMPARE(p.source.getFileName(), QString());
    // The home folder must hold no files afterwards: cancelling wrote nothing there.
    QCOMPARE(QDir(QDir::homePath()).entryList(QDir::Files), QStringList());
}

void TestMainWindow::failedWriteSavesUnderNewName()
{
    Program p;
    p.addCategory("Food");
    // A file inside a folder that does not exist cannot be written.
    const QString unwritable = _files.filePath("no-such-folder/budget.txt");
    const QString fresh = _files.filePath("rescued.txt");
    p.source.setFileName(unwritable);
    // The bytes the save should produce, taken before anything changes.
    const QByteArray expected = p.source.buildData();

    auto& answers = cwSheetAnswerer::instance();
    answers.expect("WARNING",
                   QString("Data File %1 could not saved!\nPlease choose a new location to save").arg(unwritable),
                   "OK");
    // After OK the panel gets a fresh path, where the year is written in full and which becomes
    // the window title.
    answers.expectFile("Save Changes AS", fresh);
    p.action("actionSave")->trigger();
    QCOMPARE(readFile(fresh), expected);
    QCOMPARE(p.window()->windowTitle(), fresh + "[*]");
    QVERIFY(!QFileInfo::exists(unwritable));

    // Cancel in the alert gives up: nothing is written, the name stays as last chosen.
    p.source.setFileName(unwritable);
    answers.expect("WARNING", QString(), "Cancel");
    p.action("actionSave")->trigger();
    QCOMPARE(p.source.getFileName(), unwritable);
}

void TestMainWindow::cancelledFailedSaveKeepsTheYear_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("inPanel");  // Cancel in the "Save Changes AS" panel, not in the alert
    // Four commands with Cancel in the failure alert, plus Quit with Cancel in the panel that
    // follows OK.
    for (const char* command : {"actionQuit", "close", "actionNew", "actionOpen"})
        QTest::addRow("%s, alert cancelled", command) << QString(command) << false;
    QTest::newRow("actionQuit, panel cancelled") << "actionQuit" << true;
}

// A year that could not be written is never thrown away: Cancel where the failed save asks for
// another place stops the command that wanted to leave the year.
void TestMainWindow::cancelledFailedSaveKeepsTheYear()
{
    QFETCH(QString, command);
    QFETCH(bool, inPanel);
    Program p;
    p.addCategory("Food");
    const QString unwritable = _files.filePath("no-such-folder/budget.txt");
    // Every save at this path fails, so each command first meets the failure alert.
    p.source.setFileName(unwritable);

    auto& answers = cwSheetAnswerer::instance();
    answers.expect("WARNING",
                   QString("Data File %1 could not saved!\nPlease choose a new location to save").arg(unwritable),
                   inPanel ? "OK" : "Cancel");
    if (inPanel)
        answers.expectFile("Save Changes AS", QString());
    if (command == "close")
        p.window()->close();
    else
        p.action(qPrintable(command))->trigger();
    QVERIFY(answers.allAnswered());
    // The command stopped: no termination, Food still there and the name unchanged.
    QCOMPARE(p.terminated.count(), 0);
    QCOMPARE(p.names(), QStringList({"Budget", "Remain", "-----", "Food"}));
    QCOMPARE(p.source.getFileName(), unwritable);

    // Asked again, the user gives the year a place, and the command goes on.
    const QString rescued = _files.filePath("rescued-" + command + ".txt");
    // The two actionQuit rows share this name in the shared folder, so an earlier row's rescued
    // file is removed.
    QFile::remove(rescued);
    answers.expect("WARNING", QString(), "OK");
    answers.expectFile("Save Changes AS", rescued);
    // Open, having saved, still asks which file to open; that panel is cancelled.
    if (command == "actionOpen")
        answers.expectFile(QString(), QString());
    if (command == "close")
        p.window()->close();
    else
        p.action(qPrintable(command))->trigger();
    QVERIFY(answers.allAnswered());
    QVERIFY(readFile(rescued).contains("\r\nFood\r\n"));
    // Only quit and close end the program.
    QCOMPARE(p.terminated.count(), command == "actionQuit" || command == "close" ? 1 : 0);
}

void TestMainWindow::saveAsShowsNameWithoutEscapes()
{
    Program p;
    p.addCategory("Food");
    const QString path = _files.filePath("My Budget.txt");
    cwSheetAnswerer::instance().expectFile("Save File AS", path);
    p.action("actionSaveAs")->trigger();
    // The name is kept in its escaped form, while the title shows the plain path and the
    // preference stores the same escaped name.
    QVERIFY(p.source.getFileName().endsWith("/My%20Budget.txt"));
    QCOMPARE(p.window()->windowTitle(), path + "[*]");
    QCOMPARE(cwUserDefaults::standardUserDefaults().stringForKey(cwPreferenceKey::dataFile), p.source.getFileName());
    QCOMPARE(readFile(path), p.source.buildData());
    // The status line names the file as a person reads it, when saved and when opened.
    const auto status = [&p] { return static_cast<QMainWindow*>(p.window())->statusBar()->currentMessage(); };
    QVERIFY2(status().startsWith("Saved My Budget.txt at "), qPrintable(status()));
    cwSheetAnswerer::instance().expectFile(QString(), path);
    p.action("actionOpen")->trigger();
    QVERIFY(p.source.getFileName().endsWith("/My%20Budget.txt"));
    QVERIFY2(status().startsWith("Opened My Budget.txt at "), qPrintable(status()));
    // With the file renamed away, loading fails with a warning and a status line that names it
    // plainly.
    QFile::rename(path, path + ".gone");
    cwSheetAnswerer::instance().expect("WARNING", QString(), "OK");
    p.source.loadFromFile(p.source.getFileName(), false, false);
    QCOMPARE(status(), QString("Could not open My Budget.txt"));
    QFile::rename(path + ".gone", path);
    // The file is back and the escaped name restored for the rest of the test.
    p.source.setFileName(escapedFilePath(path));

    // Save as into a folder that cannot take it, then Cancel: the program has no file.
    cwSheetAnswerer::instance().expectFile("Save File AS", _files.filePath("gone/x.txt"));
    cwSheetAnswerer::instance().expect("WARNING", QString(), "Cancel");
    p.action("actionSaveAs")->trigger();
    QCOMPARE(p.source.getFileName(), QString());
    QCOMPARE(p.window()->windowTitle(), QGuiApplication::applicationDisplayName() + "[*]");
}

void TestMainWindow::saveReplacesFileWhole_data()
{
    QTest::addColumn<QString>("name");
    // Name lengths in bytes: 245 "y" + ".txt" = 249; 251 + 4 = 255; 125 é at two UTF-8 bytes each
    // = 250, plus "y.txt" = 255.
    QTest::newRow("short") << "year.txt";
    QTest::newRow("249 bytes") << QString(245, 'y') + ".txt";
    QTest::newRow("255 bytes") << QString(251, 'y') + ".txt";
    QTest::newRow("255 bytes, two-byte letters") << QString(125, QChar(0xe9)) + "y.txt";
}

// Saving writes a new file beside the old one and puts it in the old one's place, whatever
// the length of the name: the old file is never overwritten piece by piece, keeps its
// permissions, and nothing else is left in the folder.
void TestMainWindow::saveReplacesFileWhole()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(QFile::copy(COINWICK_TEST_DATA "/groceries.txt", path));
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));
    const QByteArray old = readFile(path);
    const QString oldLink = dir.filePath("old");
    // A hard link shares the file's data; had the save rewritten the file in place, the link would
    // see the new bytes.
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(oldLink).constData()), 0);

    Program p;
    p.source.setFileName(path);
    p.addCategory("Rent");
    p.action("actionSave")->trigger();
    QCOMPARE(readFile(path), p.source.buildData());
    // Permissions carry over; Qt also reports ReadUser and WriteUser since the test runs as the
    // owner.
    QCOMPARE(QFile::permissions(path), permissions | QFile::ReadUser | QFile::WriteUser);
    // The link still holds the old bytes, so the path now names a new file.
    QCOMPARE(readFile(oldLink), old);
    // Only the saved file and the link remain: no temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    QCOMPARE(p.source.getFileName(), path);
}

void TestMainWindow::openingInvalidFileForgetsName()
{
    const QString path = _files.filePath("notes.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("shopping list\r\nmilk\r\n");
    file.close();

    Program p;
    p.addCategory("Food");
    const QString saved = _files.filePath("before.txt");
    // A name set so the year in use can be saved before the other file is read.
    p.source.setFileName(saved);
    cwSheetAnswerer::instance().expect("WARNING", "Selected file is NOT a valid data file\n", "OK");
    // openFile still returns true; the refusal shows as the warning and an emptied year.
    QVERIFY(p.source.openFile(path));
    QCOMPARE(p.source.getFileName(), QString());
    QCOMPARE(p.window()->windowTitle(), QGuiApplication::applicationDisplayName() + "[*]");
    QCOMPARE(p.names(), QStringList({"Budget", "Remain", "-----"}));
    QVERIFY(QFileInfo::exists(saved));  // the year in use was saved before the other file was read
}

void TestMainWindow::closeAndQuitSaveOnce()
{
    const QString path = _files.filePath("quit.txt");
    Program p;
    p.addCategory("Food");
    // Close saves the year to path and asks to terminate.
    p.source.setFileName(path);
    p.window()->close();
    QCOMPARE(p.terminated.count(), 1);
    // The file is removed; quitting afterwards must not write it again, the year being saved
    // already.
    QVERIFY(QFile::remove(path));
    p.action("actionQuit")->trigger();
    QCOMPARE(p.terminated.count(), 2);
    QVERIFY(!QFileInfo::exists(path));
}

void TestMainWindow::recentDocumentsReopen()
{
    const QString path = _files.filePath("recent year.txt");
    {
        Program p;
        p.addCategory("Books");
        cwSheetAnswerer::instance().expectFile("Save File AS", path);
        // Save As in the first run records the file as recent; that Program ends with its scope.
        p.action("actionSaveAs")->trigger();
    }
    // A later run offers the file under File > Open Recent, newest first, and opens it from there.
    Program p;
    auto* recent = p.window()->findChild<QMenu*>("menuOpenRecent");
    // The menu is filled when it is about to show, so the signal is emitted by hand.
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().first()->text(), path);
    // A different current name, so opening the recent entry really switches files.
    p.source.setFileName(_files.filePath("scratch.txt"));
    recent->actions().first()->trigger();
    QCOMPARE(p.names(), QStringList({"Budget", "Remain", "-----", "Books"}));
    QCOMPARE(p.window()->windowTitle(), path + "[*]");
}

void TestMainWindow::percentInFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fromRecentMenu");
    // Rows pair a name that looks like an escape with a lone "%", each opened directly and from
    // the recent menu.
    QTest::newRow("escape-like, open request") << "a%20b.txt" << false;
    QTest::newRow("lone percent, open request") << "100%.txt" << false;
    QTest::newRow("escape-like, open recent") << "a%20b.txt" << true;
    QTest::newRow("lone percent, open recent") << "100%.txt" << true;
}

// A "%" in a real file's name is part of the name: the file itself opens, and saving writes
// back to it, never to the file its name would mean if it were an escape.
void TestMainWindow::percentInFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, fromRecentMenu);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The file "a%20b.txt" would name if its escape were decoded; its content must stay untouched.
    const QString decoy = dir.filePath("a b.txt");
    QVERIFY(QFile::copy(COINWICK_TEST_DATA "/groceries.txt", path));
    QFile other(decoy);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write(QByteArray("Ver 1\r\n") + QByteArray("7\r\n").repeated(12));
    other.close();

    Program p;
    p.source.setFileName(dir.filePath("before.txt"));
    if (fromRecentMenu) {
        // QUrl::fromLocalFile escapes the "%" itself, so the menu must decode the URL exactly once
        // to reach the real name.
        cwRecentDocuments::noteNewRecentDocumentURL(QUrl::fromLocalFile(path).toString());
        auto* recent = p.window()->findChild<QMenu*>("menuOpenRecent");
        emit recent->aboutToShow();
        QCOMPARE(recent->actions().first()->text(), path);
        recent->actions().first()->trigger();
    } else {
        QVERIFY(p.source.openFile(path));
    }
    QCOMPARE(p.names(), QStringList({"Budget", "Remain", "-----", "Groceries"}));
    QCOMPARE(p.window()->windowTitle(), path + "[*]");

    p.addCategory("Rent");
    p.action("actionSave")->trigger();
    // Saving writes the new category into the opened file, and the decoy keeps its bytes.
    QVERIFY(readFile(path).contains("\r\nRent\r\n"));
    QCOMPARE(readFile(decoy), QByteArray("Ver 1\r\n") + QByteArray("7\r\n").repeated(12));
}

void TestMainWindow::reopeningCurrentFileDropsChanges()
{
    const QString path = _files.filePath("current.txt");
    Program p;
    p.addCategory("Rent");
    p.source.setFileName(path);
    p.action("actionSave")->trigger();
    const QByteArray saved = readFile(path);
    p.addCategory("Unsaved");
    // Opening the file already in use reloads it: the unsaved category goes and the file is not
    // rewritten.
    QVERIFY(p.source.openFile(path));
    QCOMPARE(p.names(), QStringList({"Budget", "Remain", "-----", "Rent"}));
    QCOMPARE(readFile(path), saved);
}

void TestMainWindow::newFileErasesModel()
{
    Program p;
    p.addCategory("Food");
    p.source.getMonthlyBudget()["may"] = "900";
    p.source.updateTotalsForMonth("may");
    // With no name, New asks for one; Cancel discards the year.
    cwSheetAnswerer::instance().expectFile(unsavedMessage, QString());
    p.action("actionNew")->trigger();
    QCOMPARE(p.names(), QStringList({"Budget", "Remain", "-----"}));
    QCOMPARE(p.cell(0, "may"), QString("0"));
    QCOMPARE(p.source.getFileName(), QString());
}

void TestMainWindow::untitledEmptyYearLeavesWithoutAsking_data()
{
    // An untitled year without categories and budgets holds nothing to save; one with a
    // budget does, and is still offered for saving.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("budget");
    QTest::addColumn<bool>("example");  // the example year, untitled, is the year in use
    // Zero budgets hold nothing, so each command goes ahead without the save panel.
    QTest::newRow("new") << "new" << "0" << false;
    QTest::newRow("open") << "open" << "0" << false;
    QTest::newRow("open request") << "open request" << "0" << false;
    QTest::newRow("quit") << "quit" << "0" << false;
    // "0.00" counts as zero, like "0".
    QTest::newRow("budget written as zero") << "quit" << "0.00" << false;
    QTest::newRow("new with a budget") << "new" << "120" << false;
    QTest::newRow("open request with a budget") << "open request" << "120" << false;
    // An untitled year unchanged since it was opened has nothing to save either.
    QTest::newRow("example year unchanged, quit") << "quit" << QString() << true;
    QTest::newRow("example year unchanged, new") << "new" << QString() << true;
    QTest::newRow("example year with a budget changed, quit") << "quit" << "120" << true;
}

void TestMainWindow::untitledEmptyYearLeavesWithoutAsking()
{
    QFETCH(QString, command);
    QFETCH(QString, budget);
    QFETCH(bool, example);
    const QString path = _files.filePath("groceries.txt");
    QFile::remove(path);
    QVERIFY(QFile::copy(COINWICK_TEST_DATA "/groceries.txt", path));

    Program p;
    // The example year is loaded untitled, as from the first-start page.
    if (example)
        QVERIFY(openExampleYear(p.source));
    // A null budget leaves the year as loaded.
    if (!budget.isNull())
        p.source.getMonthlyBudget()["apr"] = budget;
    // Only a budget of 120 holds something, so only then is the save panel queued, and cancelled.
    const bool holdsSomething = budget == "120";
    auto& answers = cwSheetAnswerer::instance();
    if (holdsSomething)
        answers.expectFile(unsavedMessage, QString());
    if (command == "new") {
        p.action("actionNew")->trigger();
    } else if (command == "open") {
        // Open also asks which file; the answerer supplies the copied sample.
        answers.expectFile(QString(), path);
        p.action("actionOpen")->trigger();
    } else if (command == "open request") {
        QVERIFY(p.source.openFile(path));
    } else {
        p.action("actionQuit")->trigger();
        QCOMPARE(p.terminated.count(), 1);
    }
    QVERIFY(answers.allAnswered());
    if (command.startsWith("open")) {
        // Opening must have loaded the sample: a name and more than the three fixed rows.
        QCOMPARE(p.source.getFileName().isEmpty(), false);
        QVERIFY(p.names().size() > 3);
    }
    QCOMPARE(QDir(QDir::homePath()).entryList(QDir::Files), QStringList());
}

void TestMainWindow::openEditCommittedFirst_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("categoryName");  // the new category's name is open, not a Budget cell
    // Seven commands, each with an open budget cell and with an open category name, give fourteen
    // rows.
    for (const char* command : {"actionSave", "actionSaveAs", "actionNew", "actionOpen", "actionPrint",
                                "actionQuit", "close"}) {
        QTest::addRow("budget cell, %s", command) << QString(command) << false;
        QTest::addRow("category name, %s", command) << QString(command) << true;
    }
}

void TestMainWindow::openEditCommittedFirst()
{
    QFETCH(QString, command);
    QFETCH(bool, categoryName);
    const QString path = _files.filePath("open-edit.txt");
    const QString other = _files.filePath("open-edit-as.txt");
    // Both files are removed so only this row's save can produce the typed text.
    QFile::remove(path);
    QFile::remove(other);
    Program p;
    p.addCategory("Food");
    p.source.setFileName(path);

    // Typed, but neither Return nor Tab nor a click elsewhere has ended the edit.
    QLineEdit* editor = nullptr;
    if (categoryName) {
        QTest::mouseClick(p.button("addCategoryButton"), Qt::LeftButton);
        editor = qobject_cast<QLineEdit*>(p.table()->indexWidget(p.table()->currentIndex()));
    } else {
        editor = p.doubleClick(0, "jan");
    }
    QVERIFY(editor);
    // The text is typed but not committed: the editor is still open when the command runs.
    editor->selectAll();
    QTest::keyClicks(editor, categoryName ? "Groceries" : "777.25");
    const QByteArray typed = categoryName ? "Groceries" : "777.25";

    auto& answers = cwSheetAnswerer::instance();
    if (command == "close") {
        p.window()->close();
    } else {
        // Commands that ask: Save As gets the other path, Open a cancelled panel, Print a
        // cancelled dialog.
        if (command == "actionSaveAs")
            answers.expectFile("Save File AS", other);
        if (command == "actionOpen")
            answers.expectFile(QString(), QString());
        if (command == "actionPrint")
            answers.expect("Print", QString(), "Cancel");
        p.action(qPrintable(command))->trigger();
    }
    QVERIFY(answers.allAnswered());
    if (command == "actionPrint") {
        // What printed was the model, with the edit in it.
        QVERIFY(p.source.buildData().contains(typed));
        return;
    }
    // Every command that saves writes the typed text, so the edit reached the model before saving.
    QVERIFY(readFile(command == "actionSaveAs" ? other : path).contains(typed));
}

void TestMainWindow::budgetEditorOpensWithStoredText()
{
    Program p;
    p.addCategory("Food");
    p.source.getMonthlyBudget()["jan"] = "1500.50";
    p.source.updateTotalsForMonth("jan");
    QCOMPARE(p.cell(0, "jan"), QString("1500"));
    QLineEdit* editor = p.doubleClick(0, "jan");
    QVERIFY(editor);
    // The editor starts from the stored 1500.50, not the shown 1500, so Return without changes
    // keeps the cents.
    QCOMPARE(editor->text(), QString("1500.50"));
    QTest::keyClick(editor, Qt::Key_Return);  // left as it was
    QTRY_VERIFY(!p.table()->indexWidget(p.table()->currentIndex()));
    QCOMPARE(p.source.getMonthlyBudget().value("jan"), QString("1500.50"));
    // Remain still shows 1500 with nothing spent.
    QCOMPARE(p.cell(1, "jan"), QString("1500"));
}

void TestMainWindow::commandStatesAreCurrent()
{
    Program p;
    QWidget* window = p.window();
    // The window is made active so keyboard shortcuts reach it.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // No file yet: Save has nothing to save to, before the File menu was ever opened.
    QVERIFY(!p.action("actionSave")->isEnabled());
    QVERIFY(p.action("actionSaveAs")->isEnabled());

    auto* fileMenu = window->findChild<QMenu*>("menuFile");
    // The File menu is opened once, before any change, so later command states must update without
    // it.
    emit fileMenu->aboutToShow();
    p.addCategory("Food");
    const QString path = _files.filePath("shortcut.txt");
    cwSheetAnswerer::instance().expectFile("Save File AS", path);
    // Ctrl+Shift+S triggers Save As; once it has a path, Save becomes available.
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QVERIFY(p.action("actionSave")->isEnabled());
    // The save says so in the status bar, with its time.
    QVERIFY(QRegularExpression("^Saved shortcut\\.txt at \\d\\d:\\d\\d$")
                .match(static_cast<QMainWindow*>(window)->statusBar()->currentMessage())
                .hasMatch());

    // A budget changed after Save As is written by Ctrl+S, the menu not opened again.
    QLineEdit* editor = p.doubleClick(0, "feb");
    QVERIFY(editor);
    p.type(editor, "640");
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Ctrl+S writes the current model, including the 640.
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(readFile(path), p.source.buildData());
    QVERIFY(readFile(path).contains("640"));

    // A file that could not be kept leaves no file to save to.
    cwSheetAnswerer::instance().expectFile("Save File AS", _files.filePath("gone/x.txt"));
    cwSheetAnswerer::instance().expect("WARNING", QString(), "Cancel");
    p.action("actionSaveAs")->trigger();
    QVERIFY(!p.action("actionSave")->isEnabled());
}

void TestMainWindow::newFileClearsRemainWithoutCategories()
{
    Program p;
    p.source.getMonthlyBudget()["may"] = "900";
    p.source.updateTotalsForMonth("may");
    // Without categories Remain is the budget alone, 900.
    QCOMPARE(p.cell(1, "may"), QString("900"));
    cwSheetAnswerer::instance().expectFile(unsavedMessage, QString());
    p.action("actionNew")->trigger();
    // New resets budget and Remain together.
    QCOMPARE(p.cell(0, "may"), QString("0"));
    QCOMPARE(p.cell(1, "may"), QString("0"));
}

void TestMainWindow::preferencesUpdateTheRegisterTotals()
{
    Program p;
    p.addCategory("Food");
    const QString month = p.source.monthIdString(QDate::currentDate().month() - 1);
    p.source.getMonthlyBudget()[month] = "300";
    cwMonthList& food = p.source.getCatDataDictionary()["Food"][month];
    // The month's first entry is set to 120; with another 50.00 spent, normal mode shows the
    // budget 300 and 300 - 50 = 250 remaining, the first entry not counted as spending.
    food[0].setAmount("120");
    food.append(cwEntry("2", "50.00", "Market", "", " "));
    auto* tabs = p.window()->findChild<QTabWidget*>("_ourTabView");
    tabs->setCurrentIndex(1);
    auto* total = p.window()->findChild<QLabel*>("registerTotalAmount");
    auto* remaining = p.window()->findChild<QLabel*>("registerRemainAmount");
    QCOMPARE(total->text(), QString("300"));
    QCOMPARE(remaining->text(), QString("250"));

    // Envelope mode chosen while the register shows: its month's budget is the envelopes' sum at once.
    cwSheetAnswerer::instance().expect("Preferences", QString(), "Close", [](QDialog* sheet) {
        // The preferences sheet's callback switches envelope mode on.
        sheet->findChild<QAbstractButton*>("_envelopeView")->click();
    });
    p.action("actionPreferences")->trigger();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    // In envelope mode the budget is the envelope, 120, and 120 - 50 = 70 remains.
    QCOMPARE(total->text(), QString("120"));
    QCOMPARE(remaining->text(), QString("70"));
}

void TestMainWindow::typingOnReadOnlyCellKeepsSelection()
{
    Program p;
    p.addCategory("Food");
    p.addCategory("Rent");
    // A month cell of a category is worked out, not typed: keys typed on it move nothing.
    const QModelIndex rentMarch = p.table()->model()->index(4, p.table()->columnWithIdentifier("mar"));
    QTest::mouseClick(p.table()->viewport(), Qt::LeftButton, {}, p.table()->visualRect(rentMarch).center());
    QCOMPARE(p.table()->selectedRow(), 4);
    // Item views normally search rows by typed keys; here the selection must not move.
    QTest::keyClicks(p.table(), "0");
    QCOMPARE(p.table()->selectedRow(), 4);
    QTest::keyClicks(p.table(), "10");
    QCOMPARE(p.table()->selectedRow(), 4);
    QCOMPARE(p.table()->currentIndex(), QModelIndex(rentMarch));
}

void TestMainWindow::editAnnouncesOnlyChangedCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("changedColumns");  // in every row, or in the edited row alone
    QTest::addColumn<bool>("everyRow");
    // A budget edit changes the month and average columns in every row; a rename changes only that
    // row's name.
    QTest::newRow("budget") << 0 << "jan" << "300" << QStringList{"average", "jan"} << true;
    // Row 7 is Category 5, the three fixed rows coming first.
    QTest::newRow("category name") << 7 << "desc" << "Renamed" << QStringList{"desc"} << false;
}

void TestMainWindow::editAnnouncesOnlyChangedCells()
{
    QFETCH(int, row);
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QStringList, changedColumns);
    QFETCH(bool, everyRow);
    Program p;
    for (int i = 1; i <= 60; ++i)
        p.source.createCategory(QString("Category %1").arg(i), "0");
    cwTableView* table = p.table();
    QAbstractItemModel* model = table->model();
    // The cursor on a row far above the rows in sight.
    table->selectRow(10);
    table->selectionModel()->setCurrentIndex(model->index(10, table->columnWithIdentifier("mar")),
                                             QItemSelectionModel::NoUpdate);
    // Scrolled to the bottom, leaving row 10 above the viewport.
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    const int scrolled = table->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    QVERIFY(table->visualRect(table->currentIndex()).bottom() < 0);

    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    // Set through the model with EditRole, as an editor's commit would be.
    QVERIFY(model->setData(model->index(row, table->columnWithIdentifier(column)), typed, Qt::EditRole));
    QTRY_COMPARE(p.cell(row, column), typed);

    QCOMPARE(reset.count(), 0);
    // Expected cells as (row, column) pairs: each listed column over every row, or in the edited
    // row alone.
    QSet<QPair<int, int>> expected;
    for (const QString& id : changedColumns) {
        for (int r = 0; r < model->rowCount(); ++r) {
            if (everyRow || r == row)
                expected.insert({r, table->columnWithIdentifier(id)});
        }
    }
    QCOMPARE(announcedCells(changed), expected);
    // Selection, current cell and scroll position all survive the edit.
    QCOMPARE(table->selectedRows(), QList<int>{10});
    QCOMPARE(table->currentIndex(), model->index(10, table->columnWithIdentifier("mar")));
    QCOMPARE(table->verticalScrollBar()->value(), scrolled);
}

void TestMainWindow::nameColumnKeepsItsWidth_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::newRow("narrowest window") << 900;
    QTest::newRow("wide window") << 1600;
    QTest::newRow("very wide window") << 2600;
}

void TestMainWindow::nameColumnKeepsItsWidth()
{
    QFETCH(int, windowWidth);
    Program p;
    p.addCategory("Phone & Internet");
    p.window()->resize(windowWidth, 600);
    QTRY_COMPARE(p.window()->width(), windowWidth);
    cwTableView* table = p.table();
    const int name = table->columnWidth(0);
    const QFontMetrics metrics = table->fontMetrics();
    // The name shows whole; on a narrow window the table scrolls instead of cutting it.
    QVERIFY2(name >= metrics.horizontalAdvance("Phone & Internet") + 12, qPrintable(QString::number(name)));
    int total = 0;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        total += table->columnWidth(c);
    // When the columns are wider than the viewport, a horizontal scroll range must exist.
    if (total > table->viewport()->width())
        QVERIFY(table->horizontalScrollBar()->maximum() > 0);
    // Room to spare goes to the months too, not to the names alone.
    const int january = table->columnWidth(table->columnWithIdentifier("jan"));
    // The name column stays within three month columns plus 100 pixels, except in the 900-pixel
    // row.
    QVERIFY2(name <= 3 * january + 100 || windowWidth == 900,
             qPrintable(QString("%1 %2").arg(name).arg(january)));
}

void TestMainWindow::windowLayoutRemembered_data()
{
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("kept");
    QTest::newRow("on the screen") << QRect(40, 30, 1000, 600) << true;
    QTest::newRow("off every screen") << QRect(-6000, 5000, 1000, 600) << false;
}

void TestMainWindow::windowLayoutRemembered()
{
    QFETCH(QRect, place);
    QFETCH(bool, kept);
    // The data tag is part of the file name, so each row saves its own year.
    const QString path = _files.filePath(QString("layout %1.txt").arg(QTest::currentDataTag()));
    QRect firstPlace;
    QList<int> budgetWidths;
    QList<int> registerWidths;
    {
        Program first;
        firstPlace = first.window()->geometry();
        first.addCategory("Food");
        cwSheetAnswerer::instance().expectFile("Save File AS", path);
        // Save As makes the year the data file the next start reopens.
        first.action("actionSaveAs")->trigger();
        first.window()->setGeometry(place);
        QTRY_COMPARE(first.window()->geometry(), place);
        // The user drags the name column wider, and the register's description column.
        first.table()->horizontalHeader()->resizeSection(0, 280);
        // Showing the register switches to tab 1, which the next start must return to.
        first.action("actionShowRegister")->trigger();
        auto* entries = first.window()->findChild<cwTableView*>("registerTable");
        entries->horizontalHeader()->resizeSection(entries->columnWithIdentifier("desc"), 330);
        budgetWidths = first.table()->columnWidths();
        registerWidths = entries->columnWidths();
        first.action("actionQuit")->trigger();
        QCOMPARE(first.terminated.count(), 1);
    }
    Program second;
    // A place off every screen is replaced by the place the first start chose.
    QCOMPARE(second.window()->geometry(), kept ? place : firstPlace);
    QCOMPARE(second.table()->columnWidths(), budgetWidths);
    auto* entries = second.window()->findChild<cwTableView*>("registerTable");
    QCOMPARE(entries->columnWidths(), registerWidths);
    // The year comes back on the tab it was left on; with a year there is no first-start page.
    QCOMPARE(second.source.getSelectedTab(), 1);
    QCOMPARE(entries->columnWidth(entries->columnWithIdentifier("desc")), 330);
    QVERIFY(!second.window()->findChild<QWidget*>("firstStartPage"));
}

void TestMainWindow::budgetCellsExplainThemselves_data()
{
    QTest::addColumn<bool>("envelopes");
    QTest::addColumn<QString>("budget");  // March's budget, or Food's envelope in envelope mode
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("hint");    // a part of the cell's hint
    QTest::addColumn<bool>("red");
    // Food has 150 spent in March.
    QTest::newRow("budget") << false << "100" << 0 << "mar" << "March's budget, as typed" << false;
    QTest::newRow("budget, envelopes") << true << "100" << 0 << "mar" << "envelopes of all categories added up" << false;
    QTest::newRow("remain overspent") << false << "100" << 1 << "mar"
                                      << "the budget less everything entered in the register for March" << true;
    // 149.60 - 150 = -0.40: less than one unit short, not drawn red.
    QTest::newRow("remain under one unit short") << false << "149.60" << 1 << "mar" << "the budget less" << false;
    QTest::newRow("remain, envelopes") << true << "100" << 1 << "mar" << "the envelopes less everything" << true;
    QTest::newRow("category") << false << "100" << 3 << "mar" << "Spent on Food in March" << false;
    QTest::newRow("category, envelopes") << true << "100" << 3 << "mar"
                                         << "Left in the Food envelope for March: the envelope less" << true;
    // April's envelope is untouched: nothing spent there, not red.
    QTest::newRow("category, untouched envelope") << true << "100" << 3 << "apr" << "Left in the Food envelope for April"
                                                  << false;
    QTest::newRow("average") << false << "100" << 3 << "average" << "divided by the one month with register entries"
                             << false;
    QTest::newRow("name") << false << "100" << 3 << "desc" << "What was spent on Food each month" << false;
    // The separator has no hint.
    QTest::newRow("separator") << false << "100" << 2 << "mar" << "" << false;
}

void TestMainWindow::budgetCellsExplainThemselves()
{
    QFETCH(bool, envelopes);
    QFETCH(QString, budget);
    QFETCH(int, row);
    QFETCH(QString, column);
    QFETCH(QString, hint);
    QFETCH(bool, red);
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::envelopeView, envelopes);
    Program p;
    p.addCategory("Food");
    p.source.getMonthlyBudget()["mar"] = budget;
    cwMonthMap& food = p.source.getCatDataDictionary()["Food"];
    // March's and April's first entries get the same amount; in envelope mode they stand as Food's
    // envelope for those months.
    food["mar"][0].setAmount(budget);
    food["apr"][0].setAmount(budget);
    // 150.00 spent on Food in March.
    food["mar"].append(cwEntry("4", "150.00", "Market", "", " "));
    p.source.updateView();

    const QModelIndex cell = p.table()->model()->index(row, p.table()->columnWithIdentifier(column));
    const QString tip = cell.data(Qt::ToolTipRole).toString();
    if (hint.isEmpty())
        QCOMPARE(tip, QString());
    else
        QVERIFY2(tip.contains(hint), qPrintable(tip));
    const QVariant colour = cell.data(Qt::ForegroundRole);
    // Red means the foreground colour equals negativeAmountColor; no colour counts as not red.
    QCOMPARE(colour.isValid() && colour.value<QColor>() == negativeAmountColor(), red);
}

void TestMainWindow::firstStartOffersAWayIn_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("categories");
    QTest::newRow("open a year") << "firstStartOpen" << 1;
    // Category counts: the sample year has one, a new year none, the example twelve.
    QTest::newRow("start a new one") << "firstStartNew" << 0;
    QTest::newRow("the example year") << "firstStartExample" << 12;
}

void TestMainWindow::firstStartOffersAWayIn()
{
    QFETCH(QString, choice);
    QFETCH(int, categories);
    const QString example = QDir(cwBundle::resourcePath()).filePath("examples/household-2026.txt");
    const QByteArray exampleBytes = readFile(example);
    QVERIFY(!exampleBytes.isEmpty());
    const QString year = _files.filePath("groceries.txt");
    QFile::remove(year);
    QVERIFY(QFile::copy(COINWICK_TEST_DATA "/groceries.txt", year));
    // The recent list is cleared, so the check that the example year is never added to it has a
    // clean start.
    cwRecentDocuments::clearRecentDocuments();

    Program p;
    // QPointer turns null when the page is deleted, which the chosen button must cause.
    QPointer<QWidget> page = p.window()->findChild<QWidget*>("firstStartPage");
    QVERIFY(page && page->isVisible());
    QVERIFY(!p.table()->isVisible());
    if (choice == "firstStartOpen")
        cwSheetAnswerer::instance().expectFile(QString(), year);
    // Space presses the button as a keyboard user would.
    QTest::keyClick(page->findChild<QPushButton*>(choice), Qt::Key_Space);
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QTRY_VERIFY(page.isNull());
    QVERIFY(p.table()->isVisible());
    // getCatArray also holds the three fixed rows.
    QCOMPARE(p.source.getCatArray().size() - 3, categories);
    QCOMPARE(p.source.getFileName(), choice == "firstStartOpen" ? year : QString());
    if (choice != "firstStartExample")
        return;
    // The example is an untitled copy: leaving it changed asks for a name, and the example stays as it was.
    QVERIFY(cwRecentDocuments::recentDocumentPaths().isEmpty());
    p.source.getMonthlyBudget()["apr"] = "120";
    cwSheetAnswerer::instance().expectFile(unsavedMessage, QString());
    p.action("actionQuit")->trigger();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    // The example file keeps its bytes although its year was changed.
    QCOMPARE(readFile(example), exampleBytes);
}

CW_TEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
