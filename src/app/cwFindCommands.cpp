/*
 * Wires the find panel into the main window. The panel goes above the central content, and an Edit
 * menu action opens it. The panel's export and print requests are answered here from its current
 * result rows and query text.
 */
#include "app/cwFindCommands.h"

#include <QCoreApplication>

#include <QAction>
#include <QMenu>

#include "budget/MyDataSource.h"
#include "budget/cwMainWindow.h"
#include "exchange/cwExportCommands.h"
#include "overview/cwFindPanel.h"
#include "platform/cwPrintInfo.h"
#include "platform/cwPrintOperation.h"
#include "printing/cwPrintListView.h"
#include "ui_MainMenu.h"

namespace {
// The found list's columns printed whole: the day and the amount.
const QSet<int> kFoundFigures = {1, 3};
}  // namespace

void addFindCommand(cwMainWindow* window, MyDataSource& controller)
{
    Ui::MainMenu* ui = window->ui();
    auto* panel = new cwFindPanel(controller, ui->centralWidget);
    // Index 0 puts the panel before every other widget of the central layout.
    ui->centralLayout->insertWidget(0, panel);

    auto* find = new QAction(QCoreApplication::translate("cwFindCommands", "&Find…"), window);
    find->setObjectName(QStringLiteral("actionFind"));
    find->setShortcut(QKeySequence::Find);
    ui->menuEdit->insertAction(ui->actionPreferences, find);
    // Inserted after Find and before Preferences, so the separator falls between the two.
    ui->menuEdit->insertSeparator(ui->actionPreferences);
    QObject::connect(find, &QAction::triggered, panel, &cwFindPanel::openPanel);

    QObject::connect(panel, &cwFindPanel::exportRequested, window, [window, panel, &controller] {
        exportRows(controller, window, QCoreApplication::translate("cwFindCommands", "Export Found Entries AS CSV"), QStringLiteral("found"),
                   [panel] { return panel->resultRows(); });
    });
    QObject::connect(panel, &cwFindPanel::printRequested, window, [window, panel, &controller] {
        // Open edits are committed before the result rows are read for the printout.
        controller.commitOpenEdits();
        cwPrintInfo& printInfo = cwPrintInfo::sharedPrintInfo();
        // The printout is titled with the query, and the day and amount columns are kept whole.
        cwPrintListView view(QCoreApplication::translate("cwFindCommands", "Found: %1").arg(panel->queryText()), panel->resultRows(), kFoundFigures,
                             &printInfo);
        cwPrintOperation(view, printInfo).runOperation(window);
    });
}
