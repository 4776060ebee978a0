#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <memory>

#include "datafile/cwYearFile.h"

class cwYear;

// The text whole, as UTF-8: usage, reports and complaints in any language.
void writeText(std::FILE* stream, const QString& text);
// Says a complaint as every complaint of the command line is said: on standard error, after the
// program's name, ending its line.
void complain(const QString& message);
// A command line that is not understood: the complaint, then the usage given; answers the exit status 2.
int refuseWithUsage(const QString& message, const QString& usage);

// The year of the data file a kept file name stands for, read as the window reads it unless the
// options say otherwise; its year is null when the file holds no year, which is said on standard
// error after the program's name.
cwYearRead readYearOfFile(const QString& fileName, const cwReadOptions& options = {true});
// The year of the data file the shell names (a path's bytes, maybe relative) with its figures
// computed in the mode asked for, or null. A command-line mode ends the process once its output
// is written: the year is left to the process's end instead of being taken apart entry by entry.
// A mode that shows only figures reads the months in the file's order: no figure depends on it.
cwYear* yearForOneRun(const QString& file, bool envelope, bool carryOver, const cwReadOptions& options = {true});

// The listed rows on standard output, as tab-separated lines or as CSV.
void writeRows(const QList<QStringList>& rows, bool csv);

// True when an argument is the option, alone or as "option=value".
bool argumentsHoldOption(int argc, char* argv[], const QString& option);
// The process arguments as texts that keep every byte of a file name (plainPathForBytes()).
QStringList commandLineArguments(int argc, char* argv[]);
// Why an output may not be written where it is asked for: the name leads to the data file
// itself, which the output would take the place of. Empty when it may.
QString outputOverDataFile(const QString& fileArgument, const QString& outputArgument);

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
    static int printTable(const QString& file, bool envelope, bool carryOver, bool raw, bool csv);
    static int printRegister(const QString& monthId, const QString& file, bool envelope, bool carryOver, bool csv);
    static int writeNewYear(const QString& file, const QString& output, bool carryUnreconciled);
};
