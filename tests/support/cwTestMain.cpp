#include "cwTestMain.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

void cwUsePrivateHome()
{
    static QTemporaryDir home;
    if (!home.isValid())
        qFatal("cannot create a private home folder for the tests");
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    // The running program's socket lives in the runtime folder: a test never reaches the user's.
    QDir(home.path()).mkdir("runtime");
    QFile::setPermissions(home.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", path + "/runtime");
}
