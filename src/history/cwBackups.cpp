#include "history/cwBackups.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

#include "platform/cwAtomicWrite.h"

namespace {

const QString sourceName = QStringLiteral("source");
const QString timeFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");
const QString suffix = QStringLiteral(".txt");

QList<cwBackups::Version> versionsIn(const QString& fileFolder)
{
    QList<cwBackups::Version> found;
    QFile sourceFile(fileFolder + u'/' + sourceName);
    if (!sourceFile.open(QIODevice::ReadOnly))
        return found;
    const QString source = QString::fromUtf8(sourceFile.readAll());
    const QDir folder(fileFolder);
    for (const QString& name : folder.entryList({u'*' + suffix}, QDir::Files)) {
        // The time, then maybe "-2", "-3" for versions of the same millisecond.
        QDateTime saved = QDateTime::fromString(name.left(timeFormat.size()), timeFormat);
        if (!saved.isValid())
            continue;
        saved.setTimeSpec(Qt::UTC);
        found.append({source, saved, folder.filePath(name)});
    }
    return found;
}

// Which of the versions kept in one millisecond a copy is: 1 for the first ("TIME.txt"), then
// 2, 3 ... ("TIME-2.txt").
int sequenceOf(const QString& copy)
{
    const QString name = QFileInfo(copy).fileName();
    if (name.size() <= timeFormat.size() || name[timeFormat.size()] != u'-')
        return 1;
    return QStringView(name).sliced(timeFormat.size() + 1).chopped(suffix.size()).toInt();
}

void newestFirst(QList<cwBackups::Version>& versions)
{
    std::sort(versions.begin(), versions.end(), [](const cwBackups::Version& a, const cwBackups::Version& b) {
        return a.saved != b.saved ? a.saved > b.saved : sequenceOf(a.copy) > sequenceOf(b.copy);
    });
}

// Backups are the user's finances: their folders and files are the user's alone, whatever the umask.
const QFile::Permissions privateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
const QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner;

bool makePrivateFolder(const QString& folder)
{
    return QDir().mkpath(folder) && QFile::setPermissions(folder, privateFolder);
}

bool writePrivateFile(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | mode, privateFile))
        return false;
    if (file.setPermissions(privateFile) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    if (mode & QIODevice::NewOnly)
        file.remove();  // a part of a new copy is no version of the file
    return false;
}

}  // namespace

QString cwBackups::defaultFolder()
{
    // Named for the program, not for the process: the command line keeps its backups with the window's.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Coinwick/backups");
}

cwBackups::cwBackups(const QString& folder)
    : _folder(folder)
{
}

QString cwBackups::folderOf(const QString& path) const
{
    // The file's name to find it by, and a digest of its whole path to tell apart files of one name.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray digest = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    return _folder + u'/' + QFileInfo(absolute).fileName() + u'-' + QString::fromLatin1(digest);
}

QString cwBackups::keep(const QString& path, const QDateTime& now)
{
    if (!QFileInfo(path).isFile())
        return QString();
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("cwBackups", "cannot read %1: %2").arg(path, original.errorString());
    const QByteArray bytes = original.readAll();
    const QString fileFolder = folderOf(path);
    // The same bytes as the newest version are no version of their own.
    const QList<Version> kept = versionsOf(path);
    if (!kept.isEmpty() && fileHoldsBytes(kept.first().copy, bytes))
        return QString();
    if (!makePrivateFolder(_folder) || !makePrivateFolder(fileFolder))
        return QCoreApplication::translate("cwBackups", "cannot create the folder %1").arg(fileFolder);
    const QString sourceFile = fileFolder + u'/' + sourceName;
    if (!writePrivateFile(sourceFile, QFileInfo(path).absoluteFilePath().toUtf8(), QIODevice::Truncate))
        return QCoreApplication::translate("cwBackups", "cannot write %1").arg(sourceFile);

    const QString stamp = now.toUTC().toString(timeFormat);
    QString copy = fileFolder + u'/' + stamp + suffix;
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = fileFolder + u'/' + stamp + u'-' + QString::number(n) + suffix;
    if (!writePrivateFile(copy, bytes, QIODevice::NewOnly))
        return QCoreApplication::translate("cwBackups", "cannot copy %1 to %2").arg(path, copy);
    prune(fileFolder, now);
    return QString();
}

void cwBackups::prune(const QString& fileFolder, const QDateTime& now) const
{
    QList<Version> versions = versionsIn(fileFolder);
    newestFirst(versions);
    const QDate oldestDaily = now.toLocalTime().date().addDays(-keptDays);
    QSet<QDate> daysKept;
    for (qsizetype i = 0; i < versions.size(); ++i) {
        const QDate day = versions[i].saved.toLocalTime().date();
        const bool kept = i < keptVersions || (day >= oldestDaily && !daysKept.contains(day));
        if (kept)
            daysKept.insert(day);
        else
            QFile::remove(versions[i].copy);
    }
}

QList<cwBackups::Version> cwBackups::versions() const
{
    QList<Version> all;
    for (const QString& name : QDir(_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        all += versionsIn(_folder + u'/' + name);
    newestFirst(all);
    return all;
}

QList<cwBackups::Version> cwBackups::versionsOf(const QString& path) const
{
    QList<Version> versions = versionsIn(folderOf(path));
    newestFirst(versions);
    return versions;
}
