/*
 * Takes in open edits first so that they reach the printout. Tab 0 then prints as the budget view
 * and tab 1 as the data view, both with the shared print settings; any other tab prints nothing.
 */
#include "core/MyDataSource.h"

#include "platform/cwPrintInfo.h"
#include "platform/cwPrintOperation.h"
#include "printing/cwPrintTableView.h"

void MyDataSource::menuPrint()
{
    commitOpenEdits();
    cwPrintInfo& printInfo = cwPrintInfo::sharedPrintInfo();
    std::unique_ptr<cwPrintTableView> view;
    if (_selectedTab == 0)
        view = cwPrintTableView::initWithBudgetView(this, &printInfo);
    else if (_selectedTab == 1)
        view = cwPrintTableView::initWithDataView(this, &printInfo);
    else
        return;
    cwPrintOperation(*view, printInfo).runOperation(_mainWindow);
}
