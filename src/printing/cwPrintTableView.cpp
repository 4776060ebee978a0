/*
 * Builds and paginates the printable form of the budget table (table id 0) or of the register's
 * open month (table id 1). The two factories pick the table, and the constructor makes the view a
 * whole number of sheets tall from the paper height. Row rectangles are counted down from the
 * bounds' far edge y + height, each _rectHeight tall, and cells take their x and width from the
 * printed column layout. knowsPageRange then counts printable strips until the lowest row is
 * covered. Cell text and on-screen column rectangles come from the budget data source or the
 * register data, chosen by the table id.
 */
#include "printing/cwPrintTableView.h"

#include <algorithm>

#include "budget/MyDataSource.h"
#include "platform/cwPrintInfo.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"
#include "register/cwRegisterColumns.h"

namespace {

// Rows per sheet are counted at this height; the height actually drawn is stretched from it.
const float nominalRowHeight = 14.0f;
const int leftInset = 50;
// Room for the fixed rows and the page head when counting sheets.
const int budgetExtraRows = 4;
const int registerExtraRows = 2;

}  // namespace

std::unique_ptr<cwPrintTableView> cwPrintTableView::initWithBudgetView(MyDataSource* dataSource,
                                                                       cwPrintInfo* printInfo)
{
    const int categories = int(dataSource->getCatDataDictionary().size());
    // The budget table has no register data, so every accessor takes the _dataSource branch when
    // the id is 0.
    return std::unique_ptr<cwPrintTableView>(new cwPrintTableView(0, categories, dataSource, nullptr, printInfo));
}

std::unique_ptr<cwPrintTableView> cwPrintTableView::initWithDataView(MyDataSource* dataSource,
                                                                     cwPrintInfo* printInfo)
{
    // The register prints whatever month its on-screen data source holds at this moment.
    cwCheckViewData* checkData = dataSource->getCheckView()->getTableViewSource();
    return std::unique_ptr<cwPrintTableView>(
        new cwPrintTableView(1, checkData->count(), dataSource, checkData, printInfo));
}

cwPrintTableView::cwPrintTableView(int tableId, int dataRows, MyDataSource* dataSource,
                                   cwCheckViewData* checkData, cwPrintInfo* printInfo)
    : cwPrintableView(QRectF())
    , _tableId(tableId)
    , _columnsInTable(int(tableId == 0 ? budgetColumns().size() : registerColumns().size()))
    , _lineOffset(leftInset)
    , _printInfo(printInfo)
    , _dataSource(dataSource)
    , _checkData(checkData)
{
    const QSizeF paper = printInfo->paperSize();
    const float paperWidth = float(paper.width());
    const float paperHeight = float(paper.height());

    // A sheet lower than one row still holds one, so that the counting below stays defined.
    _rowsPerPage = std::max(1, int(paperHeight / nominalRowHeight));

    const int rows = dataRows + (tableId == 0 ? budgetExtraRows : registerExtraRows);
    // Ceiling division, for example 792 high: 56 rows per sheet; 60 entries + 2 = 62 rows gives 1
    // + 1 = 2 sheets.
    _pages = rows / _rowsPerPage + (rows % _rowsPerPage != 0 ? 1 : 0);

    setFrame(QRectF(0, 0, paperWidth, float(_pages) * paperHeight));

    // The nominal height stretched so that the rows fill the sheet exactly.
    _rectHeight = paperHeight / float(_rowsPerPage);
}

bool cwPrintTableView::knowsPageRange(cwPageRange& range)
{
    range.location = 1;
    range.length = 1;
    const int rows = printedRowCount();
    const float stripHeight = calculatePrintHeight();
    // An empty table or a non-positive printable height prints as the single page set above.
    if (rows <= 0 || !(stripHeight > 0.0f))
        return true;

    // Enough strips, counted from the top, for the lowest row to lie above the last
    // strip's lower edge.
    const float lowestRowBottom = float(rectForRowItem(rows - 1).y());
    // Page n's strip starts at top - n * strip height. With top 1584, rows 14.14 high and 60 rows,
    // the lowest row ends at about 735. At a 720 strip, page 1 starts at 864, above it, so the
    // length becomes 2; page 2 at 144 stops the loop.
    while (float(rectForPage(int(range.length)).y()) > lowestRowBottom)
        ++range.length;
    return true;
}

QRectF cwPrintTableView::rectForPage(int page)
{
    const float stripHeight = calculatePrintHeight();
    const QRectF b = bounds();
    const float top = float(b.y()) + float(b.height());
    // Page 1 is the strip just below the far edge; later pages follow it downward.
    return QRectF(b.x(), top - float(page) * stripHeight, b.width(), stripHeight);
}

QRectF cwPrintTableView::rectForRowItem(int row) const
{
    const QRectF b = bounds();
    const float top = float(b.y()) + float(b.height());
    // Row r spans from top - (r + 1) * h up to top - r * h.
    return QRectF(b.x(), top - float(row + 1) * _rectHeight, b.width(), _rectHeight);
}

QRectF cwPrintTableView::rectForCell(int column, int row) const
{
    const PrintedColumns& columns = printedColumns();
    QRectF cell = rectForRowItem(row);
    // QList::value gives 0 for a column outside the layout, so such a cell has no width.
    cell.setX(columns.x.value(column));
    cell.setWidth(columns.width.value(column));
    return cell;
}

float cwPrintTableView::calculatePrintHeight() const
{
    const float margins = _printInfo->topMargin() + _printInfo->bottomMargin();
    // For example (792 - 72) / 1 = 720, or 900 at a scaling factor of 0.8.
    return (float(_printInfo->paperSize().height()) - margins) / _printInfo->scalingFactor();
}

int cwPrintTableView::rowsPerPage() const
{
    return _rowsPerPage;
}

int cwPrintTableView::pages() const
{
    return _pages;
}

float cwPrintTableView::rectHeight() const
{
    return _rectHeight;
}

int cwPrintTableView::printedRowCount() const
{
    if (_tableId == 0)
        return int(_dataSource->getCatDataDictionary().size()) + 3;
    return _checkData->count();
}

QRect cwPrintTableView::rectOfTableColumn(int column) const
{
    return _tableId == 0 ? _dataSource->rectOfTableColumn(column) : _checkData->rectOfTableColumn(column);
}

QString cwPrintTableView::dataForCell(int column, int row) const
{
    return _tableId == 0 ? _dataSource->getDataForColumnIndex(column, row)
                         : _checkData->getDataForColumnIndex(column, row);
}
