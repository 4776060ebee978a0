#include "budget/MyDataSource.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTime>
#include <QUrl>
#include <QWidget>

#include "core/cwDocumentGuard.h"
#include "datafile/cwURLFormat.h"
#include "platform/cwAtomicWrite.h"
#include "platform/cwLog.h"
#include "platform/cwOpenPanel.h"
#include "platform/cwRecentDocuments.h"
#include "platform/cwSameFile.h"
#include "platform/cwSavePanel.h"
#include "platform/cwUserDefaults.h"
#include "sheets/cwChoiceSheet.h"

namespace {

const char* const unsavedChangesMessage = QT_TRANSLATE_NOOP(
    "MyDataSource", "! WARNING !\n\nUnsaved Changes Exist!\nSelect file to save as or CANCEL to discard.");

const char* const syncFailureMessage =
    QT_TRANSLATE_NOOP("MyDataSource", "File operations not allowed due to SVN sync failure!\n");

bool syncWanted()
{
    return cwUserDefaults::standardUserDefaults().boolForKey(cwPreferenceKey::syncData);
}

}  // namespace

void MyDataSource::setFileName(const QString& name)
{
    _fileName = name;
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::dataFile, name);
    // The file's name, or the program's for an untitled year, marked while the year differs from its file.
    if (_mainWindow) {
        QString shown = name.isEmpty() ? QGuiApplication::applicationDisplayName()
                                       : QString::fromUtf8(QByteArray::fromPercentEncoding(name.toUtf8()));
        // "[*]" in the name itself is shown as it is, not taken for the mark's place.
        _mainWindow->setWindowTitle(shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")) + QStringLiteral("[*]"));
    }
    validateMenuItems();
}

QString MyDataSource::getFileName() const
{
    return _fileName;
}

QString MyDataSource::getFilePath() const
{
    return localPathForFileName(_fileName);
}

bool MyDataSource::promptUserFileName(const QString& message)
{
    cwSavePanel panel;
    panel.setAllowedFileTypes({"txt"});
    panel.setMessage(message);
    if (panel.runModalForDirectory(QDir::homePath(), QString()) != 1)
        return false;
    setFileName(URLToFilePath(panel.URL()));
    return true;
}

bool MyDataSource::fileOperationsAllowed()
{
    if (!_syncFailed)
        return true;
    modalAlertMessage(tr(syncFailureMessage), tr("WARNING"), false, _mainWindow);
    return false;
}

bool MyDataSource::writesSyncFailedFile() const
{
    return _syncFailed && !_fileName.isEmpty() && isSameFile(localPathForFileName(_fileName), _syncFailedPath);
}

bool MyDataSource::saveElsewhereAfterFailedSync(bool leaving)
{
    if (!_mainWindow) {
        fileOperationsAllowed();
        return false;
    }
    // The file may not hold what the repository holds: writing over it could lose either side.
    const QString message = tr(syncFailureMessage)
                            + tr("The SVN update failed, so %1 is not written over.\n"
                                 "Save As keeps your changes in another file.")
                                  .arg(localPathForFileName(_fileName));
    QStringList buttons{tr("Save As…")};
    if (leaving)
        buttons << tr("Don't Save");
    buttons << tr("Cancel");
    for (;;) {
        cwChoiceSheet sheet;
        const int choice = sheet.ask(_mainWindow, tr("WARNING"), message, buttons);
        if (choice == 0) {
            // The file whose update failed is no other file: the question comes again.
            if (!promptUserFileName(tr("Save Changes AS")) || writesSyncFailedFile())
                continue;
            return saveToFileWithSync(false, false);
        }
        if (leaving && choice == 1)
            return false;  // the user lets the changes go
        _saveCancelled = true;
        return false;
    }
}

void MyDataSource::eraseAllData()
{
    _reportedBadValues.clear();
    _untitledAsMade = cwYearState();
    _year.clear();
    yearReplaced(true);
}

bool MyDataSource::saveToFileWithSync(bool sync, bool prompt)
{
    Q_UNUSED(prompt);
    if (_fileName.isEmpty() && !promptUserFileName(tr(unsavedChangesMessage)))
        return false;
    // After a failed update only the file it was for is refused; the saves before leaving
    // (the only ones with sync) may also leave without saving.
    if (writesSyncFailedFile())
        return saveElsewhereAfterFailedSync(sync);

    const QByteArray contents = buildData();
    for (;;) {
        const QString url = filePathToURL(_fileName);
        const QString path = plainPathForBytes(localPathBytes(url));
        emit statusMessage(QString());  // what the guard says of this save stays beside its outcome
        cwLog(QString("Save File String: %1\n").arg(_fileName));
        cwLog(QString("Save File URL: %1\n").arg(url));
        // A file that holds these bytes already is saved: written again, it would only get a backup
        // of the same year and take the time of writing a large one.
        bool written = fileHoldsBytes(path, contents);
        if (!written) {
            cwDocumentGuard::Replace answer = cwDocumentGuard::Replace::Overwrite;
            if (_documentGuard) {
                answer = _documentGuard->mayReplace(path);
                if (answer == cwDocumentGuard::Replace::Overwrite)
                    _documentGuard->willReplace(path);
            }
            // Another program may write the file while the new contents are written: the guard
            // looks once more just before they take its place.
            if (answer == cwDocumentGuard::Replace::Overwrite)
                written = writeToFileAtomically(path, contents, [&] {
                    if (_documentGuard)
                        answer = _documentGuard->mayRename(path);
                    return answer == cwDocumentGuard::Replace::Overwrite;
                });
            if (answer == cwDocumentGuard::Replace::SaveAs && promptUserFileName(tr("Save Changes AS")))
                continue;
            if (answer != cwDocumentGuard::Replace::Overwrite) {
                _saveCancelled = true;
                return false;
            }
        }
        if (written) {
            if (_documentGuard)
                _documentGuard->didWrite(path, contents);
            cwRecentDocuments::noteNewRecentDocumentURL(url);
            emit yearSaved();
            emit statusMessage(tr("Saved %1 at %2")
                                   .arg(QFileInfo(path).fileName(), QTime::currentTime().toString(QStringLiteral("HH:mm"))));
            // A merged conflict is committed by the first save of the merged year.
            if (!_svnMergedPath.isEmpty() && isSameFile(path, _svnMergedPath))
                commitSvnMerge();
            else if (sync && _fileSynced && syncWanted())
                doSvnCommit();
            return true;
        }
        emit statusMessage(tr("Could not save %1").arg(QFileInfo(path).fileName()));
        const QString message =
            tr("Data File %1 could not saved!\nPlease choose a new location to save").arg(_fileName);
        // Cancel keeps the year: a command that wanted to leave it stops.
        if (modalAlertMessage(message, tr("WARNING"), true, _mainWindow) != 1
            || !promptUserFileName(tr("Save Changes AS"))) {
            _saveCancelled = true;
            return false;
        }
    }
}

void MyDataSource::loadFromFile(const QString& path, bool sync, bool detach)
{
    _fileSynced = false;
    _svnMergedPath.clear();
    if (path.isEmpty()) {
        initView();
        return;
    }
    eraseAllData();
    if (!fileOperationsAllowed())
        return;
    if (sync && syncWanted()) {
        _pendingFile = path;
        doSvnUpdate(detach);
        return;
    }
    // The reader leaves every total current, whether the file was read or not: a large year's
    // totals are not computed twice over.
    loadFile(path);
    bringMainWindowForward();
}

void MyDataSource::readFileAgain(bool sync)
{
    // After a failed update the file is not read again: the window keeps the year it holds.
    if (!fileOperationsAllowed())
        return;
    const QString fileName = _fileName;
    const cwYearState kept = yearState();
    _readingAgain = true;
    loadFromFile(fileName, sync, false);
    _readingAgain = false;
    // The window's year stays when the file held no year, and when the update run first failed
    // or left the file in conflict: the year was erased, or replaced by a file svn did not bring
    // up to date.
    if (!_fileName.isEmpty() && !_syncFailed) {
        yearReplaced(_readProblems.isEmpty() && _svnMergedPath.isEmpty());
        return;
    }
    restoreYear(kept);
    setFileName(fileName);
    savedYearLost();
}

void MyDataSource::selectBudgetTab()
{
    commitOpenEdits();
    // Selecting the budget tab writes the register's month back into the model.
    if (_selectedTab == 1 && _ourTabView)
        _ourTabView->setCurrentIndex(0);
}

bool MyDataSource::holdsNothingToSave() const
{
    // Untitled, and either as the program made it or without a category (so without entries or
    // envelopes) and without a budget.
    static const QRegularExpression zero(QStringLiteral("^\\s*[+-]?(0+(\\.0*)?|\\.0+)\\s*$"));
    if (!_fileName.isEmpty())
        return false;
    if (!_untitledAsMade.monthlyBudget.isEmpty() && yearState().sameYear(_untitledAsMade))
        return true;
    if (_year.getCatArray().size() > 3 || !_year.getCatDataDictionary().isEmpty())
        return false;
    for (const QString& budget : _year.getMonthlyBudget()) {
        if (!zero.match(budget).hasMatch())
            return false;
    }
    return true;
}

bool MyDataSource::saveBeforeLeaving()
{
    // New, open and quit save the year in use first; an empty untitled year has nothing to keep,
    // and asking where to save it would only be in the way.
    if (holdsNothingToSave())
        return true;
    // The file of a failed update is not written; with no change of the user's nothing is lost.
    if (writesSyncFailedFile() && !_yearModified)
        return true;
    _saveCancelled = false;
    saveToFileWithSync(true, true);
    return !_saveCancelled;
}

bool MyDataSource::saveBeforeFileCommand()
{
    waitForSvnUpdate();
    selectBudgetTab();
    return fileOperationsAllowed() && saveBeforeLeaving();
}

void MyDataSource::setDocumentGuard(cwDocumentGuard* guard)
{
    _documentGuard = guard;
}

void MyDataSource::noteUntitledYearAsMade()
{
    _untitledAsMade = yearState();
}

bool MyDataSource::startNewYearAs(const QString& plainPath)
{
    if (!saveBeforeFileCommand())
        return false;
    eraseAllData();
    _fileSynced = false;  // no update brought this file up to date: its saves commit nothing
    setFileName(fileNameForPath(plainPath));
    yearReplaced(false);  // no file holds it yet
    initView();
    emit statusMessage(tr("New year %1: Save writes the file").arg(QFileInfo(plainPath).fileName()));
    return true;
}

void MyDataSource::menuNewFile()
{
    waitForSvnUpdate();
    selectBudgetTab();
    if (!saveBeforeLeaving())
        return;
    eraseAllData();
    setFileName(QString());
}

void MyDataSource::menuOpenFile()
{
    waitForSvnUpdate();
    selectBudgetTab();
    if (!saveBeforeLeaving())
        return;
    cwOpenPanel panel;
    panel.setAllowsMultipleSelection(false);
    panel.setAllowedFileTypes({"txt"});
    if (panel.runModalForDirectory(QDir::homePath(), QString()) != 1)
        return;
    const QString name = URLToFilePath(panel.URL());
    setFileName(name);
    loadFromFile(name, true, false);
}

void MyDataSource::menuSave()
{
    waitForSvnUpdate();
    selectBudgetTab();
    saveToFileWithSync(false, true);
}

void MyDataSource::menuSaveAs()
{
    waitForSvnUpdate();
    selectBudgetTab();
    if (!promptUserFileName(tr("Save File AS")))
        return;
    if (!saveToFileWithSync(false, false))
        setFileName(QString());
}

void MyDataSource::menuQuit()
{
    // The window's close and the Quit command may both arrive; only the first one saves.
    if (_quitCount == 0) {
        waitForSvnUpdate();
        selectBudgetTab();
        if (!saveBeforeLeaving())
            return;
    }
    ++_quitCount;
    emit terminateRequested();
}

bool MyDataSource::openFile(const QString& plainPath)
{
    waitForSvnUpdate();
    selectBudgetTab();
    if (!fileOperationsAllowed())
        return true;
    const QString path = fileNameForPath(plainPath);
    // The file in the window, asked for again (Open Recent, a second start on it): its changes
    // not yet saved are not thrown away by reading it anew. Revert to Saved does that, asking.
    if (path == _fileName && _yearModified) {
        initView();
        return true;
    }
    if (path != _fileName && !saveBeforeLeaving())
        return true;
    _fileName = path;
    loadFromFile(path, true, false);
    setFileName(_fileName);
    return true;
}
