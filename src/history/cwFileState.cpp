#include "history/cwFileState.h"

#include <QHashFunctions>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
// The checksum only tells this run whether a file it knows has changed; it is never stored and
// guards against no adversary. So a 64-bit hash does: a large year is hashed in about a
// millisecond, where a cryptographic digest held up every open and every save for tens. It is
// taken block by block, each block's hash the seed of the next, so that a file on disk is hashed
// through one small buffer instead of being read whole into memory once more.
constexpr qsizetype blockSize = 256 * 1024;

size_t hashBlock(QByteArrayView block, size_t seed)
{
    return qHash(block, seed);
}

QByteArray checksumText(quint64 hash)
{
    return QByteArray(reinterpret_cast<const char*>(&hash), sizeof hash);
}

QByteArray checksumOf(QByteArrayView bytes)
{
    size_t hash = 0;
    for (qsizetype at = 0; at < bytes.size(); at += blockSize)
        hash = hashBlock(bytes.sliced(at, std::min(blockSize, bytes.size() - at)), hash);
    return checksumText(hash);
}

// The checksum of the file's bytes from where it stands to its end; an empty text when it
// cannot be read to the end.
QByteArray checksumOf(QFile& file)
{
    QByteArray block(blockSize, Qt::Uninitialized);
    size_t hash = 0;
    for (;;) {
        qsizetype held = 0;
        while (held < blockSize) {
            const qint64 read = file.read(block.data() + held, blockSize - held);
            if (read < 0)
                return QByteArray();
            if (read == 0)
                break;
            held += read;
        }
        if (held == 0)
            return checksumText(hash);
        hash = hashBlock(QByteArrayView(block).first(held), hash);
        if (held < blockSize)
            return checksumText(hash);
    }
}
}  // namespace

cwFileState cwFileState::of(const QString& path)
{
    cwFileState state;
    const QFileInfo info(path);
    state.exists = info.exists();
    state.size = info.size();
    // What cannot be read (a folder put in the file's place) has no checksum, and stays as
    // unreadable as it was: asked about once, it is not a new change at every look.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        state.checksum = checksumOf(file);
    return state;
}

cwFileState cwFileState::written(const QString& path, const QByteArray& contents)
{
    cwFileState state;
    const QFileInfo info(path);
    state.exists = info.exists();
    state.size = info.size();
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
    return info.size() != size || of(path).checksum != checksum;
}
