#include "app/cwWindowStart.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "app/cwSingleInstance.h"
#include "core/MyDataSource.h"
#include "core/cwMainWindow.h"
#include "datafile/cwURLFormat.h"
#include "platform/cwUserDefaults.h"
#include "sheets/cwPreferenceKeys.h"
#include "ui_MainMenu.h"

namespace {
// Runs the work once the main window is there and no sheet waits for an answer.
void whenNoSheet(MyDataSource& controller, const std::function<void()>& work)
{
    if (!controller.getMainWindow() || QApplication::activeModalWidget()) {
        QTimer::singleShot(200, &controller, [&controller, work] { whenNoSheet(controller, work); });
        return;
    }
    work();
}
}  // namespace

bool startMainWindow(MyDataSource& controller, const QStringList& files)
{
    const QByteArray loadedAtStart =
        localPathBytes(cwUserDefaults::standardUserDefaults().stringForKey(cwPreferenceKeys::dataFile));
    if (!controller.loadMainWindow())
        return false;
    // A file named on the command line reaches the program as the system's request to open it,
    // unless start-up has just loaded (or failed to load) that very file.
    if (!files.isEmpty()) {
        const QString path = files.first();
        if (localPathBytes(path) == loadedAtStart)
            return true;
        QMetaObject::invokeMethod(&controller, [&controller, path] { controller.openFile(localPathForFileName(path)); },
                                  Qt::QueuedConnection);
    }
    return true;
}

void serveOpenRequests(MyDataSource& controller, cwSingleInstance& instance)
{
    QObject::connect(&instance, &cwSingleInstance::openRequested, &controller, [&controller](const QString& path) {
        // Out of the socket's own signal: opening may ask questions in loops of their own.
        QTimer::singleShot(0, &controller, [&controller, path] {
            whenNoSheet(controller, [&controller, path] {
                QWidget* window = controller.getMainWindow();
                window->showNormal();
                window->raise();
                window->activateWindow();
                // The file the window already shows stays as it is: opening it again would
                // drop what was changed since it was last saved.
                if (!path.isEmpty() && localPathBytes(controller.getFileName()) != localPathBytes(path))
                    controller.openFile(localPathForFileName(path));
                // The keyboard goes back to the table the window shows.
                auto* ui = static_cast<cwMainWindow*>(window)->ui();
                QWidget* table = ui->_ourTabView->currentIndex() == 1 ? static_cast<QWidget*>(ui->registerTable)
                                                                      : ui->_ourTableView;
                if (table->isVisible())
                    table->setFocus(Qt::OtherFocusReason);
            });
        });
    });
}
