/*
 * Keeps a map from a year file's path to its last-year file's path in one user preference, one
 * "path<tab>lastYearPath" line per pair. Lookup answers the first matching line's second part, or
 * "" when none matches; setting drops every line for the path and appends the new pair unless the
 * last-year path is empty.
 */
#include "platform/cwLastYearFiles.h"

#include <QStringList>

#include "platform/cwUserDefaults.h"

namespace {

QStringList storedPairs()
{
    return cwUserDefaults::standardUserDefaults().stringForKey(cwPreferenceKey::lastYearFiles).split(u'\n', Qt::SkipEmptyParts);
}

bool fitsOneLine(const QString& path)
{
    return !path.contains(u'\n') && !path.contains(u'\t') && !path.contains(u'\r');
}

}  // namespace

QString cwLastYearFiles::lastYearFileOf(const QString& path)
{
    for (const QString& pair : storedPairs()) {
        if (pair.section(u'\t', 0, 0) == path)
            return pair.section(u'\t', 1);
    }
    return QString();
}

void cwLastYearFiles::setLastYearFileOf(const QString& path, const QString& lastYearPath)
{
    // A tab or line break inside either path would split or merge stored lines, so such a pair is
    // silently not stored.
    if (path.isEmpty() || !fitsOneLine(path) || !fitsOneLine(lastYearPath))
        return;
    QStringList pairs = storedPairs();
    pairs.removeIf([&](const QString& pair) { return pair.section(u'\t', 0, 0) == path; });
    if (!lastYearPath.isEmpty())
        pairs.append(path + u'\t' + lastYearPath);
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::lastYearFiles, pairs.join(u'\n'));
}
