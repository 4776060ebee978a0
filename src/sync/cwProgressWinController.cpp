/*
 * Drives the ProgWindow form's window: startProgress shows a message and sets its bar moving, and
 * stopProgress stops the bar and leaves it empty.
 */
#include "sync/cwProgressWinController.h"

#include <QProgressBar>

#include "ui_ProgWindow.h"

cwProgressWinController::cwProgressWinController()
    : _ui(new Ui::ProgWindow)
{
    _ui->setupUi(window());
    _message = _ui->_message;
    _progressIndicator = _ui->_progressIndicator;
}

cwProgressWinController::~cwProgressWinController() = default;

void cwProgressWinController::startProgress(const QString& message)
{
    _message->setText(message);
    // An empty range is the moving, indeterminate form of the bar.
    _progressIndicator->setRange(0, 0);
}

void cwProgressWinController::stopProgress()
{
    // A range of 0 to 1 at value 0 ends the motion and leaves the bar empty.
    _progressIndicator->setRange(0, 1);
    _progressIndicator->setValue(0);
}
