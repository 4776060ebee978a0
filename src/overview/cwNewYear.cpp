#include "overview/cwNewYear.h"

#include "core/MyDataSource.h"

void turnIntoNextYear(MyDataSource& model, bool carryUnreconciled)
{
    const QString& january = cwMonths::ids.front();
    const QString& december = cwMonths::ids.back();
    for (cwMonthMap& months : model.getCatDataDictionary()) {
        cwMonthList carried;
        if (carryUnreconciled) {
            const cwMonthList& last = months[december];
            for (qsizetype i = 1; i < last.size(); ++i) {
                const cwEntry& entry = last[i];
                if (entry.reconciled() != QStringLiteral("R"))
                    carried.append(cwEntry(entry.day(), entry.amount(), entry.desc(), QStringLiteral(""),
                                           QStringLiteral(" ")));
            }
        }
        for (cwMonthList& list : months) {
            // Element 0 is the month's envelope entry, which the new year keeps.
            if (list.size() > 1)
                list.resize(1);
        }
        if (!carried.isEmpty()) {
            cwMonthList& first = months[january];
            if (first.isEmpty())
                first.append(cwEntry::envelope(QStringLiteral("0")));
            first.append(carried);
        }
    }
    model.updateView();
}
