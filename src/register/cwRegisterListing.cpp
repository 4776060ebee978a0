/*
 * Turns the register into rows of cells for listings. registerRows reads a loaded cwCheckViewData
 * cell by cell through getDataForColumnIndex, monthRegisterRows loads a fresh instance for one
 * month and sorts it, and yearRegisterRows joins all the months under a leading month column.
 */
#include "register/cwRegisterListing.h"

#include "core/cwRecords.h"
#include "register/cwCheckViewData.h"
#include "register/cwRegisterColumns.h"

QList<QStringList> registerRows(cwCheckViewData& data)
{
    const QStringList titles = listedTitles(registerColumns());
    QList<QStringList> rows{titles};
    // One row per entry, plus the title row.
    rows.reserve(data.count() + 1);
    for (int row = 0; row < data.count(); ++row) {
        QStringList cells;
        for (int position = 0; position < titles.size(); ++position)
            cells.append(data.getDataForColumnIndex(position, row));
        rows.append(cells);
    }
    return rows;
}

QList<QStringList> monthRegisterRows(cwRegisterHost& host, const QString& monthId)
{
    cwCheckViewData data(host);
    data.loadMonthData(monthId);
    data.sortByMethod(0);  // by day, as the register tab shows a month when it opens
    return registerRows(data);
}

QList<QStringList> yearRegisterRows(cwRegisterHost& host)
{
    QList<QStringList> rows{QStringList{QStringLiteral("Month")} + listedTitles(registerColumns())};
    for (int month = 0; month < cwMonths::count; ++month) {
        const QList<QStringList> monthRows = monthRegisterRows(host, cwMonths::ids[month]);
        // Row 0 of each month is its title row and is skipped, so the year keeps a single title
        // row at the top.
        for (qsizetype row = 1; row < monthRows.size(); ++row)
            rows.append(QStringList{cwMonths::shortNames[month]} + monthRows[row]);
    }
    return rows;
}

QString registerListing(cwCheckViewData& data)
{
    QString text = tabSeparatedLines(registerRows(data));
    // The budget and remaining lines follow the table as plain labelled lines, not as
    // TAB-separated cells.
    text += "Budget: " + data.getBudgetTotal() + '\n';
    text += "Remain: " + data.getRemaining() + '\n';
    return text;
}
