#include "app/cwSingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace {
const int waitMilliseconds = 2000;
const QByteArray taken = "ok\n";
}  // namespace

QString cwSingleInstance::socketName()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime + QStringLiteral("/coinwick.socket");
    return QDir::tempPath() + QStringLiteral("/coinwick-%1.socket").arg(::getuid());
}

cwSingleInstance::cwSingleInstance(const QString& name)
    : _name(name)
{
}

cwSingleInstance::~cwSingleInstance() = default;

bool cwSingleInstance::forward(const QStringList& files) const
{
    QLocalSocket socket;
    socket.connectToServer(_name);
    if (!socket.waitForConnected(waitMilliseconds))
        return false;
    const QString path = files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath();
    socket.write(path.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(waitMilliseconds))
        return false;
    // Taken only once the running instance says so; otherwise this start opens its own window.
    QByteArray answer;
    while (answer.size() < taken.size() && socket.waitForReadyRead(waitMilliseconds))
        answer += socket.readAll();
    return answer == taken;
}

bool cwSingleInstance::listen()
{
    _server = new QLocalServer(this);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server->listen(_name)) {
        // Left behind by an instance that did not end cleanly: nobody answered on it.
        QLocalServer::removeServer(_name);
        if (!_server->listen(_name))
            return false;
    }
    connect(_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = _server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                const QString path = QString::fromUtf8(socket->readLine()).chopped(1);
                socket->write(taken);
                socket->flush();
                emit openRequested(path);
            });
        }
    });
    return true;
}
