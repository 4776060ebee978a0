#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class cwYear;

// Reading and writing a year's data file. Nothing here shows an alert, reads a preference or
// draws: a reader answers what went wrong, and whoever asked tells the user in its own way.

struct cwReadOptions
{
    // Each month's register entries in day order, as the window shows them (the envelope entry
    // keeps its place); otherwise as the file holds them.
    bool sortByDay = false;
};

// Why a file gave no year: the message the user is shown, and the file's line at fault.
struct cwReadError
{
    enum class Kind { none, notFound, notAYear };
    Kind kind = Kind::none;
    qsizetype line = 0;  // 1 for the file's first line; 0 when no line is at fault
    QString message;
};

struct cwYearRead
{
    std::unique_ptr<cwYear> year;  // null when the file gave no year
    cwReadError error;
    // What the reader had to leave out or stop at in a year it read in part, each with its line:
    // the first few; problemCount counts them all. Empty for a year read whole.
    QStringList problems;
    qsizetype problemCount = 0;
};

// Reads the year of the data file a kept file name (a plain or an escaped path) stands for. A
// file that ends early gives everything read up to its last complete entry, and says what it
// left out or stopped at.
cwYearRead readYear(const QString& fileName, const cwReadOptions& options = {});
// Reads a year from the bytes of a data file held in memory, by the same rules.
cwYearRead readYearBytes(const QByteArray& bytes, const cwReadOptions& options = {});

// What the program says of a year it could not read whole (at the local path given): the first
// few problems, each with its line.
QString readProblemsMessage(const QString& path, const cwYearRead& read);

// The data file's bytes for the year: the monthly budgets, then every user category with its
// twelve months of entries, the envelope entry first.
QByteArray writeYear(const cwYear& year);
