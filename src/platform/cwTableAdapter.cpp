/*
 * Presents a cwTableDataSource to Qt's views as a table model, taking columns, titles, alignment
 * and cell kinds from the cwTableView that owns it. The row count the views see is kept apart in
 * _rowsShown, so that insertions and removals can be announced with the before and after counts Qt
 * expects; reload and setDataSource bring it back to the source's count. Edits, check boxes,
 * screen-reader texts, tooltips, drags and drops are passed to the source by column identifier and
 * row.
 */
#include "platform/cwTableAdapter.h"

#include <QMimeData>
#include <QSet>

#include <algorithm>

#include "platform/cwNegativeAmount.h"
#include "platform/cwTableDataSource.h"
#include "platform/cwTableView.h"

// The table is the QObject parent, so the adapter is deleted with it.
cwTableAdapter::cwTableAdapter(cwTableView* table)
    : QAbstractTableModel(table), _table(table)
{
}

void cwTableAdapter::setDataSource(cwTableDataSource* source)
{
    beginResetModel();
    _source = source;
    endResetModel();
    // After a reset the shown count is the source's count again.
    _rowsShown = rowCount();
}

cwTableDataSource* cwTableAdapter::dataSource() const
{
    return _source;
}

void cwTableAdapter::reload()
{
    beginResetModel();
    endResetModel();
    _rowsShown = rowCount();
    // Tells a setData in progress that the source announced its own changes, so it does not redraw
    // every cell.
    _cellsAnnounced = true;
}

void cwTableAdapter::reloadCells(const QList<int>& rows, const QList<int>& columns)
{
    // Keeps only rows the views know, sorted and without duplicates, so that neighbouring rows can
    // be merged into runs.
    QList<int> sorted;
    for (int row : rows) {
        if (row >= 0 && row < _rowsShown)
            sorted.append(row);
    }
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (int column : columns) {
        if (column < 0 || column >= columnCount())
            continue;
        // Each run of consecutive rows is one dataChanged per column: rows 2, 3, 4 and 7 give 2 to
        // 4 and 7 to 7.
        for (qsizetype first = 0; first < sorted.size();) {
            qsizetype last = first;
            while (last + 1 < sorted.size() && sorted[last + 1] == sorted[last] + 1)
                ++last;
            emit dataChanged(index(sorted[first], column), index(sorted[last], column));
            first = last + 1;
        }
    }
    _cellsAnnounced = true;
}

void cwTableAdapter::announceRowsInserted(int at, int count)
{
    // An insertion may start at any row up to just past the last one; other calls are ignored.
    if (count <= 0 || at < 0 || at > _rowsShown)
        return;
    // Qt's views ask for the number of rows before and after the insertion and expect it to
    // change in between: the count follows this announcement, not the source.
    _announcingRows = true;
    beginInsertRows({}, at, at + count - 1);
    _rowsShown += count;
    endInsertRows();
    _announcingRows = false;
    _cellsAnnounced = true;
}

void cwTableAdapter::announceRowsRemoved(int at, int count)
{
    // The removed run must lie wholly inside the shown rows.
    if (count <= 0 || at < 0 || at + count > _rowsShown)
        return;
    _announcingRows = true;
    beginRemoveRows({}, at, at + count - 1);
    _rowsShown -= count;
    endRemoveRows();
    _announcingRows = false;
    _cellsAnnounced = true;
}

// True when the source's rows differ from those the views were told of: a change not yet
// announced.
bool cwTableAdapter::rowCountChanged() const
{
    return rowCount() != _rowsShown;
}

int cwTableAdapter::rowCountShown() const
{
    return _rowsShown;
}

// A flat table: a valid parent has no children. During an announcement the views get the announced
// count instead of the source's.
int cwTableAdapter::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !_source)
        return 0;
    if (_announcingRows)
        return _rowsShown;
    return _source->numberOfRowsInTableView();
}

int cwTableAdapter::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : _table->numberOfColumns();
}

QVariant cwTableAdapter::data(const QModelIndex& index, int role) const
{
    if (!_source || !index.isValid())
        return {};
    // Rows being announced removed are gone from the source already.
    if (_announcingRows && index.row() >= _source->numberOfRowsInTableView())
        return {};
    const QString column = _table->columnIdentifier(index.column());
    const bool checkBox = _table->cellKind(index.column()) == cwTableView::CellKind::CheckBox;
    if (role == Qt::AccessibleTextRole)
        return accessibleText(index);
    if (role == Qt::AccessibleDescriptionRole) {
        const QString tip = _source->toolTipForTableColumn(column, index.row());
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    // A check-box cell answers only its check state, from the source's value as nonzero or zero;
    // it shows no text.
    if (checkBox) {
        if (role != Qt::CheckStateRole)
            return {};
        const bool on = _source->objectValueForTableColumn(column, index.row()).toInt() != 0;
        return on ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::DisplayRole)
        return _source->objectValueForTableColumn(column, index.row()).toString();
    // Editing starts from the source's edit value, which may differ from the displayed text.
    if (role == Qt::EditRole)
        return _source->editValueForTableColumn(column, index.row()).toString();
    if (role == Qt::TextAlignmentRole)
        return QVariant(_table->columnAlignment(index.column()) | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole) {
        const QString tip = _source->toolTipForTableColumn(column, index.row());
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    if (role == Qt::ForegroundRole && _source->showsNegativeAmount(column, index.row()))
        return negativeAmountColor();
    return {};
}

bool cwTableAdapter::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!_source || !index.isValid())
        return false;
    const QString column = _table->columnIdentifier(index.column());
    const bool checkBox = _table->cellKind(index.column()) == cwTableView::CellKind::CheckBox;
    // A check box accepts only a check-state change, any other cell only an edit.
    if (role != (checkBox ? Qt::CheckStateRole : Qt::EditRole))
        return false;
    // Cleared before the source changes, so that a reload, reloadCells or row announcement the
    // source makes during setObjectValue sets it again.
    _cellsAnnounced = false;
    if (checkBox)
        _source->setObjectValue(value.toInt() == Qt::Checked ? 1 : 0, column, index.row());
    else
        _source->setObjectValue(value.toString(), column, index.row());
    // A source that said which cells its change touched has been heard; of any other the
    // change may have reached more than the cell (totals, other rows): all of it is redrawn.
    if (!_cellsAnnounced)
        emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
    return true;
}

QString cwTableAdapter::accessibleText(const QModelIndex& index) const
{
    const QString column = _table->columnIdentifier(index.column());
    // The source's own text wins; otherwise one is built from the row's name, the column's title
    // and the value.
    const QString text = _source->accessibleTextForTableColumn(column, index.row());
    if (!text.isEmpty())
        return text;
    QString value;
    if (_table->cellKind(index.column()) == cwTableView::CellKind::CheckBox)
        value = _source->objectValueForTableColumn(column, index.row()).toInt() != 0 ? tr("checked")
                                                                                      : tr("not checked");
    else
        value = _source->objectValueForTableColumn(column, index.row()).toString();
    if (value.isEmpty())
        value = tr("blank");
    //: A table cell as a screen reader says it: the row's name, the column's title, the cell's text.
    return tr("%1, %2: %3").arg(accessibleRowName(index.row()), accessibleColumnTitle(index.column()), value);
}

QString cwTableAdapter::accessibleRowName(int row) const
{
    const QString name = _source->accessibleNameForRow(row);
    // Rows without a name are numbered from 1: row 0 reads "Row 1".
    return name.isEmpty() ? tr("Row %1").arg(row + 1) : name;
}

QString cwTableAdapter::accessibleColumnTitle(int column) const
{
    // Falls back to the visible column title when the source gives none or no source is set.
    const QString title = _source ? _source->accessibleTitleForTableColumn(_table->columnIdentifier(column))
                                  : QString();
    return title.isEmpty() ? _table->columnTitle(column) : title;
}

QVariant cwTableAdapter::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The rows' header is hidden, but a screen reader names the rows by it.
    if (orientation == Qt::Vertical && role == Qt::AccessibleTextRole && _source && section >= 0
        && section < rowCount())
        return accessibleRowName(section);
    // From here on only the column headers' sections are answered; any other request goes to the
    // base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= _table->numberOfColumns())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return _table->columnTitle(section);
    if (role == Qt::AccessibleTextRole)
        return accessibleColumnTitle(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant(_table->columnAlignment(section) | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags cwTableAdapter::flags(const QModelIndex& index) const
{
    // The invalid index is the root, so drops are accepted where no row is.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    // Whether an edit may really begin is asked of the source when the user starts it.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled
                      | Qt::ItemIsDropEnabled;
    if (_table->cellKind(index.column()) == cwTableView::CellKind::CheckBox)
        f |= Qt::ItemIsUserCheckable;
    else
        f |= Qt::ItemIsEditable;
    return f;
}

QStringList cwTableAdapter::mimeTypes() const
{
    return _table->registeredDraggedTypes();
}

QMimeData* cwTableAdapter::mimeData(const QModelIndexList& indexes) const
{
    if (!_source)
        return nullptr;
    // The indexes come one per cell; each row is taken once, then sorted ascending before the
    // source writes them.
    QSet<int> seen;
    QList<int> rows;
    for (const QModelIndex& index : indexes) {
        if (!seen.contains(index.row())) {
            seen.insert(index.row());
            rows.append(index.row());
        }
    }
    std::sort(rows.begin(), rows.end());
    auto* pasteboard = new QMimeData;
    // When the source refuses, the drag gets no data and the object is freed here.
    if (!_source->writeRowsWithIndexes(rows, pasteboard)) {
        delete pasteboard;
        return nullptr;
    }
    return pasteboard;
}

Qt::DropActions cwTableAdapter::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions cwTableAdapter::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

void cwTableAdapter::dropPlace(int row, const QModelIndex& parent, int* place, int* operation) const
{
    // A drop onto a row goes On that row; between rows it goes Above the given row, and row -1
    // becomes Above the row count, after the last row.
    if (parent.isValid()) {
        *place = parent.row();
        *operation = int(cwTableDataSource::DropOperation::On);
    } else {
        *place = row < 0 ? rowCount() : row;
        *operation = int(cwTableDataSource::DropOperation::Above);
    }
}

bool cwTableAdapter::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                     const QModelIndex& parent) const
{
    if (!_source || !data)
        return false;
    int place = 0;
    int operation = 0;
    dropPlace(row, parent, &place, &operation);
    // A drop is possible unless the source's validation answers IgnoreAction.
    return _source->validateDrop(data, place, cwTableDataSource::DropOperation(operation))
           != Qt::IgnoreAction;
}

bool cwTableAdapter::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                  const QModelIndex& parent)
{
    // Validated again, so that a drop the source would refuse never reaches acceptDrop.
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    int place = 0;
    int operation = 0;
    dropPlace(row, parent, &place, &operation);
    const bool accepted = _source->acceptDrop(data, place, cwTableDataSource::DropOperation(operation));
    // The source may have changed its rows in any way, so the whole table is reset, whether or not
    // the drop was accepted.
    reload();
    return accepted;
}
