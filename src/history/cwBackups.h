#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The earlier versions of the data files, kept in the user's data folder (never beside the
// file: a Subversion working copy must not fill with stray files). Each file has a folder of
// its own there; of its versions the last ten stay, and beyond them the last one of each day
// for thirty days.
class cwBackups
{
public:
    static const int keptVersions = 10;
    static const int keptDays = 30;

    // The user's own folder for backups.
    static QString defaultFolder();
    explicit cwBackups(const QString& folder = defaultFolder());

    struct Version
    {
        QString source;  // the data file it is a version of
        QDateTime saved;  // when it was replaced
        QString copy;     // where the copy is kept
    };

    // Keeps a copy of the file as it is now, about to be replaced at that time, and drops the
    // versions no longer kept. Answers an error text, or "" when the copy is kept (or there
    // is no file to keep, or the newest version holds the same bytes). Folders and copies are
    // readable by the user alone.
    QString keep(const QString& path, const QDateTime& now = QDateTime::currentDateTimeUtc());
    // Every version of every file, newest first.
    QList<Version> versions() const;
    QList<Version> versionsOf(const QString& path) const;

private:
    QString folderOf(const QString& path) const;
    void prune(const QString& fileFolder, const QDateTime& now) const;

    QString _folder;
};
