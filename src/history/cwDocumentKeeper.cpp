#include "history/cwDocumentKeeper.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QUrl>

#include "budget/cwMainWindow.h"
#include "budget/MyDataSource.h"
#include "sheets/cwChoiceSheet.h"
#include "platform/cwLog.h"
#include "ui_MainMenu.h"

namespace {
const int settleMilliseconds = 300;
const char* const changedTitle = QT_TRANSLATE_NOOP("cwDocumentKeeper", "File Changed");
}  // namespace

cwDocumentKeeper::cwDocumentKeeper(MyDataSource& controller, const cwBackups& backups)
    : _controller(controller), _backups(backups)
{
    _controller.setDocumentGuard(this);
    // Every file the reader reads is announced for the recent-documents list, after it has
    // been read whole: what is on disk then is what the window holds.
    connect(&_controller, &MyDataSource::recentDocumentNoted, this,
            [this](const QUrl& url) { remember(url.toLocalFile(), cwFileState::of(url.toLocalFile())); });
    _settle.setSingleShot(true);
    _settle.setInterval(settleMilliseconds);
    connect(&_watcher, &QFileSystemWatcher::fileChanged, &_settle, qOverload<>(&QTimer::start));
    connect(&_settle, &QTimer::timeout, this, &cwDocumentKeeper::checkOutsideChange);
}

cwDocumentKeeper::~cwDocumentKeeper()
{
    _controller.setDocumentGuard(nullptr);
    delete _choiceSheet;
}

void cwDocumentKeeper::attachToWindow()
{
    auto* window = static_cast<cwMainWindow*>(_controller.getMainWindow());
    Ui::MainMenu* ui = window->ui();
    auto* restore = new QAction(tr("Restore &Backup…"), window);
    restore->setObjectName(QStringLiteral("actionRestoreBackup"));
    ui->menuFile->insertAction(ui->actionPrint, restore);
    ui->menuFile->insertSeparator(ui->actionPrint);
    connect(restore, &QAction::triggered, this, &cwDocumentKeeper::menuRestoreBackup);
    _controller.addFileCommand(restore, MyDataSource::FileCommandNeed::fileOperations);
    _controller.validateMenuItems();
}

void cwDocumentKeeper::remember(const QString& path, const cwFileState& state)
{
    _path = path;
    _state = state;
    _declined.clear();
    if (!_watcher.files().isEmpty())
        _watcher.removePaths(_watcher.files());
    _watcher.addPath(path);
}

QString cwDocumentKeeper::currentPath() const
{
    return _controller.getFilePath();
}

cwDocumentGuard::Replace cwDocumentKeeper::mayReplace(const QString& path)
{
    if (path != _path || !_state.changedOnDisk(path))
        return Replace::Overwrite;
    return askToReplace(path);
}

cwDocumentGuard::Replace cwDocumentKeeper::askToReplace(const QString& path)
{
    if (!_choiceSheet)
        _choiceSheet = new cwChoiceSheet;
    const QString message =
        tr("%1 was changed by another program since it was opened or saved here.\n"
           "Overwrite it with this window's year, save the year under another name, or cancel?")
            .arg(path);
    const int answer = _choiceSheet->ask(_controller.getMainWindow(), tr(changedTitle), message,
                                         {tr("Overwrite"), tr("Save As…"), tr("Cancel")});
    return answer == 0 ? Replace::Overwrite : answer == 1 ? Replace::SaveAs : Replace::Cancel;
}

void cwDocumentKeeper::willReplace(const QString& path)
{
    // What the backup keeps is what the save is about to replace, unless someone writes meanwhile.
    _replacing = cwFileState::of(path);
    // A save goes on without its backup: the user asked for the year to be written.
    const QString failure = _backups.keep(path);
    if (failure.isEmpty())
        return;
    cwLog(QStringLiteral("Backup of %1 failed: %2\n").arg(path, failure));
    if (auto* window = qobject_cast<QMainWindow*>(_controller.getMainWindow()))
        window->statusBar()->showMessage(tr("No backup was kept of %1: %2").arg(path, failure));
}

cwDocumentGuard::Replace cwDocumentKeeper::mayRename(const QString& path)
{
    // Another program wrote the file while the new contents were written: its version goes to
    // the backups too, and the user decides, as for any change made outside.
    while (_replacing.changedOnDisk(path)) {
        willReplace(path);
        const Replace answer = askToReplace(path);
        if (answer != Replace::Overwrite)
            return answer;
    }
    return Replace::Overwrite;
}

void cwDocumentKeeper::didWrite(const QString& path, const QByteArray& contents)
{
    remember(path, cwFileState::written(path, contents));
}

void cwDocumentKeeper::checkOutsideChange()
{
    // Not over another question: look again once the user has answered it.
    if (QApplication::activeModalWidget()) {
        _settle.start();
        return;
    }
    // A file replaced by a rename is a new file to the watcher.
    if (!_path.isEmpty() && !_watcher.files().contains(_path))
        _watcher.addPath(_path);
    if (_path.isEmpty() || currentPath() != _path || !_state.changedOnDisk(_path))
        return;
    const cwFileState now = cwFileState::of(_path);
    if (now.checksum == _declined)
        return;
    const QString message =
        tr("%1 was changed by another program.\n"
           "Click OK to reload it; changes made here since it was last saved are lost.\n"
           "Click Cancel to keep this window's year; saving will ask before overwriting the file.")
            .arg(_path);
    if (_controller.modalAlertMessage(message, tr(changedTitle), true, nullptr) == 1) {
        reload();
    } else {
        _declined = now.checksum;
        _controller.savedYearLost();
    }
}

void cwDocumentKeeper::reload()
{
    _controller.waitForSvnUpdate();
    _controller.commitOpenEdits();
    // The register's month goes back before the model is replaced, as for any file command.
    auto* window = static_cast<cwMainWindow*>(_controller.getMainWindow());
    window->ui()->_ourTabView->setCurrentIndex(0);
    _controller.readFileAgain(true);
}

void cwDocumentKeeper::menuRestoreBackup()
{
    const QList<cwBackups::Version> versions = _backups.versions();
    if (versions.isEmpty()) {
        _controller.modalAlertMessage(tr("There are no backups yet.\nOne is kept each time a save replaces a file."),
                                      tr("Restore Backup"), false, nullptr);
        return;
    }
    QListWidget list;
    list.setObjectName(QStringLiteral("_backupList"));
    list.setMinimumSize(520, 240);
    for (const cwBackups::Version& version : versions)
        list.addItem(QStringLiteral("%1    %2").arg(QLocale().toString(version.saved.toLocalTime(), QLocale::ShortFormat),
                                                 version.source));
    list.setCurrentRow(0);
    if (!_choiceSheet)
        _choiceSheet = new cwChoiceSheet;
    const int answer = _choiceSheet->ask(_controller.getMainWindow(), tr("Restore Backup"),
                                         tr("Choose a saved version. It opens as an untitled year, "
                                            "to be saved where you want it."),
                                         {tr("Open"), tr("Cancel")}, &list);
    if (answer != 0 || list.currentRow() < 0)
        return;
    // The chosen version is taken before anything is saved: the save that New makes keeps a
    // backup of its own, and may drop the one chosen.
    const QString copy = versions[list.currentRow()].copy;
    QFile chosen(copy);
    QTemporaryFile taken;
    if (!chosen.open(QIODevice::ReadOnly) || !taken.open() || taken.write(chosen.readAll()) != chosen.size()
        || !taken.flush()) {
        _controller.modalAlertMessage(tr("Source File %1 not found!\n").arg(copy), tr("WARNING"), false, nullptr);
        return;
    }
    // New first: the year in use is saved and the window emptied, unless the user cancels.
    _controller.menuNewFile();
    if (!_controller.getFileName().isEmpty())
        return;
    {
        // The copy is read as a year, but it is not a document of the user's own to offer again.
        const QSignalBlocker quiet(&_controller);
        _controller.loadFile(taken.fileName());
    }
    _controller.setFileName(QString());
    _controller.yearReplaced(false);
    _controller.initView();
}
