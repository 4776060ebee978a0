#pragma once

class MyDataSource;

// Answers the controller's requests for a month's envelope sheet (from the budget table or the
// register) with the sheet, over the main window.
void serveEnvelopeSheets(MyDataSource& controller);
