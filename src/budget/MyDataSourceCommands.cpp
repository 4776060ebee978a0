/*
 * Handles commands from menus and buttons: the category editor, help, the about panel and the
 * budget worksheet, plus launching a companion application. Each window controller is made on
 * first use and reused by later calls. The category editor is held in a unique_ptr; the others are
 * parented to this object. The launch runs only when both the run-script and sync preferences are
 * on, and it returns true when it does nothing.
 */
#include "budget/MyDataSource.h"

#include <QAction>
#include <QAbstractButton>

#include "budget/cwCategoryEditWinCtrl.h"
#include "platform/cwBundle.h"
#include "platform/cwLog.h"
#include "platform/cwTask.h"
#include "platform/cwUserDefaults.h"
#include "sheets/cwAboutWinCtrl.h"
#include "sheets/cwHelpWindow.h"
#include "sheets/cwPrefWindowCtrl.h"
#include "sheets/cwWSBudget.h"

void MyDataSource::openCategoryEditor()
{
    // Built with a reference to this data source on the first call; later calls reopen the same
    // editor.
    if (!_categoryEditor)
        _categoryEditor = std::make_unique<cwCategoryEditWinCtrl>(*this);
    _categoryEditor->openCustomModalSheet(_mainWindow);
}

void MyDataSource::btnHelp()
{
    if (!_helpWindow) {
        _helpWindow = new cwHelpWindow;
        _helpWindow->setParent(this);
    }
    _helpWindow->showHelp();
}

void MyDataSource::btnTest()
{
    modalAlertMessage(tr("Test to display\nNew line"), tr("WindowTitle"), true, _mainWindow);
}

void MyDataSource::openAboutPanel()
{
    const QString message = tr("Coinwick %1\n"
                               "A household budget for one year.\n"
                               "\n"
                               "Questions and suggestions are welcome at\n"
                               "%2\n"
                               "Please name the version above when you write.")
                                .arg(_appVersion, cwAboutWinCtrl::supportAddress);
    if (!_aboutWindow) {
        _aboutWindow = new cwAboutWinCtrl;
        _aboutWindow->setParent(this);
    }
    _aboutWindow->openCustomModalSheet(_mainWindow, tr("About Window"), message);
}


void MyDataSource::menuWSBudget()
{
    modalWorkSheet();
}

void MyDataSource::modalWorkSheet()
{
    if (!_budgetWorkSheet) {
        _budgetWorkSheet = new cwWSBudget;
        _budgetWorkSheet->setParent(this);
    }
    _budgetWorkSheet->modalCustomSheet(_mainWindow);
}

bool MyDataSource::startCompanionApplication()
{
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    // With either preference off there is nothing to launch, and that counts as success.
    if (!defaults.boolForKey(cwPreferenceKey::svnRunScript) || !defaults.boolForKey(cwPreferenceKey::syncData))
        return true;

    const QString executable = cwBundle::executablePath(cwBundle::resourcePath() + QStringLiteral("/Fernhollow.app"));
    cwLog(QStringLiteral("Launch[%1]\n").arg(executable));
    // A companion that is there but cannot be started is of no more use than a missing one.
    if (executable.isEmpty() || !cwTask::launchIndependent(executable, {})) {
        const int answer = modalAlertMessage(
            tr("Script <Fernhollow> not found in path.\nClick OK to clear RunScript option.\n"),
            tr("Script NOT found"), true, _mainWindow);
        // Answer 1 is the OK button of the two-button alert. Only OK clears the run-script
        // preference, so later calls skip the launch.
        if (answer == 1)
            defaults.set(cwPreferenceKey::svnRunScript, false);
        // The result is false whether or not the preference was cleared.
        return false;
    }
    // This alert only informs: the result is true whatever the user clicks.
    modalAlertMessage(tr("Continue launching Coinwick"), tr("Continue"), false, _mainWindow);
    return true;
}
