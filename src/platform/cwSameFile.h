#pragma once

#include <QString>

// Whether two paths name one file: the same path, or two that lead to one file through links.
bool isSameFile(const QString& a, const QString& b);
