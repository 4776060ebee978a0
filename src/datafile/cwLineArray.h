#pragma once

#include <QByteArray>
#include <QStringList>
#include <QString>
#include <QStringView>

#include <optional>

// Reads a whole file at once and hands its lines (split at every CR LF) out one by one as text,
// skipping comment lines (lines that begin with ";"). The reader keeps the file's bytes and
// decodes a line only when it is asked for, into one buffer: a line is a view that lasts until
// the next getNextLine(), and a caller copies what it keeps. So a large file is held once, as its
// bytes, and a line that is only taken apart never becomes a text of its own.
class cwLineArray
{
public:
    // A file that cannot be opened gives a reader whose getNextLine() answers nothing at once.
    explicit cwLineArray(const QString& urlString);
    cwLineArray(const cwLineArray&) = delete;
    cwLineArray& operator=(const cwLineArray&) = delete;

    // The next line, comment lines skipped; nothing at the end. A comment line that is the
    // file's last element is returned as it is. The view is valid until the next call.
    std::optional<QStringView> getNextLine();
    void resetLineIndex();
    QStringList lines() const;  // every line, comment lines included

private:
    bool _fileValid = false;
    QByteArray _bytes;
    QString _line;                 // the line last handed out
    qsizetype _nextLineStart = 0;  // beyond the bytes' end once the last line was handed out
};
