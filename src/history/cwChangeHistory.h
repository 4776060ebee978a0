#pragma once

#include <QObject>
#include <QUndoStack>

#include "core/cwYearChange.h"

class MyDataSource;
class QAction;

// The year's history of changes, from the last load or New on: Edit ▸ Undo and Redo, named
// after the change and showing it where it was made; the title's mark while the year differs
// from its file; File ▸ Revert to Saved. Each step keeps the year before and after it, which
// share all they did not change.
class cwChangeHistory : public QObject
{
    Q_OBJECT

public:
    // The oldest steps go beyond this many, which bounds what the history holds.
    static constexpr int stepLimit = 100;

    explicit cwChangeHistory(MyDataSource& controller);
    ~cwChangeHistory() override;

    // Adds Undo and Redo to the Edit menu and Revert to Saved to the File menu of the
    // controller's main window.
    void attachToWindow();

    const QUndoStack& stack() const { return _stack; }
    void undo();
    void redo();
    // Asks, then reads the current file again in place of the year in the window.
    void menuRevertToSaved();

private:
    friend class cwYearCommand;
    void record(const cwYearStep& step);
    void restart(bool asOnDisk);
    // Puts the year back as it was before (undone) or after the step and shows where it changed.
    void apply(const cwYearStep& step, bool undone);
    void showInRegister(const cwYearStep& step, bool undone);
    void showInBudgetTable(int row);
    void refreshRegister();

    MyDataSource& _controller;
    QUndoStack _stack;
    bool _applying = false;
    QAction* _undoAction = nullptr;
    QAction* _redoAction = nullptr;
};
