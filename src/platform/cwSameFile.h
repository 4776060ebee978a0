#pragma once

#include <QString>

// Whether two plain paths name one file: the same path, or two that lead to one file through
// symbolic or hard links.
bool isSameFile(const QString& a, const QString& b);
