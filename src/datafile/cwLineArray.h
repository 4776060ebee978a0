#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Reads a whole text file at once and hands its lines (split at every CR LF) out one by one,
// skipping comment lines (lines that begin with ";"). The lines are views into the file's
// text, which the reader keeps: a caller uses them while the reader lives and copies what it
// keeps, so a line that is only taken apart never becomes a text of its own. A line is found
// when it is asked for, so that a large file is held once, as its text.
class cwLineArray
{
public:
    // A file that cannot be opened gives a reader whose getNextLine() answers nothing at once.
    explicit cwLineArray(const QString& urlString);
    cwLineArray(const cwLineArray&) = delete;
    cwLineArray& operator=(const cwLineArray&) = delete;

    // The next line, comment lines skipped; nothing at the end. A comment line that is the
    // file's last element is returned as it is.
    std::optional<QStringView> getNextLine();
    void resetLineIndex();
    QList<QStringView> lines() const;  // every line, comment lines included

private:
    bool _fileValid = false;
    QString _text;
    qsizetype _nextLineStart = 0;  // beyond the text's end once the last line was handed out
};
