#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/cwFiledEntry.h"
#include "exchange/cwStatement.h"

class cwRegisterHost;
class cwYear;

// What the import does with each row of a statement, for one year of it.
enum class cwImportStatus {
    New,        // added
    Duplicate,  // the year already holds it: same month, day, amount and description
    OtherYear,  // dated in another year: left out
};

struct cwImportRow
{
    cwStatementRow row;
    cwImportStatus status = cwImportStatus::New;
    // The statement's own category when the year has it, else the one the register's lookup
    // finds from the description; null when there is neither. A row without one takes the
    // category the user picks.
    QString category;
};

// The year's user categories, in their order: what an imported row may be filed under.
QStringList importCategories(const cwYear& year);

// The statement's rows as they would go into the year: in date order, each with its status and
// category. A row the year already holds (same month, day, amount and description) is a
// duplicate, each entry of the year standing for one row at most: two equal rows of a
// statement are two transactions, and a second import of the statement adds neither. The
// register's lookup is used, on the controller's year.
QList<cwImportRow> planImport(cwRegisterHost& host, const QList<cwStatementRow>& rows, int year);

// The year a statement is imported for: the one in the data file's name when it holds one
// ("household-2026.txt"), else the year most of its rows are dated in (the later on a tie);
// 0 when there is neither.
int defaultImportYear(const QString& dataFileName, const QList<cwStatementRow>& rows);

// The new rows as entries of the year, a row without a category of its own taking fallback.
// Rows with no category either are left out.
QList<cwFiledEntry> importedEntries(const QList<cwImportRow>& plan, const QString& fallback);
