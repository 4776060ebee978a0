/*
 * Supplies the register table's screen-reader texts: a row is named by its entry's description, or
 * by its one-based place when that description is blank, and only the R column gets a spelled-out
 * title.
 */
#include "register/cwCheckViewData.h"

#include <QCoreApplication>

#include "core/cwRecords.h"

QString cwCheckViewData::accessibleNameForRow(int row)
{
    // Rows outside the open month have no name.
    if (row < 0 || row >= _monthData.size())
        return QString();
    const QString& desc = _monthData[row].entry.desc();
    // An entry not yet described is named by its place.
    return desc.trimmed().isEmpty() ? QCoreApplication::translate("cwCheckViewData", "Entry %1").arg(row + 1) : desc;
}

QString cwCheckViewData::accessibleTitleForTableColumn(const QString& column)
{
    if (column == cwColumnIds::reconciled)
        return QCoreApplication::translate("cwCheckViewData", "Reconciled");
    return QString();
}
