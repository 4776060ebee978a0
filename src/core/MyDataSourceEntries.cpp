#include "core/MyDataSource.h"

#include "core/cwYearChange.h"

void MyDataSource::addEntries(const QList<cwFiledEntry>& entries)
{
    // The whole statement is one step of the history.
    cwYearChange step(*this, tr("Import Statement"));
    for (const cwFiledEntry& filed : entries) {
        const auto category = _catData.find(filed.category);
        if (category == _catData.end() || !_monthIds.contains(filed.monthId))
            continue;
        cwMonthList& list = (*category)[filed.monthId];
        if (list.isEmpty())
            list.append(cwEntry::envelope(QStringLiteral("0")));
        // A month kept in day order stays in day order; the envelope entry keeps its place.
        qsizetype at = list.size();
        while (at > 1 && list[at - 1].dayValue() > filed.entry.dayValue())
            --at;
        list.insert(at, filed.entry);
    }
    updateView();
}
