#include "platform/cwSameFile.h"

#include <QFileInfo>

#include <sys/stat.h>

#include "platform/cwPathBytes.h"

bool isSameFile(const QString& a, const QString& b)
{
    if (QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath())
        return true;
    // Through the bytes the system knows: links of either kind, and names that are not UTF-8.
    struct stat first;
    struct stat second;
    return ::stat(bytesForPlainPath(a).constData(), &first) == 0 && ::stat(bytesForPlainPath(b).constData(), &second) == 0
           && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
