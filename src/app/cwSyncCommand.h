#pragma once

// coinwick --sync FILE [--commit]: the Subversion update the window runs before it opens a data
// file, for cron and scripts. When the update leaves the file in conflict, its copies are merged
// as the window merges them; a clean merge is written over the file and svn is told the conflict
// is resolved, while conflicts leave the file as svn left it. With --commit the folder is then
// committed, as the window commits after a save. Exit status 0 when the file is up to date (and
// committed), 1 when the update, the merge or the commit failed, 2 for a wrong command line.
class cwSyncCommand
{
public:
    static bool handles(int argc, char* argv[]);  // "--sync" is among the arguments
    static int run(int argc, char* argv[]);       // the exit status
};
