#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class cwRegisterHost;
class cwCheckViewData;

// The open month of the register as rows of cells: the column titles, then one row per entry
// with the texts of its columns, the check box as "X" or " ".
QList<QStringList> registerRows(cwCheckViewData& data);

// A month of the controller's register as rows of cells, as the register opens it: sorted by day.
QList<QStringList> monthRegisterRows(cwRegisterHost& host, const QString& monthId);

// The whole year's register as rows of cells: a month column (the month's short name) before
// the register's columns, then every month as the register opens it, sorted by day, January
// first.
QList<QStringList> yearRegisterRows(cwRegisterHost& host);

// The open month of the register as text: its rows as TAB-separated lines, then the month's
// budget total and remaining amount.
QString registerListing(cwCheckViewData& data);
