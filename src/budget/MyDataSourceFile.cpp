#include "budget/MyDataSource.h"

#include "datafile/cwURLFormat.h"
#include "datafile/cwYearFile.h"
#include "platform/cwLog.h"
#include "platform/cwUserDefaults.h"

#include <QFileInfo>
#include <QTime>

namespace {
// What the window says of a year it could not read whole: the first few problems, each with its line.
QString readProblemsMessage(const QString& path, const QStringList& problems, qsizetype problemCount)
{
    constexpr qsizetype shown = 5;
    QStringList lines = problems.mid(0, shown);
    if (problemCount > shown)
        lines << QStringLiteral("… and %1 more.").arg(problemCount - shown);
    return QStringLiteral("%1 could not be read whole:\n%2\n"
                          "The year shows what could be read; saving it replaces the file with what is shown.")
        .arg(path, lines.join(u'\n'));
}
}  // namespace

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
    _readProblems.clear();
    const QString localPath = localPathForFileName(path);
    const QString shownName = QFileInfo(localPath).fileName();  // as a person reads it, no escapes
    cwReadOptions options;
    options.sortByDay = cwUserDefaults::standardUserDefaults().boolForKey(cwPreferenceKey::sortData);
    cwYearRead read = readYear(path, options);
    if (read.error.kind != cwReadError::Kind::notFound)
        emit recentDocumentNoted(QUrl(url));
    if (!read.year) {
        modalAlertMessage(read.error.message, QStringLiteral("WARNING"), false, nullptr);
        setFileName(QString());
        emit statusMessage(QStringLiteral("Could not open %1").arg(shownName));
        return;
    }
    _readProblems = read.problems;
    _year.takeContents(*read.year);
    // A year read in part is not what its file holds: saving it is a change, and is shown as one.
    yearReplaced(_readProblems.isEmpty());
    if (!_readProblems.isEmpty() && _mainWindow)
        modalAlertMessage(readProblemsMessage(localPath, _readProblems, read.problemCount), QStringLiteral("WARNING"),
                          false, nullptr);
    emit statusMessage(_readProblems.isEmpty()
                           ? QStringLiteral("Opened %1 at %2").arg(shownName, QTime::currentTime().toString(QStringLiteral("HH:mm")))
                           : QStringLiteral("Opened %1 in part: it could not be read whole").arg(shownName));
}

QStringList MyDataSource::readProblems() const
{
    return _readProblems;
}
