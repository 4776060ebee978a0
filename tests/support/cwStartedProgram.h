#pragma once

#include <QString>

#include "budget/MyDataSource.h"
#include "history/cwChangeHistory.h"
#include "history/cwDocumentKeeper.h"

class QAction;
class QWidget;

// The window program as main() starts it on the data file given: the controller with its keeper
// (keeping backups in the folder given, one of the test's own) and its history, the start-up
// sequence, then the keeper and the history attached to the window.
struct cwStartedProgram
{
    MyDataSource source;
    cwDocumentKeeper keeper;
    cwChangeHistory history{source};

    cwStartedProgram(const QString& file, const QString& backups);

    QWidget* window();
    QAction* action(const QString& name);
    // Shows the register on the month (0 for January), turned to through its own buttons.
    void showMonth(int index);
};
