#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/cwSingleInstance.h"
#include "app/cwWindowStart.h"
#include "core/MyDataSource.h"
#include "platform/cwTableView.h"
#include "platform/cwUserDefaults.h"
#include "support/cwRunCoinwick.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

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

private:
    // Runs the coinwick executable as a later start would, in the folder given.
    int runLaterStart(const QStringList& arguments, const QString& folder, QByteArray* output = nullptr);

    QTemporaryDir* _runtime = nullptr;
    QTemporaryDir* _files = nullptr;
};

void TestSingleInstance::init()
{
    _runtime = new QTemporaryDir;
    _files = new QTemporaryDir;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(_runtime->path()));
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.setObject(COINWICK_VERSION, "CurrentVersion");
    defaults.setObject(QString(), "DataFile");
    defaults.setBool(false, "SyncData");
}

void TestSingleInstance::cleanup()
{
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
    QVERIFY(instance.listen());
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
    cwUserDefaults::standardUserDefaults().setObject(path, "DataFile");
    MyDataSource controller;
    cwSingleInstance instance;
    QVERIFY(instance.listen());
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
    QVERIFY(instance.listen());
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
    // Nobody answers: the request is not taken, and this start becomes the running one.
    QVERIFY(!cwSingleInstance().forward({}));
    QVERIFY(writeFile(cwSingleInstance::socketName(), "left by a program that did not end cleanly"));
    QVERIFY(!cwSingleInstance().forward({}));
    cwSingleInstance instance;
    QVERIFY(instance.listen());
    QSignalSpy requests(&instance, &cwSingleInstance::openRequested);
    QCOMPARE(runLaterStart({}, _files->path()), 0);
    QTRY_COMPARE(requests.count(), 1);
}

CW_TEST_MAIN(TestSingleInstance)
#include "TestSingleInstance.moc"
