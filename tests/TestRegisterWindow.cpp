/*
 * Drives the register tab of a fully loaded main window through its real buttons, keys, header
 * clicks and sheets, and checks the stored entries, selection, focus and labels that result. For
 * every test, init builds a fresh data source with two categories and three March entries,
 * switches to the register tab and steps the month buttons until March shows; cleanup then deletes
 * the source. Sheets are answered by the shared cwSheetAnswerer: a test queues the expected title,
 * message and button before the action that raises the sheet, and cleanup fails the test if any
 * answer went wrong. The helpers find named buttons and actions, read the register's descriptions
 * in row order and reach a category's month list directly.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QAbstractItemView>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

#include "app/cwWindowCommands.h"
#include "budget/MyDataSource.h"
#include "platform/cwTableView.h"
#include "platform/cwUserDefaults.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"
#include "register/cwRegisterColumns.h"
#include "support/cwAnnouncedCells.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

// The register in the program's own main window, where every question is a real sheet that
// is answered through its buttons, both ways.
class TestRegisterWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, and runs init and cleanup around every test function and
    // every row of a data table, so each row starts from the same three March entries.
    void initTestCase();
    void init();
    void cleanup();

    void deleteAnsweredBothWays();
    void carryOverAnsweredBothWays();
    void openEditIsCountedWhenTheBudgetTabShows();
    void helpDescribesTheRegisterAsItIs();
    void sortByHeaderKeepsTheSelectedEntries();
    void tabLeavesTheNewEntrysAmount();
    // Each _data slot fills the rows that Qt Test feeds, one at a time, to the slot of the same
    // name without the suffix.
    void typedNumbers_data();
    void typedNumbers();
    void commandsEnabledWhereTheyAct_data();
    void commandsEnabledWhereTheyAct();
    void monthChooserReachesEveryMonth();
    void tableKeysWorkAsInASpreadsheet();
    void keysReachTheEntriesAndComeBack();
    void secondHeaderClickReversesTheOrder();
    void sortArrowBesideTheTitle();
    void editAnnouncesOnlyChangedCells_data();
    void editAnnouncesOnlyChangedCells();

private:
    // action and button search the whole main window by object name; findChild returns null when
    // no child has that name, and the callers use the result directly.
    QAction* action(const char* name) const;
    QPushButton* button(const char* name) const;
    QStringList descriptions() const;
    cwMonthList& list(const QString& category, const QString& month);
    // Takes the table as a parameter, so it serves both the register and the table on the envelope
    // sheet.
    static void typeIntoCell(cwTableView* table, int column, int row, const QString& text);

    // Only _source is deleted in cleanup; _data and _table are reached through it and are fetched
    // again by each init.
    MyDataSource* _source = nullptr;
    cwCheckViewData* _data = nullptr;
    cwTableView* _table = nullptr;
};

QPushButton* TestRegisterWindow::button(const char* name) const
{
    return _source->getMainWindow()->findChild<QPushButton*>(name);
}

QAction* TestRegisterWindow::action(const char* name) const
{
    return _source->getMainWindow()->findChild<QAction*>(name);
}

QStringList TestRegisterWindow::descriptions() const
{
    QStringList values;
    // Row order is the order the register shows, so the list also reflects any sorting.
    for (int row = 0; row < _data->count(); ++row)
        values.append(_data->entryAtRow(row).entry.desc());
    return values;
}

cwMonthList& TestRegisterWindow::list(const QString& category, const QString& month)
{
    // Returns a reference into the source's own data, so init and the tests can add or change
    // entries without going through the register.
    return _source->getCatDataDictionary()[category][month];
}

// Types into the cell's real editor, as a user does, and ends the edit with Return.
void TestRegisterWindow::typeIntoCell(cwTableView* table, int column, int row, const QString& text)
{
    // The true argument opens the cell's editor; the editor is then found as the index widget of
    // that cell.
    table->editColumn(column, row, true);
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(row, column)));
    // QVERIFY returns only from this helper, so a failure here is recorded while the caller goes
    // on; callers check the stored value afterwards.
    QVERIFY(editor);
    // Selecting everything first makes the typed text replace the cell's value rather than add to
    // it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor may close only after events are processed, so this waits until the cell has no
    // widget.
    QTRY_VERIFY(!table->indexWidget(table->model()->index(row, column)));
}

void TestRegisterWindow::initTestCase()
{
    // No about sheet: this is not the first start of this version.
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::currentVersion, QString(COINWICK_VERSION));
}

void TestRegisterWindow::init()
{
    // A new source for each test keeps one test's entries and deletions from reaching the next.
    _source = new MyDataSource;
    connectWindowCommands(*_source);
    QVERIFY(_source->loadMainWindow());
    _source->createCategory("Food", "0");
    _source->createCategory("Rent", "0");
    // With this budget, March's remaining amount is 1000 − 20 − 30 − 900 = 50; later tests derive
    // their expected totals from the same numbers.
    _source->getMonthlyBudget()["mar"] = "1000";
    list("Food", "mar").append(cwEntry("3", "20.00", "Bakery", "", "R"));
    list("Food", "mar").append(cwEntry("9", "30.00", "Market", "weekly", "R"));
    list("Rent", "mar").append(cwEntry("1", "900.00", "Landlord", "", " "));
    // Tab index 1 is the register and index 0 the budget, as the other tests use them.
    _source->getMainWindow()->findChild<QTabWidget*>("_ourTabView")->setCurrentIndex(1);
    cwCheckViewCtrl* view = _source->getCheckView();
    _data = view->getTableViewSource();
    _table = view->getTableView();
    // The two loops step either way from whatever month the view opened on until it reaches index
    // 2, March.
    while (view->getMonthIndex() > 2)
        button("registerPrevious")->click();
    while (view->getMonthIndex() < 2)
        button("registerNext")->click();
    // The register opens ordered by day: Landlord on day 1, Bakery on day 3, Market on day 9.
    QCOMPARE(descriptions(), QStringList({"Landlord", "Bakery", "Market"}));
}

void TestRegisterWindow::cleanup()
{
    // The failures are taken before the source is deleted and checked after, so the source is
    // always deleted even when QVERIFY2 fails and returns.
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    delete _source;
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestRegisterWindow::deleteAnsweredBothWays()
{
    auto& answers = cwSheetAnswerer::instance();
    // With nothing selected, Delete raises only an error sheet and removes nothing.
    answers.expect("Error", "Please select item(s) to delete.", "OK");
    button("registerDelete")->click();

    _table->selectRow(0);
    // The true argument adds row 2 to the selection, which leaves rows 0 and 2 selected, as the
    // later comparison shows.
    _table->selectRow(2, true);
    answers.expect("Confirm Delete", "Are you sure you want to delete selected item(s)?", "Cancel");
    button("registerDelete")->click();
    QCOMPARE(descriptions(), QStringList({"Landlord", "Bakery", "Market"}));
    QCOMPARE(_table->selectedRows(), QList<int>({0, 2}));  // kept for the next command

    answers.expect("Confirm Delete", QString(), "OK");
    button("registerDelete")->click();
    // Landlord and Market, the two selected rows, are gone and only Bakery remains.
    QCOMPARE(descriptions(), QStringList({"Bakery"}));
    QCOMPARE(_table->selectedRows(), QList<int>({0}));  // what followed the first one deleted
    // 1000 − 20 = 980, now that only Bakery's 20.00 is left against the budget.
    QCOMPARE(_source->getMainWindow()->findChild<QLabel*>("registerRemainAmount")->text(), QString("980"));
    QVERIFY(answers.allAnswered());
}

void TestRegisterWindow::carryOverAnsweredBothWays()
{
    auto& answers = cwSheetAnswerer::instance();
    answers.expect("Error", "Please select item(s) to carry-over.", "OK");
    button("registerCarryOver")->click();

    // Rows 1 and 2 are Bakery and Market, both in Food, so the copies go to Food's April list.
    _table->selectRow(1);
    _table->selectRow(2, true);
    answers.expect("Confirm Carry-Over", "Insert data into April ?", "Cancel");
    button("registerCarryOver")->click();
    // The count after Cancel is the baseline; OK then adds the two selected entries, which brings
    // it to three.
    QCOMPARE(list("Food", "apr").size(), 1);

    answers.expect("Confirm Carry-Over", "Insert data into April ?", "OK");
    button("registerCarryOver")->click();
    const cwMonthList& april = list("Food", "apr");
    QCOMPARE(april.size(), 3);
    // The copy keeps the day, amount and description but has no note ("weekly" is dropped) and a
    // blank reconciled mark.
    QCOMPARE(april.at(2), cwEntry("9", "30.00", "Market", "", " "));
    // Carry-over copies the entries: March still holds both of them.
    QCOMPARE(list("Food", "mar").size(), 3);
    QCOMPARE(_table->selectedRows(), QList<int>({1, 2}));
    QVERIFY(answers.allAnswered());
}

void TestRegisterWindow::openEditIsCountedWhenTheBudgetTabShows()
{
    // The editor on Bakery's amount stays open with the new text and is never ended with Return;
    // only the tab switch commits it.
    const int amount = _table->columnWithIdentifier("amount");
    _table->editColumn(amount, 1, true);
    auto* editor = qobject_cast<QLineEdit*>(_table->indexWidget(_table->model()->index(1, amount)));
    QVERIFY(editor);
    editor->setText("120");
    _source->getMainWindow()->findChild<QTabWidget*>("_ourTabView")->setCurrentIndex(0);
    // Bakery's 20 became 120.00 in the stored list.
    QCOMPARE(list("Food", "mar").at(1).amount(), QString("120.00"));
    // 150 is Food's new total, 120 + 30, and −50 is the budget left over, 1000 − 150 − 900.
    QCOMPARE(_source->getCatArray().at(3).value("mar"), QString("150"));
    QCOMPARE(_source->getCatArray().at(1).value("mar"), QString("-50"));
}

void TestRegisterWindow::helpDescribesTheRegisterAsItIs()
{
    // Which cell Add opens for typing, and where the totals stand, as the window has them.
    button("registerAdd")->click();
    QString column;
    // Add appends the new entry as the last row; the loop finds the one cell of that row with an
    // open editor and takes its header text in lower case, as the help wording uses it.
    const int added = _table->model()->rowCount() - 1;
    for (int c = 0; c < _table->model()->columnCount(); ++c) {
        if (_table->indexWidget(_table->model()->index(added, c)))
            column = _table->model()->headerData(c, Qt::Horizontal).toString().toLower();
    }
    QVERIFY(!column.isEmpty());
    QWidget* window = _source->getMainWindow();
    const int totalsTop = window->findChild<QLabel*>("registerRemainAmount")->mapTo(window, QPoint()).y();
    // Both tops are mapped into window coordinates, so the comparison holds whatever widgets lie
    // between them and the window.
    const QString place = totalsTop < _table->mapTo(window, QPoint()).y() ? "above the list" : "below the list";

    button("registerHelp")->click();
    QTextBrowser* help = nullptr;
    // The help window is found as a visible top-level widget that holds a text browser; if several
    // match, the last one wins.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* browser = top->findChild<QTextBrowser*>(); browser && top->isVisible())
            help = browser;
    }
    QVERIFY(help);
    const QString text = help->toPlainText().simplified();
    // The help is closed before the assertions, so a failing check does not leave its window open
    // for later tests.
    help->window()->close();
    QVERIFY2(text.contains("opens its " + column + " for typing"), qPrintable(column));
    QVERIFY2(text.contains("budget total and the remaining amount stand " + place), qPrintable(place));
    // The manual page says the same.
    const QString manual = QString::fromUtf8(readFile(COINWICK_TEST_DATA "/../../data/coinwick.1.in")).simplified();
    QVERIFY2(manual.contains("budget total and the remaining amount stand " + place), qPrintable(place));
}

void TestRegisterWindow::sortByHeaderKeepsTheSelectedEntries()
{
    _table->selectRow(0);  // Landlord
    _table->selectRow(2, true);  // Market
    QHeaderView* header = _table->horizontalHeader();
    const int desc = _table->columnWithIdentifier("desc");
    // The click lands 10 pixels into the Description section at mid height, away from the section
    // edges.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(desc) + 10, header->height() / 2));
    // Ordered by description, Landlord and Market move to rows 1 and 2, and the selection moves
    // with them.
    QCOMPARE(descriptions(), QStringList({"Bakery", "Landlord", "Market"}));
    QCOMPARE(_table->selectedRows(), QList<int>({1, 2}));

    // The selected entries are what Delete then removes.
    cwSheetAnswerer::instance().expect("Confirm Delete", QString(), "OK");
    button("registerDelete")->click();
    QCOMPARE(descriptions(), QStringList({"Bakery"}));
}

void TestRegisterWindow::tabLeavesTheNewEntrysAmount()
{
    // Add opens the new row's amount for typing, which is why the editor is looked up there.
    button("registerAdd")->click();
    const int row = _data->count() - 1;
    const QModelIndex amount = _table->model()->index(row, _table->columnWithIdentifier("amount"));
    auto* editor = qobject_cast<QLineEdit*>(_table->indexWidget(amount));
    QVERIFY(editor);
    QTest::keyClicks(editor, "12.5");
    QTest::keyClick(editor, Qt::Key_Tab);
    // 12.5 is stored with two decimals as 12.50 when Tab ends the edit.
    QCOMPARE(_data->entryAtRow(row).entry.amount(), QString("12.50"));
    // The next cell along, the day, is open for typing now.
    const QModelIndex day = _table->model()->index(row, _table->columnWithIdentifier("day"));
    // The amount editor may close only after events are processed, so this waits for it before the
    // day cell is checked.
    QTRY_VERIFY(!_table->indexWidget(amount));
    QVERIFY(qobject_cast<QLineEdit*>(_table->indexWidget(day)));
}

void TestRegisterWindow::typedNumbers_data()
{
    // Both alert texts must match the sheet's message exactly, line breaks included.
    const QString amountAlert =
        "Amounts must be in INTEGER or \nFLOATING POINT format\n(I.e NO currency symbols, commas etc).\n\n"
        "Valid Examples: 25, 4.27, 3.2, -24.23\nNOTE: Negative amounts are treated as deposits.";
    const QString dayAlert = "Day must be in INTEGER format.\n(I.e NO month, year etc).\n\nValid Examples: 1, 24, 31 etc.";
    QTest::addColumn<QString>("column");  // "amount" or "day" of the register, or "envelope"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("alertTitle");  // empty when the text is taken
    QTest::addColumn<QString>("alertMessage");

    auto taken = [](const char* name, const char* column, const QString& typed, const QString& stored) {
        QTest::newRow(name) << column << typed << stored << QString() << QString();
    };
    auto refused = [&](const char* name, const char* column, const QString& typed) {
        // A refused entry keeps its old value: Bakery's amount 20.00 or day 3, or the 40 that
        // typedNumbers puts in the envelope before typing.
        const QString kept = QString(column) == "amount" ? "20.00" : QString(column) == "day" ? "3" : "40";
        // Envelope refusals have their own title but show the same message as amounts.
        const QString title = QString(column) == "amount" ? "Invalid Currency Format"
                              : QString(column) == "day"  ? "Invalid Day"
                                                          : "Currency Conversion Error";
        QTest::newRow(name) << column << typed << kept << title << (QString(column) == "day" ? dayAlert : amountAlert);
    };
    taken("amount", "amount", "1234.5", "1234.50");
    taken("amount with blanks around", "amount", "  -24.23 ", "-24.23");
    // Thirteen integer digits with two decimals is taken; the fourteen-digit amount and envelope
    // rows below are refused.
    taken("amount of thirteen digits", "amount", "9999999999999.99", "9999999999999.99");
    refused("amount with grouping", "amount", "1,234.50");
    refused("amount with trailing letters", "amount", "12abc");
    refused("amount with comma decimal", "amount", "7,5");
    refused("amount with a sign after it", "amount", "25$");
    refused("amount of fourteen digits", "amount", "10000000000000");
    taken("day", "day", "24", "24");
    // Surrounding blanks are trimmed and the leading zero dropped, so " 05 " is stored as 5.
    taken("day with blanks and a leading zero", "day", " 05 ", "5");
    refused("day with letters", "day", "12abc");
    refused("day with a fraction", "day", "7.5");
    refused("day and month", "day", "12/3");
    // 4294967297 is one more than the largest 32-bit unsigned value, 4294967295.
    refused("day past 32 bits", "day", "4294967297");
    taken("envelope", "envelope", "50", "50.00");
    refused("envelope with grouping", "envelope", "3,500");
    refused("envelope with trailing letters", "envelope", "12abc");
    refused("envelope of fourteen digits", "envelope", "99999999999999");
}

void TestRegisterWindow::typedNumbers()
{
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, alertTitle);
    QFETCH(QString, alertMessage);
    auto& answers = cwSheetAnswerer::instance();

    // In envelope mode the value is read back from the first Food entry of March, set to 40
    // beforehand so a refused edit has a known value to keep.
    if (column == "envelope") {
        _source->setEnvelopeMode(true);
        list("Food", "mar")[0].setAmount("40");
        // The function runs while the envelope sheet is open; the alert is queued inside it
        // because the alert appears over that sheet when the edit ends.
        answers.expect("Envelopes", QString(), "Close", [&](QDialog* sheet) {
            auto* envelopes = sheet->findChild<cwTableView*>("_ourTableView");
            QCOMPARE(envelopes->model()->index(0, 0).data().toString(), QString("Food"));
            // The alert, if any, shows over the envelope sheet while the edit ends.
            if (!alertTitle.isEmpty())
                answers.expect(alertTitle, alertMessage, "OK");
            typeIntoCell(envelopes, 1, 0, typed);
        });
        QPushButton* fill = button("_fillEnvelope");
        // Enabled by hand because click() does nothing on a disabled button.
        fill->setEnabled(true);
        fill->click();
        QVERIFY(answers.allAnswered());
        QCOMPARE(list("Food", "mar").at(0).amount(), stored);
        return;
    }

    // Row 1 is Bakery: day 3, amount 20.00.
    if (!alertTitle.isEmpty())
        answers.expect(alertTitle, alertMessage, "OK");
    // registerField reads the field of the entry named by the same column identifier that was
    // typed into.
    typeIntoCell(_table, _table->columnWithIdentifier(column), 1, typed);
    QVERIFY(answers.allAnswered());
    // The edited entry is still at row 1 after the edit, even when its day changed.
    QCOMPARE(_data->entryAtRow(1).entry.desc(), QString("Bakery"));
    QCOMPARE(registerField(_data->entryAtRow(1), column), stored);
}

void TestRegisterWindow::sortArrowBesideTheTitle()
{
    // The arrow has a place of its own: on the narrow Day header it is drawn beside the title,
    // never over its letters.
    QHeaderView* header = _table->horizontalHeader();
    const int day = _table->columnWithIdentifier("day");
    const auto daySection = [&] {
        // Each call grabs the header as it is drawn now and crops the Day section, inset 2 pixels
        // on every side to leave out the section borders.
        const QImage image = header->grab().toImage();
        return image.copy(header->sectionViewportPosition(day) + 2, 2, header->sectionSize(day) - 4,
                          image.height() - 4);
    };
    // A pixel with a gray level below 150 counts as dark, whether it belongs to the title or the
    // arrow.
    const auto dark = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 150; };
    QCOMPARE(header->sortIndicatorSection(), day);
    const QImage withArrow = daySection();
    // Sorting by Amount moves the arrow away, so comparing the two pictures of the Day section
    // leaves only the arrow's pixels.
    _source->getCheckView()->shouldSelectTableColumn("amount");
    QVERIFY(header->sortIndicatorSection() != day);
    const QImage withoutArrow = daySection();
    QCOMPARE(withArrow.size(), withoutArrow.size());

    // For each pixel column, "arrow" means some pixel is dark only with the arrow, and "title"
    // means some pixel is dark without it; no column may have both, and at least one must hold the
    // arrow.
    int arrowColumns = 0;
    for (int x = 0; x < withArrow.width(); ++x) {
        bool arrow = false;
        bool title = false;
        for (int y = 0; y < withArrow.height(); ++y) {
            arrow = arrow || (dark(withArrow, x, y) && !dark(withoutArrow, x, y));
            title = title || dark(withoutArrow, x, y);
        }
        arrowColumns += arrow ? 1 : 0;
        QVERIFY2(!(arrow && title), qPrintable(QString("the arrow lies over the title at %1").arg(x)));
    }
    QVERIFY(arrowColumns > 0);
}

void TestRegisterWindow::editAnnouncesOnlyChangedCells_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<QStringList>("changedColumns");  // of the edited row
    QTest::addColumn<QString>("remain");
    // Row 40 is one of the added 7.00 shops; 12.50 adds 5.50 to the spending, so the remaining
    // amount goes from −370 to −375.5.
    QTest::newRow("amount") << "amount" << QVariant("12.50") << QStringList{"amount"} << "-375.5";
    // −370 is 1000 − 950 for the three entries − 420 for the sixty shops at 7.00, and a change in
    // any other field leaves it there.
    QTest::newRow("day") << "day" << QVariant("5") << QStringList{"day"} << "-370";
    QTest::newRow("description") << "desc" << QVariant("Baker") << QStringList{"desc"} << "-370";
    QTest::newRow("category") << "category" << QVariant("Rent") << QStringList{"category"} << "-370";
    QTest::newRow("note") << "note" << QVariant("later") << QStringList{"note"} << "-370";
    // The mark is set as a check state, with Qt::Checked passed as an int, not as text.
    QTest::newRow("reconciled") << "reconciled" << QVariant(int(Qt::Checked)) << QStringList{"reconciled"}
                                << "-370";
}

// An edit in a long month tells the table which cells changed: no reset, and the selection, the
// cursor and the scroll position stay as they were.
void TestRegisterWindow::editAnnouncesOnlyChangedCells()
{
    QFETCH(QString, column);
    QFETCH(QVariant, typed);
    QFETCH(QStringList, changedColumns);
    QFETCH(QString, remain);
    // The sixty shops all fall on day 20, so in day order they follow the three original entries.
    for (int i = 0; i < 60; ++i)
        list("Food", "mar").append(cwEntry("20", "7.00", QString("Shop %1").arg(i), "", " "));
    // Stepping away and back makes the register read March again, this time with the added
    // entries.
    button("registerPrevious")->click();
    button("registerNext")->click();
    // 63 = 3 + 60.
    QCOMPARE(_data->count(), 63);
    QAbstractItemModel* model = _table->model();
    _table->selectRow(5);
    _table->selectRow(6, true);
    // NoUpdate moves the current index to row 6's note without changing the selection of rows 5
    // and 6.
    _table->selectionModel()->setCurrentIndex(model->index(6, _table->columnWithIdentifier("note")),
                                              QItemSelectionModel::NoUpdate);
    // Scrolling halfway gives a nonzero position that a reset of the model would be expected to
    // lose.
    _table->verticalScrollBar()->setValue(_table->verticalScrollBar()->maximum() / 2);
    const int scrolled = _table->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    const int row = 40;
    const int edited = _table->columnWithIdentifier(column);
    // Both spies start before the edit, so they record only what that one setData call sets off.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    const int role = column == "reconciled" ? Qt::CheckStateRole : Qt::EditRole;
    QVERIFY(model->setData(model->index(row, edited), typed, role));
    // Lets any queued updates land before the model, the selection and the labels are checked.
    QCoreApplication::processEvents();
    if (column == "reconciled")
        QCOMPARE(model->index(row, edited).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    else
        QCOMPARE(model->index(row, edited).data().toString(), typed.toString());

    QCOMPARE(reset.count(), 0);
    QSet<QPair<int, int>> expected;
    for (const QString& id : changedColumns)
        expected.insert({row, _table->columnWithIdentifier(id)});
    // announcedCells turns every recorded dataChanged range into (row, column) pairs; the set must
    // be exactly the edited cell, so any extra cell fails the test.
    QCOMPARE(announcedCells(changed), expected);
    QCOMPARE(_table->selectedRows(), QList<int>({5, 6}));
    QCOMPARE(_table->currentIndex(), model->index(6, _table->columnWithIdentifier("note")));
    QCOMPARE(_table->verticalScrollBar()->value(), scrolled);
    QCOMPARE(_source->getMainWindow()->findChild<QLabel*>("registerRemainAmount")->text(), remain);
}

CW_TEST_MAIN(TestRegisterWindow)

#include "TestRegisterWindow.moc"

void TestRegisterWindow::commandsEnabledWhereTheyAct_data()
{
    // tab is 0 for the budget and 1 for the register; month is an index from 0 (January) to 11
    // (December).
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QStringList>("enabled");  // of the budget and register commands
    // These three commands are enabled on the register in every month.
    const QStringList always = {"actionGoToMonth", "actionAddEntry", "actionCategories"};
    QTest::newRow("march, nothing selected") << 1 << 2 << false << always + QStringList{"actionPreviousMonth", "actionNextMonth"};
    QTest::newRow("march, entries selected")
        << 1 << 2 << true
        << always + QStringList{"actionPreviousMonth", "actionNextMonth", "actionDeleteEntries", "actionCarryOver"};
    // January has no previous month and December no next one.
    QTest::newRow("january") << 1 << 0 << false << always + QStringList{"actionNextMonth"};
    QTest::newRow("december") << 1 << 11 << false << always + QStringList{"actionPreviousMonth"};
    // On the budget tab only the category commands can be enabled; no row expects actionEnvelopes
    // to be enabled.
    QTest::newRow("budget, nothing selected") << 0 << 2 << false << QStringList{"actionAddCategory"};
    QTest::newRow("budget, category selected") << 0 << 2 << true << QStringList{"actionAddCategory", "actionDeleteCategory"};
}

void TestRegisterWindow::commandsEnabledWhereTheyAct()
{
    QFETCH(int, tab);
    QFETCH(int, month);
    QFETCH(bool, selected);
    QFETCH(QStringList, enabled);
    auto* chooser = _source->getMainWindow()->findChild<QComboBox*>("registerMonth");
    QVERIFY(chooser);
    // setCurrentIndex does not emit activated, which is sent only on user interaction, so the
    // signal is emitted by hand to change the month.
    chooser->setCurrentIndex(month);
    emit chooser->activated(month);
    QCOMPARE(_source->getCheckView()->getMonthIndex(), month);
    _source->getMainWindow()->findChild<QTabWidget*>("_ourTabView")->setCurrentIndex(tab);
    // The budget's table is found by object name; the register's is the one fetched in init.
    cwTableView* table = tab == 0 ? _source->getMainWindow()->findChild<cwTableView*>("_ourTableView") : _table;
    table->deselectAll();
    // Row 3 of the budget and row 0 of the register each hold something the delete commands can
    // act on.
    if (selected)
        table->selectRow(tab == 0 ? 3 : 0);

    // Only these commands are checked, and both lists are sorted so their order does not matter.
    const QStringList commands = {"actionAddCategory", "actionDeleteCategory", "actionPreviousMonth",
                                  "actionNextMonth", "actionGoToMonth", "actionAddEntry", "actionDeleteEntries",
                                  "actionCarryOver", "actionCategories", "actionEnvelopes"};
    QStringList actual;
    for (const QString& name : commands) {
        if (action(qPrintable(name))->isEnabled())
            actual.append(name);
    }
    actual.sort();
    enabled.sort();
    QCOMPARE(actual, enabled);
    // The buttons that reach the month commands agree with them.
    QCOMPARE(button("registerPrevious")->isEnabled(), action("actionPreviousMonth")->isEnabled());
    QCOMPARE(button("registerNext")->isEnabled(), action("actionNextMonth")->isEnabled());
    // The carry-over button follows the tab and the month alone: unlike actionCarryOver, it is
    // enabled in March even with nothing selected, and never in December.
    QCOMPARE(button("registerCarryOver")->isEnabled(), tab == 1 && month < 11);
    // Sorting is the register's, as a header click is.
    auto* sortBy = _source->getMainWindow()->findChild<QMenu*>("menuSortBy");
    QVERIFY(sortBy);
    QCOMPARE(sortBy->menuAction()->isEnabled(), tab == 1);
}

void TestRegisterWindow::monthChooserReachesEveryMonth()
{
    // Go to Month puts the keyboard on the chooser; End and Home open December and January.
    QWidget* window = _source->getMainWindow();
    // Keyboard shortcuts reach only the active window, so the test waits for activation first.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* chooser = window->findChild<QComboBox*>("registerMonth");
    QCOMPARE(chooser->currentText(), QString("March"));
    // Ctrl+G opens the chooser's list; it is closed again so the keys that follow go to the
    // chooser itself.
    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(chooser->view()->isVisible());
    chooser->hidePopup();
    QTRY_VERIFY(chooser->hasFocus());
    // End picks the last entry, December (index 11), and the register title follows.
    QTest::keyClick(chooser, Qt::Key_End);
    QCOMPARE(_source->getCheckView()->getMonthIndex(), 11);
    QCOMPARE(window->findChild<QLabel*>("registerTitle")->text(), QString("December"));
    QTest::keyClick(chooser, Qt::Key_Home);
    QCOMPARE(_source->getCheckView()->getMonthIndex(), 0);
    QVERIFY(!button("registerPrevious")->isEnabled());
    // Ctrl+PageDown steps to the next month, from January to February.
    QTest::keyClick(window, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(chooser->currentText(), QString("February"));
    // The March entries were written back on the way and are there again.
    chooser->setCurrentIndex(2);
    emit chooser->activated(2);
    QCOMPARE(descriptions(), QStringList({"Landlord", "Bakery", "Market"}));
}

void TestRegisterWindow::tableKeysWorkAsInASpreadsheet()
{
    QWidget* window = _source->getMainWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Typing on a cell opens it with what was typed; Enter stores it and goes down a row.
    const int desc = _table->columnWithIdentifier("desc");
    _table->setFocus();
    // Row 0's Description becomes the current cell and its row the only selection before any key
    // is typed.
    _table->selectionModel()->setCurrentIndex(_table->model()->index(0, desc), QItemSelectionModel::ClearAndSelect |
                                                                                 QItemSelectionModel::Rows);
    // The typed R opens the editor and becomes its first letter, so "ent" makes "Rent" in place of
    // "Landlord".
    QTest::keyClick(_table, 'R');
    QWidget* editor = _table->indexWidget(_table->model()->index(0, desc));
    QVERIFY(editor);
    QTest::keyClicks(editor, "ent");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!_table->indexWidget(_table->model()->index(0, desc)));
    QCOMPARE(_data->entryAtRow(0).entry.desc(), QString("Rent"));
    // Return moved both the current index and the selection down from row 0 to row 1.
    QCOMPARE(_table->currentIndex().row(), 1);
    QCOMPARE(_table->selectedRows(), QList<int>({1}));

    // Delete asks as the Delete button does.
    cwSheetAnswerer::instance().expect("Confirm Delete", "Are you sure you want to delete selected item(s)?", "OK");
    // Delete acts on the selected row 1, Bakery, which leaves Rent and Market.
    QTest::keyClick(_table, Qt::Key_Delete);
    QCOMPARE(descriptions(), QStringList({"Rent", "Market"}));

    // Tab leaves the table for the next control; Shift+Tab comes back.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    _table->setFocus();
    QTest::keyClick(_table, Qt::Key_Tab);
    QVERIFY(!_table->hasFocus());
    // Whatever control takes focus after Tab is the one Shift+Tab must leave to get back to the
    // table.
    QWidget* next = QApplication::focusWidget();
    QVERIFY(next);
    QTest::keyClick(next, Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY2(_table->hasFocus(), qPrintable(next->objectName() + " to " + QApplication::focusWidget()->objectName()));

    // The budget table: Delete removes the selected category after its warning.
    window->findChild<QTabWidget*>("_ourTabView")->setCurrentIndex(0);
    auto* budget = window->findChild<cwTableView*>("_ourTableView");
    budget->setFocus();
    budget->selectRow(4);  // Rent
    cwSheetAnswerer::instance().expect("WARNING", QString(), "OK");
    QTest::keyClick(budget, Qt::Key_Delete);
    // One of the five budget rows is gone once the warning is answered.
    QCOMPARE(_source->getCatArray().size(), 4);
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
}

// Tab into the list lands where typing works, Space marks the row from any column, and the
// entries, their selection and the keyboard stay after the category editor and after Delete.
void TestRegisterWindow::keysReachTheEntriesAndComeBack()
{
    QWidget* window = _source->getMainWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const int amount = _table->columnWithIdentifier("amount");
    button("registerHelp")->setFocus();
    // Shift+Tab leaves the help button; Tab is then pressed at most 20 times until the table has
    // focus, so the loop ends even if the table is never reached.
    QTest::keyClick(button("registerHelp"), Qt::Key_Tab, Qt::ShiftModifier);  // the help button to the table
    for (int step = 0; step < 20 && !_table->hasFocus(); ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(_table->hasFocus());
    // The keyboard lands on the amount column, where typing opens an editor.
    QCOMPARE(_table->currentIndex().column(), amount);

    // Space on the amount of Bakery (marked) takes the mark off and leaves the amount.
    _table->selectionModel()->setCurrentIndex(_table->model()->index(1, amount),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Space on the amount cell toggles the reconciled mark and opens no editor; the second Space
    // below puts the mark back.
    QTest::keyClick(_table, Qt::Key_Space);
    QCOMPARE(_data->entryAtRow(1).entry.reconciled(), QString(" "));
    QCOMPARE(_data->entryAtRow(1).entry.amount(), QString("20.00"));
    QVERIFY(!_table->indexWidget(_table->model()->index(1, amount)));
    QTest::keyClick(_table, Qt::Key_Space);
    QCOMPARE(_data->entryAtRow(1).entry.reconciled(), QString("R"));

    // The category editor leaves the entries in place behind it, and the selection after it.
    int shownBehind = -1;
    cwSheetAnswerer::instance().expect("Edit Categories", QString(), "Close",
                                       [&](QDialog*) { shownBehind = _table->model()->rowCount(); });
    action("actionCategories")->trigger();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QCOMPARE(shownBehind, 3);
    QCOMPARE(_table->selectedRows(), QList<int>({1}));
    QTRY_VERIFY(_table->hasFocus());

    // After Delete the keyboard is back on the list, on the entry that followed.
    cwSheetAnswerer::instance().expect("Confirm Delete", QString(), "OK");
    // Delete removes Bakery at row 1, and Market, which followed it, takes row 1 in the selection.
    QTest::keyClick(_table, Qt::Key_Delete);
    QCOMPARE(descriptions(), QStringList({"Landlord", "Market"}));
    QCOMPARE(_table->selectedRows(), QList<int>({1}));
    QTRY_VERIFY(_table->hasFocus());
    QCOMPARE(_table->currentIndex().column(), amount);
}

void TestRegisterWindow::secondHeaderClickReversesTheOrder()
{
    QHeaderView* header = _table->horizontalHeader();
    // Clicks a header section 10 pixels in from its start, as sortByHeaderKeepsTheSelectedEntries
    // does.
    const auto clickHeader = [&](const QString& column) {
        const int index = _table->columnWithIdentifier(column);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(index) + 10, header->height() / 2));
    };
    // The register opens ordered by day, and says so.
    QVERIFY(header->isSortIndicatorShown());
    QCOMPARE(header->sortIndicatorSection(), _table->columnWithIdentifier("day"));
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);

    clickHeader("amount");
    // Ascending by amount: Bakery 20.00, Market 30.00, Landlord 900.00.
    QCOMPARE(descriptions(), QStringList({"Bakery", "Market", "Landlord"}));
    QCOMPARE(header->sortIndicatorSection(), _table->columnWithIdentifier("amount"));
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    clickHeader("amount");
    // The second click on the same header reverses the order: 900.00, 30.00, 20.00.
    QCOMPARE(descriptions(), QStringList({"Landlord", "Market", "Bakery"}));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // The check box column does not sort and leaves the arrow where it is.
    clickHeader("reconciled");
    QCOMPARE(descriptions(), QStringList({"Landlord", "Market", "Bakery"}));
    QCOMPARE(header->sortIndicatorSection(), _table->columnWithIdentifier("amount"));
    // Another month keeps the order; a third click turns it back.
    button("registerNext")->click();
    button("registerPrevious")->click();
    QCOMPARE(descriptions(), QStringList({"Landlord", "Market", "Bakery"}));
    // A third click sorts ascending again.
    clickHeader("amount");
    QCOMPARE(descriptions(), QStringList({"Bakery", "Market", "Landlord"}));
}
