#pragma once

// coinwick --find QUERY FILE... [--csv]: the entries of one or several data files that a query
// finds, with their total last, written without a window. Exit status 0 when something was
// found, 1 when nothing was, 2 for a query or a file that cannot be read.
class cwFindCommand
{
public:
    static bool handles(int argc, char* argv[]);  // "--find" is among the arguments
    static int run(int argc, char* argv[]);       // the exit status
};
