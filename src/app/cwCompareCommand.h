#pragma once

// coinwick --compare FILE... [--csv]: the years of several data files side by side, category
// by category (see cwYearComparison), written without a window.
class cwCompareCommand
{
public:
    static bool handles(int argc, char* argv[]);  // "--compare" is among the arguments
    static int run(int argc, char* argv[]);       // the exit status
};
