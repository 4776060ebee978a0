/*
 * Keeps the main window's frame, its maximized state, the column widths of both tables and the
 * shown tab in the user's preferences, and reads them back. Lists of integers are stored as
 * comma-joined text by numbersText and read back by numbersOf, which gives an empty list as soon
 * as any part fails to parse. restoreWindowLayout applies a saved frame only when its title bar
 * would still lie on some screen. rememberWindowLayout stores a maximized window's normal frame,
 * not the full-screen one.
 */
#include "budget/cwWindowMemory.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStringList>

#include "budget/cwMainWindow.h"
#include "platform/cwTableView.h"
#include "platform/cwUserDefaults.h"
#include "ui_MainMenu.h"

namespace {
// For example {120, -5, 300} becomes "120,-5,300", and an empty list becomes "".
QString numbersText(const QList<int>& numbers)
{
    QStringList parts;
    for (int number : numbers)
        parts.append(QString::number(number));
    return parts.join(u',');
}

// The whole numbers of a text written by numbersText; none when any part is not one.
QList<int> numbersOf(const QString& text)
{
    QList<int> numbers;
    // Empty parts are skipped, so "" gives no numbers and "3,,4" gives {3, 4}; each part is
    // trimmed, so " 7" still reads as 7.
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        numbers.append(part.trimmed().toInt(&ok));
        if (!ok)
            return {};
    }
    return numbers;
}

// A window the user can still reach: enough of it, title bar included, lies on some screen.
bool reachable(const QRect& frame)
{
    // Only a 40-pixel strip along the frame's top is tested. It must overlap one screen's
    // available area by at least 100 by 10 pixels: a frame starting at x 1900 on a single
    // 1920-wide screen overlaps by 20 and is refused.
    const QRect titleBar(frame.left(), frame.top(), frame.width(), 40);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect seen = screen->availableGeometry().intersected(titleBar);
        if (seen.width() >= 100 && seen.height() >= 10)
            return true;
    }
    return false;
}
}  // namespace

void restoreWindowLayout(cwMainWindow* window)
{
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    const QList<int> geometry = numbersOf(defaults.stringForKey(cwPreferenceKey::windowGeometry));
    // Exactly four numbers with a positive size are needed; "100,50,800,600" puts the window at
    // 100,50 with a size of 800 by 600.
    if (geometry.size() == 4 && geometry[2] > 0 && geometry[3] > 0) {
        const QRect place(geometry[0], geometry[1], geometry[2], geometry[3]);
        // A place off every screen (one taken away since) leaves the window where it starts anyway.
        if (reachable(place))
            window->setGeometry(place);
    }
    // The saved frame is the normal one, so it is set first and the window is maximized after it.
    if (defaults.boolForKey(cwPreferenceKey::windowMaximized))
        window->setWindowState(window->windowState() | Qt::WindowMaximized);

    Ui::MainMenu* ui = window->ui();
    ui->_ourTableView->setColumnWidths(numbersOf(defaults.stringForKey(cwPreferenceKey::budgetColumnWidths)));
    ui->registerTable->setColumnWidths(numbersOf(defaults.stringForKey(cwPreferenceKey::registerColumnWidths)));
}

void rememberWindowLayout(cwMainWindow* window, int shownTab)
{
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    const bool maximized = window->isMaximized();
    const QRect place = maximized ? window->normalGeometry() : window->geometry();
    defaults.set(cwPreferenceKey::windowGeometry, numbersText({place.x(), place.y(), place.width(), place.height()}));
    defaults.set(cwPreferenceKey::windowMaximized, maximized);
    Ui::MainMenu* ui = window->ui();
    defaults.set(cwPreferenceKey::budgetColumnWidths, numbersText(ui->_ourTableView->columnWidths()));
    defaults.set(cwPreferenceKey::registerColumnWidths, numbersText(ui->registerTable->columnWidths()));
    defaults.set(cwPreferenceKey::lastTab, shownTab);
}

int rememberedTab()
{
    return cwUserDefaults::standardUserDefaults().integerForKey(cwPreferenceKey::lastTab);
}
