#pragma once

#include <QString>

// coinwick --sync FILE [--commit]: the update the window runs before it opens a data file, for
// cron and scripts; Git when the file is in a Git work tree, Subversion otherwise. When svn's
// update leaves the file in conflict, its copies are merged as the window merges them; a clean
// merge is written over the file and svn is told the conflict is resolved, while conflicts leave
// the file as svn left it. Git's pull merges with the year merge, as in the window, and a pull
// with conflicts is undone. With --commit the file is then committed (and pushed), as the window
// does after the save before New, Open and Quit. Exit status 0 when the file is up to date (and
// committed), 1 when the update, the merge or the commit failed, 2 for a wrong command line.
class cwSyncCommand
{
public:
    static bool handles(int argc, char* argv[]);  // "--sync" is among the arguments
    static int run(int argc, char* argv[]);       // the exit status

private:
    static int syncWithSubversion(const QString& path, bool commit);
    static int syncWithGit(const QString& path, bool commit);
};
