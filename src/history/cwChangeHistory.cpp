#include "history/cwChangeHistory.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QUndoCommand>
#include <QUrl>

#include "budget/cwMainWindow.h"
#include "budget/MyDataSource.h"
#include "datafile/cwURLFormat.h"
#include "platform/cwTableView.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"
#include "ui_MainMenu.h"

// One step in the undo stack. It is pushed once done, so its first redo has nothing to do.
class cwYearCommand : public QUndoCommand
{
public:
    cwYearCommand(cwChangeHistory& history, cwYearStep step)
        : QUndoCommand(step.name), _history(history), _step(std::move(step))
    {
    }
    void undo() override { _history.apply(_step, true); }
    void redo() override
    {
        if (_done)
            _history.apply(_step, false);
        _done = true;
    }

private:
    cwChangeHistory& _history;
    cwYearStep _step;
    bool _done = false;
};

cwChangeHistory::cwChangeHistory(MyDataSource& controller)
    : _controller(controller)
{
    _stack.setUndoLimit(stepLimit);
    connect(&_controller, &MyDataSource::changeRecorded, this, &cwChangeHistory::record);
    connect(&_controller, &MyDataSource::historyRestarted, this, &cwChangeHistory::restart);
    connect(&_controller, &MyDataSource::yearSaved, &_stack, &QUndoStack::setClean);
    connect(&_controller, &MyDataSource::savedYearGone, &_stack, &QUndoStack::resetClean);
    connect(&_stack, &QUndoStack::cleanChanged, this, [this](bool clean) { _controller.setYearModified(!clean); });
}

cwChangeHistory::~cwChangeHistory()
{
    // The steps go before the controller they belong to; nothing is restored on the way out.
    disconnect(&_stack, nullptr, this, nullptr);
}

void cwChangeHistory::attachToWindow()
{
    auto* window = static_cast<cwMainWindow*>(_controller.getMainWindow());
    Ui::MainMenu* ui = window->ui();

    _undoAction = new QAction(window);
    _undoAction->setObjectName(QStringLiteral("actionUndo"));
    _undoAction->setShortcut(QKeySequence::Undo);
    _redoAction = new QAction(window);
    _redoAction->setObjectName(QStringLiteral("actionRedo"));
    // The desktop's two usual keys for Redo.
    _redoAction->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    QAction* first = ui->menuEdit->actions().value(0);
    ui->menuEdit->insertAction(first, _undoAction);
    ui->menuEdit->insertAction(first, _redoAction);
    if (first)
        ui->menuEdit->insertSeparator(first);
    connect(_undoAction, &QAction::triggered, this, &cwChangeHistory::undo);
    connect(_redoAction, &QAction::triggered, this, &cwChangeHistory::redo);
    const auto name = [this] {
        _undoAction->setText(_stack.canUndo() ? tr("&Undo %1").arg(_stack.undoText()) : tr("&Undo"));
        _redoAction->setText(_stack.canRedo() ? tr("&Redo %1").arg(_stack.redoText()) : tr("&Redo"));
        _undoAction->setEnabled(_stack.canUndo());
        _redoAction->setEnabled(_stack.canRedo());
    };
    connect(&_stack, &QUndoStack::indexChanged, this, name);
    connect(&_stack, &QUndoStack::undoTextChanged, this, name);
    connect(&_stack, &QUndoStack::redoTextChanged, this, name);
    name();

    auto* revert = new QAction(tr("Re&vert to Saved…"), window);
    revert->setObjectName(QStringLiteral("actionRevertToSaved"));
    const QList<QAction*> fileItems = ui->menuFile->actions();
    const qsizetype saveAs = fileItems.indexOf(ui->actionSaveAs);
    ui->menuFile->insertAction(fileItems.value(saveAs + 1), revert);
    connect(revert, &QAction::triggered, this, &cwChangeHistory::menuRevertToSaved);
    _controller.addFileCommand(revert, MyDataSource::FileCommandNeed::changesToCurrentFile);
    _controller.setYearModified(!_stack.isClean());
}

void cwChangeHistory::undo()
{
    // What is still being typed is a change of its own, undone first.
    _controller.commitOpenEdits();
    _stack.undo();
}

void cwChangeHistory::redo()
{
    _controller.commitOpenEdits();
    _stack.redo();
}

void cwChangeHistory::record(const cwYearStep& step)
{
    // Showing a step may commit or sort; none of that is a change of the user's.
    if (_applying)
        return;
    _stack.push(new cwYearCommand(*this, step));
    if (!step.place.byRegister)
        refreshRegister();
}

void cwChangeHistory::restart(bool asOnDisk)
{
    _stack.clear();
    if (asOnDisk)
        _stack.setClean();  // clear() leaves an empty history as it was, unsaved or not
    else
        _stack.resetClean();  // a year of no file of its own: it is not saved anywhere yet
}

void cwChangeHistory::refreshRegister()
{
    // A change made elsewhere (an envelope sheet over the register, an import) reaches the
    // register's open month, which would otherwise show, and then write, what it held before.
    cwCheckViewCtrl* view = _controller.getCheckView();
    if (!view)
        return;
    cwCheckViewData* month = view->getTableViewSource();
    if (!month->getMonthId().isNull())
        month->reloadMonthData(month->getMonthId(), month->getSortMethod(), month->isSortDescending());
}

void cwChangeHistory::apply(const cwYearStep& step, bool undone)
{
    _applying = true;
    _controller.restoreYear(undone ? step.before : step.after);
    if (_controller.getMainWindow()) {
        if (step.place.tab == 1)
            showInRegister(step, undone);
        else
            showInBudgetTable(undone ? step.place.rowBefore : step.place.rowAfter);
    } else {
        refreshRegister();
    }
    _applying = false;
}

void cwChangeHistory::showInRegister(const cwYearStep& step, bool undone)
{
    auto* window = static_cast<cwMainWindow*>(_controller.getMainWindow());
    cwCheckViewCtrl* view = _controller.getCheckView();
    const int month = _controller.monthIndex(step.place.monthId);
    if (_controller.getSelectedTab() != 1) {
        view->openNextAt(month);
        window->ui()->_ourTabView->setCurrentIndex(1);
    }
    view->showMonth(month, undone ? step.place.sortBefore : step.place.sortAfter,
                    undone ? step.place.descendingBefore : step.place.descendingAfter,
                    undone ? step.place.waitingBefore : step.place.waitingAfter);
    view->getTableViewSource()->selectEntriesNotIn(undone ? step.after.catData : step.before.catData);
}

void cwChangeHistory::showInBudgetTable(int row)
{
    auto* window = static_cast<cwMainWindow*>(_controller.getMainWindow());
    if (_controller.getSelectedTab() != 0)
        window->ui()->_ourTabView->setCurrentIndex(0);
    cwTableView* table = window->ui()->_ourTableView;
    table->deselectAll();
    if (row >= 0 && row < _controller.getCatArray().size() && _controller.shouldSelectRow(row))
        table->selectRow(row);
}

void cwChangeHistory::menuRevertToSaved()
{
    _controller.waitForSvnUpdate();
    _controller.commitOpenEdits();
    const QString fileName = _controller.getFileName();
    if (fileName.isEmpty() || !_controller.isYearModified() || !_controller.fileOperationsAllowed())
        return;
    const QString path = QUrl(filePathToURL(fileName)).toLocalFile();
    const QString name = QFileInfo(path).fileName();
    QWidget* window = _controller.getMainWindow();
    // Reading a file that is gone would empty the window and keep nothing.
    if (!QFileInfo(path).isReadable()) {
        _controller.modalAlertMessage(tr("“%1” cannot be read, so there is no saved version to go back to.\n"
                                         "Your changes are kept.")
                                          .arg(name),
                                      tr("Revert to Saved"), false, window);
        return;
    }
    if (_controller.modalAlertMessage(tr("Revert to the saved version of “%1”?\nYour changes will be lost.").arg(name),
                                      tr("Revert to Saved"), true, window)
        != 1)
        return;
    // The register's month is let go before the year it shows is replaced, as for any file command.
    static_cast<cwMainWindow*>(window)->ui()->_ourTabView->setCurrentIndex(0);
    // The saved version is the file as it is here: no update from the repository first.
    _controller.readFileAgain(false);
}
