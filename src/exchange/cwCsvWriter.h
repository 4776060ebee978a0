#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Rows of cells as CSV text, the form every spreadsheet reads: cells separated by commas, a
// cell that holds a comma, a double quote, a CR or an LF enclosed in double quotes with each
// of its double quotes doubled, every row ended by CR LF, all in UTF-8 without a byte order
// mark. Every other cell is written exactly as it is, spaces at either end included.
QByteArray csvBytes(const QList<QStringList>& rows);
