/*
 * Serves the register a command-line run's year, an empty change place and no main window; alerts
 * become complaints on standard error and answer 1.
 */
#include "app/cwCommandLineHost.h"

#include "app/cwCommandLine.h"

cwCommandLineHost::cwCommandLineHost(cwYear& year)
    : _year(year)
{
}

cwYear& cwCommandLineHost::year()
{
    return _year;
}

cwChangePlace cwCommandLineHost::currentPlace() const
{
    return {};
}

int cwCommandLineHost::modalAlertMessage(const QString& message, const QString&, bool, QWidget*)
{
    complain(message);
    return 1;
}

QWidget* cwCommandLineHost::getMainWindow() const
{
    return nullptr;
}
