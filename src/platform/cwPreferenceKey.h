#pragma once

#include <QString>
#include <QVariant>

// The preferences the program keeps. Each key's stored name and default live in one table
// (cwPreferenceKey.cpp); the names are those of files written by earlier versions.
enum class cwPreferenceKey {
    syncData,              // keep the data file's folder up to date with Subversion (off)
    svnRunScript,          // start the companion application with synchronisation (off)
    sortData,              // order each month's entries by day when a file is read (on)
    envelopeView,          // envelope mode (off)
    envelopeCarryOver,     // carry envelopes over into the next month (off)
    dataFile,              // the data file in use (none)
    currentVersion,        // the version that last started, for the about sheet (none)
    windowGeometry,        // "x,y,width,height" of the main window when not maximised (none)
    windowMaximized,       // the main window filled the screen (off)
    budgetColumnWidths,    // the budget table's column widths, "190,74,66,..." (none)
    registerColumnWidths,  // the register's column widths (none)
    lastTab,               // the tab shown: 0 the budget table, 1 the register (0)
    recentDocuments,       // the documents used lately, one path a line, newest first (none)
    syncEngine,            // what keeps the data file in sync: "svn" Subversion, "git" Git ("svn")
    lastYearFiles,         // each data file's last year: "path TAB last year's path" a line (none)
};
constexpr int preferenceKeyCount = static_cast<int>(cwPreferenceKey::lastYearFiles) + 1;

// The name the key is stored under.
QString preferenceName(cwPreferenceKey key);
// What a key never stored answers; its type is the key's type (bool, int or text).
QVariant preferenceDefault(cwPreferenceKey key);
