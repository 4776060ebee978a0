/*
 * Keeps each preference key's stored name and default in one static table, built on first use,
 * which preferenceName and preferenceDefault look up by the key's position.
 */
#include "platform/cwPreferenceKey.h"

#include <array>

namespace {

struct Preference {
    cwPreferenceKey key;
    const char* name;
    QVariant defaultValue;
};

const std::array<Preference, preferenceKeyCount>& table()
{
    // Rows must stay in the enum's order, one per key; the array's size is preferenceKeyCount, and
    // row() asserts that each row sits at its key's place.
    static const std::array<Preference, preferenceKeyCount> preferences{{
        {cwPreferenceKey::syncData, "SyncData", false},
        {cwPreferenceKey::svnRunScript, "SVNRunScript", false},
        {cwPreferenceKey::sortData, "SortData", true},
        {cwPreferenceKey::envelopeView, "EnvelopeView", false},
        {cwPreferenceKey::envelopeCarryOver, "EnvelopeCarryOver", false},
        {cwPreferenceKey::dataFile, "DataFile", QString()},
        {cwPreferenceKey::currentVersion, "CurrentVersion", QString()},
        {cwPreferenceKey::windowGeometry, "WindowGeometry", QString()},
        {cwPreferenceKey::windowMaximized, "WindowMaximized", false},
        {cwPreferenceKey::budgetColumnWidths, "BudgetColumnWidths", QString()},
        {cwPreferenceKey::registerColumnWidths, "RegisterColumnWidths", QString()},
        {cwPreferenceKey::lastTab, "LastTab", 0},
        {cwPreferenceKey::recentDocuments, "RecentDocuments", QString()},
        {cwPreferenceKey::syncEngine, "SyncEngine", QStringLiteral("svn")},
        {cwPreferenceKey::lastYearFiles, "LastYearFiles", QString()},
    }};
    return preferences;
}

// The table lists the keys in the enum's order, so a key's value is its row.
const Preference& row(cwPreferenceKey key)
{
    // at() throws for a position past the table's end; the assert catches a row listed out of
    // place in debug builds.
    const Preference& found = table().at(static_cast<std::size_t>(key));
    Q_ASSERT(found.key == key);
    return found;
}

}  // namespace

QString preferenceName(cwPreferenceKey key)
{
    // The names are ASCII, so Latin-1 decoding keeps them unchanged.
    return QString::fromLatin1(row(key).name);
}

QVariant preferenceDefault(cwPreferenceKey key)
{
    return row(key).defaultValue;
}
