/*
 * Adds the new-year and year-overview commands to the main window. The new-year action goes right
 * after Save As in the File menu and opens one sheet owned by the window. The overview action goes
 * into a View menu, made before Help when the window has none, and shows a single overview window
 * made at first use.
 */
#include "app/cwOverviewCommands.h"

#include <QCoreApplication>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "budget/cwMainWindow.h"
#include "budget/MyDataSource.h"
#include "overview/cwNewYearSheet.h"
#include "overview/cwOverviewWindow.h"
#include "ui_MainMenu.h"

namespace {
QMenu* viewMenu(cwMainWindow* window)
{
    // Found by object name, so a View menu that already exists is reused rather than made twice.
    if (auto* menu = window->findChild<QMenu*>(QStringLiteral("menuView")))
        return menu;
    Ui::MainMenu* ui = window->ui();
    auto* menu = new QMenu(QCoreApplication::translate("cwOverviewCommands", "&View"), ui->menuBar);
    menu->setObjectName(QStringLiteral("menuView"));
    ui->menuBar->insertMenu(ui->menuHelp->menuAction(), menu);
    return menu;
}
}  // namespace

void addOverviewCommands(cwMainWindow* window, MyDataSource& model)
{
    Ui::MainMenu* ui = window->ui();

    auto* newYear = new QAction(QCoreApplication::translate("cwOverviewCommands", "New &Year from This One…"), window);
    newYear->setObjectName(QStringLiteral("actionNewYear"));
    const QList<QAction*> fileItems = ui->menuFile->actions();
    const qsizetype saveAs = fileItems.indexOf(ui->actionSaveAs);
    // When Save As is last, nullptr appends the action; when it is missing, indexOf gives -1 and
    // the action goes first.
    ui->menuFile->insertAction(saveAs + 1 < fileItems.size() ? fileItems[saveAs + 1] : nullptr, newYear);
    auto* sheet = new cwNewYearSheet;
    sheet->setParent(window);
    QObject::connect(newYear, &QAction::triggered, window, [sheet, window, &model] { sheet->menuNewYear(model, window); });

    auto* overview = new QAction(QCoreApplication::translate("cwOverviewCommands", "&Year Overview…"), window);
    overview->setObjectName(QStringLiteral("actionYearOverview"));
    viewMenu(window)->addAction(overview);
    QObject::connect(overview, &QAction::triggered, window, [window, &model] {
        // One overview beside the main window, made at first use and kept while the window lives.
        auto* shown = window->findChild<cwOverviewWindow*>();
        if (!shown) {
            // Parented to the main window, which lets findChild return this same overview on later
            // triggers.
            shown = new cwOverviewWindow(model, window);
            // The commands of the whole program keep their keys while the overview is in front.
            for (const char* name : {"actionUndo", "actionRedo", "actionQuit"}) {
                // An action the window does not have is left out without a message.
                if (auto* command = window->findChild<QAction*>(QLatin1String(name)))
                    shown->addAction(command);
            }
        }
        // Together these bring an overview already open to the front and give it focus.
        shown->show();
        shown->raise();
        shown->activateWindow();
    });
}
