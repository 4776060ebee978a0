#include "datafile/cwURLFormat.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cwSameFile.h"

namespace {
// What a URL path may hold as it is.
const QByteArray kUnescaped = "/!$&'()*+,;=:@";
}  // namespace

QString URLToFilePath(const QString& url)
{
    QString path = url;
    return path.remove(QStringLiteral("file://localhost"));
}

QString filePathToURL(const QString& path)
{
    return QStringLiteral("file://") + (path.contains(u'%') ? path : escapedFilePath(path));
}

QString escapedFilePath(const QString& plainPath)
{
    // Everything that may stand in a URL's path stays; anything else, "#" and "?" included,
    // is escaped so that the URL names the same file.
    return QString::fromLatin1(bytesForPlainPath(plainPath).toPercentEncoding(kUnescaped));
}

QString fileNameForPath(const QString& plainPath)
{
    return plainPath.contains(u'%') || holdsUndecodedBytes(plainPath) ? escapedFilePath(plainPath) : plainPath;
}

QString localPathForFileName(const QString& name)
{
    return name.isEmpty() ? QString() : plainPathForBytes(localPathBytes(name));
}

QByteArray localPathBytes(const QString& nameOrURL)
{
    if (nameOrURL.isEmpty())
        return {};
    const QString url = nameOrURL.startsWith(u"file:") ? nameOrURL : filePathToURL(nameOrURL);
    return QByteArray::fromPercentEncoding(QUrl(url).path(QUrl::FullyEncoded).toLatin1());
}

QString fileNameForLocalBytes(const QByteArray& path)
{
    QByteArray absolute = path;
    if (!absolute.startsWith('/')) {
        char* folder = ::getcwd(nullptr, 0);
        absolute = QByteArray(folder ? folder : "") + '/' + path;
        std::free(folder);
    }
    // Latin-1 holds every byte as one character, so the path is tidied without decoding it.
    absolute = QDir::cleanPath(QString::fromLatin1(absolute)).toLatin1();
    return fileNameForPath(plainPathForBytes(absolute));
}

QString fileNameForArgument(const QString& argument)
{
    return fileNameForLocalBytes(bytesForPlainPath(argument));
}

bool openRegularFile(QFile& file, const QString& nameOrURL)
{
    const QByteArray path = localPathBytes(nameOrURL);
    if (path.isEmpty())
        return false;
    // Not waiting for a FIFO's writer: what is not a regular file is refused before it is read.
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)
        || ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

bool namesSameFile(const QString& first, const QString& second)
{
    return !first.isEmpty() && !second.isEmpty() && isSameFile(localPathForFileName(first), localPathForFileName(second));
}
