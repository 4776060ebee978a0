#include "register/cwRegisterColumns.h"

const QList<cwTableColumn>& registerColumns()
{
    using Kind = cwTableView::CellKind;
    const Qt::Alignment number = Qt::AlignRight | Qt::AlignVCenter;
    static const QList<cwTableColumn> columns = {
        {cwColumnIds::reconciled, QStringLiteral("R"), QStringLiteral("R"), 28, Kind::CheckBox, Qt::AlignCenter},
        {cwColumnIds::amount, QStringLiteral("Amount"), QStringLiteral("Amount"), 90, Kind::Text, number},
        {cwColumnIds::day, QStringLiteral("Day"), QStringLiteral("Day"), 48, Kind::Text, number},
        {cwColumnIds::desc, QStringLiteral("Description"), QStringLiteral("Description"), 260},
        {cwColumnIds::category, QStringLiteral("Category"), QStringLiteral("Category"), 170, Kind::ComboBox},
        {cwColumnIds::note, QStringLiteral("Note"), QStringLiteral("Note"), 220},
    };
    return columns;
}

QString registerField(const cwRegisterEntry& entry, const QString& columnId)
{
    static const QString none;
    if (columnId == cwColumnIds::reconciled)
        return entry.entry.reconciled();
    if (columnId == cwColumnIds::amount)
        return entry.entry.amount();
    if (columnId == cwColumnIds::day)
        return entry.entry.day();
    if (columnId == cwColumnIds::desc)
        return entry.entry.desc();
    if (columnId == cwColumnIds::category)
        return entry.category;
    if (columnId == cwColumnIds::note)
        return entry.entry.note();
    return none;
}
