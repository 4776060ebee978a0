#include "app/cwWindowStart.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <cerrno>
#include <sys/stat.h>

#include "app/cwSingleInstance.h"
#include "app/cwWindowCommands.h"
#include "budget/MyDataSource.h"
#include "budget/cwMainWindow.h"
#include "datafile/cwURLFormat.h"
#include "platform/cwUserDefaults.h"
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

// Opens the file as the system's request to open it would; for a file that does not exist yet
// the user may start a new year under its name instead (Cancel opens it as before, which says
// it was not found).
void openOrStartYear(MyDataSource& controller, const QString& path)
{
    struct stat status;
    if (::stat(bytesForPlainPath(path).constData(), &status) != 0 && errno == ENOENT) {
        const QString question =
            QCoreApplication::translate("cwWindowStart",
                                        "%1 does not exist yet.\nStart a new year under that name? Saving it writes "
                                        "the file.")
                .arg(path);
        if (controller.modalAlertMessage(question, QCoreApplication::translate("cwWindowStart", "New Year"), true, controller.getMainWindow()) == 1) {
            controller.startNewYearAs(path);
            return;
        }
    }
    controller.openFile(path);
}
}  // namespace

bool startMainWindow(MyDataSource& controller, const QStringList& files)
{
    const QByteArray loadedAtStart =
        localPathBytes(cwUserDefaults::standardUserDefaults().stringForKey(cwPreferenceKey::dataFile));
    connectWindowCommands(controller);
    if (!controller.loadMainWindow())
        return false;
    // A file named on the command line reaches the program as the system's request to open it,
    // unless start-up has just loaded (or failed to load) that very file.
    if (!files.isEmpty()) {
        const QString path = files.first();
        if (localPathBytes(path) == loadedAtStart)
            return true;
        QMetaObject::invokeMethod(
            &controller, [&controller, path] { openOrStartYear(controller, localPathForFileName(path)); },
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
                    openOrStartYear(controller, localPathForFileName(path));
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
