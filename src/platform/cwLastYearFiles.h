#pragma once

#include <QString>

// Which file holds the year before a data file's year, as the user chose it or New Year from This
// One left it: kept in the user's preferences by the files' local paths, never in a data file.
namespace cwLastYearFiles {
// Empty when none is known.
QString lastYearFileOf(const QString& path);
// An empty lastYearPath forgets the file's last year. A path with a line break or a TAB is not
// kept: the preference holds one pair a line, TAB between.
void setLastYearFileOf(const QString& path, const QString& lastYearPath);
}  // namespace cwLastYearFiles
