#include <QApplication>
#include <QIcon>

#include "core/MyDataSource.h"

#include "app/cwCommandLine.h"
#include "app/cwWindowStart.h"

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

    MyDataSource controller;
    QObject::connect(&controller, &MyDataSource::terminateRequested, &app, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
    if (!startMainWindow(controller, QApplication::arguments().mid(1)))
        return 0;
    return app.exec();
}
