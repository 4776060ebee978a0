/*
 * Checks the preferences store and the preferences sheet that edits it, each test function and
 * data row starting from an empty native user-scope store that init() clears. One main window is
 * shown and one sheet controller is built for the whole run, so the sheet's widgets carry over
 * between tests while the stored values do not. withSheetOpen queues the steps on a zero-delay
 * timer before opening the modal sheet. They run inside the sheet's event loop, then press Close.
 * Store checks go through cwUserDefaults via read(), and straight through QSettings via stored(),
 * to compare its API with what lands in the file.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <functional>

#include "platform/cwUserDefaults.h"
#include "sheets/cwPrefWindowCtrl.h"
#include "support/cwTestMain.h"

// The preferences store's keys, and the preferences sheet through its real controls: what it
// shows, what each click stores.
class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    // Shows the parent first so the sheet has a visible window to open on; the controller is built
    // once and reused by every test.
    void initTestCase();
    void cleanupTestCase();
    // Runs before each test function and before each data row, so every row sees no stored keys.
    void init();
    void everyKeyKeepsItsNameAndDefault_data();
    void everyKeyKeepsItsNameAndDefault();
    void changedOnlyForARealChange_data();
    void changedOnlyForARealChange();
    void showsTheStoredOptions_data();
    void showsTheStoredOptions();
    void closingUntouchedWritesNothing();
    void everyClickStoresAtOnce_data();
    void everyClickStoresAtOnce();
    void syncBoxGatesTheScriptBoxWithoutClearingIt();
    void syncEngineIsChosenBesideTheBox();
    void viewChoiceSelectsItsButton();
    void carryOverBoxFollowsTheViewChoice();

private:
    // Runs the steps inside the open sheet, then presses its Close button.
    void withSheetOpen(const std::function<void()>& steps);
    // Finds a control of the open sheet by object name, searching its children recursively;
    // returns null when no child has that name.
    QAbstractButton* button(const char* name) const;
    // Reads the settings file directly, bypassing cwUserDefaults, so a test can tell what was
    // actually written from what the API answers.
    static QSettings stored();
    static QVariant read(cwPreferenceKey key);
    static cwUserDefaults& defaults() { return cwUserDefaults::standardUserDefaults(); }

    // Lives for the whole run and outlives _prefs, which cleanupTestCase deletes first.
    QMainWindow _parent;
    cwPrefWindowCtrl* _prefs = nullptr;
};

QSettings TestPreferences::stored()
{
    // The tests compare what this store holds with what defaults() wrote, so it has to name the
    // same native user-scope store.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Coinwick", "Coinwick");
}

void TestPreferences::initTestCase()
{
    _parent.resize(800, 600);
    _parent.show();
    _prefs = new cwPrefWindowCtrl;
}

void TestPreferences::cleanupTestCase()
{
    delete _prefs;  // before the window it was shown on
}

void TestPreferences::init()
{
    QSettings settings = stored();
    settings.clear();
    // Writes the cleared state out now, rather than when this QSettings object is destroyed.
    settings.sync();
}

// What the store answers for the key, read as the key's type.
QVariant TestPreferences::read(cwPreferenceKey key)
{
    // The default's type picks the typed getter: lastTab defaults to QVariant(0), an Int, so it is
    // read with integerForKey; dataFile defaults to an empty QString and falls to stringForKey.
    switch (preferenceDefault(key).typeId()) {
    case QMetaType::Bool:
        return defaults().boolForKey(key);
    case QMetaType::Int:
        return defaults().integerForKey(key);
    default:
        return defaults().stringForKey(key);
    }
}

// The names are those of preference files written by earlier versions: they must not change.
void TestPreferences::everyKeyKeepsItsNameAndDefault_data()
{
    // Each "other" value differs from its key's default, so setting it is a real change. Several
    // hold commas, spaces, a newline or a tab, and must survive the round trip through the file as
    // written.
    QTest::addColumn<cwPreferenceKey>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("byDefault");
    QTest::addColumn<QVariant>("other");
    QTest::newRow("sync") << cwPreferenceKey::syncData << "SyncData" << QVariant(false) << QVariant(true);
    QTest::newRow("run script") << cwPreferenceKey::svnRunScript << "SVNRunScript" << QVariant(false) << QVariant(true);
    QTest::newRow("sort") << cwPreferenceKey::sortData << "SortData" << QVariant(true) << QVariant(false);
    QTest::newRow("envelopes") << cwPreferenceKey::envelopeView << "EnvelopeView" << QVariant(false) << QVariant(true);
    QTest::newRow("carry over") << cwPreferenceKey::envelopeCarryOver << "EnvelopeCarryOver" << QVariant(false)
                                << QVariant(true);
    QTest::newRow("data file") << cwPreferenceKey::dataFile << "DataFile" << QVariant(QString())
                               << QVariant(QString("/home/a/My Budget, 2026.txt"));
    QTest::newRow("version") << cwPreferenceKey::currentVersion << "CurrentVersion" << QVariant(QString())
                             << QVariant(QString("1.2"));
    QTest::newRow("geometry") << cwPreferenceKey::windowGeometry << "WindowGeometry" << QVariant(QString())
                              << QVariant(QString("10,20,800,600"));
    QTest::newRow("maximised") << cwPreferenceKey::windowMaximized << "WindowMaximized" << QVariant(false)
                               << QVariant(true);
    QTest::newRow("budget widths") << cwPreferenceKey::budgetColumnWidths << "BudgetColumnWidths"
                                   << QVariant(QString()) << QVariant(QString("190,74,66"));
    QTest::newRow("register widths") << cwPreferenceKey::registerColumnWidths << "RegisterColumnWidths"
                                     << QVariant(QString()) << QVariant(QString("40,200"));
    QTest::newRow("tab") << cwPreferenceKey::lastTab << "LastTab" << QVariant(0) << QVariant(1);
    QTest::newRow("recent") << cwPreferenceKey::recentDocuments << "RecentDocuments" << QVariant(QString())
                            << QVariant(QString("/a.txt\n/b.txt"));
    QTest::newRow("last years") << cwPreferenceKey::lastYearFiles << "LastYearFiles" << QVariant(QString())
                                << QVariant(QString("/b-2026.txt\t/b-2025.txt"));
}

void TestPreferences::everyKeyKeepsItsNameAndDefault()
{
    QFETCH(cwPreferenceKey, key);
    QFETCH(QString, name);
    QFETCH(QVariant, byDefault);
    QFETCH(QVariant, other);
    QCOMPARE(preferenceName(key), name);
    QCOMPARE(preferenceDefault(key), byDefault);
    // On the empty store that init() leaves, every key must read as its default.
    QCOMPARE(read(key), byDefault);

    defaults().set(key, other);
    QCOMPARE(read(key), other);
    // The file keeps the value as text: lastTab set to 1 must store "1", and a switch set to true
    // must store "true".
    QCOMPARE(stored().value(name).toString(), other.toString());
    // What an earlier run stored, read back as the text the file keeps.
    QSettings earlier = stored();
    earlier.setValue(name, other.toString());
    earlier.sync();
    QCOMPARE(read(key), other);
}

void TestPreferences::changedOnlyForARealChange_data()
{
    QTest::addColumn<cwPreferenceKey>("key");
    QTest::addColumn<QString>("storedText");  // as an earlier run left it in the file; null for none
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("changes");
    // Each row seeds the file (or not), writes a value and says whether that write counts as a
    // change. Writing a key's default onto an empty store is no change, and the text "true"
    // already equals the switch value true.
    QTest::newRow("the default again") << cwPreferenceKey::sortData << QString() << QVariant(true) << false;
    QTest::newRow("off from the default") << cwPreferenceKey::sortData << QString() << QVariant(false) << true;
    QTest::newRow("empty text over none") << cwPreferenceKey::dataFile << QString() << QVariant(QString()) << false;
    QTest::newRow("the same text") << cwPreferenceKey::dataFile << "/a.txt" << QVariant("/a.txt") << false;
    QTest::newRow("another text") << cwPreferenceKey::dataFile << "/a.txt" << QVariant("/b.txt") << true;
    QTest::newRow("a switch kept as text") << cwPreferenceKey::syncData << "true" << QVariant(true) << false;
    QTest::newRow("a switch turned off") << cwPreferenceKey::syncData << "true" << QVariant(false) << true;
    QTest::newRow("a number kept as text") << cwPreferenceKey::lastTab << "1" << QVariant(1) << false;
    QTest::newRow("another number") << cwPreferenceKey::lastTab << "1" << QVariant(0) << true;
}

void TestPreferences::changedOnlyForARealChange()
{
    QFETCH(cwPreferenceKey, key);
    QFETCH(QString, storedText);
    QFETCH(QVariant, value);
    QFETCH(bool, changes);
    // QString() is null, so rows seeded with it write nothing; an empty but non-null string would
    // store an empty value.
    if (!storedText.isNull()) {
        QSettings earlier = stored();
        earlier.setValue(preferenceName(key), storedText);
        earlier.sync();
    }
    // Made after the seed, which goes straight to the file and must not be counted.
    QSignalSpy changed(&defaults(), &cwUserDefaults::changed);

    defaults().set(key, value);
    QCOMPARE(changed.count(), changes ? 1 : 0);
    if (changes)
        QCOMPARE(changed.first().first().value<cwPreferenceKey>(), key);
    defaults().set(key, value);  // stored already: nothing more to say
    QCOMPARE(changed.count(), changes ? 1 : 0);
    // Also checks the typed read of seeded text: "1" stored for lastTab reads back as the int 1.
    QCOMPARE(read(key), value);
}

QAbstractButton* TestPreferences::button(const char* name) const
{
    return _prefs->sheetWindow()->findChild<QAbstractButton*>(name);
}

void TestPreferences::withSheetOpen(const std::function<void()>& steps)
{
    bool ran = false;
    // The zero-delay timer can only fire once an event loop runs, and the test relies on
    // openCustomModalSheet returning only after the sheet closes, so the steps run while the sheet
    // is up. A failed QCOMPARE in the steps returns only from the lambda, so the Close click below
    // still runs and the sheet cannot hang the run.
    QTimer::singleShot(0, this, [&] {
        ran = true;
        // Checks both the controller's flag and the window's visibility before trusting the
        // sheet's widgets.
        if (_prefs->isSheetOpen() && _prefs->sheetWindow()->isVisible())
            steps();
        else
            QTest::qFail("the preferences sheet is not open", __FILE__, __LINE__);
        button("_closeButton")->click();
    });
    _prefs->openCustomModalSheet(&_parent);
    // Fails if the sheet returned without ever running the steps.
    QVERIFY(ran);
    QVERIFY(!_prefs->sheetWindow()->isVisible());
}

void TestPreferences::showsTheStoredOptions_data()
{
    // The two mixed rows set the sync and script switches apart, to show that the script box's
    // enabled state follows sync alone.
    QTest::addColumn<bool>("syncData");
    QTest::addColumn<bool>("runScript");
    QTest::addColumn<bool>("sortData");
    QTest::addColumn<bool>("envelope");
    QTest::addColumn<bool>("carryOver");
    QTest::newRow("all off") << false << false << false << false << false;
    QTest::newRow("all on") << true << true << true << true << true;
    QTest::newRow("script on, sync off") << false << true << true << false << false;
    QTest::newRow("sync on, script off") << true << false << false << true << true;
}

void TestPreferences::showsTheStoredOptions()
{
    QFETCH(bool, syncData);
    QFETCH(bool, runScript);
    QFETCH(bool, sortData);
    QFETCH(bool, envelope);
    QFETCH(bool, carryOver);
    // Stored before opening, so the sheet must show them from the store.
    defaults().set(cwPreferenceKey::syncData, syncData);
    defaults().set(cwPreferenceKey::svnRunScript, runScript);
    defaults().set(cwPreferenceKey::sortData, sortData);
    defaults().set(cwPreferenceKey::envelopeView, envelope);
    defaults().set(cwPreferenceKey::envelopeCarryOver, carryOver);

    withSheetOpen([&] {
        QCOMPARE(_prefs->_syncDataCheckBox->isChecked(), syncData);
        QCOMPARE(_prefs->_svnRunScript->isChecked(), runScript);
        QCOMPARE(_prefs->_svnRunScript->isEnabled(), syncData);
        QCOMPARE(_prefs->_sortDataCheckBox->isChecked(), sortData);
        // In the view button group, id 0 is the standard view and id 1 the envelope view.
        QCOMPARE(_prefs->_viewSelection->checkedId(), envelope ? 1 : 0);
        QCOMPARE(_prefs->_carryOverEnvelopes->isChecked(), carryOver);
        // The carry-over box only counts with envelopes.
        QCOMPARE(_prefs->_carryOverEnvelopes->isVisible(), envelope);
    });
}

void TestPreferences::closingUntouchedWritesNothing()
{
    withSheetOpen([] {});
    // Showing the defaults and closing must leave the file without a single key.
    QCOMPARE(stored().allKeys(), QStringList());
    // The defaults showed: sorting on, everything else off.
    QVERIFY(defaults().boolForKey(cwPreferenceKey::sortData));
    QVERIFY(!defaults().boolForKey(cwPreferenceKey::syncData));
}

void TestPreferences::everyClickStoresAtOnce_data()
{
    // control is the object name of the widget to click; before is stored first, and one click
    // must turn it into after.
    QTest::addColumn<QString>("control");
    QTest::addColumn<cwPreferenceKey>("key");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::newRow("sort off") << "_sortDataCheckBox" << cwPreferenceKey::sortData << true << false;
    QTest::newRow("sort on") << "_sortDataCheckBox" << cwPreferenceKey::sortData << false << true;
    QTest::newRow("sync on") << "_syncDataCheckBox" << cwPreferenceKey::syncData << false << true;
    QTest::newRow("sync off") << "_syncDataCheckBox" << cwPreferenceKey::syncData << true << false;
    QTest::newRow("envelope view") << "_envelopeView" << cwPreferenceKey::envelopeView << false << true;
    QTest::newRow("standard view") << "_standardView" << cwPreferenceKey::envelopeView << true << false;
    QTest::newRow("carry over on") << "_carryOverEnvelopes" << cwPreferenceKey::envelopeCarryOver << false << true;
    QTest::newRow("carry over off") << "_carryOverEnvelopes" << cwPreferenceKey::envelopeCarryOver << true << false;
}

void TestPreferences::everyClickStoresAtOnce()
{
    QFETCH(QString, control);
    QFETCH(cwPreferenceKey, key);
    QFETCH(bool, before);
    QFETCH(bool, after);
    defaults().set(key, before);
    if (key == cwPreferenceKey::envelopeCarryOver)
        defaults().set(cwPreferenceKey::envelopeView, true);  // its box shows in envelope mode
    // Taken after seeding, so any key the click adds, the carry-over's view key included, shows up
    // as a difference.
    const QStringList keysBefore = stored().allKeys();

    withSheetOpen([&] {
        // findChild takes a char pointer, hence the conversion of the name.
        button(control.toLatin1())->click();
        // Stored while the sheet is still open, and nothing else with it.
        QCOMPARE(stored().value(preferenceName(key)).toBool(), after);
        QCOMPARE(stored().allKeys(), keysBefore);
    });
    // After the sheet closes, the API agrees with the file.
    QCOMPARE(defaults().boolForKey(key), after);
}

void TestPreferences::syncBoxGatesTheScriptBoxWithoutClearingIt()
{
    defaults().set(cwPreferenceKey::syncData, true);
    defaults().set(cwPreferenceKey::svnRunScript, true);

    withSheetOpen([&] {
        QVERIFY(_prefs->_svnRunScript->isEnabled());
        _prefs->_syncDataCheckBox->click();
        // Turning sync off disables the script box but leaves it checked.
        QVERIFY(!_prefs->_svnRunScript->isEnabled());
        QVERIFY(_prefs->_svnRunScript->isChecked());
        // Clicking a disabled box has no effect, so it stays checked.
        _prefs->_svnRunScript->click();  // out of reach while synchronisation is off
        QVERIFY(_prefs->_svnRunScript->isChecked());
    });
    QVERIFY(!defaults().boolForKey(cwPreferenceKey::syncData));
    // The script option survives in the store while sync is off.
    QVERIFY(defaults().boolForKey(cwPreferenceKey::svnRunScript));

    withSheetOpen([&] {
        QVERIFY(_prefs->_svnRunScript->isChecked());
        QVERIFY(!_prefs->_svnRunScript->isEnabled());
        _prefs->_syncDataCheckBox->click();
        QVERIFY(_prefs->_svnRunScript->isEnabled());
        QVERIFY(_prefs->_svnRunScript->isChecked());
        _prefs->_svnRunScript->click();
        // Once sync is back on, a click on the script box is stored at once.
        QCOMPARE(stored().value("SVNRunScript").toBool(), false);
    });
    QVERIFY(defaults().boolForKey(cwPreferenceKey::syncData));
}

// Subversion unless Git is chosen; the choice is stored when made, and is out of reach (kept)
// while synchronisation is off.
void TestPreferences::syncEngineIsChosenBesideTheBox()
{
    withSheetOpen([&] {
        // On the empty store the first engine is shown, and its box is disabled because sync is
        // off.
        QCOMPARE(_prefs->_syncEngine->currentText(), QString("Subversion"));
        QVERIFY(!_prefs->_syncEngine->isEnabled());
        _prefs->_syncDataCheckBox->click();
        QVERIFY(_prefs->_syncEngine->isEnabled());
        QTest::keyClick(_prefs->_syncEngine, Qt::Key_Down);
        // Key Down selects the second entry; the store keeps the lower-case form of the text
        // shown.
        QCOMPARE(stored().value("SyncEngine").toString(), QString("git"));
        _prefs->_syncDataCheckBox->click();
        QVERIFY(!_prefs->_syncEngine->isEnabled());
    });
    // Turning sync back off disabled the combo box but kept the stored choice.
    QCOMPARE(defaults().stringForKey(cwPreferenceKey::syncEngine), QString("git"));
    withSheetOpen([&] {
        // Reopening shows the stored choice, still disabled since sync is off again.
        QCOMPARE(_prefs->_syncEngine->currentText(), QString("Git"));
        QVERIFY(!_prefs->_syncEngine->isEnabled());
    });
}

void TestPreferences::viewChoiceSelectsItsButton()
{
    withSheetOpen([&] {
        // With nothing stored, the standard view (id 0) is selected.
        QCOMPARE(_prefs->_viewSelection->checkedId(), 0);
        button("_envelopeView")->click();
        QCOMPARE(_prefs->_viewSelection->checkedId(), 1);
        QVERIFY(!button("_standardView")->isChecked());
        // Selecting by mode writes nothing.
        _prefs->setEnvelopeMode(false);
        QCOMPARE(_prefs->_viewSelection->checkedId(), 0);
        // The store still holds the envelope click made just before.
        QVERIFY(stored().value("EnvelopeView").toBool());
    });
}

void TestPreferences::carryOverBoxFollowsTheViewChoice()
{
    withSheetOpen([&] {
        // Hidden at first: the store is empty and the standard view shows.
        QVERIFY(!_prefs->_carryOverEnvelopes->isVisible());
        button("_envelopeView")->click();
        QVERIFY(_prefs->_carryOverEnvelopes->isVisible());
        // Turns the carry-over option on, its stored default being off.
        _prefs->_carryOverEnvelopes->click();
        button("_standardView")->click();
        QVERIFY(!_prefs->_carryOverEnvelopes->isVisible());
    });
    // Hiding the box keeps its option.
    QVERIFY(defaults().boolForKey(cwPreferenceKey::envelopeCarryOver));
}

CW_TEST_MAIN(TestPreferences)
#include "TestPreferences.moc"
