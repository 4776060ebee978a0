/*
 * Starts the coinwick executable as a child process and waits for it in a local event loop, which
 * ends when the process finishes, fails to start or reaches its deadline. The process state
 * afterwards decides whether the test fails and which exit code is reported.
 */
#include "support/cwRunCoinwick.h"

#include <QEventLoop>
#include <QProcess>
#include <QTest>
#include <QTimer>

cwRunResult runCoinwick(const QStringList& arguments, const QString& workingDirectory, int timeout,
                        const QProcessEnvironment& environment)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.setProcessEnvironment(environment);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // Only a failure to start ends the wait here; a crash is followed by finished, which quits the
    // loop itself.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    process.start(QStringLiteral(COINWICK_BINARY), arguments);
    deadline.start(timeout);
    // When the start has already failed, entering the loop would wait out the whole timeout.
    if (process.state() != QProcess::NotRunning)
        loop.exec();

    cwRunResult result;
    // Still running here means the deadline ended the loop, so the process is killed and awaited
    // before its output is read.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        const QString message = QStringLiteral("coinwick %1 did not finish within %2 s")
                                    .arg(arguments.join(u' '))
                                    .arg(timeout / 1000.0);
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    } else if (process.error() == QProcess::FailedToStart) {
        QTest::qFail(qPrintable("coinwick did not start: " + process.errorString()), __FILE__, __LINE__);
    } else if (process.exitStatus() == QProcess::NormalExit) {
        // A crash leaves exitCode at -1.
        result.exitCode = process.exitCode();
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
