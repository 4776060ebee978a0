/*
 * Connects the features that sit above the main window to the controller. Once the main window is
 * built, each feature adds its commands to that window's menus. The envelope sheet is set up to
 * answer requests straight away.
 */
#include "app/cwWindowCommands.h"

#include "app/cwFindCommands.h"
#include "app/cwImportMenu.h"
#include "app/cwOverviewCommands.h"
#include "app/cwReportCommand.h"
#include "app/cwPlanningCommands.h"
#include "budget/MyDataSource.h"
#include "budget/cwMainWindow.h"
#include "envelopes/cwEnvelopeCommands.h"
#include "exchange/cwExportCommands.h"
#include "printing/cwPrintCommands.h"

void connectWindowCommands(MyDataSource& controller)
{
    // The controller is also the connection's context object, so Qt drops the lambda along with
    // the controller and the captured reference is never used after it.
    QObject::connect(&controller, &MyDataSource::mainWindowLoaded, &controller, [&controller](cwMainWindow* window) {
        addPrintCommand(window, controller);
        addOverviewCommands(window, controller);
        addExportCommands(window, controller);
        addImportCommand(window, controller);
        addFindCommand(window, controller);
        cwReportCommand::addMenuCommand(window, controller);
        addPlanningCommands(window, controller);
    });
    serveEnvelopeSheets(controller);
}
