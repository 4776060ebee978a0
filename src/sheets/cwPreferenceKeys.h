#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// The preferences the program keeps: the one table of their keys and defaults.
namespace cwPreferenceKeys {
extern const QString syncData;           // keep the data file's folder up to date with Subversion (off)
extern const QString svnRunScript;       // start the companion application with synchronisation (off)
extern const QString sortData;           // order each month's entries by day when a file is read (on)
extern const QString envelopeView;       // envelope mode (off)
extern const QString envelopeCarryOver;  // carry envelopes over into the next month (off)
extern const QString dataFile;           // the data file in use (none)
extern const QString currentVersion;     // the version that last started, for the about sheet (none)
// The main window as the user left it.
extern const QString windowGeometry;        // "x,y,width,height" of the window when not maximised (none)
extern const QString windowMaximized;       // the window filled the screen (off)
extern const QString budgetColumnWidths;    // the budget table's column widths, "190,74,66,..." (none)
extern const QString registerColumnWidths;  // the register's column widths (none)
extern const QString lastTab;               // the tab shown: 0 the budget table, 1 the register (0)

// Every key with its default, as the preferences store registers them.
QMap<QString, QVariant> defaults();
}  // namespace cwPreferenceKeys
