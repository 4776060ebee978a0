#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Where the Subversion client is started from: always /usr/bin/svn in the program. The sync
// tests point it at another path to exercise a missing client.
QString svnClientPath();
void setSvnClientPathForTesting(const QString& path);

// Runs a client program with the arguments and waits for it, calling whileWaiting now and then.
// The exit status; -1 when it could not be started.
int runClient(const QString& program, const QStringList& arguments, const std::function<void()>& whileWaiting = {});

// Runs the client with the arguments and waits for it, calling whileWaiting now and then. The
// exit status; -1 when the client could not be started.
int runSvn(const QStringList& arguments, const std::function<void()>& whileWaiting = {});

// The folder that holds the file at a local path: the path without its last component.
QString svnFolder(const QString& path);

// Whether svn holds the file at a local path in conflict, and if so the names of the copies it
// kept beside it: yours, the base, the repository's. Nothing when it is not in conflict or svn
// cannot say: a file svn does not track, for one.
std::optional<QStringList> svnConflictCopies(const QString& path, const std::function<void()>& whileWaiting = {});
// The local path of a copy svn kept beside the file at a local path, by the name svnConflictCopies gave.
QString svnCopyPath(const QString& path, const QString& copy);
