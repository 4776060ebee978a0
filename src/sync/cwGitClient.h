#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Git as the second engine that keeps a data file in sync. Every call runs in the folder of the
// file, with Coinwick itself as the merge driver of that file (given on git's command line, so
// the user needs no configuration of their own) and, when the user has told git no identity,
// Coinwick's own for the commits git makes.
QString gitClientPath();  // /usr/bin/git
// The program git runs as the merge driver: this program; the tests point it at the coinwick
// executable, as they are programs of their own.
void setCoinwickPathForTesting(const QString& path);

// Whether the file at a local path is in a Git work tree (a folder above it holds .git).
bool isInGitWorkTree(const QString& path);

// The arguments that run the git command on behalf of the data file at a local path.
QStringList gitArguments(const QString& path, const QStringList& command);
// Runs git so, waiting; the exit status, -1 when git could not be started.
int runGit(const QString& path, const QStringList& command, const std::function<void()>& whileWaiting = {});
// A pull whose merge stopped leaves the file cut up: the merge is undone, the file whole again.
void abortGitMerge(const QString& path, const std::function<void()>& whileWaiting = {});
// The pull's command: it merges, and says nothing but failures.
QStringList gitPullCommand();

// Commits what the file holds that its repository does not, with a message naming the program
// and the date: 0 when nothing is left uncommitted, else git's status.
int commitGitFile(const QString& path, const std::function<void()>& whileWaiting = {});
// Pushes; a push the repository refuses (the other side pushed first) pulls, merges and pushes
// once more. 0 when pushed, else git's status; a pull that failed is undone.
int pushGitFile(const QString& path, const std::function<void()>& whileWaiting = {});
