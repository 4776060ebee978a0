#pragma once

#include <QByteArray>
#include <QString>

// What stands between a save and the file on disk: whether the file may be replaced (someone
// else may have changed it since the program last read or wrote it), what to keep of it before
// it is replaced, and what was written. Paths are plain local paths.
class cwDocumentGuard
{
public:
    enum class Replace { Overwrite, SaveAs, Cancel };

    virtual ~cwDocumentGuard() = default;
    virtual Replace mayReplace(const QString& path) = 0;
    virtual void willReplace(const QString& path) = 0;
    // Asked once the new contents are written, immediately before they take the file's place:
    // another program may have written the file meanwhile.
    virtual Replace mayRename(const QString& path) = 0;
    virtual void didWrite(const QString& path, const QByteArray& contents) = 0;
};
