#pragma once

#include <QByteArray>
#include <QString>

#include "platform/cwPathBytes.h"

class QFile;

// The program keeps a file name as a plain path (/home/a/My Budget.txt) or as an escaped
// path (/home/a/My%20Budget.txt), as the file panels deliver it; a path with a "%" counts
// as escaped.
//
// A path's bytes that are not UTF-8 (caf\xe9.txt) stand in a plain path as cwPathBytes keeps them,
// and in an escaped one as percent escapes (caf%E9.txt). The system is always given the bytes
// themselves (localPathBytes), never a text decoded from them, so that no name is taken for
// another one that decodes alike.

// The text with every "file://localhost" removed.
QString URLToFilePath(const QString& url);
// "file://" and the escaped path; a plain path is escaped first (escapedFilePath).
QString filePathToURL(const QString& path);
// The escaped form of a plain path: everything a URL path cannot hold as a percent escape,
// characters beyond ASCII as UTF-8, bytes that are not UTF-8 as they are.
QString escapedFilePath(const QString& plainPath);
// The name the program keeps for a plain path as the shell, the system or the recent-documents
// list give it: the path itself, or its escaped form when a "%" in it would be taken for an escape
// or it holds bytes that are not UTF-8.
QString fileNameForPath(const QString& plainPath);
// The plain path of the file a kept name, plain or escaped, stands for; empty for an empty name.
QString localPathForFileName(const QString& name);

// The system's own bytes of the path a kept name, or a file URL's text, stands for.
QByteArray localPathBytes(const QString& nameOrURL);
// The name the program keeps for the bytes of a path; a relative path is taken from the
// current folder.
QString fileNameForLocalBytes(const QByteArray& path);
// The kept name of the file a command-line argument names, the argument read as a plain path
// (plainPathForBytes).
QString fileNameForArgument(const QString& argument);

// Opens the file a kept name or URL stands for, through its bytes, when it is a regular file:
// a FIFO or a device would block the program or never end. False when it cannot be opened.
bool openRegularFile(QFile& file, const QString& nameOrURL);
// True when both kept names lead to one file: the same path, a relative one, a symbolic or a
// hard link.
bool namesSameFile(const QString& first, const QString& second);
