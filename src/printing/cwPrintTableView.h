#pragma once

#include <memory>

#include <QList>
#include <QStringList>

#include "platform/cwPrintableView.h"

class MyDataSource;
class cwCheckViewData;
class cwPrintInfo;

// The printable form of the budget table or of the register's month on display: an
// off-screen view as tall as a whole number of sheets, with one row per table row, 50 points
// in from the left. The cell texts are those the on-screen table shows. Columns are laid out
// for the sheet, never for the window: figures are never cut, and names, descriptions and
// notes too long for their column are shortened with an ellipsis. The view serves one print
// operation and owns nothing it refers to.
class cwPrintTableView : public cwPrintableView
{
public:
    static std::unique_ptr<cwPrintTableView> initWithBudgetView(MyDataSource* dataSource, cwPrintInfo* printInfo);
    static std::unique_ptr<cwPrintTableView> initWithDataView(MyDataSource* dataSource, cwPrintInfo* printInfo);

    // ---- pagination and layout (cwPrintTableView.cpp) ----
    bool knowsPageRange(cwPageRange& range) override;
    QRectF rectForPage(int page) override;
    QRectF rectForRowItem(int row) const;
    QRectF rectForCell(int column, int row) const;
    float calculatePrintHeight() const;

    int rowsPerPage() const;
    int pages() const;
    float rectHeight() const;

    // ---- columns (cwPrintTableViewColumns.cpp) ----
    bool isFigureColumn(int column) const;
    float textScale() const;  // below 1 only where the figures alone are wider than the sheet

    // ---- drawing (cwPrintTableViewDrawing.cpp) ----
    void drawRect(const QRectF& area) override;
    void drawTableHeader(const cwTextAttributes& attributes, int index);
    void drawPageBorderWithSize(const QSizeF& pageSize) override;

private:
    cwPrintTableView(int tableId, int dataRows, MyDataSource* dataSource, cwCheckViewData* checkData,
                     cwPrintInfo* printInfo);

    int printedRowCount() const;  // the rows of the on-screen table, read afresh
    QRect rectOfTableColumn(int column) const;
    QString dataForCell(int column, int row) const;
    QStringList columnTitles() const;
    static cwTextAttributes textAttributes(float points);

    // The printed columns' left edges and widths, laid out for a sheet of the given width.
    struct PrintedColumns
    {
        float paperWidth = -1.0f;
        QList<float> x;
        QList<float> width;
        float textScale = 1.0f;
    };
    const PrintedColumns& printedColumns() const;
    int windowWideColumn() const;

    int _rowsPerPage;
    int _pages;
    float _rectHeight;
    int _tableId;  // 0 the budget table, 1 the register
    int _columnsInTable;
    int _lineOffset;
    cwPrintInfo* _printInfo;
    MyDataSource* _dataSource;
    cwCheckViewData* _checkData;
    mutable PrintedColumns _printedColumns;
};
