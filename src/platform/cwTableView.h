#pragma once

#include <QList>
#include <QMap>
#include <QStringList>
#include <QTableView>

class cwTableAdapter;
class cwTableDataSource;

// A table view that holds no data of its own: it asks its data source for every cell and asks
// it before the user edits a cell, selects a row or drags rows. Columns carry identifier texts.
class cwTableView : public QTableView
{
    Q_OBJECT

public:
    enum class CellKind { Text, ComboBox, CheckBox };

    explicit cwTableView(QWidget* parent = nullptr);

    void setDataSource(cwTableDataSource* source);
    cwTableDataSource* dataSource() const;

    // Columns, in their on-screen order.
    void addTableColumn(const QString& identifier, const QString& title, int width,
                        CellKind kind = CellKind::Text, Qt::Alignment alignment = Qt::AlignLeft);
    int numberOfColumns() const;
    // The column never gets narrower than the width it was given (the view scrolls instead);
    // room beyond every column's width goes half to it, up to half its width again, and the
    // rest to the other columns in equal parts.
    void setColumnStretches(int column);
    void setLastColumnStretches();
    // The columns' widths before any share of the room to spare: as given, as the user dragged
    // them, or as set here (to bring back widths the user chose). No column gets narrower than
    // its title, nor than its title and the sort arrow while it shows the arrow.
    QList<int> columnWidths() const;
    void setColumnWidths(const QList<int>& widths);
    int minimumColumnWidth(int column) const;
    // Widens every column whose given width would not show its title whole beside the place the
    // header keeps for the sort arrow.
    void fitColumnsToTitles();
    // The header's arrow on the column the rows are ordered by; -1 shows none.
    void showSortIndicator(int column, bool descending);
    // Several rows can be selected at once (with Shift and Ctrl), not only one.
    void allowMultipleSelection();
    QString columnIdentifier(int column) const;
    int columnWithIdentifier(const QString& identifier) const;  // -1 when there is none
    QString columnTitle(int column) const;
    CellKind cellKind(int column) const;
    Qt::Alignment columnAlignment(int column) const;
    // visibleItems, when given, is how many items the drop-down shows without scrolling.
    void setComboItems(const QString& identifier, const QStringList& items, int visibleItems = 0);
    QStringList comboItems(const QString& identifier) const;
    int comboVisibleItems(const QString& identifier) const;  // 0 for the toolkit's own count

    // Stores the text of a cell still being typed through the source and closes its editor.
    void commitEditing();

    // Asks the source again for everything and redraws.
    void reloadData();
    // Asks the source again for these cells only: the selection, the current cell, an open
    // editor and the scroll position stay as they are. When the source's number of rows changed,
    // everything is asked again instead, as reloadData does.
    void reloadDataForRowIndexes(const QList<int>& rows, const QList<int>& columns);
    // The source gained rows at this place, or lost them: only they are announced. The rows
    // selected and the current cell stay on the rows they were on; a current cell on a removed
    // row moves to the row that followed (none when none did), without selecting it.
    void insertRows(int at, int count);
    void removeRows(int at, int count);
    // Every row of the source may have changed and their number too: rows past the end are
    // announced inserted or removed, every other cell changed. The selection, the current cell
    // and the scroll position stay where they were, as far as the rows still reach.
    void reloadEveryRow();

    void deselectAll();
    // Selects a row without asking the source; extend keeps the rows already selected. The
    // current cell moves to that row and stays in its column.
    void selectRow(int row, bool extend = false);
    int selectedRow() const;  // the last selected row, -1 when none is selected
    QList<int> selectedRows() const;

    // Opens the cell for editing without asking the source, with its text selected or not.
    void editColumn(int column, int row, bool selectText);
    // The column's place and width in the table's own coordinates, over the table's full height.
    QRect rectOfColumn(int column) const;

    // Rows can be dragged within the table with these pasteboard types.
    void registerForDraggedTypes(const QStringList& types);
    QStringList registeredDraggedTypes() const;

    // Used by the cell delegate before a check box click changes a cell.
    bool shouldEditCell(int column, int row);
    // Toggles the row's check box cell, once the source allows it; false when there is none.
    bool toggleCheckBox(int row);

signals:
    // The Delete key was pressed with no cell being edited.
    void deleteRequested();

protected:
    // Typed letters never move the selection: a key meant for a cell that cannot be edited
    // must not leave another row selected for the next command.
    void keyboardSearch(const QString& search) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Without a cell to frame (an empty month), the table frames itself while it has the keyboard.
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void headerClicked(int column);
    bool openEditor(const QModelIndex& index, EditTrigger trigger, QEvent* event);

    struct Column {
        QString identifier;
        QString title;
        CellKind kind;
        Qt::Alignment alignment;
    };
    void shareExtraWidth();
    void placeColumns();
    void columnResized(int column, int oldWidth, int width);

    static constexpr int sortArrowRoom = 14;  // beside a title, for the header's sort arrow

    QList<Column> _columns;
    QList<int> _givenWidths;
    QList<int> _sharedWidths;  // what each column got of the room to spare, last time it was shared
    bool _placingColumns = false;
    int _stretchColumn = -1;
    QMap<QString, QStringList> _comboItems;
    QMap<QString, int> _comboVisibleItems;
    QStringList _draggedTypes;
    cwTableAdapter* _adapter;
    bool _editWithoutAsking = false;
    bool _reloadPending = false;
    QPersistentModelIndex _editedIndex;  // the cell whose editor was opened last
};
