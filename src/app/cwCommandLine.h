#pragma once

#include <QString>

class MyDataSource;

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
    static int printTable(const QString& file, bool envelope, bool carryOver, bool raw);
    static int printRegister(const QString& monthId, const QString& file, bool envelope, bool carryOver);
    static int writeNewYear(const QString& file, const QString& output, bool carryUnreconciled);
};
