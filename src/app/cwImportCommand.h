#pragma once

// coinwick --import STATEMENT --into FILE [--year YYYY] [--category NAME]: a bank statement's
// transactions added to a data file without a window. Rows the year already holds and rows of
// other years are skipped; every row is reported on standard output, and the file is saved
// in one piece once all rows have their category.
class cwImportCommand
{
public:
    static bool handles(int argc, char* argv[]);  // "--import" is among the arguments
    static int run(int argc, char* argv[]);       // the exit status
};
