/*
 * Builds and runs the budget program's main window: loadMainWindow creates the cwMainWindow, takes
 * its widgets from the generated UI and creates the register controller. It then wires menus,
 * buttons, tab changes and status messages to this object, and awakeFromNib reads the saved
 * preferences and loads the data file. The selected tab in _selectedTab is shared by tab
 * switching, currentPlace and validateMenuItems. validateMenuItems enables commands from that tab,
 * the register's month and both tables' selections. File commands are registered with a need in
 * _fileCommands and enabled against _syncFailed, _fileName and _yearModified. Teardown hangs on
 * this object's destroyed signal, so the register controller, the table's data source and the
 * window go in a fixed order.
 */
#include "budget/MyDataSource.h"

#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>

#include "budget/cwBudgetColumns.h"
#include "budget/cwFirstStartPage.h"
#include "budget/cwMainWindow.h"
#include "budget/cwWindowMemory.h"
#include "core/cwTableColumn.h"
#include "platform/cwRecentDocuments.h"
#include "platform/cwTableView.h"
#include "platform/cwUserDefaults.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"
#include "sheets/cwPrefWindowCtrl.h"
#include "ui_MainMenu.h"


namespace {

// The File menu's recent documents, rebuilt each time it opens.
void fillRecentMenu(QMenu* menu, MyDataSource* source)
{
    // aboutToShow calls this on every opening, so clearing first keeps items from earlier openings
    // from piling up.
    menu->clear();
    const QStringList paths = cwRecentDocuments::recentDocumentPaths();
    for (const QString& path : paths) {
        QAction* item = menu->addAction(path);
        // Each item captures its own path by value. The source is the connection's context, so the
        // connection ends when the source is destroyed.
        QObject::connect(item, &QAction::triggered, source, [source, path] { source->openFile(path); });
    }
    if (!paths.isEmpty())
        menu->addSeparator();
    QAction* clear = menu->addAction(MyDataSource::tr("Clear Menu"));
    // With no paths the Clear item is still listed but disabled, and no separator goes above it.
    clear->setEnabled(!paths.isEmpty());
    QObject::connect(clear, &QAction::triggered, [] { cwRecentDocuments::clearRecentDocuments(); });
}

}  // namespace

// Returns false only when awakeFromNib fails. The window, the register controller and the
// destroyed connection already exist by then, so they are still torn down with this object.
bool MyDataSource::loadMainWindow()
{
    auto* window = new cwMainWindow;
    Ui::MainMenu* ui = window->ui();
    _mainWindow = window;
    _ourTabView = ui->_ourTabView;
    _ourTableView = ui->_ourTableView;
    _fillEnvelope = ui->_fillEnvelope;
    _menuWSBudget = ui->_menuWSBudget;
    // validateMenuItems enables these by their need. New and Open need file operations to be
    // possible; Save also needs a current file name.
    addFileCommand(ui->actionNew, FileCommandNeed::fileOperations);
    addFileCommand(ui->actionOpen, FileCommandNeed::fileOperations);
    addFileCommand(ui->actionSave, FileCommandNeed::currentFile);
    auto* checkView = new cwCheckViewCtrl(window, *ui, *this);
    _checkView = checkView;
    serveRegister(checkView);
    // The register lets go of its table before the window and its tables go.
    connect(this, &QObject::destroyed, window, [window, checkView] {
        delete checkView;
        // The table stops using this object as its data source before the window holding it is
        // deleted.
        window->ui()->_ourTableView->setDataSource(nullptr);
        delete window;
    });

    // The translated titles from shownBudgetColumns are used here, not the raw budgetColumns list.
    addTableColumns(_ourTableView, shownBudgetColumns());
    _ourTableView->setDataSource(this);
    // The name column takes what room the window has beyond the amounts.
    _ourTableView->setColumnStretches(0);

    // The window is kept as the user leaves it, before the quit's save turns to the budget tab.
    restoreWindowLayout(window);
    // One lambda serves both closing the window and Quit. It stores the layout together with the
    // tab current at that moment.
    const auto remember = [this, window] { rememberWindowLayout(window, _selectedTab); };
    // Qt runs slots in connection order, so this runs before the windowWillClose and menuQuit
    // slots connected below.
    connect(window, &cwMainWindow::windowWillClose, this, remember);
    connect(ui->actionQuit, &QAction::triggered, this, remember);

    connect(ui->addCategoryButton, &QPushButton::clicked, this, &MyDataSource::btnNewCategory);
    connect(ui->deleteCategoryButton, &QPushButton::clicked, this, &MyDataSource::btnDeleteCategory);
    connect(ui->_menuWSBudget, &QPushButton::clicked, this, &MyDataSource::menuWSBudget);
    connect(_ourTabView, &QTabWidget::currentChanged, this, &MyDataSource::didSelectTabViewItem);
    connect(window, &cwMainWindow::windowWillClose, this, &MyDataSource::windowWillClose);
    // An empty line starts a save or an open; a line given during it (a backup that failed) stays before its outcome.
    connect(this, &MyDataSource::statusMessage, window, [window](const QString& message) {
        if (message.isEmpty()) {
            window->statusBar()->clearMessage();
            return;
        }
        // Example: a save first clears the bar, a failed backup then shows "backup failed", and
        // the save's own outcome "Saved" appears as "backup failed · Saved".
        const QString during = window->statusBar()->currentMessage();
        window->statusBar()->showMessage(during.isEmpty() ? message : during + QStringLiteral(" · ") + message);
    });
    connect(this, &MyDataSource::recentDocumentNoted, this,
            [](const QUrl& url) { cwRecentDocuments::noteNewRecentDocumentURL(url.toString()); });

    connect(ui->actionNew, &QAction::triggered, this, &MyDataSource::menuNewFile);
    connect(ui->actionOpen, &QAction::triggered, this, &MyDataSource::menuOpenFile);
    connect(ui->actionSave, &QAction::triggered, this, &MyDataSource::menuSave);
    connect(ui->actionSaveAs, &QAction::triggered, this, &MyDataSource::menuSaveAs);
    connect(ui->actionQuit, &QAction::triggered, this, &MyDataSource::menuQuit);
    connect(ui->actionPreferences, &QAction::triggered, this, &MyDataSource::openPrefsPanel);
    connect(ui->actionAbout, &QAction::triggered, this, &MyDataSource::openAboutPanel);
    connect(ui->actionHelp, &QAction::triggered, this, &MyDataSource::btnHelp);
    // The recent menu is rebuilt from the stored list on each opening, so it matches the list as
    // it stands at that moment.
    connect(ui->menuOpenRecent, &QMenu::aboutToShow, this, [this, ui] { fillRecentMenu(ui->menuOpenRecent, this); });
    // The features above the window put their commands into its menus now.
    emit mainWindowLoaded(window);

    // Tab 0 is the budget table and tab 1 the register. Setting the index runs
    // didSelectTabViewItem through currentChanged.
    connect(ui->actionShowBudget, &QAction::triggered, this, [this] { _ourTabView->setCurrentIndex(0); });
    connect(ui->actionShowRegister, &QAction::triggered, this, [this] { _ourTabView->setCurrentIndex(1); });
    connect(ui->actionAddCategory, &QAction::triggered, this, &MyDataSource::btnNewCategory);
    connect(ui->actionDeleteCategory, &QAction::triggered, this, &MyDataSource::btnDeleteCategory);
    // Month navigation and entry commands go straight to the register controller, not through this
    // object.
    connect(ui->actionPreviousMonth, &QAction::triggered, checkView, &cwCheckViewCtrl::decrementMonth);
    connect(ui->actionNextMonth, &QAction::triggered, checkView, &cwCheckViewCtrl::incrementMonth);
    connect(ui->actionGoToMonth, &QAction::triggered, checkView, &cwCheckViewCtrl::chooseMonth);
    connect(ui->actionAddEntry, &QAction::triggered, checkView, &cwCheckViewCtrl::addData);
    connect(ui->actionDeleteEntries, &QAction::triggered, checkView, &cwCheckViewCtrl::delData);
    connect(ui->actionCarryOver, &QAction::triggered, checkView, &cwCheckViewCtrl::carryOver);
    connect(ui->actionCategories, &QAction::triggered, checkView, &cwCheckViewCtrl::btnEditCategories);
    connect(ui->actionEnvelopes, &QAction::triggered, checkView, &cwCheckViewCtrl::btnEditEnvelopes);
    // The Delete key asks for what the Delete command does, where that command is enabled.
    connect(_ourTableView, &cwTableView::deleteRequested, ui->actionDeleteCategory, &QAction::trigger);
    connect(ui->registerTable, &cwTableView::deleteRequested, ui->actionDeleteEntries, &QAction::trigger);
    // What the commands may do follows the month shown and the rows selected.
    connect(checkView, &cwCheckViewCtrl::monthChanged, this, &MyDataSource::validateMenuItems);
    // Selection changes in either table re-run validateMenuItems, since Delete Category and Delete
    // Entries depend on what is selected.
    for (cwTableView* table : {_ourTableView, ui->registerTable})
        connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &MyDataSource::validateMenuItems);
    // Run once here so every command starts out matching tab 0 with nothing selected, before the
    // file is loaded.
    validateMenuItems();

    // If this fails, the window may already be shown; loadMainWindow passes the failure on.
    if (!awakeFromNib())
        return false;
    // The register comes back only over a year loaded at start: one that a background update
    // still brings in, or none at all, opens on the budget table.
    const bool loadedNow = !_fileName.isEmpty() &&
                           !cwUserDefaults::standardUserDefaults().boolForKey(cwPreferenceKey::syncData);
    // awakeFromNib has just set the tab to 0, so only a remembered register tab needs acting on.
    if (rememberedTab() == 1 && loadedNow)
        _ourTabView->setCurrentIndex(1);
    // The first-start page appears only with no data file and a year that has no rows beyond the
    // fixed category rows.
    if (_fileName.isEmpty() && _year.getCatArray().size() == cwCategoryRow::fixedRowCount)
        showFirstStartPage(window, *this);
    return true;
}

// Applies the preferences to the year and window, then loads the data file. Returns false only
// when the companion application cannot be started; the tab is then not reset and no file is
// loaded.
bool MyDataSource::awakeFromNib()
{
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();

    // The worksheet is not ready for use: its button keeps its place but is neither shown nor usable.
    QSizePolicy keepPlace = _menuWSBudget->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    _menuWSBudget->setSizePolicy(keepPlace);
    _menuWSBudget->setEnabled(false);
    _menuWSBudget->hide();

    // An empty dataFile preference leaves _fileName empty, which loadMainWindow later takes as no
    // year loaded.
    _fileName = defaults.stringForKey(cwPreferenceKey::dataFile);
    _year.setEnvelopeMode(defaults.boolForKey(cwPreferenceKey::envelopeView));
    _year.setEnvelopeCarryOver(defaults.boolForKey(cwPreferenceKey::envelopeCarryOver));
    _fillEnvelope->setEnabled(_year.isEnvelopeEnabled());
    _mainWindow->show();

    // When the stored version differs from _appVersion, the About panel opens. The new version is
    // written first, so the panel does not open again on the next start.
    if (defaults.stringForKey(cwPreferenceKey::currentVersion) != _appVersion) {
        defaults.set(cwPreferenceKey::currentVersion, _appVersion);
        openAboutPanel();
    }
    if (!startCompanionApplication())
        return false;

    // setCurrentIndex fires currentChanged only if the tab was elsewhere, so _selectedTab is set
    // directly and holds 0 either way.
    _selectedTab = 0;
    _ourTabView->setCurrentIndex(0);
    setFileName(_fileName);
    _ourTableView->registerForDraggedTypes({"MyPrivateTableViewDataType"});
    loadFromFile(_fileName, true, true);
    return true;
}

// Used when the budget tab becomes current: the window is raised, then updateView redraws the
// budget table.
void MyDataSource::initView()
{
    bringMainWindowForward();
    updateView();
}

void MyDataSource::bringMainWindowForward()
{
    // _mainWindow is null until loadMainWindow has run; nothing happens then.
    if (_mainWindow) {
        _mainWindow->show();
        _mainWindow->raise();
        _mainWindow->activateWindow();
    }
}

// Slot for currentChanged. On tab 0 it closes the register view and redraws the budget; on tab 1
// it opens the register view. Other indexes only update _selectedTab and the commands.
void MyDataSource::didSelectTabViewItem(int index)
{
    _selectedTab = index;
    if (index == 0) {
        _checkView->closeView();
        initView();
    } else if (index == 1) {
        _checkView->initView();
    }
    validateMenuItems();
}

void MyDataSource::windowWillClose()
{
    // The close runs the same path as the Quit command, including its save, and that path sets
    // _quitCount.
    menuQuit();
    // The user cancelled the quit's save: the window stays with its year.
    if (_quitCount == 0)
        static_cast<cwMainWindow*>(_mainWindow)->keepOpen();
}

// Records where the user is, for a year change. The tab is always set; on the register the month
// id and its sort method and direction are set as well. Before and after start equal, so callers
// change only what their change moves, as the category editor does with its row fields.
cwChangePlace MyDataSource::currentPlace() const
{
    cwChangePlace place;
    place.tab = _selectedTab;
    if (_selectedTab == 1 && _checkView) {
        const cwCheckViewData* month = _checkView->getTableViewSource();
        place.monthId = monthIdString(_checkView->getMonthIndex());
        place.sortBefore = place.sortAfter = month->getSortMethod();
        place.descendingBefore = place.descendingAfter = month->isSortDescending();
    }
    return place;
}

// The register controller's requests for the category editor, the envelope sheet and help are
// handled by this object; the envelope request is re-emitted as this object's own signal.
void MyDataSource::serveRegister(cwCheckViewCtrl* checkView)
{
    connect(checkView, &cwCheckViewCtrl::categoryEditorRequested, this, &MyDataSource::openCategoryEditor);
    connect(checkView, &cwCheckViewCtrl::envelopeSheetRequested, this, &MyDataSource::envelopeSheetRequested);
    connect(checkView, &cwCheckViewCtrl::helpRequested, this, &MyDataSource::btnHelp);
}

int MyDataSource::getSelectedTab() const
{
    return _selectedTab;
}

// Any cell still being edited in either table is finished so its value reaches the year. A table
// that does not exist yet is skipped.
void MyDataSource::commitOpenEdits()
{
    if (_ourTableView)
        _ourTableView->commitEditing();
    if (_checkView)
        _checkView->getTableView()->commitEditing();
}

// The map holds one need per command, so a command added twice keeps only its last need.
void MyDataSource::addFileCommand(QAction* command, FileCommandNeed need)
{
    _fileCommands.insert(command, need);
}

// Returns at once until the main window exists; after that it sets every registered file command
// and each budget and register command.
void MyDataSource::validateMenuItems()
{
    if (!_mainWindow)
        return;
    // A failed sync disables all file commands. Commands needing the current file also need a file
    // name.
    const bool fileOperations = !_syncFailed;
    const bool currentFile = fileOperations && !_fileName.isEmpty();
    for (auto it = _fileCommands.cbegin(); it != _fileCommands.cend(); ++it) {
        switch (it.value()) {
        case FileCommandNeed::fileOperations:
            it.key()->setEnabled(fileOperations);
            break;
        case FileCommandNeed::currentFile:
            it.key()->setEnabled(currentFile);
            break;
        case FileCommandNeed::changesToCurrentFile:
            // Acting on the changes not yet saved, it has nothing to do without any.
            it.key()->setEnabled(currentFile && _yearModified);
            break;
        }
    }

    // The budget and register commands, and the buttons that reach the same commands, are
    // enabled where they would do something: on their own tab, within the year, with rows to
    // act on.
    Ui::MainMenu* ui = static_cast<cwMainWindow*>(_mainWindow)->ui();
    const bool budgetShown = _selectedTab == 0;
    const bool registerShown = _selectedTab == 1;
    // Months run from 0 to 11. For example, month 0 disables Previous, and month 11 disables Next
    // and both Carry Over controls.
    const int month = _checkView->getMonthIndex();
    const int category = _ourTableView->selectedRow();
    const bool entriesSelected = !ui->registerTable->selectedRows().isEmpty();
    ui->actionAddCategory->setEnabled(budgetShown);
    // A negative row means no selection. The fixed rows cannot be deleted, so selecting one
    // disables Delete Category.
    ui->actionDeleteCategory->setEnabled(budgetShown && category >= 0 && !cwCategoryRow::isFixedRow(category));
    ui->actionPreviousMonth->setEnabled(registerShown && month > 0);
    ui->actionNextMonth->setEnabled(registerShown && month < 11);
    ui->actionGoToMonth->setEnabled(registerShown);
    ui->actionAddEntry->setEnabled(registerShown);
    ui->actionDeleteEntries->setEnabled(registerShown && entriesSelected);
    // The Carry Over menu command needs selected entries, while the register's own Carry Over
    // button below does not.
    ui->actionCarryOver->setEnabled(registerShown && month < 11 && entriesSelected);
    ui->actionCategories->setEnabled(registerShown);
    ui->actionEnvelopes->setEnabled(registerShown && _year.isEnvelopeEnabled());
    // The register's month buttons copy their actions' state, so they are set after the actions.
    ui->registerPrevious->setEnabled(ui->actionPreviousMonth->isEnabled());
    ui->registerNext->setEnabled(ui->actionNextMonth->isEnabled());
    ui->registerCarryOver->setEnabled(registerShown && month < 11);
    ui->_fillEnvelope->setEnabled(_year.isEnvelopeEnabled());
}

// The preferences sheet is created once, parented to this object, and reused on later calls.
void MyDataSource::openPrefsPanel()
{
    if (!_prefWindow) {
        _prefWindow = new cwPrefWindowCtrl;
        _prefWindow->setParent(this);
    }
    _prefWindow->openCustomModalSheet(_mainWindow);
    // The envelope preferences are read back after the sheet returns because it may have changed
    // them. Everything that depends on envelope mode is then refreshed.
    _year.setEnvelopeMode(cwUserDefaults::standardUserDefaults().boolForKey(cwPreferenceKey::envelopeView));
    _year.setEnvelopeCarryOver(cwUserDefaults::standardUserDefaults().boolForKey(cwPreferenceKey::envelopeCarryOver));
    if (_fillEnvelope)
        _fillEnvelope->setEnabled(_year.isEnvelopeEnabled());
    validateMenuItems();
    updateView();
    // The register's month shows its budget and remainder in the mode now chosen.
    if (_checkView && !_checkView->getTableViewSource()->getMonthId().isNull())
        _checkView->getTableViewSource()->updateTotals();
}
