#pragma once

// coinwick --merge BASE MINE THEIRS --output OUT: two people's copies of a year merged from the
// copy both started from, as a version control system's merge driver asks for. What came from
// each side goes to standard output, each conflict to standard error; the exit status is 0 for a
// clean merge, 1 with conflicts (OUT then holds mine's choice for each) and 2 for bad input,
// when nothing is written.
class cwMergeCommand
{
public:
    static bool handles(int argc, char* argv[]);  // "--merge" is among the arguments
    static int run(int argc, char* argv[]);       // the exit status
};
