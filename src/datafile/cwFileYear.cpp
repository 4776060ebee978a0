/*
 * Finds a four-digit year in a data file's name, given as a plain or an escaped path.
 */
#include "datafile/cwFileYear.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "datafile/cwURLFormat.h"

int calendarYearOfFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return 0;
    // The lookarounds skip digits inside longer runs, and only 1900 to 2999 count.
    static const QRegularExpression yearInName(QStringLiteral("(?<!\\d)(19\\d\\d|2\\d\\d\\d)(?!\\d)"));
    const QString name = QFileInfo(QUrl(filePathToURL(fileName)).toLocalFile()).completeBaseName();
    const QRegularExpressionMatch match = yearInName.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}
