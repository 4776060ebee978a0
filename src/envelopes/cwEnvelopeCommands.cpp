/*
 * Each envelope-sheet request gets its own controller, which opens the month's sheet over the main
 * window.
 */
#include "envelopes/cwEnvelopeCommands.h"

#include "budget/MyDataSource.h"
#include "envelopes/cwEnvelopeWinController.h"

void serveEnvelopeSheets(MyDataSource& controller)
{
    // The controller is the context object, so Qt drops the connection when it is destroyed.
    QObject::connect(&controller, &MyDataSource::envelopeSheetRequested, &controller,
                     [&controller](const QString& monthId) {
                         cwEnvelopeWinController envelopes(controller);
                         envelopes.openCustomModalSheet(controller.getMainWindow(), monthId);
                     });
}
