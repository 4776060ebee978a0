/*
 * Defines the register's six columns once, each with its identifier, untranslated titles, width,
 * cell kind and alignment; it also gives a translated copy of them for display, and maps a column
 * identifier to the matching text of a register entry.
 */
#include "register/cwRegisterColumns.h"

#include <QCoreApplication>

const QList<cwTableColumn>& registerColumns()
{
    using Kind = cwTableView::CellKind;
    const Qt::Alignment number = Qt::AlignRight | Qt::AlignVCenter;
    // The static list is built on the first call and shared by every caller; the Description and
    // Note columns leave kind and alignment to cwTableColumn's defaults.
    static const QList<cwTableColumn> columns = {
        {cwColumnIds::reconciled, QT_TRANSLATE_NOOP("cwRegisterColumns", "R"), QStringLiteral("R"), 28, Kind::CheckBox,
         Qt::AlignCenter},
        {cwColumnIds::amount, QT_TRANSLATE_NOOP("cwRegisterColumns", "Amount"), QStringLiteral("Amount"), 90, Kind::Text,
         number},
        {cwColumnIds::day, QT_TRANSLATE_NOOP("cwRegisterColumns", "Day"), QStringLiteral("Day"), 48, Kind::Text, number},
        {cwColumnIds::desc, QT_TRANSLATE_NOOP("cwRegisterColumns", "Description"), QStringLiteral("Description"), 260},
        {cwColumnIds::category, QT_TRANSLATE_NOOP("cwRegisterColumns", "Category"), QStringLiteral("Category"), 170,
         Kind::ComboBox},
        {cwColumnIds::note, QT_TRANSLATE_NOOP("cwRegisterColumns", "Note"), QStringLiteral("Note"), 220},
    };
    return columns;
}

QList<cwTableColumn> shownRegisterColumns()
{
    QList<cwTableColumn> columns = registerColumns();
    // The title and the listed title of each copy both become the translation of the stored title,
    // looked up in the cwRegisterColumns context the titles were marked in.
    for (cwTableColumn& column : columns)
        column.title = column.listedTitle =
            QCoreApplication::translate("cwRegisterColumns", column.title.toUtf8().constData());
    return columns;
}

QString registerField(const cwRegisterEntry& entry, const QString& columnId)
{
    // Any other identifier yields this null text, which callers can tell apart from an empty field
    // by isNull().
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
