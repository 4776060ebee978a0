#pragma once

// coinwick --fill SOURCE FILE [--category NAME] [--months MONTH-MONTH] [--last-year FILE]
// [--envelope] [--round N] [--dry-run]: a run of months' budgets (or envelopes) filled without a
// window. Every cell changed or left as it is is reported on standard output; the file is saved
// in one piece, its version before kept among the backups.
class cwFillCommand
{
public:
    static bool handles(int argc, char* argv[]);  // "--fill" is among the arguments
    static int run(int argc, char* argv[]);       // the exit status
};
