#pragma once

#include <QString>

// The program keeps a file name as a plain path (/home/a/My Budget.txt) or as an escaped
// path (/home/a/My%20Budget.txt), as the file panels deliver it; a path with a "%" counts
// as escaped.

// The text with every "file://localhost" removed.
QString URLToFilePath(const QString& url);
// "file://" and the escaped path; a plain path is escaped first (escapedFilePath).
QString filePathToURL(const QString& path);
// The escaped form of a plain path: everything a URL path cannot hold as a percent escape,
// characters beyond ASCII as UTF-8.
QString escapedFilePath(const QString& plainPath);
// The name the program keeps for a plain path as the shell, the system or the recent-documents
// list give it: the path itself, or its escaped form when a "%" in it would be taken for an escape.
QString fileNameForPath(const QString& plainPath);
// The local path of the file a kept name, plain or escaped, stands for; empty for an empty name.
QString localPathForFileName(const QString& name);
