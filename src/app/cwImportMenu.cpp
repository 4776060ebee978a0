/*
 * Adds File ▸ Import Statement… to the main window and opens a single import sheet, made here and
 * owned by the window, each time the action is triggered.
 */
#include "app/cwImportMenu.h"

#include <QCoreApplication>

#include <QAction>
#include <QMenu>

#include "budget/cwMainWindow.h"
#include "budget/MyDataSource.h"
#include "exchange/cwImportSheet.h"
#include "ui_MainMenu.h"

void addImportCommand(cwMainWindow* window, MyDataSource& model)
{
    Ui::MainMenu* ui = window->ui();
    auto* import = new QAction(QCoreApplication::translate("cwImportMenu", "&Import Statement…"), window);
    import->setObjectName(QStringLiteral("actionImportStatement"));
    import->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    const QList<QAction*> fileItems = ui->menuFile->actions();
    const qsizetype recent = fileItems.indexOf(ui->menuOpenRecent->menuAction());
    // When Open Recent is last, nullptr appends the action; when it is missing, indexOf gives -1
    // and the action goes first.
    ui->menuFile->insertAction(recent + 1 < fileItems.size() ? fileItems[recent + 1] : nullptr, import);
    auto* sheet = new cwImportSheet;
    sheet->setParent(window);
    QObject::connect(import, &QAction::triggered, window, [sheet, window, &model] { sheet->menuImportStatement(model, window); });
}
