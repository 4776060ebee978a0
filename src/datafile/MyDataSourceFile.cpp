/*
 * Writes the source's year out as file bytes, and loads a year from a path into it. Loading reads
 * with the sort-by-day preference, notes the document as recent, then either raises an alert and
 * clears the file name or takes over the read year's contents.
 */
#include "core/MyDataSource.h"

#include "datafile/cwURLFormat.h"
#include "datafile/cwYearFile.h"
#include "platform/cwLog.h"
#include "platform/cwUserDefaults.h"
#include "sheets/cwPreferenceKeys.h"

#include <QFileInfo>
#include <QTime>

QByteArray MyDataSource::buildData() const
{
    return writeYear(_year);
}

void MyDataSource::loadFile(const QString& path)
{
    const QString url = filePathToURL(path);
    cwLog(QStringLiteral("Open File String: %1\n").arg(path));
    cwLog(QStringLiteral("Open File URL: %1\n").arg(url));
    emit statusMessage(QString());
    cwReadOptions options;
    // The preference is read anew on every open.
    options.sortByDay = cwUserDefaults::standardUserDefaults().boolForKey(cwPreferenceKeys::sortData);
    cwYearRead read = readYear(path, options);
    // Only a missing file stays off the recent list; a file that fails to read is still noted.
    if (read.error.kind != cwReadError::Kind::notFound)
        emit recentDocumentNoted(QUrl(url));
    if (!read.year) {
        modalAlertMessage(read.error.message, QStringLiteral("WARNING"), false, nullptr);
        setFileName(QString());
        emit statusMessage(QStringLiteral("Could not open %1").arg(QFileInfo(path).fileName()));
        return;
    }
    _year.takeContents(*read.year);
    yearReplaced(true);
    emit statusMessage(QStringLiteral("Opened %1 at %2")
                           .arg(QFileInfo(path).fileName(), QTime::currentTime().toString(QStringLiteral("HH:mm"))));
}
