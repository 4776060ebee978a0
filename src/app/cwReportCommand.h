#pragma once

class MyDataSource;
class cwMainWindow;

// The year report (cwYearReport): coinwick --report FILE --output OUT.pdf [--paper a4|letter]
// writes it without a window; File ▸ Print Year Report… prints the window's year.
class cwReportCommand
{
public:
    static bool handles(int argc, char* argv[]);  // "--report" is among the arguments
    static int run(int argc, char* argv[]);       // the exit status
    static void addMenuCommand(cwMainWindow* window, MyDataSource& controller);
};
