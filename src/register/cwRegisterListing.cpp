#include "register/cwRegisterListing.h"

#include <QStringList>

#include "register/cwCheckViewData.h"
#include "register/cwRegisterColumns.h"

QString registerListing(cwCheckViewData& data)
{
    const QStringList titles = listedTitles(registerColumns());
    QString text = titles.join('\t') + '\n';
    for (int row = 0; row < data.count(); ++row) {
        QStringList cells;
        for (int position = 0; position < titles.size(); ++position)
            cells.append(data.getDataForColumnIndex(position, row));
        text += cells.join('\t') + '\n';
    }
    text += "Budget: " + data.getBudgetTotal() + '\n';
    text += "Remain: " + data.getRemaining() + '\n';
    return text;
}
