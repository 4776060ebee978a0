#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// To the system a path is bytes, and they need not be UTF-8 (caf\xe9.txt); a text decoded from
// them would lose such bytes, and two names that decode alike would be taken for one. A plain
// path therefore holds every byte that is not UTF-8 as one of the characters U+DC80 to U+DCFF,
// which no UTF-8 text decodes to, and gives the system back exactly the bytes it came from.

// The path's bytes as a plain path: the text itself when they are UTF-8.
QString plainPathForBytes(QByteArrayView path);
// The bytes a plain path stands for, to give to the system.
QByteArray bytesForPlainPath(QStringView plainPath);
// Whether a plain path holds bytes that are not UTF-8.
bool holdsUndecodedBytes(QStringView plainPath);
