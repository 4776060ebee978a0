#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include "core/cwDocumentGuard.h"
#include "history/cwBackups.h"
#include "history/cwFileState.h"

class MyDataSource;
class cwChoiceSheet;

// Keeps the user's data file safe from the program's own saves: before a save replaces it,
// the version on disk goes to the backups, and a file another program changed since it was
// read or written here is not overwritten without asking. While the window is open, such a
// change offers to reload the file. Also the File menu's Restore Backup command.
class cwDocumentKeeper : public QObject, public cwDocumentGuard
{
    Q_OBJECT

public:
    // Guards every save of the controller from now on; made before the first file is loaded.
    explicit cwDocumentKeeper(MyDataSource& controller, const cwBackups& backups = cwBackups());
    ~cwDocumentKeeper() override;

    // Adds Restore Backup to the File menu of the controller's main window.
    void attachToWindow();

    Replace mayReplace(const QString& path) override;
    void willReplace(const QString& path) override;
    Replace mayRename(const QString& path) override;
    void didWrite(const QString& path, const QByteArray& contents) override;

    // Lists the backups and opens the chosen one as an untitled year.
    void menuRestoreBackup();
    // Looks whether the current file changed on disk and, if so, offers to reload it.
    void checkOutsideChange();

private:
    void remember(const QString& path, const cwFileState& state);
    Replace askToReplace(const QString& path);
    QString currentPath() const;
    void reload();

    MyDataSource& _controller;
    cwBackups _backups;
    QString _path;  // the file as last read or written here
    cwFileState _state;
    cwFileState _replacing;  // the file as the running save kept it for its backup
    QByteArray _declined;  // the checksum of an outside change the user chose not to load
    QFileSystemWatcher _watcher;
    QTimer _settle;  // another program may write in several steps: look once it is done
    cwChoiceSheet* _choiceSheet = nullptr;
};
