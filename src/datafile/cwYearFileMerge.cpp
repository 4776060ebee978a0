/*
 * Merges three data files into one year and its file bytes. The base, mine and theirs are each
 * read whole by wholeYear, and the first refusal stops the reading. mergeYears then combines the
 * three years. The bytes are the file of the first side, mine before theirs, whose year equals the
 * merged one. When no side matches, or that file yields no bytes, writeYear writes the merged
 * year.
 */
#include "datafile/cwYearFileMerge.h"

#include <QCoreApplication>
#include <QFile>

#include "core/cwYear.h"
#include "core/cwYearChange.h"
#include "datafile/cwURLFormat.h"
#include "datafile/cwYearFile.h"

namespace {

// The year of a file that holds one whole; a refusal otherwise.
std::unique_ptr<cwYear> wholeYear(const QString& fileName, QString& refusal)
{
    cwYearRead read = readYear(fileName);
    if (!read.year)
        refusal = read.error.message;
    else if (read.problemCount > 0)
        refusal = QCoreApplication::translate("cwYearFileMerge", "%1 could not be read whole:\n%2")
                      .arg(localPathForFileName(fileName), read.problems.join(u'\n'));
    // The year is handed on only when no refusal was set, so a year read in part is dropped as
    // well.
    return refusal.isEmpty() ? std::move(read.year) : nullptr;
}

QByteArray fileBytes(const QString& fileName)
{
    QFile file;
    // Empty when the file cannot be opened as a regular file, which makes the caller write the
    // year instead.
    return openRegularFile(file, fileName) ? file.readAll() : QByteArray();
}

}  // namespace

cwFileMerge mergeYearFiles(const QString& base, const QString& mine, const QString& theirs,
                           const QList<bool>& takeTheirs)
{
    cwFileMerge result;
    std::unique_ptr<cwYear> years[3];
    const QString names[3] = {base, mine, theirs};
    // The test on the refusal stops the loop, so no further file is read after the first one that
    // fails.
    for (int side = 0; side < 3 && result.refusal.isEmpty(); ++side)
        years[side] = wholeYear(names[side], result.refusal);
    if (!result.refusal.isEmpty())
        return result;
    result.merge = mergeYears(*years[0], *years[1], *years[2], takeTheirs);
    const cwYearState merged = result.merge.year->yearState();
    for (int side : {1, 2}) {
        if (merged.sameYear(years[side]->yearState())) {
            result.bytes = fileBytes(names[side]);
            break;
        }
    }
    // This also covers a matching side whose file has become unreadable or empty since it was
    // read.
    if (result.bytes.isEmpty())
        result.bytes = writeYear(*result.merge.year);
    return result;
}
