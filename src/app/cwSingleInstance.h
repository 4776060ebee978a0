#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;

// One window program per user: the first start listens on a local socket in a folder private to
// the user; a later start hands its open request (a file, or none for a plain start) to it and
// ends. A lock file beside the socket, held by the running program for as long as it runs, puts
// simultaneous starts in line: only its holder listens, and every other start hands over.
// Each side checks that the other end belongs to the same user before anything is sent or
// acted on.
class cwSingleInstance : public QObject
{
    Q_OBJECT

public:
    // The user's private folder: in the runtime folder, or a name of the user's own in the
    // temporary one.
    static QString folderName();
    static QString socketName();  // the socket in that folder

    enum class Start {
        Serving,     // this start is the running program; later starts reach it
        Forwarded,   // a running program took the request: this start ends
        Refused,     // a running program did not take the request (see problem())
        Alone,       // this start runs without the socket (see problem()): a later one cannot reach it
    };

    cwSingleInstance();
    ~cwSingleInstance() override;

    // Either becomes the running program or hands the request (kept file names, the first
    // one counts) to the one that runs.
    Start start(const QStringList& files);
    // What went wrong after Refused or Alone: as the log keeps it, and for the user, in the
    // language the program speaks.
    QString problem() const;
    QString shownProblem() const;

    // The longest request a later start sends: a path as long as the system allows, and its frame.
    static const int maximumRequest;

signals:
    // A later start asked to be shown, with the kept name of the regular file it named, or "".
    void openRequested(const QString& name);

private:
    bool makePrivateFolder();
    Start forward(const QStringList& files);
    bool listen();
    void serve(QLocalSocket* socket);
    void setProblem(const char* text, const QStringList& values);

    std::unique_ptr<QLockFile> _lock;
    QLocalServer* _server = nullptr;
    QString _problem;
    QString _shownProblem;
};
