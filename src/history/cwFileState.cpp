#include "history/cwFileState.h"

#include <QHashFunctions>
#include <QFile>
#include <QFileInfo>

namespace {
// The checksum only tells this run whether a file it knows has changed; it is never stored and
// guards against no adversary. So a 64-bit hash does: a large year is hashed in about a
// millisecond, where a cryptographic digest held up every open and every save for tens.
QByteArray checksumOf(const QByteArray& bytes)
{
    const quint64 hash = qHash(QByteArrayView(bytes), size_t(0));
    return QByteArray(reinterpret_cast<const char*>(&hash), sizeof hash);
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
