#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

// One window program per user: the first start listens on a local socket of the user's own;
// a later start hands its open request (a file, or none for a plain start) to it and ends.
class cwSingleInstance : public QObject
{
    Q_OBJECT

public:
    // The socket: in the user's runtime folder, or a name of the user's own in the temporary one.
    static QString socketName();

    explicit cwSingleInstance(const QString& name = socketName());
    ~cwSingleInstance() override;

    // Hands the request to a running instance; true when it took it. The file, if any, is
    // sent as an absolute path: the running instance has a working folder of its own.
    bool forward(const QStringList& files) const;
    // Starts answering later starts; false when the socket cannot be made.
    bool listen();

signals:
    // A later start asked to be shown, with the file (absolute path) it was given or "".
    void openRequested(const QString& path);

private:
    QString _name;
    QLocalServer* _server = nullptr;
};
