/*
 * Shows the rows of a cwTableDataSource through a cwTableAdapter model and a cwTableCellDelegate,
 * while keeping the column list, column widths, combo items and drag types itself. Each column has
 * a width given by the caller or the user (_givenWidths) and a share of spare viewport width
 * (_sharedWidths) that is added when one column is set to stretch; _placingColumns tells
 * columnResized that a width change came from the view itself. Edits, row selections and header
 * clicks are put to the source before they take effect. A reload asked for while an editor is open
 * waits until closeEditor has closed it. Callers change the source first and then call insertRows,
 * removeRows, reloadDataForRowIndexes, reloadEveryRow or reloadData, so that the adapter can
 * announce the change.
 */
#include "platform/cwTableView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

#include "platform/cwTableAdapter.h"
#include "platform/cwTableCellDelegate.h"
#include "platform/cwTableDataSource.h"

cwTableView::cwTableView(QWidget* parent)
    : QTableView(parent), _adapter(new cwTableAdapter(this))
{
    // The selection model used by every selection call below exists only once the model is set.
    setModel(_adapter);
    setItemDelegate(new cwTableCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // As in a spreadsheet, typing into a cell starts its edit; Tab and Shift+Tab leave the
    // table for the next control, the arrow keys move between cells.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row has this one fixed height; rectOfColumn multiplies it by the row count.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // With whole rows selected, highlighted sections would light every header at once.
    horizontalHeader()->setHighlightSections(false);
    // Header titles with room around them, lined up with the cell texts below.
    // The sort arrow has a place of its own beside the title, never over its last letters.
    setStyleSheet(QStringLiteral("QHeaderView::section { padding: 3px 6px; }"
                                 "QHeaderView::up-arrow, QHeaderView::down-arrow {"
                                 " subcontrol-position: center right; width: %1px; }")
                      .arg(sortArrowRoom - 4));
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &cwTableView::headerClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &cwTableView::columnResized);
}

void cwTableView::setDataSource(cwTableDataSource* source)
{
    _adapter->setDataSource(source);
}

cwTableDataSource* cwTableView::dataSource() const
{
    return _adapter->dataSource();
}

void cwTableView::addTableColumn(const QString& identifier, const QString& title, int width,
                                 CellKind kind, Qt::Alignment alignment)
{
    // All three lists grow together, so index c names the same column in each.
    _columns.append({identifier, title, kind, alignment});
    _givenWidths.append(0);
    _sharedWidths.append(0);
    // The reset gives the header a section for the new column before its width is set below.
    _adapter->reload();
    const int column = int(_columns.size()) - 1;
    // Example: a title whose letters take 40 px has a minimum of 56, so a requested width of 30
    // becomes 56.
    _givenWidths[column] = std::max(width, minimumColumnWidth(column));
    placeColumns();
}

QList<int> cwTableView::columnWidths() const
{
    return _givenWidths;
}

void cwTableView::setColumnWidths(const QList<int>& widths)
{
    // A list of a different length is ignored as a whole, so widths saved for another set of
    // columns are never spread over these.
    if (widths.size() != _givenWidths.size())
        return;
    for (int c = 0; c < widths.size(); ++c)
        _givenWidths[c] = std::clamp(widths[c], minimumColumnWidth(c), std::max(minimumColumnWidth(c), 2000));
    placeColumns();
}

int cwTableView::minimumColumnWidth(int column) const
{
    // The title's letters with the header's padding, and the sort arrow's own place beside them.
    const int padding = 2 * 6 + 4;
    int width = horizontalHeader()->fontMetrics().horizontalAdvance(columnTitle(column)) + padding;
    // Only the column that shows the indicator reserves the arrow's room.
    if (horizontalHeader()->isSortIndicatorShown() && horizontalHeader()->sortIndicatorSection() == column)
        width += sortArrowRoom;
    return width;
}

void cwTableView::fitColumnsToTitles()
{
    // The header keeps the sort arrow's place beside every title, whether it shows an arrow or
    // not: a title given only its letters and padding loses its last letters under that place.
    QList<int> widths = _givenWidths;
    for (int c = 0; c < widths.size(); ++c)
        widths[c] = std::max(widths[c], minimumColumnWidth(c) + sortArrowRoom);
    // The widths still pass through the minimum and 2000 bounds in setColumnWidths.
    setColumnWidths(widths);
}

void cwTableView::placeColumns()
{
    // While a column stretches, every placement goes through the sharing, so the shares are never
    // dropped.
    if (_stretchColumn >= 0) {
        shareExtraWidth();
        return;
    }
    // setColumnWidth emits sectionResized; the flag keeps columnResized from taking these widths
    // as the user's.
    _placingColumns = true;
    for (int c = 0; c < _givenWidths.size(); ++c) {
        // With no stretching, shares are zero, so columnResized subtracts nothing.
        _sharedWidths[c] = 0;
        setColumnWidth(c, _givenWidths[c]);
    }
    _placingColumns = false;
}

void cwTableView::columnResized(int column, int, int width)
{
    if (_placingColumns || column < 0 || column >= _givenWidths.size())
        return;
    // The stretched last column follows the window, not the user.
    if (horizontalHeader()->stretchLastSection() && column == _givenWidths.size() - 1)
        return;
    const int minimum = minimumColumnWidth(column);
    // The user drags the total width; the part kept is that total minus the share. Example: share
    // 30, dragged to 150, given width 120.
    _givenWidths[column] = std::max(minimum, width - _sharedWidths[column]);
    // A drag below the minimum plus the share snaps the section back; the flag keeps that snap
    // from coming back here.
    if (width < minimum + _sharedWidths[column]) {
        _placingColumns = true;
        setColumnWidth(column, minimum + _sharedWidths[column]);
        _placingColumns = false;
    }
}

void cwTableView::setColumnStretches(int column)
{
    _stretchColumn = column;
    shareExtraWidth();
}

void cwTableView::shareExtraWidth()
{
    // A negative column turns sharing off; placeColumns then clears the shares.
    if (_stretchColumn < 0 || _stretchColumn >= _givenWidths.size())
        return;
    int given = 0;
    for (int width : std::as_const(_givenWidths))
        given += width;
    // When the given widths already fill the viewport, extra is 0 and every share becomes 0.
    const int extra = std::max(0, viewport()->width() - given);
    // Example: viewport 800, given widths 100, 200 and 300, column 1 stretching: extra 200,
    // stretched share min(100, 100) = 100, each of the 2 others (200 - 100) / 2 = 50, giving 150,
    // 300, 350. A remainder of the division stays unshared.
    const int toStretched = std::min(extra / 2, _givenWidths[_stretchColumn] / 2);
    const int others = int(_givenWidths.size()) - 1;
    // With a single column there are no others; it gets at most half its own width and the rest of
    // the extra is left empty.
    const int toEachOther = others > 0 ? (extra - toStretched) / others : 0;
    _placingColumns = true;
    for (int c = 0; c < _givenWidths.size(); ++c) {
        _sharedWidths[c] = c == _stretchColumn ? toStretched : toEachOther;
        setColumnWidth(c, _givenWidths[c] + _sharedWidths[c]);
    }
    _placingColumns = false;
}

void cwTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // Shares follow every resize; this returns at once when no column stretches.
    shareExtraWidth();
}

void cwTableView::setLastColumnStretches()
{
    // The header's own stretch, apart from _stretchColumn; columnResized ignores user drags of
    // this last column.
    horizontalHeader()->setStretchLastSection(true);
}

void cwTableView::showSortIndicator(int column, bool descending)
{
    // A negative column hides the indicator.
    horizontalHeader()->setSortIndicatorShown(column >= 0);
    horizontalHeader()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // A narrow column widens to hold its title beside the arrow.
    if (column >= 0 && column < _givenWidths.size() && _givenWidths[column] < minimumColumnWidth(column)) {
        _givenWidths[column] = minimumColumnWidth(column);
        placeColumns();
    }
}

void cwTableView::allowMultipleSelection()
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

int cwTableView::numberOfColumns() const
{
    return int(_columns.size());
}

QString cwTableView::columnIdentifier(int column) const
{
    return column >= 0 && column < _columns.size() ? _columns[column].identifier : QString();
}

int cwTableView::columnWithIdentifier(const QString& identifier) const
{
    // Linear search; with duplicate identifiers the first wins, and -1 means none.
    for (int c = 0; c < _columns.size(); ++c) {
        if (_columns[c].identifier == identifier)
            return c;
    }
    return -1;
}

QString cwTableView::columnTitle(int column) const
{
    return column >= 0 && column < _columns.size() ? _columns[column].title : QString();
}

cwTableView::CellKind cwTableView::cellKind(int column) const
{
    // Out-of-range columns answer an empty identifier and title, Text and AlignLeft, so calls with
    // an invalid index get a plain cell.
    return column >= 0 && column < _columns.size() ? _columns[column].kind : CellKind::Text;
}

Qt::Alignment cwTableView::columnAlignment(int column) const
{
    return column >= 0 && column < _columns.size() ? _columns[column].alignment : Qt::AlignLeft;
}

void cwTableView::setComboItems(const QString& identifier, const QStringList& items, int visibleItems)
{
    _comboItems[identifier] = items;
    // A count of 0 or less leaves the delegate with Qt's default.
    _comboVisibleItems[identifier] = visibleItems;
}

QStringList cwTableView::comboItems(const QString& identifier) const
{
    return _comboItems.value(identifier);
}

int cwTableView::comboVisibleItems(const QString& identifier) const
{
    return _comboVisibleItems.value(identifier);
}

bool cwTableView::openEditor(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The edited index is kept so that commitEditing and closeEditor can find the editor again.
    const bool opened = QTableView::edit(index, trigger, event);
    if (opened)
        _editedIndex = index;
    return opened;
}

void cwTableView::commitEditing()
{
    // With no editor open there is nothing to commit.
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(_editedIndex)) {
        // The value is stored through the delegate's setModelData; NoHint then keeps closeEditor
        // from moving down a row.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void cwTableView::reloadData()
{
    // A source often reloads from inside the edit it is storing; the open editor must close
    // before the rows are rebuilt under it, so that reload waits until it has.
    if (state() == QAbstractItemView::EditingState) {
        // closeEditor runs the deferred reload once the editor is gone.
        _reloadPending = true;
        return;
    }
    _reloadPending = false;
    // The rows and the cursor come back where they were: a reset forgets both.
    const QList<int> rows = selectedRows();
    const int currentRow = currentIndex().row();
    const int currentColumn = currentIndex().column();
    _adapter->reload();
    for (int row : rows) {
        // Rows beyond the new count are dropped.
        if (row < _adapter->rowCount())
            selectRow(row, true);
    }
    // index() is invalid for a row or column now out of range, or -1, so a lost cursor stays
    // unset.
    const QModelIndex current = _adapter->index(currentRow, currentColumn);
    if (current.isValid())
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

void cwTableView::reloadDataForRowIndexes(const QList<int>& rows, const QList<int>& columns)
{
    // Cell updates cannot describe rows that came or went, so a changed count takes the full
    // reload.
    if (_adapter->rowCountChanged())
        reloadData();
    else
        _adapter->reloadCells(rows, columns);
}

void cwTableView::insertRows(int at, int count)
{
    _adapter->announceRowsInserted(at, count);
}

void cwTableView::removeRows(int at, int count)
{
    // Left on a removed row, the current cell would be moved by the toolkit, which selects the
    // row it moves to.
    const QModelIndex current = currentIndex();
    // The removed rows are at up to at + count - 1.
    const bool currentRemoved = current.isValid() && current.row() >= at && current.row() < at + count;
    if (currentRemoved)
        selectionModel()->clearCurrentIndex();
    _adapter->announceRowsRemoved(at, count);
    if (currentRemoved) {
        // After removal, row at holds the first row that followed the block; when the block was at
        // the end this is invalid and the cursor stays cleared.
        const QModelIndex following = _adapter->index(at, current.column());
        if (following.isValid())
            selectionModel()->setCurrentIndex(following, QItemSelectionModel::NoUpdate);
    }
}

void cwTableView::reloadEveryRow()
{
    // While editing, the whole refresh becomes a reload, which reloadData defers until the editor
    // closes.
    if (state() == QAbstractItemView::EditingState) {
        reloadData();
        return;
    }
    // Example: the view shows 10 rows and the source now has 7, so rows 7 to 9 are removed, then
    // rows 0 to 6 are refreshed in every column.
    const int shown = _adapter->rowCountShown();
    const int rows = _adapter->rowCount();
    if (rows > shown)
        insertRows(shown, rows - shown);
    else if (rows < shown)
        removeRows(rows, shown - rows);
    QList<int> changedRows;
    // Only rows present both before and after; inserted rows are drawn fresh anyway.
    for (int row = 0; row < std::min(rows, shown); ++row)
        changedRows.append(row);
    QList<int> columns;
    for (int column = 0; column < _columns.size(); ++column)
        columns.append(column);
    _adapter->reloadCells(changedRows, columns);
}

void cwTableView::deselectAll()
{
    selectionModel()->clearSelection();
}

void cwTableView::selectRow(int row, bool extend)
{
    // Rows outside the model are ignored.
    if (row < 0 || row >= _adapter->rowCount())
        return;
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    if (!extend)
        flags |= QItemSelectionModel::Clear;
    // Moving between rows keeps the cursor's column, or column 0 when there is no cursor.
    const int column = std::max(0, currentIndex().column());
    selectionModel()->setCurrentIndex(_adapter->index(row, column), flags);
}

int cwTableView::selectedRow() const
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return -1;
    const int current = selectionModel()->currentIndex().row();
    // The current row when it is selected, otherwise the highest selected row, since the list is
    // sorted.
    return rows.contains(current) ? current : rows.last();
}

QList<int> cwTableView::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.append(index.row());
    // Sorted so that callers and selectedRow see rows in ascending order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void cwTableView::editColumn(int column, int row, bool selectText)
{
    const QModelIndex index = _adapter->index(row, column);
    if (!index.isValid())
        return;
    scrollTo(index);
    // The edited cell becomes the current one, so that Tab moves on from it.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    // Set around the call so edit() opens the editor without asking the source: the edit comes
    // from code, not from the user.
    _editWithoutAsking = true;
    // AllEditTriggers passes the trigger test in QAbstractItemView::edit.
    const bool opened = openEditor(index, QAbstractItemView::AllEditTriggers, nullptr);
    _editWithoutAsking = false;
    if (!opened)
        return;
    // Falls back to the focus widget when no editor is found for the index; combo editors are not
    // line edits and keep the selection setEditorData gave them.
    if (auto* line = qobject_cast<QLineEdit*>(indexWidget(index) ? indexWidget(index) : focusWidget())) {
        if (selectText)
            line->selectAll();
        else
            line->deselect();
    }
}

QRect cwTableView::rectOfColumn(int column) const
{
    if (column < 0 || column >= _columns.size())
        return {};
    // Measured from the first row in content coordinates, using the fixed row height set in the
    // constructor.
    const int height = _adapter->rowCount() * verticalHeader()->defaultSectionSize();
    return QRect(horizontalHeader()->sectionPosition(column), 0,
                 horizontalHeader()->sectionSize(column), height);
}

void cwTableView::registerForDraggedTypes(const QStringList& types)
{
    _draggedTypes = types;
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // With overwrite off, drops can land in the gaps between rows as well as onto rows.
    setDragDropOverwriteMode(false);
    setDefaultDropAction(Qt::MoveAction);
}

QStringList cwTableView::registeredDraggedTypes() const
{
    return _draggedTypes;
}

bool cwTableView::shouldEditCell(int column, int row)
{
    cwTableDataSource* source = dataSource();
    // A row the source will not select cannot be edited; without a source nothing can be edited.
    if (!source || !source->shouldSelectRow(row))
        return false;
    return source->shouldEditTableColumn(columnIdentifier(column), row);
}

// Left empty so typed letters never jump to a matching row; with AnyKeyPressed they start an edit
// instead.
void cwTableView::keyboardSearch(const QString&)
{
}

bool cwTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Moving the cursor is passed straight on; the base class opens an editor for it only if
    // CurrentChanged is an edit trigger.
    if (_editWithoutAsking || trigger == QAbstractItemView::CurrentChanged)
        return openEditor(index, trigger, event);
    // Qt offers every key press and click as a possible edit; only a real start is put to the
    // source, since its answer may come with an alert.
    if (!(editTriggers() & trigger) || !index.isValid())
        return openEditor(index, trigger, event);
    // For check boxes the question comes through toggleCheckBox, on the click itself.
    if (cellKind(index.column()) == CellKind::CheckBox)
        return openEditor(index, trigger, event);  // the delegate asks on the click
    if (!shouldEditCell(index.column(), index.row()))
        return false;
    return openEditor(index, trigger, event);
}

QItemSelectionModel::SelectionFlags cwTableView::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const
{
    cwTableDataSource* source = dataSource();
    // Only actions that come with an event are put to the source; a call without one keeps the
    // base behaviour.
    if (index.isValid() && source && event && !source->shouldSelectRow(index.row()))
        return QItemSelectionModel::NoUpdate;
    return QTableView::selectionCommand(index, event);
}

void cwTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QModelIndex edited = _editedIndex;
    // The base closes the editor first, so a pending reload runs with no editor open.
    QTableView::closeEditor(editor, hint);
    if (_reloadPending)
        reloadData();
    // Enter ends the edit and goes down to the next row, as in a spreadsheet.
    if (hint == QAbstractItemDelegate::SubmitModelCache && edited.isValid()) {
        const QModelIndex below = _adapter->index(edited.row() + 1, edited.column());
        // Moves down only onto a row the source would select; with no source any row is allowed.
        if (below.isValid() && (!dataSource() || dataSource()->shouldSelectRow(below.row())))
            selectionModel()->setCurrentIndex(below, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

bool cwTableView::toggleCheckBox(int row)
{
    // Only the first check box column is toggled; the loop returns at it either way.
    for (int column = 0; column < _columns.size(); ++column) {
        if (_columns[column].kind != CellKind::CheckBox)
            continue;
        const QModelIndex index = _adapter->index(row, column);
        if (!index.isValid() || !shouldEditCell(column, row))
            return false;
        const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // The state flips through the adapter's setData; the result tells whether it was stored.
        return _adapter->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    return false;
}

void cwTableView::keyPressEvent(QKeyEvent* event)
{
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    // While editing, Delete goes to the editor; otherwise the owner is told to remove rows.
    if (event->key() == Qt::Key_Delete && plain && state() != QAbstractItemView::EditingState) {
        emit deleteRequested();
        return;
    }
    // Space marks the current row's check box from any of its cells, never typing a blank.
    if (event->key() == Qt::Key_Space && plain && state() != QAbstractItemView::EditingState &&
        currentIndex().isValid()) {
        // Only tables with a check box column take Space here; elsewhere it falls through and may
        // start an edit.
        for (const Column& column : std::as_const(_columns)) {
            if (column.kind == CellKind::CheckBox) {
                toggleCheckBox(currentIndex().row());
                return;
            }
        }
    }
    QTableView::keyPressEvent(event);
}

void cwTableView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Come to from the keyboard, the cursor stands where typing works, not on a check box.
    const bool byKeyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    const QModelIndex current = currentIndex();
    // Acts only when Tab or Backtab lands the cursor on a check box column.
    if (!byKeyboard || !current.isValid() || cellKind(current.column()) != CellKind::CheckBox)
        return;
    // The cursor moves to the first non check box column of the same row; when every column is a
    // check box it stays.
    for (int column = 0; column < _columns.size(); ++column) {
        if (_columns[column].kind != CellKind::CheckBox) {
            selectionModel()->setCurrentIndex(_adapter->index(current.row(), column), QItemSelectionModel::NoUpdate);
            return;
        }
    }
}

void cwTableView::headerClicked(int column)
{
    cwTableDataSource* source = dataSource();
    // The default source refuses, so headers select nothing unless the source agrees.
    if (source && source->shouldSelectTableColumn(columnIdentifier(column)))
        selectColumn(column);
}

void cwTableView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // With focus but no current cell the delegate draws no frame, so the whole viewport is framed
    // to show the focus.
    if (!hasFocus() || currentIndex().isValid())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // Pulled in by 1 so the 2 px pen stays inside the viewport.
    painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
}
