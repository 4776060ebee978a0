#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Rows of cells as CSV text, the form every spreadsheet reads: cells separated by commas, a
// cell that holds a comma, a double quote, a CR or an LF enclosed in double quotes with each
// of its double quotes doubled, every row ended by CR LF, all in UTF-8 without a byte order
// mark. A text cell that a spreadsheet would run as a formula (one that begins with "=", "+",
// "-", "@", a TAB or a CR, and is not a plain number such as "-24.23") is written with a leading
// "'". Every other cell is written exactly as it is, spaces at either end included.
QByteArray csvBytes(const QList<QStringList>& rows);

// A cell written by csvBytes as it was before its leading "'" (an apostrophe the text itself
// begins with before such a start is guarded too, so this gives back the text exactly).
QString formulaUnguardedCell(const QString& cell);
