/*
 * Turns the year into file bytes and reads a file into the year. Loading logs the path and its
 * URL, then reads with the user's day-sorting preference. If nothing can be read, it alerts,
 * clears the file name and says so on the status line. A year read only in part is still taken in.
 * Its problems are kept for readProblems, and the year is marked as differing from its file.
 */
#include "budget/MyDataSource.h"

#include "datafile/cwURLFormat.h"
#include "datafile/cwYearFile.h"
#include "platform/cwLog.h"
#include "platform/cwUserDefaults.h"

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
    // Cleared first, so a failed read keeps no problems left over from an earlier file.
    _readProblems.clear();
    const QString localPath = localPathForFileName(path);
    const QString shownName = QFileInfo(localPath).fileName();  // as a person reads it, no escapes
    cwReadOptions options;
    options.sortByDay = cwUserDefaults::standardUserDefaults().boolForKey(cwPreferenceKey::sortData);
    cwYearRead read = readYear(path, options);
    // Every outcome except a missing file notes the URL as recent, including a file that exists
    // but cannot be read.
    if (read.error.kind != cwReadError::Kind::notFound)
        emit recentDocumentNoted(QUrl(url));
    if (!read.year) {
        modalAlertMessage(read.error.message, tr("WARNING"), false, nullptr);
        // The window becomes untitled, so a later Save asks for a name instead of writing over the
        // unreadable file.
        setFileName(QString());
        emit statusMessage(tr("Could not open %1").arg(shownName));
        return;
    }
    _readProblems = read.problems;
    _year.takeContents(*read.year);
    // A year read in part is not what its file holds: saving it is a change, and is shown as one.
    yearReplaced(_readProblems.isEmpty());
    // The problems alert needs a main window. Without one, the problems are only kept and shown on
    // the status line.
    if (!_readProblems.isEmpty() && _mainWindow)
        modalAlertMessage(readProblemsMessage(localPath, read), tr("WARNING"),
                          false, nullptr);
    emit statusMessage(_readProblems.isEmpty()
                           ? tr("Opened %1 at %2").arg(shownName, QTime::currentTime().toString(QStringLiteral("HH:mm")))
                           : tr("Opened %1 in part: it could not be read whole").arg(shownName));
}

QStringList MyDataSource::readProblems() const
{
    return _readProblems;
}
