/*
 * Starts the window program on a given data file the way main() does, then gives tests its window,
 * its actions looked up by object name, and the register turned to a chosen month.
 */
#include "support/cwStartedProgram.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include "app/cwWindowStart.h"
#include "history/cwBackups.h"
#include "platform/cwUserDefaults.h"
#include "register/cwCheckViewCtrl.h"

cwStartedProgram::cwStartedProgram(const QString& file, const QString& backups)
    : keeper(source, cwBackups(backups))
{
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::dataFile, file);
    // The data file is put in the preferences before start-up runs, and a failed start-up stops
    // the whole test run through qFatal.
    if (!startMainWindow(source, {}))
        qFatal("start-up ended");
    keeper.attachToWindow();
    history.attachToWindow();
}

QWidget* cwStartedProgram::window()
{
    return source.getMainWindow();
}

QAction* cwStartedProgram::action(const QString& name)
{
    return window()->findChild<QAction*>(name);
}

void cwStartedProgram::showMonth(int index)
{
    // Tab 1 is selected first, then the register's own buttons are clicked until its month index
    // equals the one asked for, so going from month 5 to 2 takes three Previous clicks.
    window()->findChild<QTabWidget*>("_ourTabView")->setCurrentIndex(1);
    cwCheckViewCtrl* view = source.getCheckView();
    while (view->getMonthIndex() > index)
        window()->findChild<QPushButton*>("registerPrevious")->click();
    while (view->getMonthIndex() < index)
        window()->findChild<QPushButton*>("registerNext")->click();
}
