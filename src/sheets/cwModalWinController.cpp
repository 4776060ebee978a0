/*
 * Owns an application-modal tool window that stands centred under a parent's title bar, optionally
 * growing down from half its height, and can block its caller in a modal loop until it closes. An
 * event filter on the window turns its close event into ending that loop and then calling the
 * windowIsClosing hook, so closeWindow and the window system's close both release startModal.
 */
#include "sheets/cwModalWinController.h"

#include <QEvent>
#include <QPropertyAnimation>
#include <QWidget>

cwModalWinController::cwModalWinController()
    : _window(new QWidget(nullptr, Qt::Tool))
{
    _window->setWindowModality(Qt::ApplicationModal);
    // Through this filter a close from any source reaches windowWillClose.
    _window->installEventFilter(this);
}

cwModalWinController::~cwModalWinController()
{
    delete _window;
}

QWidget* cwModalWinController::window() const
{
    return _window;
}

QRect cwModalWinController::frameUnderTitleBar(const QRect& parentFrame, const QSize& windowSize,
                                               bool halfHeight)
{
    // Example: a parent at x 100 and 800 wide with a window 300 wide gives x = 100 + 400 - 150 =
    // 350.
    const int x = parentFrame.x() + parentFrame.width() / 2 - windowSize.width() / 2;
    const int height = halfHeight ? windowSize.height() / 2 : windowSize.height();
    return QRect(x, parentFrame.y(), windowSize.width(), height);
}

void cwModalWinController::showFromTitleBar(QWidget* parent, bool animate)
{
    _parentWindow = parent ? parent->window() : nullptr;
    // Without a parent the empty frame gives x = -width/2 and y = 0.
    const QRect parentFrame = _parentWindow ? _parentWindow->geometry() : QRect();
    const QSize size = _window->size();
    const QRect target = frameUnderTitleBar(parentFrame, size, false);
    if (animate) {
        _window->setGeometry(frameUnderTitleBar(parentFrame, size, true));
        makeKeyAndOrderFront();
        // The window grows down to its full height before the call returns.
        QPropertyAnimation grow(_window, "geometry");
        grow.setDuration(200);
        grow.setEndValue(target);
        cwModalLoop wait;
        connect(&grow, &QPropertyAnimation::finished, &grow, [&wait] { wait.end(); });
        grow.start();
        wait.run(cwModalLoop::Input::held);
    }
    // Set again after the animation so the window ends exactly at target; without animation this
    // is its only placement.
    _window->setGeometry(target);
    makeKeyAndOrderFront();
}

void cwModalWinController::closeWindow()
{
    _window->close();
}

void cwModalWinController::makeKeyAndOrderFront()
{
    _window->show();
    _window->raise();
    _window->activateWindow();
    // repaint draws at once, so the contents show before control returns to the event loop.
    _window->repaint();
}

void cwModalWinController::startModal()
{
    // A window already shown is not shown again; the loop then runs until windowWillClose ends it.
    if (!_window->isVisible())
        _window->show();
    _modalLoop.run();
}

void cwModalWinController::makeKeyAndOrderFrontModal()
{
    makeKeyAndOrderFront();
    startModal();
}

void cwModalWinController::windowIsClosing()
{
}

bool cwModalWinController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _window && event->type() == QEvent::Close)
        windowWillClose();
    // The close event is passed on, not consumed, so the window still closes.
    return QObject::eventFilter(watched, event);
}

void cwModalWinController::windowWillClose()
{
    // The loop is ended before the hook, so the hook runs with startModal about to return.
    _modalLoop.end();
    windowIsClosing();
}
