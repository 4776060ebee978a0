#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QFile>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/cwSingleInstance.h"
#include "app/cwWindowStart.h"
#include "budget/MyDataSource.h"
#include "platform/cwTableView.h"
#include "platform/cwUserDefaults.h"
#include "support/cwRunCoinwick.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray year = "; ****** MONTHLY_BUDGET ******\r\nVer 1\r\n"
                        "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n";

}  // namespace

// One window program per user: a later start hands its request to the running one over a
// socket of the test's own (XDG_RUNTIME_DIR), so no test reaches a user's running program.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondStartForwardsItsRequest_data();
    void secondStartForwardsItsRequest();
    void sameFileIsNotReadAgain();
    void commandLineModesNeverTalkToIt();
    void leftoverSocketIsReplaced();
    void privateFolder_data();
    void privateFolder();
    void requests_data();
    void requests();
    void startsWaitInLine();
    void nameAsBytesOpensAndSaves();

private:
    // Runs the coinwick executable as a later start would, in the folder given.
    int runLaterStart(const QStringList& arguments, const QString& folder, QByteArray* output = nullptr);

    QTemporaryDir* _runtime = nullptr;
    QTemporaryDir* _files = nullptr;
    QByteArray _temporaryFolder;
};

void TestSingleInstance::init()
{
    _temporaryFolder = qgetenv("TMPDIR");
    _runtime = new QTemporaryDir;
    _files = new QTemporaryDir;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(_runtime->path()));
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.set(cwPreferenceKey::currentVersion, COINWICK_VERSION);
    defaults.set(cwPreferenceKey::dataFile, QString());
    defaults.set(cwPreferenceKey::syncData, false);
}

void TestSingleInstance::cleanup()
{
    // privateFolder points the temporary folder at one of its own.
    if (_temporaryFolder.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", _temporaryFolder);
    delete _runtime;
    _runtime = nullptr;
    delete _files;
    _files = nullptr;
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

int TestSingleInstance::runLaterStart(const QStringList& arguments, const QString& folder, QByteArray* output)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The running instance answers from this process's event loop, which runs while the later
    // start is awaited. A start that did not hand its request over would open a window of its
    // own and stay.
    const cwRunResult result =
        runCoinwick(arguments, folder, 15000, environment);
    if (output)
        *output = result.out;
    return result.exitCode;
}

void TestSingleInstance::secondStartForwardsItsRequest_data()
{
    QTest::addColumn<QString>("argument");
    QTest::newRow("a file, relative to the later start's folder") << "year.txt";
    QTest::newRow("a plain start") << QString();
}

void TestSingleInstance::secondStartForwardsItsRequest()
{
    QFETCH(QString, argument);
    QVERIFY(writeFile(_files->filePath("year.txt"), year));

    MyDataSource controller;
    cwSingleInstance instance;
    QCOMPARE(instance.start({}), cwSingleInstance::Start::Serving);
    serveOpenRequests(controller, instance);
    QSignalSpy requests(&instance, &cwSingleInstance::openRequested);
    QVERIFY(startMainWindow(controller, {}));
    controller.getMainWindow()->showMinimized();

    QCOMPARE(runLaterStart(argument.isEmpty() ? QStringList() : QStringList{argument}, _files->path()), 0);
    QTRY_COMPARE(requests.count(), 1);
    const QString expected = argument.isEmpty() ? QString() : _files->filePath(argument);
    QCOMPARE(requests.first().first().toString(), expected);
    QTRY_VERIFY(!controller.getMainWindow()->isMinimized());
    QTRY_COMPARE(controller.getFileName(), expected);
    if (!argument.isEmpty()) {
        QCOMPARE(controller.getMonthlyBudget().value("dec"), QString("12"));
        // The keyboard is back on the year's table.
        QTRY_VERIFY(controller.getMainWindow()->findChild<cwTableView*>("_ourTableView")->hasFocus());
    }
}

void TestSingleInstance::sameFileIsNotReadAgain()
{
    const QString path = _files->filePath("year.txt");
    QVERIFY(writeFile(path, year));
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::dataFile, path);
    MyDataSource controller;
    cwSingleInstance instance;
    QCOMPARE(instance.start({}), cwSingleInstance::Start::Serving);
    serveOpenRequests(controller, instance);
    QSignalSpy requests(&instance, &cwSingleInstance::openRequested);
    QVERIFY(startMainWindow(controller, {}));
    controller.createCategory("Not saved yet", "0");

    QCOMPARE(runLaterStart({path}, _files->path()), 0);
    QTRY_COMPARE(requests.count(), 1);
    QTest::qWait(300);
    // Reading it again would drop the change the window holds.
    QCOMPARE(controller.getCatArray().size(), 4);
    QCOMPARE(controller.getFileName(), path);
}

void TestSingleInstance::commandLineModesNeverTalkToIt()
{
    const QString path = _files->filePath("year.txt");
    QVERIFY(writeFile(path, year));
    cwSingleInstance instance;
    QCOMPARE(instance.start({}), cwSingleInstance::Start::Serving);
    QSignalSpy requests(&instance, &cwSingleInstance::openRequested);

    QByteArray output;
    QCOMPARE(runLaterStart({"--table", path}, _files->path(), &output), 0);
    QVERIFY(output.startsWith("Category\tAvg\tJan"));
    QCOMPARE(runLaterStart({"--register", "jan", path}, _files->path()), 0);
    const QString pdf = _files->filePath("out.pdf");
    QCOMPARE(runLaterStart({"--print", path, "--output", pdf}, _files->path()), 0);
    QVERIFY(QFileInfo(pdf).size() > 0);
    QTest::qWait(100);
    QCOMPARE(requests.count(), 0);
}

void TestSingleInstance::leftoverSocketIsReplaced()
{
    // Left by a program that did not end cleanly: nobody holds the lock, so this start serves.
    QVERIFY(QDir().mkpath(cwSingleInstance::folderName()));
    QVERIFY(QFile::setPermissions(cwSingleInstance::folderName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(writeFile(cwSingleInstance::socketName(), "left by a program that did not end cleanly"));
    cwSingleInstance instance;
    QCOMPARE(instance.start({}), cwSingleInstance::Start::Serving);
    QSignalSpy requests(&instance, &cwSingleInstance::openRequested);
    QCOMPARE(runLaterStart({}, _files->path()), 0);
    QTRY_COMPARE(requests.count(), 1);
}

void TestSingleInstance::privateFolder_data()
{
    QTest::addColumn<bool>("runtimeFolder");
    QTest::addColumn<QString>("found");  // what stands at the folder's name beforehand
    QTest::addColumn<bool>("serves");
    for (const bool runtime : {true, false}) {
        const char* where = runtime ? "runtime folder" : "no runtime folder";
        QTest::addRow("%s, made", where) << runtime << "nothing" << true;
        QTest::addRow("%s, open to others", where) << runtime << "folder 0755" << false;
        QTest::addRow("%s, a link", where) << runtime << "link" << false;
        QTest::addRow("%s, a file", where) << runtime << "file" << false;
    }
}

// The socket lives in a folder only the user may enter, also without a runtime folder, where
// anybody may make the name first; anything else there is not used, and the user is told.
void TestSingleInstance::privateFolder()
{
    QFETCH(bool, runtimeFolder);
    QFETCH(QString, found);
    QFETCH(bool, serves);
    QTemporaryDir temporary;
    if (!runtimeFolder)
        qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString folder = cwSingleInstance::folderName();
    QVERIFY(folder.startsWith(runtimeFolder ? _runtime->path() : temporary.path()));
    if (found == "folder 0755") {
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                  | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    } else if (found == "link") {
        QVERIFY(QFile::link(_files->path(), folder));
    } else if (found == "file") {
        QVERIFY(writeFile(folder, "planted"));
    }

    cwSingleInstance instance;
    QCOMPARE(instance.start({}) == cwSingleInstance::Start::Serving, serves);
    if (serves) {
        struct stat status;
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0700u);
        QCOMPARE(status.st_uid, ::getuid());
        QVERIFY(QFileInfo(cwSingleInstance::socketName()).exists());
    } else {
        QVERIFY2(instance.problem().contains(folder), qPrintable(instance.problem()));
        QVERIFY(!QFileInfo::exists(_files->filePath("coinwick.socket")));
    }
}

void TestSingleInstance::requests_data()
{
    // FILE stands for the test's data file, FOLDER for its folder.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("opened");  // the name asked to open; "-" for none
    const QByteArray big(cwSingleInstance::maximumRequest + 10, 'a');
    QTest::newRow("a plain start") << QByteArray("SHOW\0", 5) << QByteArray("ok\n") << QString();
    QTest::newRow("a file") << QByteArray("OPEN FILE\0", 10) << QByteArray("ok\n") << "FILE";
    QTest::newRow("a name with a line break") << QByteArray("OPEN FOLDER/two\nlines.txt\0", 26) << QByteArray("ok\n")
                                              << "FOLDER/two\nlines.txt";
    QTest::newRow("a name that is not UTF-8") << QByteArray("OPEN FOLDER/caf\xe9.txt\0", 21) << QByteArray("ok\n")
                                              << "FOLDER/caf%E9.txt";
    QTest::newRow("garbage") << QByteArray("garbage\0", 8) << QByteArray("no\n") << "-";
    QTest::newRow("a relative name") << QByteArray("OPEN year.txt\0", 14) << QByteArray("no\n") << "-";
    QTest::newRow("a FIFO") << QByteArray("OPEN FOLDER/fifo\0", 17) << QByteArray("no\n") << "-";
    QTest::newRow("a folder") << QByteArray("OPEN FOLDER\0", 12) << QByteArray("no\n") << "-";
    QTest::newRow("a missing file") << QByteArray("OPEN FOLDER/missing.txt\0", 24) << QByteArray("no\n") << "-";
    QTest::newRow("more after the request") << QByteArray("SHOW\0SHOW\0", 10) << QByteArray("no\n") << "-";
    QTest::newRow("too long") << "OPEN /" + big << QByteArray() << "-";
}

// A request is taken only when it is well-formed and names a regular file; the window does
// nothing for any other, and a request past its bound is not read on.
void TestSingleInstance::requests()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QFETCH(QString, opened);
    const QByteArray folder = QFile::encodeName(_files->path());
    QVERIFY(writeFile(_files->filePath("year.txt"), year));
    QVERIFY(writeFile(_files->filePath("two\nlines.txt"), year));
    QVERIFY(::mkfifo(folder + "/fifo", 0600) == 0);
    const int descriptor = ::open(folder + "/caf\xe9.txt", O_CREAT | O_WRONLY, 0600);
    // The temporary folder's own clean-up cannot name it.
    const auto removeName = qScopeGuard([&folder] { ::unlink(folder + "/caf\xe9.txt"); });
    QVERIFY(descriptor >= 0);
    ::close(descriptor);
    request.replace("FILE", folder + "/year.txt").replace("FOLDER", folder);
    opened.replace("FILE", _files->filePath("year.txt")).replace("FOLDER", _files->path());

    cwSingleInstance instance;
    QCOMPARE(instance.start({}), cwSingleInstance::Start::Serving);
    QSignalSpy requests(&instance, &cwSingleInstance::openRequested);
    QLocalSocket socket;
    socket.connectToServer(cwSingleInstance::socketName());
    QVERIFY(socket.waitForConnected(2000));
    socket.write(request);
    QByteArray answered;
    QTRY_VERIFY(socket.state() != QLocalSocket::ConnectedState || (answered += socket.readAll()).size() >= 3);
    QCOMPARE(answered, answer);
    QTest::qWait(50);
    if (opened == "-") {
        QCOMPARE(requests.count(), 0);
    } else {
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().first().toString(), opened);
    }
}

// Simultaneous starts are put in line by the lock: while one start holds it, another hands its
// request over or, when the holder does not answer, says so and opens no window of its own.
void TestSingleInstance::startsWaitInLine()
{
    const QString folder = cwSingleInstance::folderName();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // A folder squats the socket's name.
    QVERIFY(QDir().mkpath(cwSingleInstance::socketName()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    {
        // A start that holds the lock and does not answer (yet, or any more).
        QLockFile lock(folder + "/coinwick.lock");
        QVERIFY(lock.tryLock(0));
        const cwRunResult later = runCoinwick({}, _files->path(), 15000, environment);
        QCOMPARE(later.exitCode, 1);
        QVERIFY2(later.errText().contains("does not answer"), later.err.constData());
    }
    // The start that gets the lock but cannot listen says so, and keeps the lock.
    cwSingleInstance alone;
    QCOMPARE(alone.start({}), cwSingleInstance::Start::Alone);
    QVERIFY2(alone.problem().contains(cwSingleInstance::socketName()), qPrintable(alone.problem()));
    const cwRunResult later = runCoinwick({}, _files->path(), 15000, environment);
    QCOMPARE(later.exitCode, 1);
}

// A name that is not UTF-8 reaches the window as bytes: it opens that file and saves to it,
// and the file whose name decodes alike is never touched.
void TestSingleInstance::nameAsBytesOpensAndSaves()
{
    const QByteArray folder = QFile::encodeName(_files->path());
    const QByteArray name = folder + "/caf\xe9.txt";
    const QByteArray other = QByteArray(year).replace("12\r\n", "99\r\n");
    std::ofstream(name.constData(), std::ios::binary).write(year.constData(), year.size());
    // The temporary folder's own clean-up cannot name it.
    const auto removeName = qScopeGuard([&name] { ::unlink(name.constData()); });
    QVERIFY(writeFile(_files->filePath(QString::fromUtf8("caf\xef\xbf\xbd.txt")), other));

    MyDataSource controller;
    cwSingleInstance instance;
    QCOMPARE(instance.start({}), cwSingleInstance::Start::Serving);
    serveOpenRequests(controller, instance);
    QVERIFY(startMainWindow(controller, {}));
    QLocalSocket socket;
    socket.connectToServer(cwSingleInstance::socketName());
    QVERIFY(socket.waitForConnected(2000));
    socket.write("OPEN " + name + '\0');
    QTRY_COMPARE(controller.getMonthlyBudget().value("dec"), QString("12"));
    QCOMPARE(controller.getFileName(), _files->path() + "/caf%E9.txt");

    controller.createCategory("Added", "0");
    controller.menuSave();
    std::ifstream saved(name.constData(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    QVERIFY(QByteArray::fromStdString(bytes).contains("\r\nAdded\r\n"));
    QCOMPARE(readFile(_files->filePath(QString::fromUtf8("caf\xef\xbf\xbd.txt"))), other);
}

CW_TEST_MAIN(TestSingleInstance)
#include "TestSingleInstance.moc"
