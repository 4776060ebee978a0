#include "support/cwStartedProgram.h"

#include <QAction>
#include <QWidget>

#include "app/cwWindowStart.h"
#include "history/cwBackups.h"
#include "platform/cwUserDefaults.h"
#include "sheets/cwPreferenceKeys.h"

cwStartedProgram::cwStartedProgram(const QString& file, const QString& backups)
    : keeper(source, cwBackups(backups))
{
    cwUserDefaults::standardUserDefaults().setObject(file, cwPreferenceKeys::dataFile);
    if (!startMainWindow(source, {}))
        qFatal("start-up ended");
    keeper.attachToWindow();
    history.attachToWindow();
}

QWidget* cwStartedProgram::window()
{
    return source.getMainWindow();
}

QAction* cwStartedProgram::action(const char* name)
{
    return window()->findChild<QAction*>(name);
}
