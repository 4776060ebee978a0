/*
 * Starts svn and other client programs as child processes and waits for them in short polls,
 * calling the caller's callback between polls. svnConflictCopies runs svn info --xml and reads
 * from its output whether the file is in conflict and which copies svn kept. svnCopyPath turns one
 * of those names back into a path beside the file. The svn path is process-wide state that tests
 * replace.
 */
#include "sync/cwSvnClient.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QXmlStreamReader>

#include "platform/cwTask.h"

namespace {
// whileWaiting therefore runs about every 10 ms while the child runs.
constexpr int pollMilliseconds = 10;

void waitFor(cwTask& task, const std::function<void()>& whileWaiting)
{
    while (task.isRunning()) {
        task.waitForExit(pollMilliseconds);
        if (whileWaiting)
            whileWaiting();
    }
}

QString& clientPath()
{
    static QString path = QStringLiteral("/usr/bin/svn");
    return path;
}
}

QString svnClientPath()
{
    return clientPath();
}

void setSvnClientPathForTesting(const QString& path)
{
    clientPath() = path;
}

int runClient(const QString& program, const QStringList& arguments, const std::function<void()>& whileWaiting)
{
    cwTask task;
    if (!task.launch(program, arguments))
        return -1;
    waitFor(task, whileWaiting);
    return task.terminationStatus();
}

int runSvn(const QStringList& arguments, const std::function<void()>& whileWaiting)
{
    return runClient(svnClientPath(), arguments, whileWaiting);
}

QString svnFolder(const QString& path)
{
    // Only '/' separates: "/data/a.cw" gives "/data", "/a.cw" gives "/", and "a.cw" gives an empty
    // folder.
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QString();
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

std::optional<QStringList> svnConflictCopies(const QString& path, const std::function<void()>& whileWaiting)
{
    cwTask info;
    info.captureOutput();
    if (!info.launch(svnClientPath(), {QStringLiteral("info"), QStringLiteral("--xml"), path}))
        return std::nullopt;
    waitFor(info, whileWaiting);
    if (info.terminationStatus() != 0)
        return std::nullopt;

    static const QStringList copyElements = {QStringLiteral("prev-wc-file"), QStringLiteral("prev-base-file"),
                                             QStringLiteral("cur-base-file")};
    QXmlStreamReader xml(info.readStandardOutput());
    bool conflicted = false;
    // Keying by position in copyElements makes values() come out as yours, base, repository's,
    // whatever order the XML uses; an element that is absent only shortens the list.
    QMap<qsizetype, QString> copies;  // in the order of copyElements
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString element = xml.name().toString();
        if (element == u"conflict" || element == u"tree-conflict")
            conflicted = true;
        const qsizetype copy = copyElements.indexOf(element);
        if (copy >= 0)
            copies.insert(copy, QFileInfo(xml.readElementText()).fileName());
    }
    if (!conflicted)
        return std::nullopt;
    return copies.values();
}

QString svnCopyPath(const QString& path, const QString& copy)
{
    return QFileInfo(path).absoluteDir().filePath(copy);
}
