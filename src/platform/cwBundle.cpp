#include "platform/cwBundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString cwBundle::version()
{
    return QStringLiteral(COINWICK_VERSION);
}

namespace {
QString& testResourcePath()
{
    static QString path;
    return path;
}
}

QString cwBundle::resourcePath()
{
    if (!testResourcePath().isEmpty())
        return testResourcePath();
    // In the build folder the resources stand beside the executable; installed, they live in
    // the data folder beside bin/ (share/coinwick), wherever the whole tree was put.
    const QDir folder(QCoreApplication::applicationDirPath());
    if (folder.exists(QStringLiteral("resources")))
        return folder.filePath(QStringLiteral("resources"));
    return QDir::cleanPath(folder.filePath(QStringLiteral(COINWICK_RESOURCE_DIR)));
}

void cwBundle::setResourcePathForTesting(const QString& path)
{
    testResourcePath() = path;
}

QString cwBundle::executablePath(const QString& bundlePath)
{
    const QFileInfo bundle(bundlePath);
    if (!bundle.isDir() || bundle.suffix() != "app")
        return QString();
    const QFileInfo executable(QDir(bundlePath).filePath(bundle.completeBaseName()));
    if (!executable.isFile() || !executable.isExecutable())
        return QString();
    return executable.absoluteFilePath();
}
