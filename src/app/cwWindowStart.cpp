#include "app/cwWindowStart.h"

#include <QFileInfo>
#include <QUrl>

#include "core/MyDataSource.h"
#include "datafile/cwURLFormat.h"
#include "platform/cwUserDefaults.h"
#include "sheets/cwPreferenceKeys.h"

namespace {
// The file the program reads for a file name, plain or escaped.
QString fileRead(const QString& name)
{
    return name.isEmpty() ? QString() : QUrl(filePathToURL(name)).toLocalFile();
}
}  // namespace

bool startMainWindow(MyDataSource& controller, const QStringList& files)
{
    const QString loadedAtStart = fileRead(cwUserDefaults::standardUserDefaults().stringForKey(cwPreferenceKeys::dataFile));
    if (!controller.loadMainWindow())
        return false;
    // A file named on the command line reaches the program as the system's request to open it,
    // unless start-up has just loaded (or failed to load) that very file.
    if (!files.isEmpty()) {
        const QString path = QFileInfo(files.first()).absoluteFilePath();
        if (fileRead(path) == loadedAtStart)
            return true;
        QMetaObject::invokeMethod(&controller, [&controller, path] { controller.openFile(path); },
                                  Qt::QueuedConnection);
    }
    return true;
}
