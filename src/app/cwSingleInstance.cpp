#include "app/cwSingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <limits.h>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "datafile/cwURLFormat.h"

namespace {
// A later start waits this long for the running program to listen (it may be starting itself),
// and as long again for its answer (it may be busy reading a year).
const int connectMilliseconds = 5000;
const int answerMilliseconds = 20000;
// A connection that has not sent its request by then is dropped.
const int requestMilliseconds = 5000;

// Requests: "SHOW" for a plain start, "OPEN " and an absolute path's bytes for a file; each
// ends in a NUL, which no path holds. Answers: "ok\n" taken, "no\n" refused.
const QByteArray showRequest = "SHOW";
const QByteArray openRequest = "OPEN ";
const QByteArray taken = "ok\n";
const QByteArray refused = "no\n";

// The user at the other end of a connected local socket is this process's user.
bool peerIsThisUser(const QLocalSocket& socket)
{
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0
           && size == sizeof credentials && credentials.uid == ::getuid();
}

// The file a request names may be opened: a regular file (a FIFO or a device would block the
// window or never end) that can be read.
bool isReadableRegularFile(const QByteArray& path)
{
    struct stat status;
    return ::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.constData(), R_OK) == 0;
}
}  // namespace

const int cwSingleInstance::maximumRequest = int(openRequest.size()) + PATH_MAX + 1;

QString cwSingleInstance::folderName()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime + QStringLiteral("/coinwick");
    return QDir::tempPath() + QStringLiteral("/coinwick-%1").arg(::getuid());
}

QString cwSingleInstance::socketName()
{
    return folderName() + QStringLiteral("/coinwick.socket");
}

cwSingleInstance::cwSingleInstance() = default;

cwSingleInstance::~cwSingleInstance() = default;

QString cwSingleInstance::problem() const
{
    return _problem;
}

QString cwSingleInstance::shownProblem() const
{
    return _shownProblem;
}

void cwSingleInstance::setProblem(const char* text, const QStringList& values)
{
    const auto filled = [&values](const QString& problem) {
        return values.size() == 2 ? problem.arg(values[0], values[1]) : problem.arg(values.value(0));
    };
    _problem = filled(QString::fromUtf8(text));
    _shownProblem = filled(tr(text));
}

bool cwSingleInstance::makePrivateFolder()
{
    // Made here, or found: a folder of the user's own, not a link, that nobody else may enter.
    // Anybody else's folder there would see every file name handed over, or hand over names of
    // its own.
    const QByteArray folder = QFile::encodeName(folderName());
    ::mkdir(folder.constData(), 0700);
    struct stat status;
    if (::lstat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid()
        && (status.st_mode & 077) == 0)
        return true;
    setProblem(QT_TR_NOOP("The folder %1 is not a folder of your own that only you may open, so Coinwick "
                          "cannot check whether it runs already.\nRemove it, or make it yours with mode 0700."),
               {folderName()});
    return false;
}

cwSingleInstance::Start cwSingleInstance::start(const QStringList& files)
{
    if (!makePrivateFolder())
        return Start::Alone;
    _lock = std::make_unique<QLockFile>(folderName() + QStringLiteral("/coinwick.lock"));
    // Held for as long as the program runs; a holder that ended without letting go is noticed by
    // its process id and its lock taken over.
    _lock->setStaleLockTime(0);
    if (_lock->tryLock(0))
        return listen() ? Start::Serving : Start::Alone;
    if (_lock->error() != QLockFile::LockFailedError) {
        setProblem(QT_TR_NOOP("Coinwick cannot make its lock file in %1."), {folderName()});
        return Start::Alone;
    }
    return forward(files);
}

cwSingleInstance::Start cwSingleInstance::forward(const QStringList& files)
{
    // The running program may not listen yet: it took the lock a moment ago.
    QLocalSocket socket;
    const QDeadlineTimer connecting(connectMilliseconds);
    for (;;) {
        socket.connectToServer(socketName());
        if (socket.waitForConnected(int(connecting.remainingTime())) || connecting.hasExpired())
            break;
        QThread::msleep(50);
    }
    if (socket.state() != QLocalSocket::ConnectedState) {
        setProblem(QT_TR_NOOP("Coinwick runs already, but does not answer at %1."), {socketName()});
        return Start::Refused;
    }
    if (!peerIsThisUser(socket)) {
        setProblem(QT_TR_NOOP("The socket %1 belongs to another user: nothing was sent."), {socketName()});
        return Start::Refused;
    }
    const QByteArray request = files.isEmpty() ? showRequest : openRequest + localPathBytes(files.first());
    socket.write(request + '\0');
    QByteArray answer;
    const QDeadlineTimer answering(answerMilliseconds);
    while (answer.size() < taken.size() && socket.waitForReadyRead(int(answering.remainingTime())))
        answer += socket.readAll();
    if (answer == taken)
        return Start::Forwarded;
    if (answer == refused)
        setProblem(QT_TR_NOOP("The running Coinwick cannot open %1: it is not a file it can read."),
                   {localPathForFileName(files.first())});
    else
        setProblem(QT_TR_NOOP("Coinwick runs already, but did not take the request."), {});
    return Start::Refused;
}

bool cwSingleInstance::listen()
{
    // Only the lock's holder listens: whatever stands at the socket's name is left over.
    QLocalServer::removeServer(socketName());
    _server = new QLocalServer(this);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server->listen(socketName())) {
        setProblem(QT_TR_NOOP("Coinwick cannot listen at %1 (%2): a later start cannot hand its file to this "
                              "window, and opens none of its own."),
                   {socketName(), _server->errorString()});
        return false;
    }
    connect(_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = _server->nextPendingConnection())
            serve(socket);
    });
    return true;
}

void cwSingleInstance::serve(QLocalSocket* socket)
{
    const auto drop = [socket] {
        socket->abort();
        socket->deleteLater();
    };
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Nothing is read from another user's program.
    if (!peerIsThisUser(*socket)) {
        drop();
        return;
    }
    QTimer::singleShot(requestMilliseconds, socket, drop);
    const auto held = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, held, drop] {
        // One request a connection, read only while it stays within its bound.
        *held += socket->read(maximumRequest + 1 - held->size());
        const qsizetype end = held->indexOf('\0');
        if (end < 0) {
            if (held->size() > maximumRequest)
                drop();
            return;
        }
        disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        const QByteArray request = held->left(end);
        const QByteArray path = request.mid(openRequest.size());
        // Checked before the window does anything, saving the year it holds included.
        const bool whole = end == held->size() - 1 && socket->bytesAvailable() == 0;
        const bool show = whole && request == showRequest;
        const bool open =
            whole && request.startsWith(openRequest) && path.startsWith('/') && isReadableRegularFile(path);
        socket->write(show || open ? taken : refused);
        socket->flush();
        if (show)
            emit openRequested(QString());
        else if (open)
            emit openRequested(fileNameForLocalBytes(path));
    });
}
