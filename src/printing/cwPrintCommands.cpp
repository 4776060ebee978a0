/*
 * Connects the main window's Print action to printShownTable. That function takes in open edits,
 * builds a print view for tab 0 or tab 1 and runs the print operation over the main window.
 */
#include "printing/cwPrintCommands.h"

#include <QAction>

#include "budget/MyDataSource.h"
#include "budget/cwMainWindow.h"
#include "platform/cwPrintInfo.h"
#include "platform/cwPrintOperation.h"
#include "printing/cwPrintTableView.h"
#include "ui_MainMenu.h"

void addPrintCommand(cwMainWindow* window, MyDataSource& controller)
{
    // The controller is both captured by reference and the connection's context object, so Qt
    // drops the connection when the controller is destroyed.
    QObject::connect(window->ui()->actionPrint, &QAction::triggered, &controller,
                     [&controller] { printShownTable(controller); });
}

void printShownTable(MyDataSource& controller)
{
    controller.commitOpenEdits();
    cwPrintInfo& printInfo = cwPrintInfo::sharedPrintInfo();
    std::unique_ptr<cwPrintTableView> view;
    if (controller.getSelectedTab() == 0)
        view = cwPrintTableView::initWithBudgetView(&controller, &printInfo);
    else if (controller.getSelectedTab() == 1)
        view = cwPrintTableView::initWithDataView(&controller, &printInfo);
    else
        return;
    cwPrintOperation(*view, printInfo).runOperation(controller.getMainWindow());
}
