#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QSignalSpy>
#include <QStatusBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <utility>

#include "budget/MyDataSource.h"
#include "core/cwDocumentGuard.h"
#include "history/cwBackups.h"
#include "platform/cwRecentDocuments.h"
#include "platform/cwUserDefaults.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwStartedProgram.h"
#include "support/cwTestMain.h"
#include "support/cwTestFiles.h"

namespace {

// A data file of one category, named as given, with the twelve budgets.
QByteArray yearWith(const QString& category, const QString& budget = "100")
{
    QByteArray bytes = "; ****** MONTHLY_BUDGET ******\r\nVer 1\r\n";
    for (int month = 0; month < 12; ++month)
        bytes += budget.toUtf8() + "\r\n";
    bytes += "; ****** CATEGORY_ID ******\r\n" + category.toUtf8() + "\r\n";
    for (int month = 0; month < 12; ++month)
        bytes += "; marker\r\n1\r\n0\t \r\n0\t\r\n__ENVELOPE__\r\n";
    return bytes;
}

// The window program as main() starts it, with its requests to end the program counted.
struct Program : cwStartedProgram
{
    using cwStartedProgram::cwStartedProgram;

    QSignalSpy terminated{&source, &MyDataSource::terminateRequested};

    QStringList names()
    {
        QStringList result;
        for (qsizetype row = 3; row < source.getCatArray().size(); ++row)
            result.append(source.getCatArray()[row].value("desc"));
        return result;
    }
    void change() { source.createCategory("Added here", "0"); }
};

const QString changedTitle = "File Changed";

// Another program that writes the file while a save is under way: once the save has looked at
// the file and kept its backup, and is writing the new contents.
struct WriterDuringSave : cwDocumentGuard
{
    cwDocumentGuard& keeper;
    QString path;
    QByteArray bytes;  // written once

    WriterDuringSave(cwDocumentGuard& keeper, const QString& path, const QByteArray& bytes)
        : keeper(keeper), path(path), bytes(bytes)
    {
    }
    Replace mayReplace(const QString& file) override { return keeper.mayReplace(file); }
    void willReplace(const QString& file) override
    {
        keeper.willReplace(file);
        if (!bytes.isEmpty())
            QVERIFY(writeFile(path, std::exchange(bytes, QByteArray())));
    }
    Replace mayRename(const QString& file) override { return keeper.mayRename(file); }
    void didWrite(const QString& file, const QByteArray& contents) override { keeper.didWrite(file, contents); }
};

bool backupsHold(const QString& folder, const QString& file, const QByteArray& bytes)
{
    for (const cwBackups::Version& version : cwBackups(folder).versionsOf(file)) {
        if (readFile(version.copy) == bytes)
            return true;
    }
    return false;
}

mode_t permissionsOf(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

}  // namespace

// What keeps earlier versions of the year, and the user's year from other programs' writes:
// backups, the question before overwriting a file changed on disk, the offer to reload it.
class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void backupRotation();
    void versionsOfOneMillisecondKeepTheirOrder();
    void saveKeepsThePreviousVersionElsewhere();
    void failedBackupDoesNotBlockTheSave();
    void changedFileIsNotOverwrittenUnasked_data();
    void changedFileIsNotOverwrittenUnasked();
    void cancelledQuitKeepsWindowAndYear();
    void folderInTheFilesPlaceIsAskedAboutOnce();
    void unchangedYearIsNotWrittenAgain();
    void saveThroughLinkWritesItsTarget_data();
    void saveThroughLinkWritesItsTarget();
    void unchangedFileIsSavedWithoutQuestion_data();
    void unchangedFileIsSavedWithoutQuestion();
    void outsideChangeOffersReload();
    void restoredBackupOpensUntitled();
    void restoringTheOldestBackupKeepsIt();

private:
    QTemporaryDir* _files = nullptr;
    QString _file;
    QString _backups;
};

void TestHistory::init()
{
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.set(cwPreferenceKey::currentVersion, COINWICK_VERSION);
    defaults.set(cwPreferenceKey::syncData, false);
    cwRecentDocuments::clearRecentDocuments();
    _files = new QTemporaryDir;
    QDir(_files->path()).mkdir("work");
    _file = _files->filePath("work/year.txt");
    _backups = _files->filePath("backups");
    QVERIFY(writeFile(_file, yearWith("Groceries")));
}

void TestHistory::cleanup()
{
    delete _files;
    _files = nullptr;
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestHistory::backupRotation()
{
    cwBackups backups(_backups);
    const QDateTime today(QDate(2026, 6, 15), QTime(9, 0), Qt::UTC);
    // One version a day for the forty days before; the last of them and the thirty days before
    // it keep theirs.
    for (int day = 40; day >= 1; --day) {
        QVERIFY(writeFile(_file, "day " + QByteArray::number(day)));
        QCOMPARE(backups.keep(_file, today.addDays(-day)), QString());
    }
    QCOMPARE(backups.versionsOf(_file).size(), 31);

    // Ten saves today: the ten newest are today's; each earlier day still has its one.
    for (int save = 1; save <= 10; ++save) {
        QVERIFY(writeFile(_file, "save " + QByteArray::number(save)));
        QCOMPARE(backups.keep(_file, today.addSecs(save * 60)), QString());
    }
    QList<cwBackups::Version> versions = backups.versionsOf(_file);
    QCOMPARE(versions.size(), 10 + 30);
    QCOMPARE(readFile(versions.first().copy), QByteArray("save 10"));
    QCOMPARE(readFile(versions[9].copy), QByteArray("save 1"));
    QCOMPARE(readFile(versions.last().copy), QByteArray("day 30"));
    QCOMPARE(versions.first().source, QFileInfo(_file).absoluteFilePath());

    // The eleventh drops the oldest of today; the daily ones stay.
    QVERIFY(writeFile(_file, "save 11"));
    QCOMPARE(backups.keep(_file, today.addSecs(11 * 60)), QString());
    versions = backups.versionsOf(_file);
    QCOMPARE(versions.size(), 10 + 30);
    QCOMPARE(readFile(versions.first().copy), QByteArray("save 11"));
    QCOMPARE(readFile(versions[9].copy), QByteArray("save 2"));
    QCOMPARE(readFile(versions[10].copy), QByteArray("day 1"));
    QCOMPARE(readFile(versions.last().copy), QByteArray("day 30"));
    // The same bytes once more are no version of their own, and drop none.
    QCOMPARE(backups.keep(_file, today.addSecs(12 * 60)), QString());
    QCOMPARE(backups.versionsOf(_file).size(), versions.size());
    QCOMPARE(backups.versionsOf(_file).last().copy, versions.last().copy);

    // Another file of the same name keeps versions of its own.
    QDir(_files->path()).mkdir("other");
    const QString namesake = _files->filePath("other/year.txt");
    QVERIFY(writeFile(namesake, "namesake"));
    QCOMPARE(backups.keep(namesake, today), QString());
    QCOMPARE(backups.versionsOf(namesake).size(), 1);
    QCOMPARE(backups.versionsOf(_file).size(), 40);
    QCOMPARE(backups.versions().size(), 41);
    // A file that is not there has nothing to keep.
    QCOMPARE(backups.keep(_files->filePath("none.txt"), today), QString());
}

// Saves quick enough to fall in one millisecond still list the newest first.
void TestHistory::versionsOfOneMillisecondKeepTheirOrder()
{
    cwBackups backups(_backups);
    const QDateTime now(QDate(2026, 6, 15), QTime(9, 0), Qt::UTC);
    for (int save = 1; save <= 11; ++save) {
        QVERIFY(writeFile(_file, "save " + QByteArray::number(save)));
        QCOMPARE(backups.keep(_file, now), QString());
    }
    const QList<cwBackups::Version> versions = backups.versionsOf(_file);
    QCOMPARE(versions.size(), 10);  // ten a day are kept: the first one went
    for (int i = 0; i < versions.size(); ++i)
        QCOMPARE(readFile(versions[i].copy), "save " + QByteArray::number(11 - i));
}

void TestHistory::saveKeepsThePreviousVersionElsewhere()
{
    // Backups hold the user's finances: nobody else reads them, whatever the umask.
    const mode_t umask = ::umask(0);
    const auto restoreUmask = qScopeGuard([umask] { ::umask(umask); });
    Program p(_file, _backups);
    const QByteArray original = readFile(_file);
    p.change();
    p.action("actionSave")->trigger();
    const QByteArray first = readFile(_file);
    QCOMPARE(first, p.source.buildData());
    p.source.createCategory("Second", "0");
    p.action("actionSave")->trigger();

    const QList<cwBackups::Version> versions = cwBackups(_backups).versionsOf(_file);
    QCOMPARE(versions.size(), 2);
    QCOMPARE(readFile(versions[0].copy), first);
    QCOMPARE(readFile(versions[1].copy), original);
    const QString fileFolder = QFileInfo(versions[0].copy).path();
    QCOMPARE(permissionsOf(_backups), 0700u);
    QCOMPARE(permissionsOf(fileFolder), 0700u);
    for (const QString& name : QDir(fileFolder).entryList(QDir::Files))
        QCOMPARE(permissionsOf(fileFolder + '/' + name), 0600u);
    // Nothing beside the file: a working copy stays clean.
    QCOMPARE(QDir(_files->filePath("work")).entryList(QDir::Files | QDir::Hidden), QStringList{"year.txt"});
}

void TestHistory::failedBackupDoesNotBlockTheSave()
{
    // The backups' folder cannot be made: a file stands in its place.
    QVERIFY(writeFile(_backups, "in the way"));
    Program p(_file, _backups);
    p.change();
    p.action("actionSave")->trigger();
    QCOMPARE(readFile(_file), p.source.buildData());
    const QString shown = static_cast<QMainWindow*>(p.window())->statusBar()->currentMessage();
    QVERIFY2(shown.startsWith("No backup was kept of " + _file), qPrintable(shown));
}

void TestHistory::changedFileIsNotOverwrittenUnasked_data()
{
    QTest::addColumn<QString>("change");  // what the other program writes, and when
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("saveAs");  // the name typed in the panel; "" cancels it
    QTest::addColumn<bool>("overwritten");
    QTest::newRow("overwrite") << "other year" << "Overwrite" << QString() << true;
    QTest::newRow("save as") << "other year" << "Save As…" << "elsewhere.txt" << false;
    QTest::newRow("save as, panel cancelled") << "other year" << "Save As…" << "" << false;
    QTest::newRow("cancel") << "other year" << "Cancel" << QString() << false;
    // A file system whose times are coarse may show no new time for it.
    QTest::newRow("one letter, same size and time") << "one letter" << "Cancel" << QString() << false;
    QTest::newRow("during the save, overwrite") << "during the save" << "Overwrite" << QString() << true;
    QTest::newRow("during the save, cancel") << "during the save" << "Cancel" << QString() << false;
}

void TestHistory::changedFileIsNotOverwrittenUnasked()
{
    QFETCH(QString, change);
    QFETCH(QString, button);
    QFETCH(QString, saveAs);
    QFETCH(bool, overwritten);

    Program p(_file, _backups);
    p.change();
    const QByteArray windowYear = p.source.buildData();
    QByteArray outside = yearWith("Written elsewhere");
    WriterDuringSave writer(p.keeper, _file, outside);
    if (change == "during the save") {
        p.source.setDocumentGuard(&writer);
    } else if (change == "one letter") {
        const QDateTime modified = QFileInfo(_file).lastModified();
        outside = yearWith("Groceriez");
        QVERIFY(writeFile(_file, outside));
        QFile file(_file);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime));
    } else {
        QVERIFY(writeFile(_file, outside));
    }

    auto& answers = cwSheetAnswerer::instance();
    answers.expect(changedTitle, QString(), button, [&](QDialog* sheet) {
        // Until the user answers, the other program's version stays.
        QVERIFY(cwSheetAnswerer::messageOf(sheet).startsWith(_file + " was changed by another program"));
        QCOMPARE(readFile(_file), outside);
    });
    const QString other = saveAs.isEmpty() ? QString() : _files->filePath(saveAs);
    if (!saveAs.isNull())
        answers.expectFile("Save Changes AS", other);
    p.action("actionSave")->trigger();
    QVERIFY(answers.allAnswered());

    QCOMPARE(readFile(_file), overwritten ? windowYear : outside);
    // What the other program wrote is not lost: the file or the backups hold it.
    if (overwritten)
        QVERIFY(backupsHold(_backups, _file, outside));
    QCOMPARE(p.names(), QStringList({"Groceries", "Added here"}));
    if (!other.isEmpty()) {
        QCOMPARE(readFile(other), windowYear);
        QCOMPARE(p.window()->windowTitle(), other + "[*]");
    } else {
        QCOMPARE(p.source.getFileName(), _file);
    }
    // Overwritten, the file is the window's again and the next save asks nothing.
    if (overwritten) {
        p.action("actionSave")->trigger();
        QCOMPARE(readFile(_file), windowYear);
    }
}

void TestHistory::folderInTheFilesPlaceIsAskedAboutOnce()
{
    Program p(_file, _backups);
    p.change();
    QVERIFY(QFile::remove(_file));
    QVERIFY(QDir().mkdir(_file));

    // Overwrite is answered once; the write then fails as any failed write does, and Cancel
    // there keeps the window's year.
    auto& answers = cwSheetAnswerer::instance();
    answers.expect(changedTitle, QString(), "Overwrite");
    answers.expect("WARNING", QString("Data File %1 could not saved!\nPlease choose a new location to save").arg(_file),
                   "Cancel");
    p.action("actionSave")->trigger();
    QVERIFY(answers.allAnswered());
    QVERIFY(QFileInfo(_file).isDir());
    QCOMPARE(p.names(), QStringList({"Groceries", "Added here"}));
}

void TestHistory::cancelledQuitKeepsWindowAndYear()
{
    Program p(_file, _backups);
    p.change();
    const QByteArray outside = yearWith("Written elsewhere");
    QVERIFY(writeFile(_file, outside));

    auto& answers = cwSheetAnswerer::instance();
    answers.expect(changedTitle, QString(), "Cancel");
    p.window()->close();
    QVERIFY(answers.allAnswered());
    QVERIFY(p.window()->isVisible());
    QCOMPARE(p.terminated.count(), 0);
    QCOMPARE(readFile(_file), outside);
    QCOMPARE(p.names(), QStringList({"Groceries", "Added here"}));

    // New is cancelled the same way.
    answers.expect(changedTitle, QString(), "Cancel");
    p.action("actionNew")->trigger();
    QCOMPARE(p.names(), QStringList({"Groceries", "Added here"}));
    QCOMPARE(p.source.getFileName(), _file);

    // Asked again, the user lets the window's year win, and the program ends.
    answers.expect(changedTitle, QString(), "Overwrite");
    p.window()->close();
    QCOMPARE(p.terminated.count(), 1);
    QCOMPARE(readFile(_file), p.source.buildData());
}

void TestHistory::unchangedYearIsNotWrittenAgain()
{
    // A year as the program writes it: changed and saved, then read back and saved once more.
    {
        Program first(_file, _backups);
        first.change();
        first.action("actionSave")->trigger();
    }
    {
        Program second(_file, _backups);
        second.action("actionSave")->trigger();
    }
    const QByteArray saved = readFile(_file);
    const qsizetype backups = cwBackups(_backups).versionsOf(_file).size();
    const QDateTime long_ago(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);
    {
        QFile file(_file);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(long_ago, QFileDevice::FileModificationTime));
    }
    // Opened, saved and quit without a change, again and again: the file is the same file, and
    // no backup is added.
    for (int run = 0; run < 3; ++run) {
        Program p(_file, _backups);
        p.action("actionSave")->trigger();
        p.window()->close();
        QCOMPARE(p.terminated.count(), 1);
    }
    QCOMPARE(readFile(_file), saved);
    QCOMPARE(QFileInfo(_file).lastModified(), long_ago);
    QCOMPARE(cwBackups(_backups).versionsOf(_file).size(), backups);
}

void TestHistory::saveThroughLinkWritesItsTarget_data()
{
    QTest::addColumn<QStringList>("links");  // each names the next; the last names the year
    QTest::newRow("absolute link") << QStringList{"link.txt"};
    QTest::newRow("link to a link") << QStringList{"link.txt", "middle.txt"};
}

void TestHistory::saveThroughLinkWritesItsTarget()
{
    QFETCH(QStringList, links);
    QString target = _file;
    for (qsizetype i = links.size() - 1; i >= 0; --i) {
        const QString link = _files->filePath(links[i]);
        QVERIFY(QFile::link(target, link));
        target = link;
    }
    const QString opened = _files->filePath(links.first());
    Program p(opened, _backups);
    p.change();
    p.action("actionSave")->trigger();
    for (const QString& link : links)
        QVERIFY2(QFileInfo(_files->filePath(link)).isSymLink(), qPrintable(link));
    QCOMPARE(readFile(_file), p.source.buildData());
    QCOMPARE(p.source.getFilePath(), opened);
}

void TestHistory::unchangedFileIsSavedWithoutQuestion_data()
{
    QTest::addColumn<int>("entries");  // of the one category, beyond its envelope
    QTest::newRow("small year") << 0;
    // The file is read in blocks for its checksum: one of many blocks reads as the year saved.
    QTest::newRow("year of many read blocks") << 30000;
}

void TestHistory::unchangedFileIsSavedWithoutQuestion()
{
    QFETCH(int, entries);
    QByteArray year = "; ****** MONTHLY_BUDGET ******\r\nVer 1\r\n";
    for (int month = 0; month < 12; ++month)
        year += "100\r\n";
    year += "Groceries\r\n" + QByteArray::number(entries + 1) + "\r\n0\t \r\n0\t\r\n__ENVELOPE__\r\n";
    for (int i = 0; i < entries; ++i)
        year += "1.25\t \r\n" + QByteArray::number(i % 28 + 1) + "\tnote " + QByteArray::number(i) + "\r\nshop\r\n";
    for (int month = 1; month < 12; ++month)
        year += "1\r\n0\t \r\n0\t\r\n__ENVELOPE__\r\n";
    QVERIFY(writeFile(_file, year));

    Program p(_file, _backups);
    // Touched, not changed: the same bytes with a new time.
    QVERIFY(writeFile(_file, readFile(_file)));
    p.change();
    p.action("actionSave")->trigger();
    QCOMPARE(readFile(_file), p.source.buildData());
    // Touched after a save: what is on disk is still what the window wrote.
    QVERIFY(writeFile(_file, readFile(_file)));
    p.source.createCategory("Later", "0");
    p.action("actionSave")->trigger();
    QCOMPARE(readFile(_file), p.source.buildData());
    // A file gone since holds nothing to lose.
    QFile::remove(_file);
    p.source.createCategory("Another", "0");
    p.action("actionSave")->trigger();
    QCOMPARE(readFile(_file), p.source.buildData());
}

void TestHistory::outsideChangeOffersReload()
{
    Program p(_file, _backups);
    p.change();
    auto& answers = cwSheetAnswerer::instance();

    // Declined: the window's year stays, and the same change is not offered again.
    answers.expect(changedTitle, QString(), "Cancel", [&](QDialog* sheet) {
        QVERIFY(cwSheetAnswerer::messageOf(sheet).startsWith(_file + " was changed by another program.\n"));
    });
    QVERIFY(writeFile(_file, yearWith("First outside")));
    QTRY_VERIFY(answers.allAnswered());
    QTest::qWait(800);
    QCOMPARE(p.names(), QStringList({"Groceries", "Added here"}));
    // Written again with the same bytes: nothing new to offer.
    QVERIFY(writeFile(_file, yearWith("First outside")));
    QTest::qWait(800);
    QVERIFY(cwSheetAnswerer::instance().takeFailures().isEmpty());

    // A save of the window's own does not count as a change.
    answers.expect(changedTitle, QString(), "Overwrite");
    p.action("actionSave")->trigger();
    QTest::qWait(800);

    // Taken: the file is read again, the window's changes are gone.
    answers.expect(changedTitle, QString(), "OK");
    QVERIFY(writeFile(_file, yearWith("Second outside")));
    QTRY_VERIFY(answers.allAnswered());
    QTRY_COMPARE(p.names(), QStringList({"Second outside"}));
    QCOMPARE(p.source.getFileName(), _file);
    QTest::qWait(800);
}

void TestHistory::restoredBackupOpensUntitled()
{
    Program p(_file, _backups);
    auto& answers = cwSheetAnswerer::instance();
    answers.expect("Restore Backup", "There are no backups yet.\nOne is kept each time a save replaces a file.", "OK");
    p.action("actionRestoreBackup")->trigger();
    QVERIFY(answers.allAnswered());

    p.change();
    p.action("actionSave")->trigger();  // keeps the first version
    p.source.createCategory("Later", "0");

    answers.expect("Restore Backup", QString(), "Open", [this](QDialog* sheet) {
        auto* list = sheet->findChild<QListWidget*>("_backupList");
        QVERIFY(list);
        QCOMPARE(list->count(), 1);
        QVERIFY(list->item(0)->text().endsWith(QFileInfo(_file).absoluteFilePath()));
    });
    p.action("actionRestoreBackup")->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(p.names(), QStringList({"Groceries"}));
    QCOMPARE(p.source.getFileName(), QString());
    QCOMPARE(p.window()->windowTitle(), QGuiApplication::applicationDisplayName() + "[*]");
    QVERIFY(p.window()->isWindowModified());  // the restored year is saved nowhere yet
    // The backup is no document to offer again.
    QCOMPARE(cwRecentDocuments::recentDocumentPaths(), QStringList{_file});
}

void TestHistory::restoringTheOldestBackupKeepsIt()
{
    // As many versions as are kept: the save before the restore would drop the oldest.
    cwBackups backups(_backups);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int version = 0; version < cwBackups::keptVersions; ++version) {
        QVERIFY(writeFile(_file, yearWith("Version " + QString::number(version))));
        QCOMPARE(backups.keep(_file, now.addSecs(version - cwBackups::keptVersions)), QString());
    }
    QVERIFY(writeFile(_file, yearWith("Groceries")));
    Program p(_file, _backups);
    p.change();

    auto& answers = cwSheetAnswerer::instance();
    answers.expect("Restore Backup", QString(), "Open", [](QDialog* sheet) {
        auto* list = sheet->findChild<QListWidget*>("_backupList");
        QVERIFY(list);
        list->setCurrentRow(list->count() - 1);
    });
    p.action("actionRestoreBackup")->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(p.names(), QStringList({"Version 0"}));
    QCOMPARE(p.source.getFileName(), QString());
    // The year in use was saved first, as New saves it.
    QVERIFY(readFile(_file).contains("\r\nAdded here\r\n"));
}

CW_TEST_MAIN(TestHistory)
#include "TestHistory.moc"
