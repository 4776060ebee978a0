#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class cwTableDataSource;
class cwTableView;

// The Qt model behind a cwTableView: it holds nothing and passes every question of the view
// to the table's data source, translating rows, column identifiers and drop positions.
class cwTableAdapter : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit cwTableAdapter(cwTableView* table);

    void setDataSource(cwTableDataSource* source);
    cwTableDataSource* dataSource() const;
    void reload();
    // Tells the view that these cells of the source changed, without a reset: one announcement
    // for each column's run of neighbouring rows.
    void reloadCells(const QList<int>& rows, const QList<int>& columns);
    // Tells the view that the source gained rows at this place, or lost them: the source has
    // changed already, and while the view hears of it the adapter counts the rows the view has.
    void announceRowsInserted(int at, int count);
    void announceRowsRemoved(int at, int count);
    // Whether the source has more or fewer rows than the view was last given.
    bool rowCountChanged() const;
    int rowCountShown() const;  // the rows the view was last given

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    // What a screen reader says of a cell, a row and a column, from the source where it says it.
    QString accessibleText(const QModelIndex& index) const;
    QString accessibleRowName(int row) const;
    QString accessibleColumnTitle(int column) const;
    // Qt names a drop by a gap row or by the item under the cursor; the source wants a row
    // and whether the drop is onto it or above it.
    void dropPlace(int row, const QModelIndex& parent, int* place, int* operation) const;

    cwTableView* _table;
    cwTableDataSource* _source = nullptr;
    int _rowsShown = 0;  // the source's rows at the last reset, insertion or removal
    bool _announcingRows = false;  // rowCount answers _rowsShown, not the source
    bool _cellsAnnounced = false;  // reloadCells ran while a cell was being stored
};
