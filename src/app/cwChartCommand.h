#pragma once

// coinwick --chart months|categories FILE --output OUT.(png|svg|pdf) [--envelope] [--month MONTH]:
// the year overview's charts of a data file, written without a window.
class cwChartCommand
{
public:
    static bool handles(int argc, char* argv[]);  // "--chart" is among the arguments
    static int run(int argc, char* argv[]);       // the exit status
};
