#pragma once

#include <QString>

#include <memory>

#include "datafile/cwYearFile.h"

class MyDataSource;
class cwYear;

// The year of the data file the shell names (a plain path, maybe relative), read as the window
// reads it unless the options say otherwise; null when the file holds no year, which is said on
// standard error after the program's name.
std::unique_ptr<cwYear> readYearOfFile(const QString& file, const cwReadOptions& options = {true});
// The same year with its figures computed in the mode asked for, or null. A command-line mode
// ends the process once its output is written: the year is left to the process's end instead of
// being taken apart entry by entry first.
cwYear* yearForOneRun(const QString& file, bool envelope, bool carryOver);

// True when an argument is the option, alone or as "option=value".
bool argumentsHoldOption(int argc, char* argv[], const QString& option);

// The modes of the coinwick executable that work without a window. They share the
// program's code, but use a private in-memory preferences store: they never read or
// change the user's stored preferences.
class cwCommandLine
{
public:
    // True when the process arguments hold an option other than the window system's: a
    // command-line mode, or an option nobody knows, which is answered with the usage.
    static bool handles(int argc, char* argv[]);
    // Runs the mode the process arguments ask for and answers the exit status.
    static int run(int argc, char* argv[]);

private:
    static bool loadModel(MyDataSource& model, const QString& file, bool envelope, bool carryOver);
    static int printTable(const QString& file, bool envelope, bool carryOver, bool raw, bool csv);
    static int printRegister(const QString& monthId, const QString& file, bool envelope, bool carryOver, bool csv);
    static int writeNewYear(const QString& file, const QString& output, bool carryUnreconciled);
};
