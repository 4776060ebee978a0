/*
 * Reads and writes a file's raw bytes and edits a year's data file in memory for tests.
 */
#include "support/cwTestFiles.h"

#include "core/cwYear.h"
#include "datafile/cwYearFile.h"

#include <QFile>

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure, so a partly written file returns false.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray yearWithChanges(const QByteArray& file, const QString& monthId, const QString& budget, const cwEntry& march)
{
    cwYearRead read = readYearBytes(file);
    // Changes the budget under monthId, adds the entry to the first category's "mar" list, then
    // writes the year back to bytes.
    read.year->getMonthlyBudget()[monthId] = budget;
    read.year->getCatDataDictionary().first()["mar"].append(march);
    return writeYear(*read.year);
}
