#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>

#include "budget/MyDataSource.h"

#include "app/cwCommandLine.h"
#include "app/cwSingleInstance.h"
#include "app/cwWindowStart.h"
#include "datafile/cwURLFormat.h"
#include "history/cwChangeHistory.h"
#include "history/cwDocumentKeeper.h"
#include "platform/cwLog.h"
#include "platform/cwTranslations.h"

int main(int argc, char* argv[])
{
    if (cwCommandLine::handles(argc, argv))
        return cwCommandLine::run(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Coinwick");
    QApplication::setApplicationVersion(COINWICK_VERSION);
    cwTranslations::install();
    // The desktop pairs the window with the installed launcher entry and shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(COINWICK_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(COINWICK_APP_ID)));

    // One window per user: a later start hands its request to the running one. The window
    // system's options are gone from the arguments by now; what is left names files, as bytes.
    QStringList files;
    for (int i = 1; i < argc; ++i)
        files.append(fileNameForArgument(plainPathForBytes(argv[i])));
    cwSingleInstance instance;
    const cwSingleInstance::Start start = instance.start(files);
    if (start == cwSingleInstance::Start::Forwarded)
        return 0;
    if (start == cwSingleInstance::Start::Refused) {
        cwLog(instance.problem());
        std::fprintf(stderr, "coinwick: %s\n", instance.shownProblem().toUtf8().constData());
        return 1;
    }

    MyDataSource controller;
    cwDocumentKeeper keeper(controller);
    cwChangeHistory history(controller);
    QObject::connect(&controller, &MyDataSource::terminateRequested, &app, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
    serveOpenRequests(controller, instance);
    if (!startMainWindow(controller, files))
        return 0;
    if (start == cwSingleInstance::Start::Alone) {
        // Said once the window is there: a later start will not open a window of its own either.
        cwLog(instance.problem());
        QTimer::singleShot(0, &controller, [&controller, &instance] {
            controller.modalAlertMessage(instance.shownProblem(), QCoreApplication::translate("main", "WARNING"), false,
                                         controller.getMainWindow());
        });
    }
    keeper.attachToWindow();
    history.attachToWindow();
    return app.exec();
}
