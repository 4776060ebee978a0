#include "platform/cwAtomicWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The permissions the file at the path has, or those a new file gets (0666 less the umask).
mode_t permissionsFor(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return status.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool writeToFileAtomically(const QString& path, const QByteArray& contents, const std::function<bool()>& beforeRename)
{
    const QFileInfo info(path);
    // Through a chain of links, the file at its end; a link that names no file yet, what it names.
    QString target = info.absoluteFilePath();
    if (info.isSymLink())
        target = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
    // The new file's name is short and of its own: the target's name may already be as long as
    // a name can be, so nothing can be added to it.
    QTemporaryFile written(QFileInfo(target).absolutePath() + QStringLiteral("/.coinwick-XXXXXX"));
    if (!written.open())
        return false;
    if (written.write(contents) != contents.size() || !written.flush())
        return false;
    if (::fchmod(written.handle(), permissionsFor(target)) != 0 || ::fsync(written.handle()) != 0)
        return false;
    if (beforeRename && !beforeRename())
        return false;
    if (::rename(QFile::encodeName(written.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    written.setAutoRemove(false);
    return true;
}

bool fileHoldsBytes(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != contents.size())
        return false;
    return file.readAll() == contents;
}
