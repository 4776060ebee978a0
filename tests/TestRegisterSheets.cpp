/*
 * Drives the category editor and the envelope sheet through their tables, open line edits and
 * controller calls while each sheet is open modally, then checks the model once the modal call
 * returns. Each test queues a callback with cwSheetAnswerer before opening the sheet. The callback
 * edits inside the sheet, and the assertions after the open call see what closing committed. init
 * builds a fresh MyDataSource for each test and cleanup frees it, failing the test if the answerer
 * recorded any failure. Signal spies check that an edit announces only the rows or cells it
 * touches and never resets the model.
 */
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "budget/cwCategoryEditWinCtrl.h"
#include "budget/MyDataSource.h"
#include "envelopes/cwEnvelopeWinController.h"
#include "platform/cwTableView.h"
#include "support/cwAnnouncedCells.h"
#include "support/cwModelFixture.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwTestMain.h"

// The category editor and the envelope sheet, driven through their real tables and buttons.
class TestRegisterSheets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editorAddsAndRenamesThroughTheOpenCell();
    void editorKeepsNamesUnique();
    void editorDeletes();
    void editorAnnouncesWhatChanged_data();
    void editorAnnouncesWhatChanged();
    void envelopeEdits_data();
    void envelopeEdits();
    void envelopeTypingIsTakenOverOnClose();
    void envelopeSheetWithoutCategories();
    void envelopeEditAnnouncesOnlyItsCell();

private:
    // Starts editing the cell and returns its line edit, or null when the cell's widget is missing
    // or is not a QLineEdit, so callers must QVERIFY the result.
    static QLineEdit* openEditor(cwTableView* table, int column, int row);
    QStringList userCategories() const;
    QStringList alertTitles();

    // Created in init and deleted in cleanup, so every test starts from an empty data source.
    MyDataSource* _model = nullptr;
};

QLineEdit* TestRegisterSheets::openEditor(cwTableView* table, int column, int row)
{
    table->editColumn(column, row, true);
    return qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(row, column)));
}

QStringList TestRegisterSheets::userCategories() const
{
    QStringList names;
    const QList<cwCategoryRow>& rows = _model->getCatArray();
    // Skips the first three rows of the category array, so the list matches what the editor table
    // shows row for row (editorAnnouncesWhatChanged compares the two).
    for (int i = 3; i < rows.size(); ++i)
        names.append(rows.at(i).value("desc"));
    return names;
}

QStringList TestRegisterSheets::alertTitles()
{
    return takeAlertTitles(*_model);
}

void TestRegisterSheets::init()
{
    _model = new MyDataSource;
}

void TestRegisterSheets::cleanup()
{
    // Failures are taken before the model is deleted and checked only after it. QVERIFY2 returns
    // early on failure, so checking first would leak the model.
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    delete _model;
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestRegisterSheets::editorAddsAndRenamesThroughTheOpenCell()
{
    cwCategoryEditWinCtrl editor(*_model);
    QString selectedText;
    int rows = -1;
    // The callback runs while the sheet is open. Results are copied out to locals because a
    // QVERIFY inside the lambda can only return from the lambda.
    cwSheetAnswerer::instance().expect("Edit Categories", QString(), "Close", [&](QDialog*) {
        rows = editor.tableView()->model()->rowCount();
        editor.addCategory();
        QLineEdit* line = qobject_cast<QLineEdit*>(
            editor.tableView()->indexWidget(editor.tableView()->model()->index(0, 0)));
        QVERIFY(line);
        selectedText = line->selectedText();
        // The text is typed but never committed, so the rename to Travel must come from the sheet
        // taking over the open editor when it closes.
        line->setText("Travel");
    });
    editor.openCustomModalSheet(nullptr);
    // The editor starts with no rows even though the category array is not empty, because the
    // first three rows are never shown.
    QCOMPARE(rows, 0);
    QCOMPARE(selectedText, QString("New Category"));
    QCOMPARE(userCategories(), QStringList({"Travel"}));
    QVERIFY(_model->getCatDataDictionary().contains("Travel"));
    QVERIFY(!_model->getCatDataDictionary().contains("New Category"));
    // A newly added category gets a data entry with 12 keys, and the placeholder name leaves no
    // entry behind.
    QCOMPARE(_model->getCatDataDictionary().value("Travel").size(), 12);
}

void TestRegisterSheets::editorKeepsNamesUnique()
{
    _model->createCategory("Food", "0");
    // Gives Food a second January entry so the test can show that refused renames leave Food's
    // data alone (two entries at the end).
    _model->getCatDataDictionary()["Food"]["jan"].append(
        cwEntry("2", "5.00", "Milk", "", " "));
    cwCategoryEditWinCtrl editor(*_model);
    cwSheetAnswerer::instance().expect("Edit Categories", QString(), "Close", [&](QDialog*) {
        editor.addCategory();
        // Committing after each add lets the second add see the first name and pick "New Category
        // 2" instead of a duplicate.
        editor.tableView()->commitEditing();
        editor.addCategory();
        editor.tableView()->commitEditing();
        // Four refused renames: a taken name, an empty name, the budget marker line and a name
        // with a line break. Only the first three raise alerts, yet none of the four changes a
        // name.
        editor.setObjectValue(QString("Food"), "desc", 2);
        editor.setObjectValue(QString(""), "desc", 1);
        editor.setObjectValue(QString("; ****** MONTHLY_BUDGET ******"), "desc", 1);
        editor.setObjectValue(QString("Two\nlines"), "desc", 2);
    });
    editor.openCustomModalSheet(nullptr);
    QCOMPARE(userCategories(), QStringList({"Food", "New Category", "New Category 2"}));
    QCOMPARE(alertTitles(), QStringList({"Duplicate Category", "Invalid Name", "Invalid Name"}));
    QCOMPARE(_model->getCatDataDictionary().value("Food").value("jan").size(), 2);
    QCOMPARE(editor.objectValueForTableColumn("desc", 2).toString(), QString("New Category 2"));
}

void TestRegisterSheets::editorDeletes()
{
    _model->createCategory("Food", "0");
    _model->createCategory("Rent", "0");
    _model->createCategory("Fun", "0");
    cwCategoryEditWinCtrl editor(*_model);
    cwSheetAnswerer::instance().expect("Edit Categories", QString(), "Close", [&](QDialog*) {
        // With nothing selected, delete only alerts. After row 1 (Rent) is selected, the WARNING
        // alert is answered and the row is removed, leaving two rows and no selection.
        editor.delCategory();
        QCOMPARE(alertTitles(), QStringList({"No Selection"}));
        editor.tableView()->selectRow(1);
        editor.delCategory();
        QCOMPARE(alertTitles(), QStringList({"WARNING"}));
        QCOMPARE(editor.tableView()->model()->rowCount(), 2);
        QCOMPARE(editor.tableView()->selectedRow(), -1);
    });
    editor.openCustomModalSheet(nullptr);
    QCOMPARE(userCategories(), QStringList({"Food", "Fun"}));
    QVERIFY(!_model->getCatDataDictionary().contains("Rent"));
}

void TestRegisterSheets::editorAnnouncesWhatChanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<QList<int>>("inserted");  // first and last row, or none
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<QList<int>>("changedRows");
    QTest::addColumn<QStringList>("alerts");
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<bool>("keepsScroll");
    using Rows = QList<int>;
    QTest::newRow("rename") << "rename" << 10 << Rows{} << Rows{} << Rows{20} << QStringList{} << Rows{10} << 10
                            << true;
    // A refused rename still announces its cell as changed, while selection and scroll stay put.
    QTest::newRow("rename refused") << "taken name" << 10 << Rows{} << Rows{} << Rows{20}
                                    << QStringList{"Duplicate Category"} << Rows{10} << 10 << true;
    // The new row is selected and opened for its name, scrolled into sight.
    QTest::newRow("add") << "add" << 10 << Rows{60, 60} << Rows{} << Rows{} << QStringList{} << Rows{60} << 60
                         << false;
    // The row that followed the deleted one becomes the current one, unselected.
    QTest::newRow("delete") << "delete" << 10 << Rows{} << Rows{10, 10} << Rows{} << QStringList{"WARNING"}
                            << Rows{} << 10 << true;
    // Scrolled to the end, the table ends a row higher.
    QTest::newRow("delete last") << "delete" << 59 << Rows{} << Rows{59, 59} << Rows{} << QStringList{"WARNING"}
                                 << Rows{} << -1 << false;
}

// A change in the editor tells its table which rows came, went or changed, never resetting it:
// the selection, the current cell and the scroll position stay with the rows.
void TestRegisterSheets::editorAnnouncesWhatChanged()
{
    QFETCH(QString, change);
    QFETCH(int, selectedBefore);
    QFETCH(QList<int>, inserted);
    QFETCH(QList<int>, removed);
    QFETCH(QList<int>, changedRows);
    QFETCH(QStringList, alerts);
    QFETCH(QList<int>, selectedAfter);
    QFETCH(int, currentAfter);
    QFETCH(bool, keepsScroll);
    // Makes rows 0 to 59, so row 20 is "Category 21" and "Category 5" on row 4 is a taken name. An
    // add lands on row 60, and deleting row 59 removes the last row.
    for (int i = 1; i <= 60; ++i)
        _model->createCategory(QString("Category %1").arg(i), "0");
    cwCategoryEditWinCtrl editor(*_model);
    cwSheetAnswerer::instance().expect("Edit Categories", QString(), "Close", [&](QDialog*) {
        cwTableView* table = editor.tableView();
        QAbstractItemModel* model = table->model();
        table->selectRow(selectedBefore);
        // Centring the selected row scrolls the table away from the top. The check that follows
        // makes sure the later scroll comparison can actually detect a jump.
        table->scrollTo(model->index(selectedBefore, 0), QAbstractItemView::PositionAtCenter);
        QScrollBar* scroll = table->verticalScrollBar();
        const int scrolled = scroll->value();
        QVERIFY(scrolled > 0);

        // The spies are created after the setup scrolling so they record only the change under
        // test.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy rowsInserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy rowsRemoved(model, &QAbstractItemModel::rowsRemoved);
        if (change == "rename")
            QVERIFY(model->setData(model->index(20, 0), "Renamed", Qt::EditRole));
        else if (change == "taken name")
            QVERIFY(model->setData(model->index(20, 0), "Category 5", Qt::EditRole));
        else if (change == "add")
            editor.addCategory();
        else
            editor.delCategory();

        QCOMPARE(alertTitles(), alerts);
        // A reset would lose the selection, current cell and scroll position, so every change must
        // come as row or cell announcements instead.
        QCOMPARE(reset.count(), 0);
        QCOMPARE(announcedRows(rowsInserted), inserted);
        QCOMPARE(announcedRows(rowsRemoved), removed);
        // Each changed row is expected as the single cell in column 0, the name column.
        QSet<QPair<int, int>> cells;
        for (int row : changedRows)
            cells.insert({row, 0});
        QCOMPARE(announcedCells(changed), cells);
        // What the table shows is the year's categories, row for row.
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown.append(model->index(row, 0).data().toString());
        QCOMPARE(shown, userCategories());
        QCOMPARE(table->selectedRows(), selectedAfter);
        QCOMPARE(table->currentIndex().row(), currentAfter);
        if (keepsScroll)
            QCOMPARE(scroll->value(), scrolled);
    });
    editor.openCustomModalSheet(nullptr);
}

void TestRegisterSheets::envelopeEdits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("alert");
    // 50 is stored with two decimals. Text that fails conversion, even after leading digits,
    // raises an alert and leaves the old 30. Retyping 30 leaves the string exactly "30".
    QTest::newRow("whole") << "50" << "50.00" << "";
    QTest::newRow("trailing text") << "12abc" << "30" << "Currency Conversion Error";
    QTest::newRow("refused") << "abc" << "30" << "Currency Conversion Error";
    QTest::newRow("unchanged text") << "30" << "30" << "";
}

void TestRegisterSheets::envelopeEdits()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, alert);
    // Envelope mode must be on before categories are created and the sheet is built.
    _model->setEnvelopeMode(true);
    _model->createCategory("Rent", "0");
    _model->createCategory("Food", "0");
    cwCategoryData& data = _model->getCatDataDictionary();
    // March and April both start at 30, and March also gets a Milk entry, so the snapshot can show
    // that only March's first entry changed.
    data["Food"]["mar"][0].setAmount("30");
    data["Food"]["apr"][0].setAmount("30");
    data["Food"]["mar"].append(cwEntry("2", "5.00", "Milk", "", " "));
    // A deep snapshot copy, compared against the live data after closing.
    const cwCategoryData before = data;

    cwEnvelopeWinController sheet(*_model);
    cwSheetAnswerer::instance().expect("Envelopes", QString(), "Close", [&](QDialog*) {
        QCOMPARE(sheet.heading(), QString("March Envelopes"));
        QCOMPARE(sheet.objectValueForTableColumn("category", 0).toString(), QString("Food"));
        // In the sheet, Food is row 0 and Rent is row 1 with amount 0, and the category column is
        // read-only.
        QCOMPARE(sheet.objectValueForTableColumn("amount", 1).toString(), QString("0"));
        QVERIFY(!sheet.shouldEditTableColumn("category", 0));
        sheet.setObjectValue(typed, "amount", 0);
    });
    sheet.openCustomModalSheet(nullptr, "mar");

    QCOMPARE(alertTitles(), alert.isEmpty() ? QStringList() : QStringList({alert}));
    QCOMPARE(data["Food"]["mar"][0].amount(), stored);
    // Only March's envelope changed; totals were recomputed on closing.
    cwCategoryData expected = before;
    expected["Food"]["mar"][0].setAmount(stored);
    QCOMPARE(data, expected);
    // Row 0 of the category array holds the month's sum after closing, written without ".00": Rent
    // 0 plus Food 50.00 gives 50, and a refused or unchanged edit keeps 30.
    QCOMPARE(_model->getCatArray().at(0).value("mar"), stored == "30" ? QString("30") : QString(stored).remove(".00"));
}

void TestRegisterSheets::envelopeTypingIsTakenOverOnClose()
{
    _model->setEnvelopeMode(true);
    _model->createCategory("Food", "0");
    cwEnvelopeWinController sheet(*_model);
    cwSheetAnswerer::instance().expect("Envelopes", QString(), "Close", [&](QDialog*) {
        // Column 1 is the amount column. The text is left uncommitted in the open editor.
        QLineEdit* line = openEditor(sheet.tableView(), 1, 0);
        QVERIFY(line);
        line->setText("75.5");
    });
    sheet.openCustomModalSheet(nullptr, "jul");
    // Closing commits 75.5 as 75.50 in the entry. The sum in category-array row 0 is written as
    // 75.5.
    QCOMPARE(_model->getCatDataDictionary()["Food"]["jul"][0].amount(), QString("75.50"));
    QCOMPARE(_model->getCatArray().at(0).value("jul"), QString("75.5"));
}

void TestRegisterSheets::envelopeSheetWithoutCategories()
{
    _model->setEnvelopeMode(true);
    // A stale sum is planted so the test can see that closing recomputes it to 0 even when the
    // sheet had no rows.
    _model->getCatArray()[0].setValue("may", "stale");
    cwEnvelopeWinController sheet(*_model);
    int rows = -1;
    cwSheetAnswerer::instance().expect("Envelopes", QString(), "Close",
                                       [&](QDialog*) { rows = sheet.tableView()->model()->rowCount(); });
    sheet.openCustomModalSheet(nullptr, "may");
    QCOMPARE(rows, 0);
    QCOMPARE(_model->getCatArray().at(0).value("may"), QString("0"));
}


// An envelope typed in a long list tells the table about its one cell: no reset, and the
// selection, the cursor and the scroll position stay as they were.
void TestRegisterSheets::envelopeEditAnnouncesOnlyItsCell()
{
    _model->setEnvelopeMode(true);
    // Numbering from 10 keeps every name two digits long, so the rows sort in number order: row 50
    // is "Category 60", which the final check reads.
    for (int i = 10; i < 70; ++i)
        _model->createCategory(QString("Category %1").arg(i), "0");
    cwEnvelopeWinController sheet(*_model);
    cwSheetAnswerer::instance().expect("Envelopes", QString(), "Close", [&](QDialog*) {
        cwTableView* table = sheet.tableView();
        QAbstractItemModel* model = table->model();
        table->selectRow(5);
        // NoUpdate moves the current cell to (5, 1) without touching the selection, so exactly row
        // 5 stays selected.
        table->selectionModel()->setCurrentIndex(model->index(5, 1), QItemSelectionModel::NoUpdate);
        table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
        const int scrolled = table->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        // 12.5 is shown back as 12.50, and the spy must hold one dataChanged whose top-left and
        // bottom-right are both this cell.
        QVERIFY(model->setData(model->index(50, 1), "12.5", Qt::EditRole));
        QCOMPARE(model->index(50, 1).data().toString(), QString("12.50"));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].value<QModelIndex>(), model->index(50, 1));
        QCOMPARE(changed[0][1].value<QModelIndex>(), model->index(50, 1));
        QCOMPARE(table->selectedRows(), QList<int>{5});
        QCOMPARE(table->currentIndex(), model->index(5, 1));
        QCOMPARE(table->verticalScrollBar()->value(), scrolled);
    });
    sheet.openCustomModalSheet(nullptr, "may");
    QCOMPARE(_model->getCatDataDictionary()["Category 60"]["may"][0].amount(), QString("12.50"));
}

CW_TEST_MAIN(TestRegisterSheets)

#include "TestRegisterSheets.moc"
