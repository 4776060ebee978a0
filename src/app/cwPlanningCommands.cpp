/*
 * Adds three planning commands to the main window's menus and connects each one to its handler.
 * Fill Budgets and Last Year's File go after a new separator at the end of the Budget menu, and
 * Repeat Entry goes into the Register menu after Carry Over. Each sheet is made once per call and
 * parented to the window, so every trigger of its action reuses that same sheet. The handlers hold
 * the model by reference, so the model must outlive the window's actions.
 */
#include "app/cwPlanningCommands.h"

#include <QCoreApplication>

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTabWidget>

#include "budget/MyDataSource.h"
#include "budget/cwMainWindow.h"
#include "planning/cwFillSheet.h"
#include "planning/cwRepeatSheet.h"
#include "platform/cwTableView.h"
#include "register/cwCheckViewCtrl.h"
#include "ui_MainMenu.h"

void addPlanningCommands(cwMainWindow* window, MyDataSource& model)
{
    Ui::MainMenu* ui = window->ui();

    auto* fill = new QAction(QCoreApplication::translate("cwPlanningCommands", "&Fill Budgets…"), window);
    fill->setObjectName(QStringLiteral("actionFillBudgets"));
    auto* lastYear = new QAction(QCoreApplication::translate("cwPlanningCommands", "&Last Year's File…"), window);
    lastYear->setObjectName(QStringLiteral("actionLastYearFile"));
    ui->menuBudget->addSeparator();
    ui->menuBudget->addAction(fill);
    ui->menuBudget->addAction(lastYear);
    // The sheet is made once here, not on each trigger, so whatever it keeps between runs persists
    // for the window's lifetime.
    auto* fillSheet = new cwFillSheet;
    fillSheet->setParent(window);
    QObject::connect(fill, &QAction::triggered, window, [fillSheet, window, &model] {
        fillSheet->menuFillBudgets(model, window);
    });
    QObject::connect(lastYear, &QAction::triggered, window, [window, &model] { menuLastYearFile(model, window); });

    auto* repeat = new QAction(QCoreApplication::translate("cwPlanningCommands", "R&epeat Entry…"), window);
    repeat->setObjectName(QStringLiteral("actionRepeatEntry"));
    const QList<QAction*> registerItems = ui->menuRegister->actions();
    // If Carry Over is missing, indexOf gives -1 and value(0) puts Repeat Entry first. If Carry
    // Over is last, value returns null and insertAction appends.
    ui->menuRegister->insertAction(registerItems.value(registerItems.indexOf(ui->actionCarryOver) + 1), repeat);
    auto* repeatSheet = new cwRepeatSheet;
    repeatSheet->setParent(window);
    QObject::connect(repeat, &QAction::triggered, window, [repeatSheet, window, &model] {
        repeatSheet->menuRepeatEntry(model, window);
    });
    // As the register's other commands for selected entries: on its tab, with entries selected.
    const auto enable = [repeat, ui] {
        // Tab index 1 is the register, the same index the print command selects when it prints a
        // register.
        repeat->setEnabled(ui->_ourTabView->currentIndex() == 1 && !ui->registerTable->selectedRows().isEmpty());
    };
    QObject::connect(ui->_ourTabView, &QTabWidget::currentChanged, repeat, enable);
    QObject::connect(ui->registerTable->selectionModel(), &QItemSelectionModel::selectionChanged, repeat, enable);
    // Run once now so the action starts in the right state. Otherwise it would stay enabled until
    // the tab or the selection first changes.
    enable();
}
