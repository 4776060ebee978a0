#pragma once

#include <QByteArray>
#include <QString>

// What the program knows of a data file as it last read or wrote it: its size and a checksum of
// its bytes. Another program's change shows as a different size or checksum. The time of change
// is no proof of the opposite: a file system's clock may be coarser than two writes are apart.
struct cwFileState
{
    bool exists = false;
    qint64 size = -1;
    QByteArray checksum;

    // The file as it is on disk now.
    static cwFileState of(const QString& path);
    // The file just written with these bytes.
    static cwFileState written(const QString& path, const QByteArray& contents);

    // True when the file on disk is no longer the one this state describes. A file that is
    // gone holds nothing to lose, and counts as unchanged.
    bool changedOnDisk(const QString& path) const;
};
