#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QString>
#include <QStringView>

#include <optional>

// Reads a text file and hands its lines (split at every CR LF) out one by one, skipping comment
// lines (lines that begin with ";"). The file is read in blocks as its lines are asked for, and a
// line is decoded into one buffer: a line is a view that lasts until the next getNextLine(), and
// a caller copies what it keeps. So a large file is never held whole, and a line that is only
// taken apart never becomes a text of its own.
class cwLineArray
{
public:
    // A file that cannot be opened gives a reader whose getNextLine() answers nothing at once.
    explicit cwLineArray(const QString& urlString);
    // The lines of bytes held in memory (a year that never was a file, or was read already).
    explicit cwLineArray(const QByteArray& bytes);
    cwLineArray(const cwLineArray&) = delete;
    cwLineArray& operator=(const cwLineArray&) = delete;

    // The next line, comment lines skipped; nothing at the end. A comment line that is the
    // file's last element is returned as it is. The view is valid until the next call.
    std::optional<QStringView> getNextLine();
    // The number in the file of the line last handed out, comment lines counted; 0 before the first.
    qsizetype lineNumber() const { return _lineNumber; }
    void resetLineIndex();
    QStringList lines() const;  // every line, comment lines included

private:
    static constexpr qsizetype chunkSize = 64 * 1024;
    bool readMore();  // appends the file's next block to the held bytes; false at the file's end

    QString _url;
    QFile _file;
    bool _fileValid = false;
    bool _inMemory = false;        // the lines are those of _memory, not of a file
    QByteArray _memory;
    QByteArray _bytes;             // the file's bytes from the next line on, as far as read
    QString _line;                 // holds the line last handed out, and more
    qsizetype _nextLineStart = 0;  // in _bytes
    bool _fileAtEnd = false;
    bool _lineGiven = false;       // whether a line was read since the file's start
    bool _lastLineGiven = false;
    qsizetype _lineNumber = 0;
};
