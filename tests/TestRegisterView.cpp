/*
 * Exercises the register tab of the real main window: month navigation, header clicks, check box
 * and combo box cells, the add, delete and carry-over buttons, and the category and envelope
 * sheets they open. init fills Food, Rent and Fun with the same four entries in every month
 * (Landlord 900 on the 1st, Cinema 5 and Bakery 20 on the 3rd, Market 30 on the 12th) and a budget
 * of 1000, so the remaining amount is 45. The window is shown before initView so mouse clicks and
 * visual rectangles work. Values are read back through the register's data source, the table's
 * model and the category dictionary. Modal sheets are answered through cwSheetAnswerer.
 */
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include "budget/cwCategoryEditWinCtrl.h"
#include "budget/MyDataSource.h"
#include "envelopes/cwEnvelopeCommands.h"
#include "platform/cwNegativeAmount.h"
#include "platform/cwTableView.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"
#include "support/cwModelFixture.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwTestMain.h"
#include "ui_MainMenu.h"

// The register tab through its real widgets: month navigation, header clicks, the check box and
// combo box cells, the buttons and the sheets they open.
class TestRegisterView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensTheCurrentMonthSortedByDay();
    void headerClickSorts_data();
    void headerClickSorts();
    void navigationStopsAtTheEndsOfTheYear();
    void editsFollowTheMonthWhenNavigating();
    void openEditIsTakenIntoItsOwnMonth();
    void checkBoxClickToggles();
    void categoryComboBox();
    void remainingIsRedWhenNegative_data();
    void remainingIsRedWhenNegative();
    void deleteAndCarryOver();
    void carryOverAtTheEndOfTheYear_data();
    void carryOverAtTheEndOfTheYear();
    void addWithoutCategoriesOpensTheEditor();
    void categoryEditorChangesShowAtOnce();
    void categoryEditorButtonsHaveAccessKeys();
    void envelopeSheetUpdatesTheTotals();

private:
    void goToMonth(int index);
    QStringList column(const QString& key) const;
    QStringList alertTitles();
    void clickHeader(const QString& identifier);
    QPushButton* button(const QString& name) const;
    cwMonthList& list(const QString& category, const QString& month);
    // Builds an entry with an empty fourth field. Reconciled defaults to a single space, the
    // unreconciled mark.
    static cwEntry entry(const QString& day, const QString& amount, const QString& desc, const QString& reconciled = " ");

    MyDataSource* _model = nullptr;
    QMainWindow* _window = nullptr;
    Ui::MainMenu* _ui = nullptr;
    cwCheckViewCtrl* _register = nullptr;
    cwCheckViewData* _data = nullptr;
    cwTableView* _table = nullptr;
};

cwEntry TestRegisterView::entry(const QString& day, const QString& amount, const QString& desc,
                                const QString& reconciled)
{
    return testEntry(day, amount, desc, "", reconciled);
}

cwMonthList& TestRegisterView::list(const QString& category, const QString& month)
{
    // Returns a reference so tests can append to or inspect a month's list in place.
    return _model->getCatDataDictionary()[category][month];
}

QStringList TestRegisterView::column(const QString& key) const
{
    QStringList values;
    // Reads through the register's data source rather than the view, in its current sort order.
    for (int row = 0; row < _data->count(); ++row)
        values.append(_data->objectValueForTableColumn(key, row).toString());
    return values;
}

QStringList TestRegisterView::alertTitles()
{
    return takeAlertTitles(*_model);
}

void TestRegisterView::clickHeader(const QString& identifier)
{
    QHeaderView* header = _table->horizontalHeader();
    const int section = _table->columnWithIdentifier(identifier);
    // Aims at the middle of the section in header viewport coordinates, which is where the mouse
    // click is delivered.
    const QPoint place(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                       header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, place);
}

QPushButton* TestRegisterView::button(const QString& name) const
{
    // Looks the button up by object name anywhere in the window and returns null if none has that
    // name.
    return _window->findChild<QPushButton*>(name);
}

void TestRegisterView::goToMonth(int index)
{
    // Clicks until the index matches. The index must be 0 to 11, because the buttons stop at the
    // ends of the year and a target outside that range would never be reached.
    while (_register->getMonthIndex() > index)
        button("registerPrevious")->click();
    while (_register->getMonthIndex() < index)
        button("registerNext")->click();
}

void TestRegisterView::init()
{
    _model = new MyDataSource;
    // These three categories follow the first three rows of the category array, which
    // addWithoutCategoriesOpensTheEditor relies on when it deletes from index 3.
    for (const char* name : {"Food", "Rent", "Fun"})
        _model->createCategory(name, "0");
    for (const QString& month : _model->monthIds()) {
        _model->getMonthlyBudget()[month] = "1000";
        list("Food", month).append(entry("12", "30.00", "Market"));
        // Bakery starts reconciled ("R"), so the check-box test first clears it.
        list("Food", month).append(entry("3", "20.00", "Bakery", "R"));
        list("Rent", month).append(entry("1", "900.00", "Landlord"));
        list("Fun", month).append(entry("3", "5.00", "Cinema"));
    }
    _window = new QMainWindow;
    _ui = new Ui::MainMenu;
    _ui->setupUi(_window);
    _register = new cwCheckViewCtrl(_window, *_ui, *_model);
    _model->serveRegister(_register);
    serveEnvelopeSheets(*_model);
    _data = _register->getTableViewSource();
    _table = _register->getTableView();
    // Tab 1 is made current before showing so the register's table is visible and has geometry for
    // clicks.
    _ui->_ourTabView->setCurrentIndex(1);
    _window->resize(1000, 600);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    // Runs after the window is exposed, so the view opens on a laid-out table.
    _register->initView();
}

void TestRegisterView::cleanup()
{
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    // The register is deleted before the window it was built on. The answerer's failures are taken
    // first and checked last so a failing check cannot skip the deletes.
    delete _register;
    delete _window;
    delete _ui;
    delete _model;
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestRegisterView::opensTheCurrentMonthSortedByDay()
{
    // QDate months are 1 to 12 and the register index is 0 to 11.
    const int current = QDate::currentDate().month() - 1;
    QCOMPARE(_register->getMonthIndex(), current);
    QCOMPARE(_ui->registerTitle->text(), _model->monthFriendlyName(_model->monthIdString(current)));
    QCOMPARE(_ui->registerTotalAmount->text(), QString("1000"));
    // 1000 minus 30, 20, 900 and 5 leaves 45.
    QCOMPARE(_ui->registerRemainAmount->text(), QString("45"));
    QCOMPARE(_table->model()->rowCount(), 4);

    // Sorting by amount and then reopening the view must bring back the default day order, not the
    // last header clicked.
    clickHeader("amount");
    _register->closeView();
    QCOMPARE(_table->model()->rowCount(), 0);
    _register->initView();
    QCOMPARE(column("desc"), QStringList({"Landlord", "Cinema", "Bakery", "Market"}));
}

void TestRegisterView::headerClickSorts_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("check box") << "reconciled" << QStringList({"Cinema", "Bakery", "Market", "Landlord"});
    QTest::newRow("day") << "day" << QStringList({"Landlord", "Cinema", "Bakery", "Market"});
    QTest::newRow("category") << "category" << QStringList({"Bakery", "Market", "Cinema", "Landlord"});
    QTest::newRow("description") << "desc" << QStringList({"Bakery", "Cinema", "Landlord", "Market"});
}

void TestRegisterView::headerClickSorts()
{
    QFETCH(QString, header);
    QFETCH(QStringList, order);
    clickHeader("amount");
    // Ascending by amount: Cinema 5, Bakery 20, Market 30, Landlord 900.
    QCOMPARE(column("desc"), QStringList({"Cinema", "Bakery", "Market", "Landlord"}));
    _table->selectRow(1);  // Bakery
    clickHeader(header);
    QCOMPARE(column("desc"), order);
    QVERIFY(_table->selectionModel()->selectedColumns().isEmpty());
    // Selection follows the Bakery entry to its new row. With the category header, for example,
    // Bakery moves from row 1 to row 0.
    QCOMPARE(_table->selectedRows(), QList<int>({int(order.indexOf("Bakery"))}));  // the entry, not the row number
    // The table shows the new order too.
    QCOMPARE(_table->model()->index(0, _table->columnWithIdentifier("desc")).data().toString(), order.first());
}

void TestRegisterView::navigationStopsAtTheEndsOfTheYear()
{
    goToMonth(0);
    QCOMPARE(_ui->registerTitle->text(), QString("January"));
    // Row 0 in day order is Landlord, stored at index 1 of Rent's January list.
    _data->setObjectValue(QString("changed"), "note", 0);
    // Previous in January stays on January, and the note already reached the model before the
    // click.
    button("registerPrevious")->click();
    QCOMPARE(_ui->registerTitle->text(), QString("January"));
    QCOMPARE(list("Rent", "jan").at(1).note(), QString("changed"));  // each change reaches the model at once
    QCOMPARE(column("note").first(), QString("changed"));

    goToMonth(11);
    QCOMPARE(list("Rent", "jan").at(1).note(), QString("changed"));
    QCOMPARE(_ui->registerTitle->text(), QString("December"));
    _data->setObjectValue(QString("late"), "note", 0);
    button("registerNext")->click();
    QCOMPARE(_register->getMonthIndex(), 11);
    QCOMPARE(list("Rent", "dec").at(1).note(), QString("late"));
    QCOMPARE(column("note").first(), QString("late"));
}

void TestRegisterView::editsFollowTheMonthWhenNavigating()
{
    goToMonth(2);
    clickHeader("amount");
    // In amount order row 0 is Cinema, so 5 becomes 7 and the remaining amount drops from 45 to
    // 43.
    _data->setObjectValue(QString("7"), "amount", 0);  // Cinema
    QCOMPARE(_ui->registerRemainAmount->text(), QString("43"));
    button("registerNext")->click();
    QCOMPARE(_ui->registerTitle->text(), QString("April"));
    QCOMPARE(list("Fun", "mar").at(1).amount(), QString("7.00"));
    // The amount sort survives the move to April, and April's Cinema still shows 5.00.
    QCOMPARE(column("desc"), QStringList({"Cinema", "Bakery", "Market", "Landlord"}));  // still by amount
    QCOMPARE(column("amount").first(), QString("5.00"));
    button("registerPrevious")->click();
    QCOMPARE(column("amount").first(), QString("7.00"));
}

void TestRegisterView::openEditIsTakenIntoItsOwnMonth()
{
    goToMonth(2);
    const int row = column("desc").indexOf("Market");
    // Leaves the amount editor open with uncommitted text, then switches month with incrementMonth
    // to show the text is committed into March before April loads.
    _table->editColumn(_table->columnWithIdentifier("amount"), row, true);
    auto* line = qobject_cast<QLineEdit*>(_table->indexWidget(_table->model()->index(row, 1)));
    QVERIFY(line);
    line->setText("12");
    _register->incrementMonth();
    QCOMPARE(list("Food", "mar").at(2).amount(), QString("12.00"));
    QCOMPARE(list("Food", "apr").at(1).amount(), QString("30.00"));
    QCOMPARE(list("Food", "apr").at(2).amount(), QString("20.00"));
    // April is untouched and shows in day order: Landlord, Cinema, Bakery, Market.
    QCOMPARE(column("amount"), QStringList({"900.00", "5.00", "20.00", "30.00"}));
}

void TestRegisterView::checkBoxClickToggles()
{
    const int row = column("desc").indexOf("Bakery");
    const QRect cell = _table->visualRect(_table->model()->index(row, 0));
    // Clicks the centre of the check-box cell in column 0. Bakery starts reconciled, so the first
    // click clears it and the second sets it back to R.
    QTest::mouseClick(_table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(_data->entryAtRow(row).entry.reconciled(), QString(" "));
    QTest::mouseClick(_table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(_data->entryAtRow(row).entry.reconciled(), QString("R"));
    QCOMPARE(_table->model()->index(row, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

void TestRegisterView::categoryComboBox()
{
    const int categoryColumn = _table->columnWithIdentifier("category");
    _table->editColumn(categoryColumn, 0, true);
    auto* combo = qobject_cast<QComboBox*>(_table->indexWidget(_table->model()->index(0, categoryColumn)));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(2), QString("Fun"));
    // Lists all three categories, with up to six visible before scrolling.
    QCOMPARE(combo->maxVisibleItems(), 6);
    combo->setCurrentText("Fun");
    _table->commitEditing();
    QCOMPARE(_data->entryAtRow(0).category, QString("Fun"));

    _table->editColumn(categoryColumn, 0, true);
    combo = qobject_cast<QComboBox*>(_table->indexWidget(_table->model()->index(0, categoryColumn)));
    // A name that is no category raises an alert, and the entry keeps Fun.
    combo->setCurrentText("Travel");
    _table->commitEditing();
    QCOMPARE(alertTitles(), QStringList({"Invalid Category"}));
    QCOMPARE(_data->entryAtRow(0).category, QString("Fun"));
}

void TestRegisterView::remainingIsRedWhenNegative_data()
{
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<bool>("red");
    QTest::newRow("negative") << "-0.5" << true;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("positive") << "12" << false;
}

void TestRegisterView::remainingIsRedWhenNegative()
{
    QFETCH(QString, remaining);
    QFETCH(bool, red);
    // Sets the total and remaining labels directly, bypassing the model, so each sign case can be
    // shown.
    _register->setTotal("100", remaining);
    QCOMPARE(_ui->registerRemainAmount->text(), remaining);
    const QColor shown = _ui->registerRemainAmount->palette().color(QPalette::WindowText);
    QCOMPARE(shown == negativeAmountColor(), red);
    if (!red)
        QCOMPARE(shown, _ui->registerRemainTitle->palette().color(QPalette::WindowText));
    // The red is not the only mark: the hint and a screen reader say it in words.
    const QString warning = red ? "Over budget by " + remaining.mid(1) + "." : QString();
    QCOMPARE(_ui->registerRemainAmount->toolTip(), warning);
    QCOMPARE(_ui->registerRemainAmount->accessibleDescription(), warning);
}

void TestRegisterView::deleteAndCarryOver()
{
    goToMonth(2);
    _table->setFocus();
    button("registerCarryOver")->click();
    button("registerDelete")->click();
    // With no row selected, both carry over and delete only raise an Error alert each.
    QCOMPARE(alertTitles(), QStringList({"Error", "Error"}));

    _table->selectRow(0);
    // In day order these are Landlord (row 0) and Bakery (row 2).
    _table->selectRow(2, true);
    button("registerCarryOver")->click();
    // The carry-over question is raised as a headless alert, read here for its message.
    const auto asked = _model->takeHeadlessAlerts();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().message, QString("Insert data into April ?"));
    QCOMPARE(list("Rent", "apr").size(), 3);
    QCOMPARE(list("Rent", "apr").at(2).desc(), QString("Landlord"));
    // The copy is appended to April with reconciled reset to a space, although the March Bakery
    // entry is "R".
    QCOMPARE(list("Food", "apr").at(3), entry("3", "20.00", "Bakery"));
    QCOMPARE(_data->count(), 4);

    _table->selectRow(0);
    _table->selectRow(1, true);
    // Deletes Landlord, Cinema and Market, leaving Bakery: 1000 minus 20 gives 980, and the
    // selection lands on row 0.
    _table->selectRow(3, true);
    button("registerDelete")->click();
    QCOMPARE(alertTitles(), QStringList({"Confirm Delete"}));
    QCOMPARE(column("desc"), QStringList({"Bakery"}));
    QCOMPARE(_ui->registerRemainAmount->text(), QString("980"));
    QCOMPARE(_table->selectedRows(), QList<int>({0}));
    button("registerNext")->click();
    // Back in March's lists, Fun has lost Cinema and Food has gone from three entries to two.
    QCOMPARE(list("Fun", "mar").size(), 1);
    QCOMPARE(list("Food", "mar").size(), 2);
}

void TestRegisterView::carryOverAtTheEndOfTheYear_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("November into December") << 10 << QStringList{"Insert data into December ?"};
    QTest::newRow("December does nothing") << 11 << QStringList{};
}

void TestRegisterView::carryOverAtTheEndOfTheYear()
{
    QFETCH(int, month);
    QFETCH(QStringList, asked);
    goToMonth(month);
    cwCategoryData expected = _model->getCatDataDictionary();
    // Only November carries over. From December the copy has nowhere to go, so no question is
    // asked and the data is left as it was.
    if (month < 11)
        expected["Rent"]["dec"].append(entry("1", "900.00", "Landlord"));
    _table->selectRow(0);  // Landlord, on the 1st
    button("registerCarryOver")->click();
    QStringList messages;
    for (const auto& alert : _model->takeHeadlessAlerts())
        messages.append(alert.message);
    QCOMPARE(messages, asked);
    QCOMPARE(_model->getCatDataDictionary(), expected);
}

void TestRegisterView::addWithoutCategoriesOpensTheEditor()
{
    // Deletes from the end down to index 3 so the indices still to be deleted stay valid, leaving
    // no user categories.
    for (int i = _model->getCatArray().size() - 1; i >= 3; --i)
        _model->deleteCategoryByIndex(i);
    _register->closeView();
    _register->initView();
    // Answers the editor that Add opens by pressing its add button, which creates "New Category"
    // but adds no register entry.
    cwSheetAnswerer::instance().expect("Edit Categories", QString(), "Close", [](QDialog* sheet) {
        sheet->findChild<QPushButton*>("addButton")->click();
    });
    button("registerAdd")->click();
    QCOMPARE(alertTitles(), QStringList({"No Categories Defined"}));
    QCOMPARE(_data->getCategoryItems(), QStringList({"New Category"}));
    QCOMPARE(_data->count(), 0);

    // With a category now defined, Add creates an entry, selects it and opens its amount cell
    // (column 1) for editing.
    button("registerAdd")->click();
    QCOMPARE(_data->count(), 1);
    QCOMPARE(_table->selectedRows(), QList<int>({0}));
    QVERIFY(_table->indexWidget(_table->model()->index(0, 1)));
}

void TestRegisterView::categoryEditorChangesShowAtOnce()
{
    goToMonth(4);
    _data->setObjectValue(QString("kept"), "note", 0);
    cwSheetAnswerer::instance().expect("Edit Categories", QString(), "Close", [](QDialog* sheet) {
        auto* names = sheet->findChild<cwTableView*>("_ourTable");
        // Renames the editor's row 0 (Food) and deletes row 2 (Fun), which is confirmed through
        // the WARNING alert.
        names->dataSource()->setObjectValue(QString("Groceries"), "desc", 0);
        names->selectRow(2);
        sheet->findChild<QPushButton*>("deleteButton")->click();
    });
    button("registerEditCategories")->click();
    QCOMPARE(alertTitles(), QStringList({"WARNING"}));
    QCOMPARE(_ui->registerTitle->text(), QString("May"));
    QCOMPARE(_data->getCategoryItems(), QStringList({"Groceries", "Rent"}));
    // Cinema went with Fun, the Food entries now read Groceries, May stays open and the earlier
    // note is kept.
    QCOMPARE(column("desc"), QStringList({"Landlord", "Bakery", "Market"}));
    QCOMPARE(column("category"), QStringList({"Rent", "Groceries", "Groceries"}));
    QCOMPARE(column("note").first(), QString("kept"));
}

// Each of the sheet's buttons has an access key of its own.
void TestRegisterView::categoryEditorButtonsHaveAccessKeys()
{
    cwSheetAnswerer::instance().expect("Edit Categories", QString(), "Close", [](QDialog* sheet) {
        QList<QKeySequence> keys;
        for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            QVERIFY2(!key.isEmpty() && !keys.contains(key), qPrintable(button->text()));
            keys.append(key);
        }
        // The editor has exactly three buttons.
        QCOMPARE(keys.size(), 3);
    });
    button("registerEditCategories")->click();
    // Confirms the sheet opened and the callback ran, since checks inside an unanswered callback
    // would never run.
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
}

void TestRegisterView::envelopeSheetUpdatesTheTotals()
{
    _model->setEnvelopeMode(true);
    goToMonth(5);
    // In envelope mode the total comes from the envelopes, which start at zero.
    QCOMPARE(_ui->registerTotalAmount->text(), QString("0"));
    cwSheetAnswerer::instance().expect("Envelopes", QString(), "Close", [](QDialog* sheet) {
        QCOMPARE(sheet->findChild<QLabel*>("_windowLabel")->text(), QString("June Envelopes"));
        auto* table = sheet->findChild<cwTableView*>("_ourTableView");
        // In the sheet, row 1 is Fun.
        table->dataSource()->setObjectValue(QString("1000"), "amount", 1);  // Fun
    });
    // click() does nothing on a disabled button, so it is enabled first.
    _ui->_fillEnvelope->setEnabled(true);
    _ui->_fillEnvelope->click();
    QCOMPARE(_ui->registerTotalAmount->text(), QString("1000"));
    // The total becomes the envelope sum of 1000, and 1000 minus the 955 spent leaves 45.
    QCOMPARE(_ui->registerRemainAmount->text(), QString("45"));
}

CW_TEST_MAIN(TestRegisterView)

#include "TestRegisterView.moc"
