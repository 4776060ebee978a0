#include "budget/cwMainWindow.h"

#include <QCloseEvent>

#include "ui_MainMenu.h"

namespace {
// The desktop's own key for a command; where the desktop has none (Save As and Quit have none
// outside the big desktops), the usual one, so that every file command has its key.
QKeySequence standardKey(QKeySequence::StandardKey key, const char* usual)
{
    const QKeySequence sequence(key);
    return sequence.isEmpty() ? QKeySequence(QString::fromLatin1(usual)) : sequence;
}
}  // namespace

cwMainWindow::cwMainWindow()
    : _ui(new Ui::MainMenu)
{
    _ui->setupUi(this);
    _ui->actionNew->setShortcut(QKeySequence::New);
    _ui->actionOpen->setShortcut(QKeySequence::Open);
    _ui->actionSave->setShortcut(QKeySequence::Save);
    _ui->actionSaveAs->setShortcut(standardKey(QKeySequence::SaveAs, "Ctrl+Shift+S"));
    _ui->actionQuit->setShortcut(standardKey(QKeySequence::Quit, "Ctrl+Q"));
}

cwMainWindow::~cwMainWindow() = default;

Ui::MainMenu* cwMainWindow::ui() const
{
    return _ui.get();
}

void cwMainWindow::closeEvent(QCloseEvent* event)
{
    _keepOpen = false;
    emit windowWillClose();
    event->setAccepted(!_keepOpen);
}

void cwMainWindow::keepOpen()
{
    _keepOpen = true;
}
