#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/cwWindowCommands.h"
#include "budget/MyDataSource.h"
#include "platform/cwTableView.h"
#include "platform/cwUserDefaults.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"
#include "support/cwModelFixture.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwTestMain.h"

// The program driven by the keyboard alone, from the first start to the saved year: every step
// is a key pressed where the keyboard's focus is (or into the open menu), never a mouse event.
class TestKeyboardWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void walkWithoutAMouse();

private:
    // The key goes where a user's key goes: into the open menu or list, else to the focused widget.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void typeText(const QString& text);
    // Return ends the edit; the editor hands its text over once the key has been handled.
    static void endEdit();
    QTemporaryDir _files;
};

void TestKeyboardWalk::initTestCase()
{
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.set(cwPreferenceKey::currentVersion, COINWICK_VERSION);
    defaults.set(cwPreferenceKey::dataFile, QString());
}

void TestKeyboardWalk::cleanup()
{
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestKeyboardWalk::press(int key, Qt::KeyboardModifiers modifiers)
{
    // After a sheet closes, the keyboard comes back to the window once the window system says so.
    QTRY_VERIFY2(QApplication::activePopupWidget() || QApplication::focusWidget(), "nothing has the keyboard");
    QWidget* target = QApplication::activePopupWidget();
    if (target && target->focusWidget())
        target = target->focusWidget();
    if (!target)
        target = QApplication::focusWidget();
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void TestKeyboardWalk::typeText(const QString& text)
{
    // Letter by letter, as the first one may open an editor that takes the rest.
    for (QChar letter : text) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY2(target, "nothing has the keyboard");
        QTest::keyClicks(target, QString(letter));
    }
}

void TestKeyboardWalk::endEdit()
{
    press(Qt::Key_Return);
    QTRY_VERIFY2(qobject_cast<cwTableView*>(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                        : "no focus"));
}

void TestKeyboardWalk::walkWithoutAMouse()
{
    const QString path = _files.filePath("walk.txt");
    QVERIFY(QFile::copy(COINWICK_TEST_DATA "/groceries.txt", path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    cwSheetAnswerer& answers = cwSheetAnswerer::instance();
    {
        MyDataSource source;
        QSignalSpy terminated(&source, &MyDataSource::terminateRequested);
        connectWindowCommands(source);
        QVERIFY(source.loadMainWindow());
        QWidget* window = source.getMainWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* budget = window->findChild<cwTableView*>("_ourTableView");
        auto* entries = window->findChild<cwTableView*>("registerTable");
        cwCheckViewData* month = source.getCheckView()->getTableViewSource();
        const auto rowOf = [month](const QString& desc) {
            for (int row = 0; row < month->count(); ++row)
                if (month->entryAtRow(row).entry.desc() == desc)
                    return row;
            return -1;
        };

        // The first start offers to open a year: its button's access key opens one.
        answers.expectFile(QString(), path);
        press(Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(answers.allAnswered());
        QTRY_COMPARE(source.getFileName(), path);
        QTRY_VERIFY(budget->hasFocus());

        // A category, named as it is added.
        press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        typeText("Savings");
        endEdit();
        QCOMPARE(source.getCatArray().last().desc, QString("Savings"));

        // March's budget: to the table's first cell, along to March, and typed.
        press(Qt::Key_Home, Qt::ControlModifier);
        for (int column = 0; column < budget->columnWithIdentifier("mar"); ++column)
            press(Qt::Key_Right);
        typeText("3000");
        endEdit();
        QCOMPARE(source.getMonthlyBudget().value("mar"), QString("3000"));
        // The cursor stays on the cell just stored (the row below cannot be chosen): April is next.
        QCOMPARE(budget->currentIndex().column(), budget->columnWithIdentifier("mar"));
        press(Qt::Key_Right);
        typeText("3100");
        endEdit();
        QCOMPARE(source.getMonthlyBudget().value("apr"), QString("3100"));

        // The register, at March through Go to Month.
        press(Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(source.getSelectedTab(), 1);
        press(Qt::Key_G, Qt::ControlModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        press(Qt::Key_Home);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QTRY_COMPARE(source.getCheckView()->getMonthIndex(), 2);
        // Offscreen, the closed list takes the window system's activation a moment later; the
        // main window takes it back, as a desktop gives it back when a list closes.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTest::qWait(300);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY(QApplication::focusWidget());

        // Two entries: a small one, then one with every field, going along with Tab.
        press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        typeText("9");
        endEdit();
        press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        typeText("42.5");
        press(Qt::Key_Tab);
        typeText("15");
        press(Qt::Key_Tab);
        typeText("Piggy bank");
        press(Qt::Key_Tab);
        typeText("Savings");
        press(Qt::Key_Tab);
        typeText("monthly");
        endEdit();
        const int piggy = rowOf("Piggy bank");
        QVERIFY(piggy >= 0);
        const cwRegisterEntry added = month->entryAtRow(piggy);
        QCOMPARE(added.entry.amount(), QString("42.50"));
        QCOMPARE(added.entry.day(), QString("15"));
        QCOMPARE(added.category, QString("Savings"));
        QCOMPARE(added.entry.note(), QString("monthly"));

        // Reconciled: to the row's first cell, the check box, and Space.
        QTRY_VERIFY(entries->hasFocus());
        QCOMPARE(entries->currentIndex().row(), piggy);
        press(Qt::Key_Home);
        press(Qt::Key_Space);
        QCOMPARE(month->entryAtRow(piggy).entry.reconciled(), QString("R"));

        // Sorted by amount from the Register menu, and the header says so.
        press(Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        press(Qt::Key_S);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) &&
                    QApplication::activePopupWidget()->objectName() == "menuSortBy");
        press(Qt::Key_A);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(entries->horizontalHeader()->sortIndicatorSection(), entries->columnWithIdentifier("amount"));
        QCOMPARE(month->entryAtRow(0).entry.amount(), QString("9.00"));
        QCOMPARE(entries->selectedRows(), QList<int>({rowOf("Piggy bank")}));

        // Carried over into April with the button's access key, after its question.
        answers.expect("Confirm Carry-Over", "Insert data into April ?", "OK");
        press(Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(answers.allAnswered());

        // The small entry deleted: up to it and Delete, after its question.
        for (int step = 0; step < 20 && !entries->hasFocus(); ++step)
            press(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(entries->hasFocus());
        press(Qt::Key_PageUp);
        QCOMPARE(entries->selectedRows(), QList<int>({0}));
        answers.expect("Confirm Delete", QString(), "OK");
        press(Qt::Key_Delete);
        QVERIFY(answers.allAnswered());
        QCOMPARE(month->count(), 1);

        // Saved, and the program quits.
        press(Qt::Key_S, Qt::ControlModifier);
        press(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(terminated.count(), 1);
    }

    cwStartedModel saved;
    saved.model.loadFile(path);
    QVERIFY(saved.model.takeHeadlessAlerts().isEmpty());
    QCOMPARE(saved.model.getMonthlyBudget().value("mar"), QString("3000"));
    const cwMonthMap& savings = saved.model.getCatDataDictionary().value("Savings");
    QCOMPARE(savings.value("mar").mid(1), cwMonthList({testEntry("15", "42.50", "Piggy bank", "monthly", "R")}));
    QCOMPARE(savings.value("apr").mid(1), cwMonthList({testEntry("15", "42.50", "Piggy bank")}));
    for (const cwMonthMap& category : saved.model.getCatDataDictionary())
        for (const cwMonthList& list : category)
            for (const cwEntry& entry : list)
                QVERIFY(entry.amount() != "9.00");
}

CW_TEST_MAIN(TestKeyboardWalk)
#include "TestKeyboardWalk.moc"
