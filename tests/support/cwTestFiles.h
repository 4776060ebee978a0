#pragma once

#include <QByteArray>
#include <QString>

#include "core/cwRecords.h"

// A file's bytes, or none when it cannot be read.
QByteArray readFile(const QString& path);
// Writes the bytes over the file; false when it cannot be written whole.
bool writeFile(const QString& path, const QByteArray& bytes);
// A data file's bytes with one month's budget changed and an entry added to the first
// category's March.
QByteArray yearWithChanges(const QByteArray& file, const QString& monthId, const QString& budget, const cwEntry& march);
