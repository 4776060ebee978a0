/*
 * Tests the program's sheets through a shared answerer that is told, before each sheet opens,
 * which title and text to expect and which button to press, and that may also run a check on the
 * open dialog. A notice controller is kept for the whole run, so its sheet window is made once and
 * reused from test to test; its widgets can be looked up before it opens. Each test's unexpected
 * or mismatched sheets pile up as failures in the answerer, and cleanup fails the test if any
 * remain. Every sheet is shown over one window, which is opened before the first test.
 */
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "sheets/cwAboutWinCtrl.h"
#include "sheets/cwNotifyWinCtrl.h"
#include "sheets/cwPrefWindowCtrl.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwTestMain.h"

class TestSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void noticeAnswers_data();
    void noticeAnswers();
    void noticeButtonsFollowTheCancelOffer();
    void noticeShowsEveryLine();
    void escapeAnswersAsTheSheetWould();
    void aboutSheetIsReused();
    void reusedSheetOutlivesTheSheetItWasShownOver_data();
    void reusedSheetOutlivesTheSheetItWasShownOver();

private:
    QWidget _window;
    // Shared by every test, so one test's use of this sheet must leave it fit to open again in the
    // next.
    cwNotifyWinCtrl _notice;
};

void TestSheets::initTestCase()
{
    _window.resize(800, 500);
    _window.show();
}

void TestSheets::cleanup()
{
    // Taking the failures also clears them, so one test's failures never carry into the next.
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestSheets::noticeAnswers_data()
{
    QTest::addColumn<bool>("withCancel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    // modalCustomSheet returns 1 for OK and 0 for Cancel, whether or not Cancel was offered.
    QTest::newRow("OK alone") << false << "OK" << 1;
    QTest::newRow("OK offered with Cancel") << true << "OK" << 1;
    QTest::newRow("Cancel") << true << "Cancel" << 0;
}

void TestSheets::noticeAnswers()
{
    QFETCH(bool, withCancel);
    QFETCH(QString, button);
    QFETCH(int, result);
    cwSheetAnswerer::instance().expect("WARNING", "Really?", button);
    QCOMPARE(_notice.modalCustomSheet(&_window, "WARNING", "Really?", withCancel), result);
}

void TestSheets::noticeButtonsFollowTheCancelOffer()
{
    // The button is looked up once and reused across all three openings, so the last false case
    // checks that Cancel is hidden again after being shown.
    auto* cancel = _notice.sheetWindow()->findChild<QPushButton*>("_cancelButton");
    const QList<bool> offers{false, true, false};
    for (bool withCancel : offers) {
        QPoint origin;
        bool cancelShown = false;
        cwSheetAnswerer::instance().expect("Title", "Text", "OK", [&](QDialog*) {
            origin = _notice.okButtonOrigin();
            cancelShown = cancel->isVisible();
        });
        _notice.modalCustomSheet(&_window, "Title", "Text", withCancel);
        // OK sits 42 pixels further left (160 against 202) when Cancel shares its row.
        QCOMPARE(origin, withCancel ? QPoint(160, 12) : QPoint(202, 12));
        QCOMPARE(cancelShown, withCancel);
    }
}

void TestSheets::noticeShowsEveryLine()
{
    const QString message = "Line one\nLine two\nLine three";
    auto* label = _notice.sheetWindow()->findChild<QLabel*>("_windowMessage");
    int height = 0;
    // The height is read while the sheet is open; three lines need at least three line spacings.
    cwSheetAnswerer::instance().expect("Lines", message, "OK", [&](QDialog*) { height = label->height(); });
    _notice.modalCustomSheet(&_window, "Lines", message, false);
    QVERIFY(height >= 3 * label->fontMetrics().lineSpacing());
}

void TestSheets::escapeAnswersAsTheSheetWould()
{
    // Escape is the sheet's Cancel when it offers one, and its OK when it does not. Nobody
    // expects these sheets, so the answerer dismisses them the way Escape does.
    QCOMPARE(_notice.modalCustomSheet(&_window, "Esc", "Cancel me", true), 0);
    QCOMPARE(_notice.modalCustomSheet(&_window, "Esc", "Just a notice", false), 1);
    // Exactly two failures, one for each unexpected sheet; taking them here keeps cleanup from
    // failing the test.
    QCOMPARE(cwSheetAnswerer::instance().takeFailures().size(), 2);
}

void TestSheets::aboutSheetIsReused()
{
    cwAboutWinCtrl about;
    auto& answers = cwSheetAnswerer::instance();
    answers.expect("About Window", "Coinwick 1.0\nfirst", "Close");
    about.openCustomModalSheet(&_window, "About Window", "Coinwick 1.0\nfirst");
    QDialog* first = about.sheetWindow();
    answers.expect("About Window", "Coinwick 1.0\nsecond", "Close");
    about.openCustomModalSheet(&_window, "About Window", "Coinwick 1.0\nsecond");
    // The same dialog pointer shows the controller kept its first sheet rather than making a new
    // one.
    QCOMPARE(about.sheetWindow(), first);
}

void TestSheets::reusedSheetOutlivesTheSheetItWasShownOver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("notice") << "notice";
    QTest::newRow("about") << "about";
    QTest::newRow("preferences") << "preferences";
}

void TestSheets::reusedSheetOutlivesTheSheetItWasShownOver()
{
    // A sheet made once and kept is shown over another sheet, which is then closed and
    // destroyed, as a sheet made for one use is; the kept sheet must still open afterwards.
    QFETCH(QString, kind);
    cwAboutWinCtrl about;
    cwPrefWindowCtrl preferences;
    std::function<void(QWidget*)> open;
    QString title;
    QString button = "Close";
    if (kind == "notice") {
        open = [this](QWidget* parent) { _notice.modalCustomSheet(parent, "Kept", "Still here", false); };
        title = "Kept";
        button = "OK";
    } else if (kind == "about") {
        open = [&](QWidget* parent) { about.openCustomModalSheet(parent, "About Window", "Still here"); };
        title = "About Window";
    } else {
        open = [&](QWidget* parent) { preferences.openCustomModalSheet(parent); };
    }

    auto& answers = cwSheetAnswerer::instance();
    // Made on the heap so it can be deleted once its sheet has closed, taking the sheet shown over
    // it out of that sheet's hands.
    auto* host = new cwAboutWinCtrl;
    // While Host is open, its check opens the kept sheet over it; the next expectation answers
    // that inner sheet.
    answers.expect("Host", QString(), "Close", [&](QDialog* sheet) { open(sheet); });
    answers.expect(title, QString(), button);
    host->openCustomModalSheet(&_window, "Host", "Made for one use");
    delete host;

    answers.expect(title, QString(), button);
    // Opening again over the window fails if the kept sheet went down with the deleted host.
    open(&_window);
    QVERIFY(answers.allAnswered());
}

CW_TEST_MAIN(TestSheets)
#include "TestSheets.moc"
