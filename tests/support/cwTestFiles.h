#pragma once

#include <QByteArray>
#include <QString>

// A file's bytes, or none when it cannot be read.
QByteArray readFile(const QString& path);
// Writes the bytes over the file; false when it cannot be written whole.
bool writeFile(const QString& path, const QByteArray& bytes);
