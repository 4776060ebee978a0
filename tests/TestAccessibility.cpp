/*
 * Checks the program's accessibility against a small year that Window builds. Each window's
 * controls are walked in Qt's accessibility tree for names that say something, and table cells and
 * headers are read through the accessible table interface. Tab is pressed around the main window,
 * with screenshots compared before and after each step. Accessibility events are recorded while a
 * notice sheet opens, and the program's colours are measured against WCAG contrast. Each row
 * builds a fresh Window, but stored preferences outlive it, so initTestCase sets them once and
 * Window sets the envelope view itself.
 */
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/cwWindowCommands.h"
#include "budget/MyDataSource.h"
#include "budget/cwCategoryEditWinCtrl.h"
#include "envelopes/cwEnvelopeWinController.h"
#include "exchange/cwImportSheet.h"
#include "overview/cwNewYearSheet.h"
#include "overview/cwOverviewWindow.h"
#include "platform/cwColors.h"
#include "platform/cwNegativeAmount.h"
#include "platform/cwTableView.h"
#include "planning/cwFillSheet.h"
#include "planning/cwRepeatSheet.h"
#include "platform/cwUserDefaults.h"
#include "register/cwCheckViewCtrl.h"
#include "sheets/cwAboutWinCtrl.h"
#include "sheets/cwChoiceSheet.h"
#include "sheets/cwHelpWindow.h"
#include "sheets/cwNotifyWinCtrl.h"
#include "sheets/cwPrefWindowCtrl.h"
#include "sheets/cwWSBudget.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwTestMain.h"
#include "sync/cwProgressWinController.h"

namespace {

// The main window over a year with one category, Food, that spent 150 in March against a
// budget of 100 (an envelope of 100 in envelope mode), and a budget of -20 in April.
struct Window
{
    // Holds the year and loads the main window; every accessor below reaches the widgets through
    // it, by object name.
    MyDataSource source;

    // The envelope preference is stored before the window is loaded and filled, so everything
    // built afterwards sees the view the caller chose.
    explicit Window(bool envelopes)
    {
        cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::envelopeView, envelopes);
        connectWindowCommands(source);
        QVERIFY(source.loadMainWindow());
        source.createCategory("Food", "0");
        source.getMonthlyBudget()["mar"] = "100";
        source.getMonthlyBudget()["apr"] = "-20";
        cwMonthMap& food = source.getCatDataDictionary()["Food"];
        // A month's first entry holds its envelope: with it at 100 and 150 spent, Remain, and in
        // envelope mode the envelope, comes to 100 - 150 = -50, the figure the cell tests read out
        // as 50 over budget.
        food["mar"][0].setAmount("100");
        food["mar"].append(cwEntry("4", "150.00", "Market", "", " "));
        // The data was changed directly rather than through the window, so the tables are
        // refreshed before any test reads a cell.
        source.updateView();
    }
    void showRegisterAt(int month)
    {
        // Months count from 0, so 2 opens the register at March, where the Market entry is, and 4
        // opens it at May, which has none.
        source.getCheckView()->openNextAt(month);
        tabs()->setCurrentIndex(1);
    }
    QWidget* window() { return source.getMainWindow(); }
    // Found by object name, so a renamed widget makes these return null.
    QTabWidget* tabs() { return window()->findChild<QTabWidget*>("_ourTabView"); }
    cwTableView* table(const char* name) { return window()->findChild<cwTableView*>(name); }
};

// The roles of what a user acts on; a widget the keyboard can reach is one too. A combo box's
// list speaks as its combo box; the cells of a table the program fills say something, those of
// a grid the user fills may be blank.
bool isControl(QAccessibleInterface* node, QAccessibleInterface* parent)
{
    if (parent && parent->role() == QAccessible::ComboBox)
        return false;
    // A cell counts only when its parent's object is a cwTableView; cells of any other view, and
    // cells whose parent has no object, are skipped.
    if (node->role() == QAccessible::Cell && !qobject_cast<cwTableView*>(parent ? parent->object() : nullptr))
        return false;
    // Built once, on the first call; these roles are controls whatever their focus policy.
    static const QSet<QAccessible::Role> roles = {
        QAccessible::PushButton,   QAccessible::CheckBox,     QAccessible::RadioButton,  QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::SpinBox,      QAccessible::Slider,       QAccessible::PageTab,
        QAccessible::MenuItem,     QAccessible::ButtonMenu,   QAccessible::ButtonDropDown, QAccessible::Table,
        QAccessible::Cell,         QAccessible::ColumnHeader, QAccessible::RowHeader,    QAccessible::ProgressBar,
        QAccessible::Link,
    };
    if (roles.contains(node->role()))
        return true;
    // Anything else still counts when its widget takes focus by Tab, so custom widgets with a
    // generic role are checked too.
    const auto* widget = qobject_cast<const QWidget*>(node->object());
    return widget && (widget->focusPolicy() & Qt::TabFocus);
}

// A name says something when it has a word in it: "◀" or "+" tells a listener nothing.
bool saysSomething(const QString& name)
{
    // Any letter or digit is enough: "+1" passes, while "◀" and an empty name fail.
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// Names a node for a failure message: the class and object name of its QObject, or "(item)" and
// the role's number in hex for items such as cells that have none, then the spoken name.
QString describe(QAccessibleInterface* node)
{
    const QObject* object = node->object();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(object ? object->metaObject()->className() : "(item)")
        .arg(object ? object->objectName() : QString::number(int(node->role()), 16))
        .arg(node->text(QAccessible::Name));
}

// Walks the accessibility tree from node down, as a screen reader does, and notes every control
// without a name that says something.
void collectUnnamed(QAccessibleInterface* node, QAccessibleInterface* parent, const QString& path,
                    QStringList* faults, int depth = 0)
{
    // Invalid or missing children are skipped, and the depth limit ends the walk in a tree that
    // loops back on itself or runs deeper than 30 levels.
    if (!node || !node->isValid() || depth > 30)
        return;
    // Each node's path carries the chain from the root, so a failure shows where in the window the
    // unnamed control sits.
    const QString here = path + QStringLiteral(" > ") + describe(node);
    if (isControl(node, parent) && !saysSomething(node->text(QAccessible::Name)))
        faults->append(here);
    // Children are walked even below a flagged node, so one walk reports every unnamed control at
    // once.
    for (int i = 0; i < node->childCount(); ++i)
        collectUnnamed(node->child(i), node, here, faults, depth + 1);
}

// A table's cell as a screen reader reads it, and its row's and column's headers.
QAccessibleInterface* cell(cwTableView* table, int row, int column)
{
    // Asks the table's own accessible interface for the cell, so the name checked is the one a
    // screen reader gets, not the model's display text.
    return QAccessible::queryAccessibleInterface(table)->tableInterface()->cellAt(row, column);
}
QString header(cwTableView* table, Qt::Orientation orientation, int section)
{
    // The table's children: a row of column headers under the corner, then each row's header
    // and its cells.
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
    // One more than the model's columns, because each row starts with its header.
    const int width = table->model()->columnCount() + 1;
    // Child 0 is the corner. With 3 model columns the width is 4, so column 2's header is child 3,
    // and row 0's header is child 4, after the corner and the three column headers.
    QAccessibleInterface* child = orientation == Qt::Horizontal ? view->child(1 + section)
                                                                : view->child((section + 1) * width);
    const QAccessible::Role role = orientation == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    // When a child has another role, the layout is not the one assumed; the marker string then
    // shows in QCOMPARE's output instead of a wrong header being read.
    return child && child->role() == role ? child->text(QAccessible::Name) : QStringLiteral("(no header)");
}

// WCAG's contrast of two colours, from their relative luminance.
double luminance(const QColor& colour)
{
    // The sRGB step from a 0..1 channel to linear light: values up to 0.03928 are scaled straight
    // down, and brighter ones follow the 2.4 power curve.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // Green weighs most: pure green has luminance 0.7152, pure blue 0.0722.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black on
    // white gives 1.05 / 0.05 = 21, the largest ratio, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the program told assistive technology while a test listened.
struct HeardEvent
{
    // Only compared with the sheet's address and never dereferenced.
    QObject* object;
    QAccessible::Event type;
};
// A function-local static, because QAccessible::installUpdateHandler takes a plain function
// pointer; the handler lambda cannot capture, so it reaches the list through this function.
QList<HeardEvent>& heard()
{
    static QList<HeardEvent> events;
    return events;
}

}  // namespace

// The program as a screen reader and a keyboard user meet it: every control named, every table
// cell read out with its row and column, every control reached by Tab and showing that it has
// the keyboard, sheets read out as they come, colours legible.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    // Each _data slot lists the rows for the test after it; Qt Test runs that test once per row
    // and calls cleanup after each run.
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void cellsSayRowColumnAndFigure_data();
    void cellsSayRowColumnAndFigure();
    void tabReachesEveryControlVisibly_data();
    void tabReachesEveryControlVisibly();
    void sheetsAreReadOut();
    void coloursAreLegible_data();
    void coloursAreLegible();
};

// Runs once before all tests. Stored preferences outlive a test, so the version, the data file and
// the remembered tab start the same for every Window.
void TestAccessibility::initTestCase()
{
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.set(cwPreferenceKey::currentVersion, COINWICK_VERSION);
    defaults.set(cwPreferenceKey::dataFile, QString());
    defaults.set(cwPreferenceKey::lastTab, 0);
}

void TestAccessibility::cleanup()
{
    // Runs after every row, so any failures the sheet answerer collected while that row ran fail
    // that row and not a later one.
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("window");
    // Both "main window" and "envelope mode" walk the main window; only the latter's row turns
    // envelopes on.
    for (const char* window : {"main window", "envelope mode", "preferences", "notice", "about", "worksheet",
                               "envelopes", "categories", "help", "progress", "overview", "fill budgets",
                               "repeat entry", "new year", "import statement", "choice"})
        QTest::newRow(window) << QString(window);
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(QString, window);
    // A Window is made for every row, since several sheets are built over main.source.
    Window main(window == "envelope mode");
    // Each window is made as the program makes it; its hidden parts (the other tab, a sheet's
    // unused button) are walked too.
    std::unique_ptr<QObject> controller;
    QWidget* root = main.window();
    if (window == "preferences") {
        auto* sheet = new cwPrefWindowCtrl;
        controller.reset(sheet);
        root = sheet->sheetWindow();
    } else if (window == "notice") {
        auto* sheet = new cwNotifyWinCtrl;
        controller.reset(sheet);
        root = sheet->sheetWindow();
    } else if (window == "about") {
        auto* sheet = new cwAboutWinCtrl;
        controller.reset(sheet);
        root = sheet->sheetWindow();
    } else if (window == "worksheet") {
        auto* sheet = new cwWSBudget;
        controller.reset(sheet);
        root = sheet->sheetWindow();
    } else if (window == "envelopes") {
        auto* sheet = new cwEnvelopeWinController(main.source);
        // Filled for March, the month in which Window gave Food an envelope and spending.
        sheet->initData("mar");
        controller.reset(sheet);
        root = sheet->sheetWindow();
    } else if (window == "categories") {
        auto* sheet = new cwCategoryEditWinCtrl(main.source);
        sheet->initData();
        controller.reset(sheet);
        root = sheet->sheetWindow();
    } else if (window == "help") {
        auto* help = new cwHelpWindow;
        controller.reset(help);
        // The help viewer's root is its browser's top-level window, so everything around the
        // browser is walked too.
        root = help->browser()->window();
    } else if (window == "progress") {
        auto* progress = new cwProgressWinController;
        controller.reset(progress);
        root = progress->window();
    } else if (window == "overview") {
        auto* overview = new cwOverviewWindow(main.source);
        controller.reset(overview);
        // The overview is itself the widget to walk.
        root = overview;
    } else if (window == "fill budgets") {
        auto* sheet = new cwFillSheet;
        controller.reset(sheet);
        root = sheet->sheetWindow();
    } else if (window == "repeat entry") {
        auto* sheet = new cwRepeatSheet;
        controller.reset(sheet);
        root = sheet->sheetWindow();
    } else if (window == "new year") {
        auto* sheet = new cwNewYearSheet;
        controller.reset(sheet);
        root = sheet->sheetWindow();
    } else if (window == "import statement") {
        auto* sheet = new cwImportSheet;
        controller.reset(sheet);
        root = sheet->sheetWindow();
    } else if (window == "choice") {
        auto* sheet = new cwChoiceSheet;
        controller.reset(sheet);
        root = sheet->sheetWindow();
    }
    QStringList unnamed;
    // The walk starts at the root with no parent, and the row's name begins every path.
    collectUnnamed(QAccessible::queryAccessibleInterface(root), nullptr, window, &unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable("without a name:\n" + unnamed.join('\n')));
}

void TestAccessibility::cellsSayRowColumnAndFigure_data()
{
    QTest::addColumn<bool>("envelopes");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");      // -1 for the column's header
    QTest::addColumn<QString>("column");  // "" for the row's header
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("warning");  // the hint's last line for a figure in red, "" for none
    // Budget table rows: 0 is Budget, 1 Remain, 2 the separator and 3 Food. Remain, March is 100
    // budgeted - 150 spent = -50; May has neither budget nor spending and its Remain reads 0.
    const QString budget = "_ourTableView";
    QTest::newRow("spending") << false << budget << 3 << "mar" << "Food, March: 150" << "";
    QTest::newRow("remain over budget") << false << budget << 1 << "mar" << "Remain, March: -50, 50 over budget"
                                        << "Over budget by 50.";
    QTest::newRow("remain untouched") << false << budget << 1 << "may" << "Remain, May: 0" << "";
    QTest::newRow("budget below zero") << false << budget << 0 << "apr" << "Budget, April: -20, below zero"
                                       << "Below zero.";
    // In envelope mode the Food row shows the envelope left: 100 - 150 = -50 in March, and 0 in
    // February, which has neither an envelope nor spending.
    QTest::newRow("envelope overspent") << true << budget << 3 << "mar" << "Food, March: -50, 50 over budget"
                                        << "Over budget by 50.";
    QTest::newRow("envelope average overspent") << true << budget << 3 << "average"
                                                << "Food, Average: -50, 50 over budget on average"
                                                << "Over budget by 50 on average.";
    QTest::newRow("envelope left") << true << budget << 3 << "feb" << "Food, February: 0" << "";
    QTest::newRow("category name") << false << budget << 3 << "desc" << "Category: Food" << "";
    QTest::newRow("separator") << false << budget << 2 << "mar" << "Separator" << "";
    QTest::newRow("month header") << false << budget << -1 << "mar" << "March" << "";
    QTest::newRow("average header") << false << budget << -1 << "average" << "Average" << "";
    QTest::newRow("row header") << false << budget << 3 << "" << "Food" << "";
    // Register rows once showRegisterAt(2) has opened March: row 0 is the Market entry of 150.00,
    // with an empty note and a blank reconciled mark.
    const QString entries = "registerTable";
    QTest::newRow("entry amount") << false << entries << 0 << "amount" << "Market, Amount: 150.00" << "";
    QTest::newRow("entry mark") << false << entries << 0 << "reconciled" << "Market, Reconciled: not checked" << "";
    QTest::newRow("entry note") << false << entries << 0 << "note" << "Market, Note: blank" << "";
    QTest::newRow("register's mark header") << false << entries << -1 << "reconciled" << "Reconciled" << "";
}

void TestAccessibility::cellsSayRowColumnAndFigure()
{
    QFETCH(bool, envelopes);
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(QString, column);
    QFETCH(QString, spoken);
    QFETCH(QString, warning);
    Window main(envelopes);
    // Only the register rows need this; the budget table is on the window's first tab.
    if (table == "registerTable")
        main.showRegisterAt(2);
    cwTableView* view = main.table(qPrintable(table));
    // Row -1 reads the column's header; columnWithIdentifier turns an identifier such as "mar"
    // into its section.
    if (row < 0) {
        QCOMPARE(header(view, Qt::Horizontal, view->columnWithIdentifier(column)), spoken);
        return;
    }
    if (column.isEmpty()) {
        QCOMPARE(header(view, Qt::Vertical, row), spoken);
        return;
    }
    // Read through the accessible table, as a screen reader reads it; the same column index is
    // used for the model below.
    QAccessibleInterface* read = cell(view, row, view->columnWithIdentifier(column));
    QVERIFY(read);
    QCOMPARE(read->text(QAccessible::Name), spoken);
    // Red is never the only mark: the minus stays, and the hint says what the red means.
    const QModelIndex index = view->model()->index(row, view->columnWithIdentifier(column));
    const QString tip = index.data(Qt::ToolTipRole).toString();
    // A foreground colour must be set exactly when the row expects a warning, so a red cell
    // without a warning fails here, and so does a warning on an uncoloured cell.
    QCOMPARE(index.data(Qt::ForegroundRole).isValid(), !warning.isEmpty());
    if (warning.isEmpty()) {
        // Without a warning, the hint may not carry the over-budget or below-zero wording either.
        QVERIFY2(!tip.contains("budget by") && !tip.contains("zero"), qPrintable(tip));
    } else {
        // The warning is the hint's last line, and the cell's accessible description is the whole
        // hint, so a screen reader hears what a mouse user sees.
        QVERIFY2(tip.endsWith('\n' + warning), qPrintable(tip));
        QCOMPARE(read->text(QAccessible::Description), tip);
    }
}

void TestAccessibility::tabReachesEveryControlVisibly_data()
{
    QTest::addColumn<int>("month");  // the register's, -1 for the budget table
    QTest::newRow("budget") << -1;
    QTest::newRow("register") << 2;
    QTest::newRow("register without entries") << 4;
}

void TestAccessibility::tabReachesEveryControlVisibly()
{
    QFETCH(int, month);
    Window main(false);
    QWidget* window = main.window();
    // Keys go only to the active window, so the window is shown and waited for before any Tab.
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    if (month >= 0)
        main.showRegisterAt(month);
    // The style marks the keyboard's place once the keyboard has moved it: Tab there and back.
    QWidget* first = main.tabs()->tabBar();
    first->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(first->hasFocus());
    QTest::keyClick(first, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTRY_VERIFY(first->hasFocus());

    // Around the window with Tab, from the tabs back to them; each control looks different
    // while it has the keyboard.
    QList<QWidget*> reached;
    QStringList unmarked;
    // At most 60 steps. The walk ends when a widget comes round a second time, which the check
    // after the loop requires to be the tab bar.
    for (int step = 0; step < 60; ++step) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (reached.contains(focused))
            break;
        reached.append(focused);
        // Grabbed while the widget has the keyboard, and again after Tab has moved the keyboard
        // away; identical images mean nothing showed the focus.
        const QImage withKeyboard = focused->grab().toImage();
        QTest::keyClick(focused, Qt::Key_Tab);
        // A widget that swallows Tab would trap keyboard users, so focus must move on every step.
        QVERIFY2(QApplication::focusWidget() != focused, qPrintable(focused->objectName() + " keeps Tab"));
        if (focused->grab().toImage() == withKeyboard)
            unmarked.append(focused->objectName() + " (" + focused->metaObject()->className() + ")");
    }
    // The round must close at the tab bar; if 60 steps pass without a repeat, focus is elsewhere
    // and this fails.
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY2(unmarked.isEmpty(), qPrintable("no visible focus: " + unmarked.join(", ")));

    QStringList missed;
    // Every visible, enabled widget that Tab can reach must have had the keyboard during the
    // round. Widgets with a focus proxy hand their focus to another widget and are left out, and
    // widgets on the hidden tab are not visible.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
            && !widget->focusProxy() && !reached.contains(widget))
            missed.append(widget->objectName() + " (" + widget->metaObject()->className() + ")");
    }
    QVERIFY2(missed.isEmpty(), qPrintable("not reached by Tab: " + missed.join(", ")));
}

void TestAccessibility::sheetsAreReadOut()
{
    // Cleared so that events from an earlier run of this test cannot count.
    heard().clear();
    // Every accessibility event from here on is recorded; the handler is removed again right after
    // the sheet closes.
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        heard().append({event->object(), event->type()});
    });
    // A desktop's accessibility bridge comes up a moment after the application; the offscreen
    // platform the suites run on has none, and nothing is told to it.
    QTest::qWaitFor([] { return QAccessible::isActive(); }, 1000);
    // Decides what to expect: the Alert is required when a platform listens, and must be absent
    // when none does.
    const bool platformListens = QAccessible::isActive();
    // A shown parent for the sheet to open over.
    QWidget parent;
    parent.show();
    cwNotifyWinCtrl notice;
    const QString title = "Cannot Save";
    const QString message = "The folder is read-only.\nSave As keeps the year elsewhere.";
    bool alerted = false;
    QString name;
    QString description;
    // The answerer waits for a sheet with this title and message, runs the callback while the
    // sheet is open, then presses OK; the alert must have been sent by the time the callback runs.
    cwSheetAnswerer::instance().expect(title, message, "OK", [&](QDialog* sheet) {
        for (const HeardEvent& event : heard())
            alerted = alerted || (event.object == sheet && event.type == QAccessible::Alert);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(sheet);
        name = read->text(QAccessible::Name);
        description = read->text(QAccessible::Description);
    });
    notice.modalCustomSheet(&parent, title, message, false);
    // Removed before the checks below, since a failing check returns from the test and would leave
    // the handler recording during later tests.
    QAccessible::installUpdateHandler(nullptr);
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    // Compared rather than just required, so a run on the offscreen platform passes without an
    // alert, and a desktop run fails without one.
    QCOMPARE(alerted, platformListens);
    QCOMPARE(name, title);
    QCOMPARE(description, message);
}

void TestAccessibility::coloursAreLegible_data()
{
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    // Taken from the application's palette, so the colours are checked against the backgrounds of
    // the style the suite runs with.
    const QPalette palette = QApplication::palette();
    QTest::newRow("negative amount on a row") << negativeAmountColor() << palette.color(QPalette::Base);
    QTest::newRow("negative amount on an alternate row") << negativeAmountColor()
                                                         << palette.color(QPalette::AlternateBase);
    QTest::newRow("negative remainder on the window") << negativeAmountColor() << palette.color(QPalette::Window);
    QTest::newRow("refused search on the window") << errorTextColor() << palette.color(QPalette::Window);
    // Here the banner is the background, with the palette's bright text drawn on it.
    QTest::newRow("unreadable statement banner") << palette.color(QPalette::BrightText) << errorBannerColor();
    QTest::newRow("chart line") << chartLineColor() << QColor(Qt::white);
}

void TestAccessibility::coloursAreLegible()
{
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);
    const double ratio = contrast(foreground, background);
    // 4.5:1 is WCAG's minimum for normal-sized text. The message names both colours and the ratio
    // to two decimals, for instance "#000000 on #ffffff: 21.00:1".
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(foreground.name(), background.name())
                                          .arg(ratio, 0, 'f', 2)));
}

CW_TEST_MAIN(TestAccessibility)
#include "TestAccessibility.moc"
