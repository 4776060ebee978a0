/*
 * Runs the preferences sheet: the constructor builds PrefWindow's form into the sheet and ties
 * each control's user action to a slot that writes one option to the user defaults at once.
 * openCustomModalSheet fills every control from the stored options before the sheet opens. The
 * sync option gates the engine and script controls, and the view choice shows or hides the
 * carry-over box; the view and its box are set together in setEnvelopeMode, both on opening and on
 * a click.
 */
#include "sheets/cwPrefWindowCtrl.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>

#include "platform/cwUserDefaults.h"
#include "ui_PrefWindow.h"

namespace {
cwUserDefaults& defaults()
{
    return cwUserDefaults::standardUserDefaults();
}
}

cwPrefWindowCtrl::cwPrefWindowCtrl()
    : _ui(new Ui::PrefWindow)
{
    _ui->setupUi(_myCustomSheet);
    _syncDataCheckBox = _ui->_syncDataCheckBox;
    _syncEngine = _ui->_syncEngine;
    _svnRunScript = _ui->_svnRunScript;
    _sortDataCheckBox = _ui->_sortDataCheckBox;
    _viewSelection = _ui->_viewSelection;
    _carryOverEnvelopes = _ui->_carryOverEnvelopes;
    _viewSelection->setId(_ui->_standardView, 0);
    _viewSelection->setId(_ui->_envelopeView, 1);

    // Only the user's clicks write: filling the controls on opening sends no clicked signal.
    connect(_sortDataCheckBox, &QAbstractButton::clicked, this, &cwPrefWindowCtrl::sortData);
    connect(_syncDataCheckBox, &QAbstractButton::clicked, this, &cwPrefWindowCtrl::syncDataWithSVN);
    // activated, unlike currentIndexChanged, fires only on the user's choice, so setCurrentIndex
    // on opening writes nothing.
    connect(_syncEngine, &QComboBox::activated, this, &cwPrefWindowCtrl::syncEngineSelected);
    connect(_svnRunScript, &QAbstractButton::clicked, this, &cwPrefWindowCtrl::svnRunScript);
    connect(_ui->_standardView, &QAbstractButton::clicked, this, &cwPrefWindowCtrl::standardSelected);
    connect(_ui->_envelopeView, &QAbstractButton::clicked, this, &cwPrefWindowCtrl::envelopeSelected);
    connect(_carryOverEnvelopes, &QAbstractButton::clicked, this, &cwPrefWindowCtrl::envelopeCarryOverSelected);
    // Close is the form's only way out; Escape takes the base sheetDismissed, which closes as
    // well.
    connect(_ui->_closeButton, &QAbstractButton::clicked, this, &cwPrefWindowCtrl::closePressed);
}

cwPrefWindowCtrl::~cwPrefWindowCtrl() = default;

void cwPrefWindowCtrl::openCustomModalSheet(QWidget* parent)
{
    const bool syncData = defaults().boolForKey(cwPreferenceKey::syncData);
    _syncDataCheckBox->setChecked(syncData);
    _svnRunScript->setChecked(defaults().boolForKey(cwPreferenceKey::svnRunScript));
    // Both controls follow the stored sync option: with it off they show their own stored values
    // but cannot be changed.
    _svnRunScript->setEnabled(syncData);
    // Any stored engine other than "git", an empty one included, selects item 0, Subversion.
    _syncEngine->setCurrentIndex(defaults().stringForKey(cwPreferenceKey::syncEngine) == u"git" ? 1 : 0);
    _syncEngine->setEnabled(syncData);
    _sortDataCheckBox->setChecked(defaults().boolForKey(cwPreferenceKey::sortData));
    setEnvelopeMode(defaults().boolForKey(cwPreferenceKey::envelopeView));
    _carryOverEnvelopes->setChecked(defaults().boolForKey(cwPreferenceKey::envelopeCarryOver));
    openModalSheet(parent);
}

// Carrying envelopes over only means something with envelopes: its box shows in envelope mode
// alone, and keeps its option while hidden.
void cwPrefWindowCtrl::setEnvelopeMode(bool on)
{
    // QButtonGroup is exclusive by default, so checking one button unchecks the other.
    _viewSelection->button(on ? 1 : 0)->setChecked(true);
    _carryOverEnvelopes->setHidden(!on);
}

void cwPrefWindowCtrl::sortData()
{
    // isChecked already holds the new state when clicked fires, so the value written is the one
    // the user just set.
    defaults().set(cwPreferenceKey::sortData, _sortDataCheckBox->isChecked());
}

void cwPrefWindowCtrl::syncDataWithSVN()
{
    const bool on = _syncDataCheckBox->isChecked();
    defaults().set(cwPreferenceKey::syncData, on);
    // The script box and the engine keep their state; they are only out of reach while
    // synchronisation is off.
    _svnRunScript->setEnabled(on);
    _syncEngine->setEnabled(on);
}

void cwPrefWindowCtrl::syncEngineSelected(int index)
{
    // Example: index 1 writes "git", anything else, 0 included, writes "svn"; openCustomModalSheet
    // compares against that same "git".
    defaults().set(cwPreferenceKey::syncEngine, index == 1 ? QStringLiteral("git") : QStringLiteral("svn"));
}

void cwPrefWindowCtrl::svnRunScript()
{
    defaults().set(cwPreferenceKey::svnRunScript, _svnRunScript->isChecked());
}

void cwPrefWindowCtrl::standardSelected()
{
    // The option is written first, then the view's controls follow it, as in envelopeSelected.
    defaults().set(cwPreferenceKey::envelopeView, false);
    setEnvelopeMode(false);
}

void cwPrefWindowCtrl::envelopeSelected()
{
    defaults().set(cwPreferenceKey::envelopeView, true);
    setEnvelopeMode(true);
}

void cwPrefWindowCtrl::envelopeCarryOverSelected()
{
    defaults().set(cwPreferenceKey::envelopeCarryOver, _carryOverEnvelopes->isChecked());
}

void cwPrefWindowCtrl::closePressed()
{
    closeModalSheet();
}
