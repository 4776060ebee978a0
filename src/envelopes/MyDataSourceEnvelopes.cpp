/*
 * Opens a month's envelope sheet over the main window.
 */
#include "core/MyDataSource.h"

#include "envelopes/cwEnvelopeWinController.h"

void MyDataSource::openEnvelopeSheet(const QString& monthId)
{
    cwEnvelopeWinController envelopes(*this);
    envelopes.openCustomModalSheet(_mainWindow, monthId);
}
