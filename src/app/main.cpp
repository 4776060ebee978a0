#include <QApplication>
#include <QIcon>

#include "core/MyDataSource.h"

#include "app/cwCommandLine.h"
#include "app/cwSingleInstance.h"
#include "app/cwWindowStart.h"
#include "history/cwChangeHistory.h"
#include "history/cwDocumentKeeper.h"

int main(int argc, char* argv[])
{
    if (cwCommandLine::handles(argc, argv))
        return cwCommandLine::run(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Coinwick");
    QApplication::setApplicationVersion(COINWICK_VERSION);
    // The desktop pairs the window with the installed launcher entry and shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(COINWICK_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(COINWICK_APP_ID)));

    // One window per user: a later start hands its request to the running one.
    const QStringList files = QApplication::arguments().mid(1);
    cwSingleInstance instance;
    if (instance.forward(files))
        return 0;

    MyDataSource controller;
    cwDocumentKeeper keeper(controller);
    cwChangeHistory history(controller);
    QObject::connect(&controller, &MyDataSource::terminateRequested, &app, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
    instance.listen();
    serveOpenRequests(controller, instance);
    if (!startMainWindow(controller, files))
        return 0;
    keeper.attachToWindow();
    history.attachToWindow();
    return app.exec();
}
