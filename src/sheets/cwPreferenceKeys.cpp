/*
 * Defines the stored name of every preference key and the table of their defaults, one entry per
 * key, built afresh on each call.
 */
#include "sheets/cwPreferenceKeys.h"

namespace cwPreferenceKeys {
const QString syncData = QStringLiteral("SyncData");
const QString svnRunScript = QStringLiteral("SVNRunScript");
const QString sortData = QStringLiteral("SortData");
const QString envelopeView = QStringLiteral("EnvelopeView");
const QString envelopeCarryOver = QStringLiteral("EnvelopeCarryOver");
const QString dataFile = QStringLiteral("DataFile");
const QString currentVersion = QStringLiteral("CurrentVersion");
const QString windowGeometry = QStringLiteral("WindowGeometry");
const QString windowMaximized = QStringLiteral("WindowMaximized");
const QString budgetColumnWidths = QStringLiteral("BudgetColumnWidths");
const QString registerColumnWidths = QStringLiteral("RegisterColumnWidths");
const QString lastTab = QStringLiteral("LastTab");

QMap<QString, QVariant> defaults()
{
    // Switches default to a bool, values not yet saved to an empty QString, and lastTab to the int
    // 0, the budget table.
    return {
        {syncData, false},
        {svnRunScript, false},
        {sortData, true},
        {envelopeView, false},
        {envelopeCarryOver, false},
        {dataFile, QString()},
        {currentVersion, QString()},
        {windowGeometry, QString()},
        {windowMaximized, false},
        {budgetColumnWidths, QString()},
        {registerColumnWidths, QString()},
        {lastTab, 0},
    };
}
}  // namespace cwPreferenceKeys
