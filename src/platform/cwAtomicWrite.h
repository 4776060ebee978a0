#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Writes the bytes as the whole new contents of the file at the path, in one piece: they go
// to a new file in the same folder, which then takes the old one's place in a single rename.
// Whoever reads the file sees the old contents or the new ones, never a mixture, and a failed
// write leaves the old file as it was. A symbolic link stays and the file it names is
// replaced; a replaced file keeps its permissions. True when the new contents are in place.
// The last word is with beforeRename, when given: it runs once the new contents are safely
// written, immediately before the rename, and false leaves the old file in place.
bool writeToFileAtomically(const QString& path, const QByteArray& contents,
                           const std::function<bool()>& beforeRename = {});
// True when the file at the path holds exactly these bytes (through a symbolic link, its target).
bool fileHoldsBytes(const QString& path, const QByteArray& contents);
