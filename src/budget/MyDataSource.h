#pragma once

#include <QObject>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QHash>
#include <QUrl>

#include <memory>

#include "core/cwBudgetCellHint.h"
#include "core/cwFiledEntry.h"
#include "core/cwRecords.h"
#include "core/cwYear.h"
#include "core/cwYearChange.h"
#include "platform/cwTableDataSource.h"
#include "register/cwRegisterHost.h"

class QAbstractButton;
class QTabWidget;
class QWidget;
class cwMainWindow;
class cwNotifyWinCtrl;
class cwTableView;
class cwCheckViewCtrl;
class cwCategoryEditWinCtrl;
class cwTask;
class cwProgressWinController;
class cwAboutWinCtrl;
class cwPrefWindowCtrl;
class cwWSBudget;
class cwHelpWindow;
class cwDocumentGuard;
class QAction;

// The window controller above the year it shows (a cwYear): the budget table, the document
// commands and synchronisation, and the register's host. One instance lives for the whole run,
// handed to the classes that work for it when they are made. Its members are defined in one
// source file per concern, all in this folder; those that read or change the year hand over to
// it. The features above the window (printing, export, import, the overview, the envelope sheet)
// reach it through its signals and put their own commands into its menus.
class MyDataSource : public QObject, public cwTableDataSource, public cwRegisterHost
{
    Q_OBJECT

public:
    // ---- model and start-up (budget/MyDataSource.cpp) ----
    MyDataSource();
    ~MyDataSource() override;

    // The year the window shows.
    cwYear& year() override { return _year; }
    const cwYear& year() const { return _year; }
    QList<cwCategoryRow>& getCatArray();
    cwCategoryData& getCatDataDictionary();
    QMap<QString, QString>& getMonthlyBudget();
    QString getVersion() const;
    bool isEnvelopeEnabled() const;
    void setEnvelopeMode(bool on);
    void setEnvelopeCarryOver(bool on);  // counts only in envelope mode
    bool carriesEnvelopesOver() const;
    cwCheckViewCtrl* getCheckView() const;
    QWidget* getMainWindow() const override;

    // The months as cwMonths gives them: a text that is no month id is no month (-1, a null text).
    // The friendly name is the one the user reads, in the language the program speaks.
    QString monthFriendlyName(const QString& monthId) const;
    int monthIndex(const QString& monthId) const;
    QString monthIdString(int index) const;
    const QStringList& monthIds() const;
    const QStringList& monthNames() const;

    // ---- main window, start-up and tabs (budget/MyDataSourceWindow.cpp) ----
    // Builds the main window from its form, connects it and runs the start-up sequence; false
    // when the program must end instead (the companion application could not be started).
    bool loadMainWindow();
    bool awakeFromNib();
    void initView();  // the main window to the front, all totals recomputed
    void didSelectTabViewItem(int index);
    void windowWillClose();
    int getSelectedTab() const;
    // Takes over into the model what either table's open editor holds.
    void commitOpenEdits();
    // Enables every command of the window's menus, and the buttons that reach the same
    // commands, by what each needs; runs whenever that changes, so that menu, shortcut and
    // button always agree.
    void validateMenuItems();
    // What a File command needs to be enabled. After a failed update no command may touch a
    // file; Save As, needing nothing, keeps the year in another file.
    enum class FileCommandNeed {
        fileOperations,        // New, Open, Restore Backup
        currentFile,           // Save: a file to save into, too
        changesToCurrentFile,  // Revert to Saved: changes not yet saved, too
    };
    // A File command a feature adds, enabled by validateMenuItems from then on.
    void addFileCommand(QAction* command, FileCommandNeed need);
    void openPrefsPanel();  // then applies the envelope mode chosen to the table and the register
    // Answers the register's requests: the category editor, a month's envelopes, the help page.
    void serveRegister(cwCheckViewCtrl* checkView);

    // ---- alerts (budget/MyDataSourceAlert.cpp) ----
    // 1 for OK, 0 for Cancel. Without a main window the alert is written to standard error,
    // kept for takeHeadlessAlerts() and answered OK.
    int modalAlertMessage(const QString& message, const QString& title, bool withCancel, QWidget* window) override;
    struct HeadlessAlert
    {
        QString title;
        QString message;
    };
    QList<HeadlessAlert> takeHeadlessAlerts();

    // ---- categories (budget/MyDataSourceCategories.cpp; see cwYear) ----
    int createCategory(const QString& name, const QString& value);
    void renameCategory(int index, const QString& newName);
    void deleteCategoryByIndex(int index);
    QString uniqueCategoryName(const QString& base, QHash<QString, int>* nextNumbers = nullptr) const;
    // Renames the user category at index unless the name is "", unchanged, one the data file
    // cannot hold ("Invalid Name" alert) or taken ("Duplicate Category" alert). Answers true
    // when the name is the category's name afterwards.
    bool renameCategoryChecked(int index, const QString& newName, QWidget* window);

    // ---- entries added from outside the register, totals and averages (see cwYear) ----
    void addEntries(const QList<cwFiledEntry>& entries);
    void updateView();
    void updateTotalsForMonth(const QString& columnId);
    QString calculateBudgetForColumnId(const QString& monthId) const;
    // The register's budget: with carry-over, the envelopes plus what the earlier months left.
    QString calculateCarriedBudgetForColumnId(const QString& monthId) const;
    void updateAveragesForCategory(int index);

    // ---- data file (budget/MyDataSourceFile.cpp) ----
    QByteArray buildData() const;
    void loadFile(const QString& path);
    // What the last loadFile had to leave out or stop at, each with its line; empty when the
    // file was read whole. A year read so is shown, said so and marked as differing from its file.
    QStringList readProblems() const;

    // ---- document commands (budget/MyDataSourceDocument.cpp) ----
    void setFileName(const QString& name);
    QString getFileName() const;
    QString getFilePath() const;  // the local path of the file the file name stands for; empty when none
    bool promptUserFileName(const QString& message);
    bool fileOperationsAllowed();
    void eraseAllData();
    bool saveToFileWithSync(bool sync, bool prompt);
    void loadFromFile(const QString& path, bool sync, bool detach);
    // Reads the current file again in place of the year in the window (Revert to Saved, an
    // outside change taken). A file that no longer holds a year (the loader says so) leaves the
    // year, its name and its history as they were, none of its states the one on disk.
    void readFileAgain(bool sync);
    void menuNewFile();
    void menuOpenFile();
    void menuSave();
    void menuSaveAs();
    void menuQuit();
    // Takes open edits and the register's month back into the model, as every file command does first.
    void selectBudgetTab();
    // The system's request to open a file (a plain path); always answers true.
    bool openFile(const QString& path);
    // What New and Open do first, for a command that leaves the year in use: open edits and the
    // register's month go back into the model and the year is saved. False when the command must
    // stop (file operations refused, the save cancelled).
    bool saveBeforeFileCommand();
    // Asked before every write of the data file; none by default.
    void setDocumentGuard(cwDocumentGuard* guard);
    // The untitled year as it stands was made by the program (the example year): leaving it
    // unchanged asks for no name.
    void noteUntitledYearAsMade();
    // A new, empty year under the name of a file that does not exist yet; saving writes it.
    // False when the year in use could not be left.
    bool startNewYearAs(const QString& plainPath);

    // ---- change history (budget/MyDataSourceChanges.cpp) ----
    // Every change a user makes is made inside a cwYearChange on the year, which records one
    // step (changeRecorded) when the year differs afterwards.
    cwYearState yearState() const;
    // The tab shown, and the register's month and order when it shows (budget/MyDataSourceWindow.cpp).
    cwChangePlace currentPlace() const override;
    // Puts a recorded state back and recomputes every figure; the caller shows it.
    void restoreYear(const cwYearState& state);
    // A year replaced the one in the window (New, a load, a year made from another): nothing
    // done before it can be undone. asOnDisk: it is the current file's year as saved.
    void yearReplaced(bool asOnDisk);
    // The file no longer holds the year as it was last read or saved (another program changed
    // it): no state of the history is the one on disk.
    void savedYearLost();
    // The year differs from its file (or has none): the title's mark and Revert to Saved.
    void setYearModified(bool modified);
    bool isYearModified() const;

    // ---- budget table (budget/MyDataSourceGrid.cpp) ----
    static QStringList budgetColumnIds(const QStringList& monthIds);  // the name, the average, the months
    int numberOfRowsInTableView() override;
    QVariant objectValueForTableColumn(const QString& column, int row) override;
    void setObjectValue(const QVariant& value, const QString& column, int row) override;
    QVariant editValueForTableColumn(const QString& column, int row) override;  // a budget as stored
    bool shouldEditTableColumn(const QString& column, int row) override;
    bool shouldSelectRow(int row) override;
    QString toolTipForTableColumn(const QString& column, int row) override;  // what the cell is, in this mode
    bool showsNegativeAmount(const QString& column, int row) override;
    // What a screen reader says of the cells, rows and columns (budget/MyDataSourceAccessibility.cpp).
    QString accessibleTextForTableColumn(const QString& column, int row) override;
    QString accessibleNameForRow(int row) override;
    QString accessibleTitleForTableColumn(const QString& column) override;
    bool writeRowsWithIndexes(const QList<int>& rows, QMimeData* pasteboard) override;
    Qt::DropActions validateDrop(const QMimeData* info, int proposedRow, DropOperation operation) override;
    bool acceptDrop(const QMimeData* info, int row, DropOperation operation) override;
    QString getDataForColumnIndex(int column, int row);
    QRect rectOfTableColumn(int column) const;
    void btnNewCategory();
    void btnDeleteCategory();

    // ---- commands and menus (budget/MyDataSourceCommands.cpp) ----
    void btnHelp();
    void btnTest();
    void openAboutPanel();
    void menuWSBudget();
    void modalWorkSheet();
    // Starts the companion application when SVNRunScript and SyncData are on. False when the
    // program must end instead of starting (the companion could not be found).
    bool startCompanionApplication();

    // ---- synchronisation (budget/MyDataSourceSync.cpp) ----
    // Brings the current file's folder up to date, then loads _pendingFile: waited for, or with
    // detach in the background, where svnUpdateFinished handles the end.
    void doSvnUpdate(bool detach);
    void svnUpdateFinished(cwTask* task);
    void doSvnCommit();
    // A detached update still running is waited for and its end handled; every file command
    // calls this first, so that the end never loads a file over newer work.
    void waitForSvnUpdate();

signals:
    // The main window was built from its form: the features above the window (printing, export,
    // import, the overview) put their commands into its menus. Emitted once, before start-up.
    void mainWindowLoaded(cwMainWindow* window);
    // The user asked for the envelope sheet of the month (a budget table's month or the register's).
    void envelopeSheetRequested(const QString& monthId);
    // The program is done: the application should end (quit, or the main window closed).
    void terminateRequested();
    // A data file was opened for reading: the place for the recent-documents list.
    void recentDocumentNoted(const QUrl& url);
    // The budget table's values changed (or may have): whatever shows them reads them again.
    void budgetTableChanged();
    // A line for the window's status bar: what a save or an open just did.
    void statusMessage(const QString& message);
    // A user's change, done: the place of the history.
    void changeRecorded(const cwYearStep& step);
    // See yearReplaced.
    void historyRestarted(bool asOnDisk);
    // See savedYearLost.
    void savedYearGone();
    // The year was written whole to its file.
    void yearSaved();

private:
    // A row was added at row (added 1) or removed from it (added -1).
    void budgetRowsChanged(int row, int added);
    // The month's figures (its index), or every month's (-1), were recomputed.
    void budgetFiguresChanged(int month);
    void bringMainWindowForward();  // initView without the totals, for one who has just computed them

    // ---- model state ----
    cwYear _year;
    QStringList _monthIds;
    QStringList _monthNames;
    QString _fileName;
    QString _appVersion;
    int _selectedTab = 0;
    bool _fileSynced = false;

    // ---- window outlets (null without a window) ----
    QWidget* _mainWindow = nullptr;
    cwTableView* _ourTableView = nullptr;
    cwCheckViewCtrl* _checkView = nullptr;
    QTabWidget* _ourTabView = nullptr;
    QAbstractButton* _fillEnvelope = nullptr;
    QAbstractButton* _menuWSBudget = nullptr;
    QHash<QAction*, FileCommandNeed> _fileCommands;  // the File commands that need something
    cwNotifyWinCtrl* _dynamicAlertSheet = nullptr;  // made at the first alert with a window

    // ---- budget table state ----
    cwBudgetMode budgetMode() const;  // how the table works its figures out
    QSet<QString> _reportedBadValues;  // stored values already reported as not a number
    int _badValuesToReport = 0;        // found while drawing, reported once the drawing is done
    void reportBadValues();

    // ---- alert state ----
    QList<HeadlessAlert> _headlessAlerts;

    // ---- command sheets, made at first use ----
    cwAboutWinCtrl* _aboutWindow = nullptr;
    cwPrefWindowCtrl* _prefWindow = nullptr;
    cwWSBudget* _budgetWorkSheet = nullptr;
    cwHelpWindow* _helpWindow = nullptr;
    std::unique_ptr<cwCategoryEditWinCtrl> _categoryEditor;
    void openCategoryEditor();  // over the main window; made at first use and kept

    // ---- document state ----
    int _quitCount = 0;
    cwDocumentGuard* _documentGuard = nullptr;
    bool _saveCancelled = false;  // the user chose to keep the year and the file as they are
    cwYearState _untitledAsMade;  // see noteUntitledYearAsMade; empty otherwise
    QStringList _readProblems;
    bool holdsNothingToSave() const;
    // After a failed update the file it was for is not written: the user may save elsewhere,
    // leave without saving (leaving true) or cancel. True when the year went to another file.
    bool saveElsewhereAfterFailedSync(bool leaving);
    bool saveBeforeLeaving();  // false when the command must stop: the user cancelled the save

    // ---- change history state ----
    bool _yearModified = false;
    bool _readingAgain = false;  // the history is kept until the file has been read as a year

    // ---- synchronisation state ----
    cwTask* _svnTask = nullptr;
    cwProgressWinController* _progressWindow = nullptr;
    QString _pendingFile;
    bool _svnUpdateDetached = false;  // the running update is a detached one
    bool _gitSync = false;            // the running update is a Git pull
    bool _syncFailed = false;         // an update failed during this run: file operations are refused
    QString _syncFailedPath;          // the local path of the file whose update failed: never written
    bool writesSyncFailedFile() const;  // whether saving now would write over that file
    // The local path of a file svn left in conflict whose copies were merged into the year shown:
    // its next save tells svn the conflict is resolved and commits. Empty otherwise.
    QString _svnMergedPath;

    void openProgressWindow(const QString& message);
    void closeProgressWindow();
    void waitForSvnTask();
    void finishSvnUpdate(bool detached, bool started);
    // Merges the copies svn kept of a file it left in conflict (mine, the base, the repository's,
    // by name in the file's folder) into the year shown, asking the user to settle conflicts.
    // False when they cannot be merged or the user cancelled: the year and the file are untouched.
    bool mergeSvnConflict(const QString& path, const QStringList& copies);
    // After the save of a merged conflict: svn is told the file is resolved, and it is committed.
    void commitSvnMerge();
    // ---- Git as the engine (budget/MyDataSourceGit.cpp) ----
    // Commits the file's own changes, then starts the pull that merges the repository's into it.
    bool launchGitPull();
    // Commits the saved file and pushes it; a push the repository refuses pulls, merges and
    // pushes once more. Failures are said as a failed commit is.
    void doGitCommit();
    void releaseSvnTask();
};
