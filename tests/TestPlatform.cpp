/*
 * Exercises the platform layer through Qt Test: modal sheets and the modal loop, a table view fed
 * by a data source, placement of a window under a title bar, bundle lookup, file URL text and save
 * panels. Sheets and panels are answered by the shared cwSheetAnswerer, whose queued expectations
 * are used in the order sheets appear, and cleanup fails a test if the answerer recorded any
 * failure. Table tests build a Table fixture that wires a Fruit source into a shown cwTableView.
 * They drive it with simulated mouse and key events or through its model, then check what the
 * source was asked and what it stored. One lazily created top-level window is the parent for
 * sheets and panels in every test.
 */
#include <QAbstractItemModelTester>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <fstream>

#include <unistd.h>

#include "platform/cwBundle.h"
#include "platform/cwFilePanel.h"
#include "platform/cwModalLoop.h"
#include "platform/cwSavePanel.h"
#include "platform/cwTableDataSource.h"
#include "platform/cwTableView.h"
#include "sheets/cwModalWinController.h"
#include "sheets/cwSheetCtrl.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

namespace {

// A sheet with a title, a line of text and two buttons; it records what happened and in
// which order, and can open a second sheet from its own button.
class SampleSheet : public cwSheetCtrl
{
public:
    SampleSheet()
    {
        auto* layout = new QVBoxLayout(_myCustomSheet);
        // Tests name a sheet by the text open() puts in this label, as the answerer's expectations
        // and its failure message show.
        _title = new QLabel(_myCustomSheet);
        _title->setObjectName("_windowTitle");
        _edit = new QLineEdit(_myCustomSheet);
        auto* done = new QPushButton("Done", _myCustomSheet);
        auto* nested = new QPushButton("Nested", _myCustomSheet);
        layout->addWidget(_title);
        layout->addWidget(_edit);
        layout->addWidget(done);
        layout->addWidget(nested);
        // closeModalSheet returns with the sheet still visible, so the log says "closed while
        // visible". The opener's openModalSheet resumes only after this handler ends, which is why
        // "returned …" comes after it.
        connect(done, &QPushButton::clicked, this, [this] {
            closeModalSheet();
            log.append(_myCustomSheet->isVisible() ? "closed while visible" : "closed hidden");
        });
        // inner must be set before this button is pressed. The open call blocks until the inner
        // sheet closes, so "inner returned" precedes the outer sheet's own Done entry.
        connect(nested, &QPushButton::clicked, this, [this] {
            inner->open(_myCustomSheet, "Inner");
            log.append("inner returned");
        });
    }
    // The title is set before openModalSheet, because the answerer picks its answer by it.
    // openModalSheet blocks until the sheet closes, so "returned <title>" is always this sheet's
    // last log entry.
    void open(QWidget* parent, const QString& title)
    {
        _title->setText(title);
        openModalSheet(parent);
        log.append("returned " + title);
    }
    QLineEdit* _edit;
    QLabel* _title;
    QStringList log;
    SampleSheet* inner = nullptr;
};

// A small data source: five named rows, the first two fixed.
class Fruit : public cwTableDataSource
{
public:
    // names and checks are parallel per-row lists, and the row count comes from names alone. Tests
    // that add or remove rows change both lists.
    QStringList names{"Budget", "Remain", "Apples", "Pears", "Plums"};
    QList<int> checks{0, 0, 1, 0, 0};
    // Every question put to the source is appended here as text, in the order asked, for tests to
    // compare.
    QStringList asked;
    cwTableView* reloadedOnStore = nullptr;  // as a source that recomputes the table after an edit

    int numberOfRowsInTableView() override { return int(names.size()); }
    QVariant objectValueForTableColumn(const QString& column, int row) override
    {
        if (column == "mark")
            return checks[row];
        // Any column but mark and name shows ten times the row, e.g. row 3 gives "30". The later
        // "extra" column falls here too.
        return column == "name" ? names[row] : QString::number(row * 10);
    }
    void setObjectValue(const QVariant& value, const QString& column, int row) override
    {
        if (column == "mark")
            checks[row] = value.toInt();
        else if (column == "name")
            names[row] = value.toString();
        // The table is reloaded from inside the store, while the editor is still committing. This
        // is the case tableKeepsAndShowsTheCurrentCell checks.
        if (reloadedOnStore)
            reloadedOnStore->reloadData();
    }
    bool shouldEditTableColumn(const QString& column, int row) override
    {
        asked.append(QString("edit %1 %2").arg(column).arg(row));
        // Rows 0 and 1 (Budget, Remain) refuse every edit, including their check boxes.
        return row >= 2;
    }
    // Only user clicks are filtered by this; selectRow from code still selects row 1.
    bool shouldSelectRow(int row) override { return row != 1; }
    bool shouldSelectTableColumn(const QString& column) override
    {
        asked.append("header " + column);
        // Refusing means a header click selects nothing, but the question is still recorded.
        return false;
    }
    bool writeRowsWithIndexes(const QList<int>& rows, QMimeData* pasteboard) override
    {
        // Only the first dragged row is consulted. A refusal makes the model's mimeData return
        // null, and an accepted drag of row 4 carries "4".
        if (rows.first() < 2)
            return false;
        pasteboard->setData("test/rows", QByteArray::number(rows.first()));
        return true;
    }
    Qt::DropActions validateDrop(const QMimeData*, int row, DropOperation) override
    {
        // A move is allowed only onto row 2 or later. The tests show a drop at row 0 or 1 is
        // refused before acceptDrop is reached.
        return row >= 2 ? Qt::MoveAction : Qt::IgnoreAction;
    }
    bool acceptDrop(const QMimeData* info, int row, DropOperation operation) override
    {
        // Records payload, target row and whether the drop lands on a row or above it. A drop with
        // no row and no parent arrives as row 5 above, the end of the five rows.
        asked.append(QString("drop %1 at %2 %3")
                         .arg(QString::fromLatin1(info->data("test/rows")))
                         .arg(row)
                         .arg(operation == DropOperation::On ? "on" : "above"));
        return true;
    }
};

}  // namespace

// Each private slot is a Qt Test case, and cleanup runs after each one.
class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void sheetReturnsAfterItsActionFinished();
    void sheetsNestAndKeepTheirContents();
    void unansweredSheetIsDismissed();
    void modalLoopEndsTheInnermostRun();

    void tableShowsTheSourceCells();
    void tableAsksBeforeEditing();
    void tableKeepsAndShowsTheCurrentCell_data();
    void tableKeepsAndShowsTheCurrentCell();
    void tableCheckBoxToggles();
    void tableRefusesUnselectableRows();
    void tableHeaderClickAsksTheSource();
    void tableDragAndDropGoThroughTheSource();
    void tableColumnRectangles();
    void tableModelKeepsItsContract();

    void frameUnderTitleBar();
    void bundleExecutable_data();
    void bundleExecutable();
    void fileURLTextIsEscaped();
    void savePanelDeliversChosenFile();
    void savePanelTakesTypedNameAsIs_data();
    void savePanelTakesTypedNameAsIs();

private:
    QWidget* window();
    QScopedPointer<QWidget> _window;
};

// The window is created and shown at 600×400 on first use and kept for every later test.
// frameUnderTitleBar moves it, and later tests see that geometry.
QWidget* TestPlatform::window()
{
    if (!_window) {
        _window.reset(new QWidget);
        _window->resize(600, 400);
        _window->show();
    }
    return _window.get();
}

void TestPlatform::cleanup()
{
    // takeFailures empties the answerer's record, so failures are reported against the test that
    // caused them.
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestPlatform::sheetReturnsAfterItsActionFinished()
{
    SampleSheet sheet;
    // Expects one sheet titled First and answers it by pressing Done.
    cwSheetAnswerer::instance().expect("First", QString(), "Done");
    sheet.open(window(), "First");
    // The action ran to its end with the sheet still up; the opener resumed after it.
    QCOMPARE(sheet.log, QStringList({"closed while visible", "returned First"}));
    QVERIFY(!sheet.sheetWindow()->isVisible());
    QVERIFY(!sheet.isSheetOpen());
}

void TestPlatform::sheetsNestAndKeepTheirContents()
{
    SampleSheet outer;
    SampleSheet inner;
    outer.inner = &inner;
    auto& answers = cwSheetAnswerer::instance();
    // The answerer uses expectations in the order sheets appear: Outer presses Nested, Inner
    // presses Done, then Outer presses Done.
    answers.expect("Outer", QString(), "Nested");
    QWidget* stackedOn = nullptr;
    // The callback runs while the inner sheet shows and records the widget it hangs from.
    answers.expect("Inner", QString(), "Done", [&](QDialog* sheet) { stackedOn = sheet->parentWidget(); });
    answers.expect("Outer", QString(), "Done");
    outer._edit->setText("typed once");
    outer.open(window(), "Outer");
    QCOMPARE(inner.log, QStringList({"closed while visible", "returned Inner"}));
    QCOMPARE(outer.log, QStringList({"inner returned", "closed while visible", "returned Outer"}));
    // The inner sheet hung from the outer one while it showed, and from nothing once it closed.
    QCOMPARE(stackedOn, outer.sheetWindow());
    // Once closed, the inner sheet window is detached from its parent.
    QCOMPARE(inner.sheetWindow()->parentWidget(), nullptr);

    // A second opening finds the controls as the first left them.
    answers.expect("Outer", QString(), "Done");
    // The same controller is reopened, and the line edit keeps its text, so the sheet's widgets
    // outlive a close.
    outer.open(window(), "Outer");
    QCOMPARE(outer._edit->text(), QString("typed once"));
}

void TestPlatform::unansweredSheetIsDismissed()
{
    // Nobody expects this sheet: the answerer records it and presses Escape, which closes it.
    SampleSheet sheet;
    sheet.open(window(), "Escaped");
    QCOMPARE(sheet.log, QStringList({"returned Escaped"}));
    // Taking the failure here empties the record, so cleanup does not fail this test.
    QCOMPARE(cwSheetAnswerer::instance().takeFailures(), QStringList({"Unexpected sheet: \"Escaped\" / \"\""}));
}

namespace {

// Column identifiers match the names Fruit answers to: a 30-wide check box, a 120-wide name, and a
// right-aligned 80-wide value. Waiting for exposure gives visualRect and the simulated clicks real
// geometry.
struct Table {
    Fruit fruit;
    cwTableView view;
    Table()
    {
        view.addTableColumn("mark", "R", 30, cwTableView::CellKind::CheckBox);
        view.addTableColumn("name", "Name", 120);
        view.addTableColumn("value", "Value", 80, cwTableView::CellKind::Text, Qt::AlignRight);
        view.setDataSource(&fruit);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // Returns viewport coordinates, which is what mouse events sent to view.viewport() need.
    QPoint cellCentre(int row, int column)
    {
        return view.visualRect(view.model()->index(row, column)).center();
    }
};

}  // namespace

// One loop run again from within itself: end() ends the inner run, and the outer one goes on
// until it is ended in turn.
void TestPlatform::modalLoopEndsTheInnermostRun()
{
    cwModalLoop loop;
    QStringList steps;
    QTimer::singleShot(0, [&] {
        steps << "outer runs";
        QTimer::singleShot(0, [&] {
            steps << "inner runs";
            loop.end();
        });
        // The same loop is run again inside its own run. The inner timer fires in this nested run,
        // and its end() stops only that run, so isRunning still holds afterwards.
        loop.run(cwModalLoop::Input::held);
        steps << (loop.isRunning() ? "inner ended, outer runs" : "inner ended, outer stopped");
        // The outer run is ended from a later event, after this lambda has returned into it.
        QTimer::singleShot(0, [&] { loop.end(); });
    });
    loop.run();
    steps << "outer ended";
    QVERIFY(!loop.isRunning());
    QCOMPARE(steps, QStringList({"outer runs", "inner runs", "inner ended, outer runs", "outer ended"}));
}

void TestPlatform::tableShowsTheSourceCells()
{
    Table t;
    QAbstractItemModel* model = t.view.model();
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->index(2, 1).data().toString(), QString("Apples"));
    QCOMPARE(model->index(3, 2).data().toString(), QString("30"));
    // checks[2] is 1, which the check column reports as Qt::Checked.
    QCOMPARE(model->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Name"));
    QCOMPARE(t.view.columnWithIdentifier("value"), 2);
    // An unknown identifier gives -1.
    QCOMPARE(t.view.columnWithIdentifier("nothing"), -1);

    t.fruit.names.append("Quinces");
    t.view.selectRow(3);
    // Reloading picks up the added row while keeping the selected row 3 and the column widths.
    t.view.reloadData();
    QCOMPARE(model->rowCount(), 6);
    QCOMPARE(t.view.selectedRow(), 3);  // a reload keeps the selection
    QCOMPARE(t.view.columnWidth(1), 120);
}

void TestPlatform::tableAsksBeforeEditing()
{
    Table t;
    // A double click on a row the source refuses to edit opens nothing.
    QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, t.cellCentre(0, 1));
    QTest::mouseDClick(t.view.viewport(), Qt::LeftButton, {}, t.cellCentre(0, 1));
    QCOMPARE(t.fruit.asked, QStringList({"edit name 0"}));
    QVERIFY(!t.view.indexWidget(t.view.model()->index(0, 1)));

    // An allowed edit stores what was typed once Return ends it.
    QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, t.cellCentre(3, 1));
    QTest::mouseDClick(t.view.viewport(), Qt::LeftButton, {}, t.cellCentre(3, 1));
    auto* editor = qobject_cast<QLineEdit*>(t.view.indexWidget(t.view.model()->index(3, 1)));
    QVERIFY(editor);
    editor->setText("Peaches");
    QTest::keyClick(editor, Qt::Key_Return);
    // The store happens when the editor commits, so the value is polled instead of read at once.
    QTRY_COMPARE(t.fruit.names[3], QString("Peaches"));

    // The program may open a cell itself, without being asked, with the text selected.
    t.fruit.asked.clear();
    // Arguments are column, row, then whether to select the text: this opens the name of row 0.
    // shouldEditTableColumn is not consulted.
    t.view.editColumn(1, 0, true);
    editor = qobject_cast<QLineEdit*>(t.view.indexWidget(t.view.model()->index(0, 1)));
    QVERIFY(editor);
    QCOMPARE(editor->selectedText(), QString("Budget"));
    QVERIFY(t.fruit.asked.isEmpty());
}

void TestPlatform::tableKeepsAndShowsTheCurrentCell_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rowAfter");
    // After Return the cursor moves down one row in the same column, e.g. 3 to 4. The last row, 4,
    // has nowhere to go and stays.
    QTest::newRow("Enter goes down a row") << 3 << 4;
    QTest::newRow("the last row stays") << 4 << 4;
}

// A source that reloads the whole table while it stores an edit leaves the cursor in the edited
// column; the current cell is drawn apart from the rest of its row.
void TestPlatform::tableKeepsAndShowsTheCurrentCell()
{
    QFETCH(int, row);
    QFETCH(int, rowAfter);
    Table t;
    t.fruit.reloadedOnStore = &t.view;
    t.view.setFocus();
    t.view.selectRow(row);
    // The value column stores nothing in Fruit, but its store still triggers the reload.
    t.view.editColumn(2, row, true);
    QWidget* editor = t.view.indexWidget(t.view.model()->index(row, 2));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!t.view.indexWidget(t.view.model()->index(row, 2)));
    QCOMPARE(t.view.currentIndex(), t.view.model()->index(rowAfter, 2));
    QCOMPARE(t.view.selectedRows(), QList<int>({rowAfter}));

    // The same spot of the current cell and of its neighbour in the row look different.
    const QImage shown = t.view.viewport()->grab().toImage();
    const QRect current = t.view.visualRect(t.view.currentIndex());
    const QRect beside = t.view.visualRect(t.view.model()->index(rowAfter, 1));
    const QPoint corner(1, 1);
    // One pixel inside the top-left corner of the current cell must differ from the same spot in
    // the cell to its left.
    QVERIFY(shown.pixel(current.topLeft() + corner) != shown.pixel(beside.topLeft() + corner));
}

void TestPlatform::tableCheckBoxToggles()
{
    Table t;
    QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, t.cellCentre(3, 0));
    // Each click on the box stores through setObjectValue: 0 becomes 1, then 1 becomes 0.
    QCOMPARE(t.fruit.checks[3], 1);
    QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, t.cellCentre(3, 0));
    QCOMPARE(t.fruit.checks[3], 0);
    // The source refuses edits of row 0, so its box stays as it is.
    QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, t.cellCentre(0, 0));
    QCOMPARE(t.fruit.checks[0], 0);
}

void TestPlatform::tableRefusesUnselectableRows()
{
    Table t;
    QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, t.cellCentre(2, 1));
    QCOMPARE(t.view.selectedRow(), 2);
    // Row 1 is refused by shouldSelectRow, so the selection stays on row 2.
    QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, t.cellCentre(1, 1));
    QCOMPARE(t.view.selectedRow(), 2);
    QTest::mouseDClick(t.view.viewport(), Qt::LeftButton, {}, t.cellCentre(1, 1));
    QVERIFY(!t.view.indexWidget(t.view.model()->index(1, 1)));  // no edit without a selectable row
    t.view.deselectAll();
    QCOMPARE(t.view.selectedRow(), -1);
    t.view.selectRow(1);  // the program itself may select any row
    QCOMPARE(t.view.selectedRows(), QList<int>({1}));
}

void TestPlatform::tableHeaderClickAsksTheSource()
{
    Table t;
    QHeaderView* header = t.view.horizontalHeader();
    // Aims 10 pixels into the value section, halfway down the header.
    const QPoint at(header->sectionViewportPosition(2) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(t.fruit.asked, QStringList({"header value"}));
    QVERIFY(t.view.selectionModel()->selectedIndexes().isEmpty());
}

void TestPlatform::tableDragAndDropGoThroughTheSource()
{
    Table t;
    QAbstractItemModel* model = t.view.model();
    t.view.registerForDraggedTypes({"test/rows"});
    QVERIFY(!model->mimeData({model->index(1, 1)}));  // the source refuses a drag of a fixed row
    // Two cells of row 4 make one drag, and writeRowsWithIndexes sees row 4 first.
    QScopedPointer<QMimeData> drag(model->mimeData({model->index(4, 0), model->index(4, 1)}));
    QVERIFY(drag);
    QCOMPARE(drag->data("test/rows"), QByteArray("4"));

    // Row 1 is refused and row 3 accepted, following validateDrop.
    QVERIFY(!model->canDropMimeData(drag.get(), Qt::MoveAction, 1, 0, {}));
    QVERIFY(model->canDropMimeData(drag.get(), Qt::MoveAction, 3, 0, {}));
    QVERIFY(model->dropMimeData(drag.get(), Qt::MoveAction, 3, 0, {}));
    // With row -1 and a parent index, the drop goes on that parent's row, 2.
    QVERIFY(model->dropMimeData(drag.get(), Qt::MoveAction, -1, -1, model->index(2, 1)));
    QVERIFY(model->dropMimeData(drag.get(), Qt::MoveAction, -1, -1, {}));
    // A drop at row 0 fails and adds nothing to asked.
    QVERIFY(!model->dropMimeData(drag.get(), Qt::MoveAction, 0, 0, {}));
    QCOMPARE(t.fruit.asked, QStringList({"drop 4 at 3 above", "drop 4 at 2 on", "drop 4 at 5 above"}));
}

void TestPlatform::tableColumnRectangles()
{
    Table t;
    t.view.setColumnWidth(1, 150);
    QCOMPARE(t.view.rectOfColumn(0).x(), 0);
    // Column 1 starts after column 0's 30 pixels, is 150 wide, and spans five rows of default
    // height. Column 2 starts at 30 + 150 = 180, and column 3 does not exist, giving a null rect.
    QCOMPARE(t.view.rectOfColumn(1), QRect(30, 0, 150, 5 * t.view.verticalHeader()->defaultSectionSize()));
    QCOMPARE(t.view.rectOfColumn(2).x(), 180);
    QVERIFY(t.view.rectOfColumn(3).isNull());
}

// The model the view shows answers every question a view may ask consistently, through rows
// added and removed, edits, a check box and a column added later.
void TestPlatform::tableModelKeepsItsContract()
{
    Table t;
    // The tester checks the model after each change it signals and reports breaches as Qt Test
    // failures.
    QAbstractItemModelTester tester(t.view.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    t.fruit.names.append({"Quinces", "Figs"});
    t.fruit.checks.append({0, 1});
    t.view.reloadData();
    QVERIFY(t.view.model()->setData(t.view.model()->index(4, 1), "Damsons"));
    QCOMPARE(t.fruit.names[4], QString("Damsons"));
    // A check state set through the model reaches the source as 1.
    QVERIFY(t.view.model()->setData(t.view.model()->index(4, 0), int(Qt::Checked), Qt::CheckStateRole));
    QCOMPARE(t.fruit.checks[4], 1);
    // The added column has no special case in Fruit, so it shows ten times the row.
    t.view.addTableColumn("extra", "Extra", 40);
    QCOMPARE(t.view.model()->columnCount(), 4);
    // Shrinks to two rows and then to none, so removal and the empty table are both checked.
    t.fruit.names = {"Budget", "Remain"};
    t.fruit.checks = {0, 0};
    t.view.reloadData();
    QCOMPARE(t.view.model()->rowCount(), 2);
    t.fruit.names.clear();
    t.fruit.checks.clear();
    t.view.reloadData();
    QCOMPARE(t.view.model()->rowCount(), 0);
}

void TestPlatform::frameUnderTitleBar()
{
    const QRect parent(100, 100, 800, 600);
    // The frame is centred across the parent's width: 100 + (800 − 300) / 2 = 350, with its top at
    // the parent's top, 100. With the flag set the height comes out as 100 instead of 200.
    QCOMPARE(cwModalWinController::frameUnderTitleBar(parent, {300, 200}, false), QRect(350, 100, 300, 200));
    QCOMPARE(cwModalWinController::frameUnderTitleBar(parent, {300, 200}, true), QRect(350, 100, 300, 100));

    cwModalWinController progress;
    progress.window()->resize(300, 200);
    window()->setGeometry(parent);
    progress.showFromTitleBar(window(), true);
    // The top is compared with the window's reported geometry, not the requested 100.
    QCOMPARE(progress.window()->geometry(), QRect(350, window()->geometry().y(), 300, 200));
    progress.closeWindow();
    QVERIFY(!progress.window()->isVisible());
}

void TestPlatform::bundleExecutable_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("found");
    // Found only when the folder ends in .app, holds a file of the folder's base name, and that
    // file is executable by its owner.
    QTest::newRow("bundle with its program") << "Helper.app" << "Helper" << true << true;
    QTest::newRow("program not executable") << "Helper.app" << "Helper" << false << false;
    QTest::newRow("program of another name") << "Helper.app" << "Other" << true << false;
    QTest::newRow("folder is no bundle") << "Helper" << "Helper" << true << false;
}

void TestPlatform::bundleExecutable()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, executable);
    QFETCH(bool, found);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(folder));
    QFile program(dir.filePath(folder + "/" + file));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.close();
    if (executable)
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    const QString expected = found ? QFileInfo(program).absoluteFilePath() : QString();
    QCOMPARE(cwBundle::executablePath(dir.filePath(folder)), expected);
    // A bundle folder that does not exist gives an empty path.
    QCOMPARE(cwBundle::executablePath(dir.filePath("Missing.app")), QString());
    QCOMPARE(cwBundle::version(), QString(COINWICK_VERSION));
}

void TestPlatform::fileURLTextIsEscaped()
{
    // The host is localhost, a space becomes %20, and a literal % becomes %25.
    QCOMPARE(cwFilePanel::fileURLText("/home/a/My Budget.txt"), QString("file://localhost/home/a/My%20Budget.txt"));
    QCOMPARE(cwFilePanel::fileURLText("/home/a/50%.txt"), QString("file://localhost/home/a/50%25.txt"));

    // The chooser shows a name that is not UTF-8 with U+FFFD in place of its bytes: the URL
    // carries the name's own bytes, and a name that is UTF-8 as shown counts first.
    QTemporaryDir dir;
    // The folder is taken as the bytes the file system uses, and escaped with slashes kept.
    const QByteArray folder = QFile::encodeName(dir.path());
    const QString shown = dir.filePath(QString::fromUtf8("caf\xef\xbf\xbd.txt"));
    const QString escapedFolder = QString::fromLatin1(folder.toPercentEncoding("/"));
    // With no file on disk, the shown name's own UTF-8 bytes go into the URL.
    QCOMPARE(cwFilePanel::fileURLText(shown), "file://localhost" + escapedFolder + "/caf%EF%BF%BD.txt");
    // Once a file named with the raw byte exists, its byte replaces the shown character. The guard
    // removes that file when the test ends.
    std::ofstream(folder + "/caf\xe9.txt").put('x');
    const auto removeName = qScopeGuard([&folder] { ::unlink(folder + "/caf\xe9.txt"); });
    QCOMPARE(cwFilePanel::fileURLText(shown), "file://localhost" + escapedFolder + "/caf%E9.txt");
    // Once a file with exactly the shown name also exists, it is preferred again.
    QVERIFY(writeFile(shown, "x"));
    QCOMPARE(cwFilePanel::fileURLText(shown), "file://localhost" + escapedFolder + "/caf%EF%BF%BD.txt");
}

void TestPlatform::savePanelDeliversChosenFile()
{
    QTemporaryDir dir;
    auto& answers = cwSheetAnswerer::instance();
    cwSavePanel panel;
    panel.setAllowedFileTypes({"txt"});
    panel.setMessage("Choose a name");
    answers.expectFile("Choose a name", dir.filePath("My Budget.txt"));
    // Choosing a file returns 1, and URL gives the chosen path in fileURLText form.
    QCOMPARE(panel.runModalForDirectory(dir.path(), ""), 1);
    QCOMPARE(panel.URL(), cwFilePanel::fileURLText(dir.filePath("My Budget.txt")));
    QVERIFY(!QFile::exists(dir.filePath("My Budget.txt")));  // a panel only names the file

    // An empty answer cancels, which returns 0 and clears URL.
    answers.expectFile("Choose a name", QString());
    QCOMPARE(panel.runModalForDirectory(dir.path(), ""), 0);
    QCOMPARE(panel.URL(), QString());
}

void TestPlatform::savePanelTakesTypedNameAsIs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    // The allowed type is appended only when the name lacks it, e.g. "q" in quotes becomes that
    // name plus .txt. Quotes are never taken apart into several names.
    QTest::newRow("quoted word inside") << "it's \"q\".txt" << "it's \"q\".txt";
    QTest::newRow("two quoted names") << "\"a.txt\" \"b.txt\"" << "\"a.txt\" \"b.txt\"";
    QTest::newRow("quotes, no type") << "\"q\"" << "\"q\".txt";
    QTest::newRow("no quotes, no type") << "plain" << "plain.txt";
}

// A save panel names one file: double quotes typed in its name are part of the name.
void TestPlatform::savePanelTakesTypedNameAsIs()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    cwSavePanel panel;
    panel.setAllowedFileTypes({"txt"});
    // No message is set on this panel, so the expectation names no title.
    cwSheetAnswerer::instance().expectFile(QString(), typed);
    QCOMPARE(panel.runModalForDirectory(dir.path(), ""), 1);
    QCOMPARE(panel.URL(), cwFilePanel::fileURLText(dir.filePath(chosen)));
}

CW_TEST_MAIN(TestPlatform)
#include "TestPlatform.moc"
