#include "history/cwFileState.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {
QByteArray checksumOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}
}  // namespace

cwFileState cwFileState::of(const QString& path)
{
    cwFileState state;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return state;
    const QFileInfo info(path);
    state.exists = true;
    state.size = info.size();
    state.modified = info.lastModified();
    state.checksum = checksumOf(file.readAll());
    return state;
}

cwFileState cwFileState::written(const QString& path, const QByteArray& contents)
{
    cwFileState state;
    const QFileInfo info(path);
    state.exists = info.exists();
    state.size = info.size();
    state.modified = info.lastModified();
    state.checksum = checksumOf(contents);
    return state;
}

bool cwFileState::changedOnDisk(const QString& path) const
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if (!exists)
        return true;
    if (info.size() == size && info.lastModified() == modified)
        return false;
    return of(path).checksum != checksum;
}
