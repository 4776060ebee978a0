/*
 * Qt Test cases that start the application's main window through a MyDataSource and drive its
 * window commands, answering every modal sheet through cwSheetAnswerer. A test queues an
 * expectation of title, message and button, sometimes with an inspector that works the sheet
 * before the button is pressed, then triggers the command and checks that the expectations were
 * met. init clears the stored settings and points cwBundle at an empty temporary resource folder,
 * so each test starts from default preferences and has a companion executable only when
 * makeCompanion writes one. cleanup deletes both and turns any failure the answerer collected into
 * a failure of the test.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

#include "app/cwWindowCommands.h"
#include "budget/MyDataSource.h"
#include "platform/cwBundle.h"
#include "platform/cwUserDefaults.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwTestMain.h"

// The application's own commands: preferences, about, help, the worksheet, the test notice,
// and the companion application started with the program.
class TestCommands : public QObject
{
    Q_OBJECT

public slots:
    // Target of the mailto handler that aboutSheetNamesVersionAndSupport registers, so the sheet's
    // e-mail button records its URL here instead of opening a mail program; QDesktopServices
    // invokes it by name, which is why it is a slot.
    void mailRequested(const QUrl& url) { _mailUrls << url; }

private slots:
    void init();
    void cleanup();

    void companionIsStartedWithoutArguments();
    void missingCompanionEndsStartUp_data();
    void missingCompanionEndsStartUp();
    void companionNeedsSynchronisation();
    void envelopeChoiceTakesEffectWhenPreferencesClose();
    void carryOverTakesEffectWhenPreferencesClose();
    void aboutSheetNamesVersionAndSupport();
    void helpShowsTheBundledPage();
    void helpWithoutItsPageSaysSo();
    void helpClosesByButtonAndKeys_data();
    void helpClosesByButtonAndKeys();
    void worksheetOnlyCloses();
    void testNoticeOffersCancel();

private:
    // Builds the main window and runs start-up; answers whether start-up went on.
    bool startProgram();
    void makeCompanion(const QString& body);

    // Made fresh by init and deleted by cleanup, which also removes the folder and whatever
    // makeCompanion or the program wrote into it.
    QTemporaryDir* _resources = nullptr;
    // Null until startProgram runs; cleanup deletes it.
    MyDataSource* _source = nullptr;
    QList<QUrl> _mailUrls;
};

void TestCommands::init()
{
    // Clears the user-scope native settings under the application's organisation and name, so a
    // preference set by an earlier test, such as svnRunScript or envelopeView, starts each test
    // unset.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Coinwick", "Coinwick").clear();
    _resources = new QTemporaryDir;
    // From here on cwBundle resolves resources in the empty temporary folder, so the companion
    // bundle and the help page are absent unless a test provides them.
    cwBundle::setResourcePathForTesting(_resources->path());
}

void TestCommands::cleanup()
{
    delete _source;
    _source = nullptr;
    delete _resources;
    _resources = nullptr;
    // takeFailures empties the answerer's list, so an unmatched sheet fails this test and is not
    // reported again by the next one.
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

bool TestCommands::startProgram()
{
    _source = new MyDataSource;
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::currentVersion, _source->getVersion());
    connectWindowCommands(*_source);
    // loadMainWindow answers false when start-up stops, which the missing-companion cases expect.
    return _source->loadMainWindow();
}

void TestCommands::makeCompanion(const QString& body)
{
    // The companion is looked up as an executable inside a bundle folder in the resource path;
    // mkpath also succeeds when the folder already exists.
    QDir(_resources->path()).mkpath("Fernhollow.app");
    const QString executable = _resources->filePath("Fernhollow.app/Fernhollow");
    QFile file(executable);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A shell script made of the shebang line and the test's command, ending in a newline.
    file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    file.close();
    // Without the owner's execute bit the script could not be started as a program.
    QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
}

void TestCommands::companionIsStartedWithoutArguments()
{
    const QString marker = _resources->filePath("started");
    // The script writes its argument count, "$#", into the marker file; the single quotes keep the
    // path one word for the shell.
    makeCompanion(QString("echo \"$#\" > '%1'").arg(marker));
    // Both syncData and svnRunScript are on here; companionNeedsSynchronisation leaves syncData
    // off and sees no start.
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::syncData, true);
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::svnRunScript, true);

    cwSheetAnswerer::instance().expect("Continue", "Continue launching Coinwick", "OK");
    QVERIFY(startProgram());
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    // The companion writes how many arguments it was given, and runs on by itself.
    const auto written = [&marker] {
        QFile started(marker);
        return started.open(QIODevice::ReadOnly) ? started.readAll() : QByteArray();
    };
    // QTRY_COMPARE polls until the script has written, since the companion runs apart from the
    // test; "0\n" is echo's output for zero arguments.
    QTRY_COMPARE(written(), QByteArray("0\n"));
}

void TestCommands::missingCompanionEndsStartUp_data()
{
    QTest::addColumn<QString>("companion");  // the executable's script, "" for none at all
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("runScriptAfter");
    // Without a bundle, OK on the alert clears svnRunScript and Cancel leaves it set; either way
    // start-up ends.
    QTest::newRow("no bundle, OK clears the option") << QString() << "OK" << false;
    QTest::newRow("no bundle, Cancel keeps it") << QString() << "Cancel" << true;
    QTest::newRow("bundle without its executable") << "-" << "OK" << false;
}

void TestCommands::missingCompanionEndsStartUp()
{
    QFETCH(QString, companion);
    QFETCH(QString, button);
    QFETCH(bool, runScriptAfter);
    // "-" gives a bundle folder with no executable inside, which raises the same alert as no
    // bundle at all.
    if (companion == "-")
        QVERIFY(QDir(_resources->path()).mkpath("Fernhollow.app"));
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::syncData, true);
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::svnRunScript, true);

    cwSheetAnswerer::instance().expect(
        "Script NOT found", "Script <Fernhollow> not found in path.\nClick OK to clear RunScript option.\n", button);
    QVERIFY(!startProgram());
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    // Only OK clears the option; each row gives the value left behind.
    QCOMPARE(cwUserDefaults::standardUserDefaults().boolForKey(cwPreferenceKey::svnRunScript), runScriptAfter);
}

void TestCommands::companionNeedsSynchronisation()
{
    const QString marker = _resources->filePath("started");
    makeCompanion(QString("echo \"$#\" > '%1'").arg(marker));
    // syncData stays unset after init's clearing, so the companion must not be started.
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::svnRunScript, true);
    QVERIFY(startProgram());  // an alert would fail the test
    // Waits 300 ms, giving a wrongly started script time to write the marker before checking that
    // it did not.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(marker));
}

void TestCommands::envelopeChoiceTakesEffectWhenPreferencesClose()
{
    QVERIFY(startProgram());
    auto* fillEnvelope = _source->getMainWindow()->findChild<QAbstractButton*>("_fillEnvelope");
    QVERIFY(fillEnvelope);
    // The envelope fill button is disabled in the standard view that start-up opens with.
    QVERIFY(!fillEnvelope->isEnabled());
    // Food's January gets a budget of 100 and an envelope entry (index 0) of 25.
    _source->createCategory("Food", "0");
    _source->getMonthlyBudget()["jan"] = "100";
    _source->getCatDataDictionary()["Food"]["jan"][0].setAmount("25");
    _source->updateView();
    QCOMPARE(_source->getCatArray()[0].value("jan"), QString("100"));

    // choose builds an inspector that clicks the named radio button on the preferences sheet
    // before the answerer presses Close.
    const auto choose = [](const char* view) {
        return [view](QDialog* sheet) { sheet->findChild<QRadioButton*>(view)->click(); };
    };
    cwSheetAnswerer::instance().expect("Preferences", QString(), "Close", choose("_envelopeView"));
    _source->openPrefsPanel();
    // Closing the preferences applies the choice: envelope mode on, the fill button enabled, and
    // the first fixed row showing the envelope total 25 instead of the budget 100.
    QVERIFY(_source->isEnvelopeEnabled());
    QVERIFY(fillEnvelope->isEnabled());
    QCOMPARE(_source->getCatArray()[0].value("jan"), QString("25"));

    // Choosing the standard view again restores the disabled button and the budget of 100.
    cwSheetAnswerer::instance().expect("Preferences", QString(), "Close", choose("_standardView"));
    _source->openPrefsPanel();
    QVERIFY(!_source->isEnvelopeEnabled());
    QVERIFY(!fillEnvelope->isEnabled());
    QCOMPARE(_source->getCatArray()[0].value("jan"), QString("100"));
}

// The table and the register open on February both take up January's left-over once the box is
// checked, and drop it once it is cleared.
void TestCommands::carryOverTakesEffectWhenPreferencesClose()
{
    // envelopeView is set beforehand because the inspector requires the carry-over box to be
    // visible on the sheet.
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::envelopeView, true);
    QVERIFY(startProgram());
    _source->createCategory("Food", "0");
    for (const char* month : {"jan", "feb"})
        _source->getCatDataDictionary()["Food"][month][0].setAmount("100");
    // A January spending of 30 against Food's 100 leaves 100 - 30 = 70 to carry into February.
    _source->getCatDataDictionary()["Food"]["jan"].append(cwEntry("3", "30.00", "Market", "", " "));
    _source->updateView();
    cwCheckViewData* data = _source->getCheckView()->getTableViewSource();
    // The register's data is loaded on February before the toggle, so the checks below show it
    // updating when the preferences close.
    data->loadMonthData("feb");
    QCOMPARE(data->getBudgetTotal(), QString("100"));

    const auto toggleCarryOver = [](QDialog* sheet) {
        auto* box = sheet->findChild<QCheckBox*>("_carryOverEnvelopes");
        QVERIFY(box && box->isVisible());
        box->click();
    };
    cwSheetAnswerer::instance().expect("Preferences", QString(), "Close", toggleCarryOver);
    _source->openPrefsPanel();
    // With carry-over, Food's row (the first after three fixed rows) and the second fixed row read
    // 100 + 70 = 170, the first fixed row keeps February's own 100, and the register's budget and
    // remaining are 170 because February has no spending.
    QCOMPARE(_source->getCatArray()[3].value("feb"), QString("170"));
    QCOMPARE(_source->getCatArray()[1].value("feb"), QString("170"));
    QCOMPARE(_source->getCatArray()[0].value("feb"), QString("100"));
    QCOMPARE(data->getBudgetTotal(), QString("170"));
    QCOMPARE(data->getRemaining(), QString("170"));

    // Clicking the box again clears it and February drops back to 100.
    cwSheetAnswerer::instance().expect("Preferences", QString(), "Close", toggleCarryOver);
    _source->openPrefsPanel();
    QCOMPARE(_source->getCatArray()[3].value("feb"), QString("100"));
    QCOMPARE(data->getBudgetTotal(), QString("100"));
    // Pairs with the loadMonthData call above, so the register gives up February before the test
    // ends.
    data->storeAndReleaseMonthData();
}

void TestCommands::aboutSheetNamesVersionAndSupport()
{
    QVERIFY(startProgram());
    // Routes mailto URLs to mailRequested; the handler is unset right after the sheet closes so no
    // other test sends mail here.
    QDesktopServices::setUrlHandler("mailto", this, "mailRequested");
    QString shown;
    cwSheetAnswerer::instance().expect("About Window", QString(), "Close", [&shown](QDialog* sheet) {
        // messageOf captures the sheet's text while the sheet is still open.
        shown = cwSheetAnswerer::messageOf(sheet);
        for (QAbstractButton* button : sheet->findChildren<QAbstractButton*>()) {
            // Every button whose text mentions mail, in any case, is clicked; the checks below
            // expect exactly one mail URL.
            if (button->text().contains("mail", Qt::CaseInsensitive))
                button->click();
        }
        QVERIFY(sheet->isVisible());  // e-mail leaves the sheet open
    });
    _source->openAboutPanel();
    QDesktopServices::unsetUrlHandler("mailto");

    const QStringList lines = shown.split('\n');
    // The first line is the program's name followed by the source's version, and at least one more
    // line follows.
    QCOMPARE(lines.first(), "Coinwick " + _source->getVersion());
    QVERIFY(lines.size() > 1);
    QCOMPARE(_mailUrls.size(), 1);
    QCOMPARE(_mailUrls.first().scheme(), QString("mailto"));
    // The mail URL's path, its address, must also appear in the sheet's text.
    QVERIFY(shown.contains(_mailUrls.first().path()));
}

namespace {
// Returns the browser of the first visible top-level window holding one, or null, so btnHelp must
// have shown the help window by the time it returns.
QTextBrowser* shownHelp()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* browser = window->findChild<QTextBrowser*>(); browser && window->isVisible())
            return browser;
    }
    return nullptr;
}
}  // namespace

void TestCommands::helpShowsTheBundledPage()
{
    // Replaces init's empty temporary folder with an empty path.
    cwBundle::setResourcePathForTesting(QString());  // the page the build puts beside the program
    QVERIFY(startProgram());
    _source->btnHelp();
    QTextBrowser* help = shownHelp();
    QVERIFY(help);
    const QString text = help->toPlainText();
    // Each topic is passed as the failure message, naming the heading that went missing.
    for (const char* topic : {"The budget table", "The register", "Envelope mode", "The data file", "Synchronisation"})
        QVERIFY2(text.contains(topic), topic);
    QVERIFY(text.contains("Save and Save As never commit"));
}

// A resource folder without the page: the window says what is missing instead of staying blank.
void TestCommands::helpWithoutItsPageSaysSo()
{
    // init's temporary folder has no help page in it.
    QVERIFY(startProgram());
    _source->btnHelp();
    QTextBrowser* help = shownHelp();
    QVERIFY(help);
    // The message names the page's full path under the temporary resource folder.
    QCOMPARE(help->toPlainText(), QString("The help page %1/help/coinwick.html is missing: Coinwick is not installed "
                                          "completely.").arg(_resources->path()));
}

void TestCommands::helpClosesByButtonAndKeys_data()
{
    QTest::addColumn<QKeySequence>("keys");  // none: the Close button
    // An empty sequence selects the Close-button branch below.
    QTest::newRow("Close button") << QKeySequence();
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void TestCommands::helpClosesByButtonAndKeys()
{
    QFETCH(QKeySequence, keys);
    QVERIFY(startProgram());
    _source->btnHelp();
    QTextBrowser* help = shownHelp();
    QVERIFY(help);
    QWidget* window = help->window();
    // Keys reach the window's shortcuts only once it is active, so the test waits for that first.
    QVERIFY(QTest::qWaitForWindowActive(window));
    if (keys.isEmpty()) {
        QAbstractButton* close = nullptr;
        for (auto* button : window->findChildren<QAbstractButton*>()) {
            // remove('&') drops a mnemonic marker so a label such as "&Close" still matches; the
            // last matching button wins.
            if (button->text().remove('&') == "Close")
                close = button;
        }
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
    } else {
        // Keys go to the browser, so the closing shortcuts must work with focus inside the page.
        QTest::keySequence(help, keys);
    }
    // Polls because the window may hide only after the event loop runs.
    QTRY_VERIFY(!window->isVisible());
}

void TestCommands::worksheetOnlyCloses()
{
    QVERIFY(startProgram());
    // The worksheet's menu button exists in the main window but is neither enabled nor visible
    // after start-up.
    auto* opener = _source->getMainWindow()->findChild<QAbstractButton*>("_menuWSBudget");
    QVERIFY(opener);
    QVERIFY(!opener->isEnabled());
    QVERIFY(!opener->isVisible());

    QDialog* first = nullptr;
    // Checks the sheet's three radio buttons and its January, June and December buttons, and
    // records the first sheet seen so the second opening can be compared with it.
    const auto inspect = [&first](QDialog* sheet) {
        QCOMPARE(sheet->findChildren<QRadioButton*>().size(), 3);
        for (const char* month : {"_monthJan", "_monthJun", "_monthDec"})
            QVERIFY(sheet->findChild<QAbstractButton*>(month));
        sheet->findChild<QAbstractButton*>("_monthMar")->click();  // does nothing
        QVERIFY(sheet->isVisible());
        if (!first)
            first = sheet;
        // Both commands must show the same dialog object, not a new one each time.
        QCOMPARE(sheet, first);
    };
    cwSheetAnswerer::instance().expect("Budget Worksheet", QString(), "Close", inspect);
    // menuWSBudget and modalWorkSheet each open the worksheet, and each opening is answered with
    // Close.
    _source->menuWSBudget();
    cwSheetAnswerer::instance().expect("Budget Worksheet", QString(), "Close", inspect);
    _source->modalWorkSheet();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
}

void TestCommands::testNoticeOffersCancel()
{
    QVERIFY(startProgram());
    // The test command's notice has a placeholder title and a two-line message, and is answered
    // with Cancel.
    cwSheetAnswerer::instance().expect("WindowTitle", "Test to display\nNew line", "Cancel");
    _source->btnTest();
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
}

CW_TEST_MAIN(TestCommands)
#include "TestCommands.moc"
