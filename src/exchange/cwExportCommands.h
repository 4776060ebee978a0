#pragma once

#include <QList>
#include <QStringList>

#include <functional>

class MyDataSource;
class cwMainWindow;

// Puts File ▸ Export into the main window's menus: Budget Table as CSV… and Register as CSV…
// (the month the register shows, or the whole year with a month column), each written as a
// CSV file the user names.
void addExportCommands(cwMainWindow* window, MyDataSource& model);

// Asks for a CSV file's name (the year's file's name and the suggested name, beside the year's
// file) and writes there the rows that build makes once any edit still being typed is taken.
// Nothing is written when the user cancels; a file that cannot be written, or the year's own data
// file, is refused with an alert.
void exportRows(MyDataSource& model, cwMainWindow* window, const QString& message, const QString& suggestedName,
                const std::function<QList<QStringList>()>& build);

// The register of a month (0 to 11), or of the whole year for -1, as File ▸ Export writes it:
// the listing's rows with a date in ISO 8601 (empty for a day the month lacks) before the
// register's columns, of the year given. The entries are those of the controller's year.
QList<QStringList> registerExportRows(MyDataSource& model, int month, int year);
