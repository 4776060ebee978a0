/*
 * Runs one child program through a QProcess. launch starts it and waits for the system to accept
 * or refuse it, and finished is relayed as taskDidTerminate. terminationStatus reads the exit code
 * only after a normal exit. captureOutput must be called before launch, since it replaces the
 * forwarded channels set in the constructor.
 */
#include "platform/cwTask.h"

#include <QCoreApplication>
#include <QProcess>

cwTask::cwTask(QObject* parent)
    : QObject(parent), _process(new QProcess(this))
{
    _process->setProcessChannelMode(QProcess::ForwardedChannels);
    _process->setInputChannelMode(QProcess::ForwardedInputChannel);
    // The task itself is passed along, so a listener watching several tasks can tell which one
    // ended.
    connect(_process, &QProcess::finished, this, [this] { emit taskDidTerminate(this); });
}

bool cwTask::launch(const QString& launchPath, const QStringList& arguments)
{
    _process->setProgram(launchPath);
    _process->setArguments(arguments);
    _process->start();
    // The start is confirmed (or refused) by the operating system at once; waiting for it
    // here makes a missing or unusable program a result instead of a later surprise.
    _launched = _process->waitForStarted(-1);
    return _launched;
}

void cwTask::captureOutput()
{
    _process->setProcessChannelMode(QProcess::SeparateChannels);
    _process->setStandardErrorFile(QProcess::nullDevice());
}

QByteArray cwTask::readStandardOutput()
{
    return _process->readAllStandardOutput();
}

bool cwTask::isRunning() const
{
    return _process->state() != QProcess::NotRunning;
}

void cwTask::waitForExit(int msecs)
{
    if (isRunning())
        _process->waitForFinished(msecs);
}

int cwTask::terminationStatus() const
{
    // A launched child that has ended and exited by itself gives its exit code, so 3 gives 3. A
    // crashed child, a running child or a failed launch gives -1.
    if (!_launched || isRunning() || _process->exitStatus() != QProcess::NormalExit)
        return -1;
    return _process->exitCode();
}

bool cwTask::launchIndependent(const QString& launchPath, const QStringList& arguments)
{
    return QProcess::startDetached(launchPath, arguments);
}

void cwTask::handleEventsExceptUserInput()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
