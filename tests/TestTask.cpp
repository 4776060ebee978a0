/*
 * Checks cwTask against real child processes (/bin/true, /bin/false and /bin/sh): each case
 * launches, waits for the end either through a QSignalSpy on taskDidTerminate or by polling
 * waitForExit, and only then reads isRunning and terminationStatus. The cases cover plain exit
 * codes, a child killed by a signal, arguments holding quotes and shell characters, a program that
 * does not exist, and a wait that returns before its timeout.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/cwTask.h"

// Child processes: exit statuses, verbatim arguments, the termination notice and start failures.
class TestTask : public QObject
{
    Q_OBJECT

private slots:
    void exitStatusAndNotice_data();
    void exitStatusAndNotice();
    void argumentsReachTheChildUnchanged();
    void missingProgramIsReportedAtLaunch();
    void waitingReturnsEarlyWhenTheChildEnds();
};

void TestTask::exitStatusAndNotice_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("success") << "/bin/true" << QStringList() << 0;
    QTest::newRow("failure") << "/bin/false" << QStringList() << 1;
    QTest::newRow("status 7") << "/bin/sh" << QStringList{"-c", "exit 7"} << 7;
    // The shell sends SIGKILL to itself, so the child has no exit code; a death by signal must
    // read as -1.
    QTest::newRow("killed by a signal") << "/bin/sh" << QStringList{"-c", "kill -9 $$"} << -1;
}

void TestTask::exitStatusAndNotice()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);

    cwTask task;
    QSignalSpy ended(&task, &cwTask::taskDidTerminate);
    QVERIFY(task.launch(program, arguments));
    // Waits up to 10 seconds; the one emission must carry the task's own pointer as its first
    // argument.
    QVERIFY(ended.wait(10000));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.at(0).at(0).value<cwTask*>(), &task);
    QVERIFY(!task.isRunning());
    QCOMPARE(task.terminationStatus(), status);
}

void TestTask::argumentsReachTheChildUnchanged()
{
    QTemporaryDir dir;
    const QString out = dir.filePath("args");
    // Quotes, spaces and shell characters are passed as they are: no shell takes them apart.
    const QStringList given{"ci", "-m\"Budget App commit.\"", "/tmp/a b/$HOME;x"};
    cwTask task;
    // With -c, out becomes $0 and the given list becomes "$@", so printf writes each argument on
    // its own line: three arguments give a file of three newline-ended lines.
    QVERIFY(task.launch("/bin/sh", QStringList{"-c", "printf '%s\\n' \"$@\" > \"$0\"", out} + given));
    // Polls in 10 ms steps instead of listening for the signal, so the status is read only once
    // the child has ended.
    while (task.isRunning())
        task.waitForExit(10);
    QCOMPARE(task.terminationStatus(), 0);
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), given.join('\n') + '\n');
}

void TestTask::missingProgramIsReportedAtLaunch()
{
    QTemporaryDir dir;
    cwTask task;
    QSignalSpy ended(&task, &cwTask::taskDidTerminate);
    QVERIFY(!task.launch(dir.filePath("no-such-program"), {}));
    QVERIFY(!task.isRunning());
    QCOMPARE(task.terminationStatus(), -1);
    // A launch that fails emits no termination signal, not even a late one within 200 ms.
    QVERIFY(!ended.wait(200));
    QVERIFY(!cwTask::launchIndependent(dir.filePath("no-such-program"), {}));
}

void TestTask::waitingReturnsEarlyWhenTheChildEnds()
{
    cwTask task;
    QVERIFY(task.launch("/bin/sh", {"-c", "sleep 0.3"}));
    // After 10 ms the 0.3 s sleep is still running; the long wait must then return once the child
    // ends, well under its 20 s limit.
    task.waitForExit(10);
    QVERIFY(task.isRunning());
    QElapsedTimer clock;
    clock.start();
    task.waitForExit(20000);
    QVERIFY(!task.isRunning());
    QVERIFY(clock.elapsed() < 10000);
}

QTEST_GUILESS_MAIN(TestTask)
#include "TestTask.moc"
