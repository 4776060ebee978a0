/*
 * Prints rows onto one tall frame made of page strips stacked on top of each other, with page 1 at
 * the highest y. The constructor fixes the rows per page, the page count and the column positions.
 * drawRect draws only the data rows that meet the requested area, and drawPageBorderWithSize adds
 * the heading and the titles row to each page.
 */
#include "printing/cwPrintListView.h"

#include <algorithm>
#include <numeric>

#include "platform/cwPrintInfo.h"

namespace {

const float rowHeight = 14.0f;
const float leftInset = 50.0f;
const float cellGap = 8.0f;          // between a column's widest text and the next column
const float narrowestTextColumn = 40.0f;

cwTextAttributes attributes(float points)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    return cwTextAttributes{font, Qt::black};
}

}  // namespace

cwPrintListView::cwPrintListView(QString heading, QList<QStringList> rows, QSet<int> figureColumns,
                                 cwPrintInfo* printInfo)
    : cwPrintableView(QRectF())
    , _heading(std::move(heading))
    , _rows(std::move(rows))
    , _figureColumns(std::move(figureColumns))
    , _printInfo(printInfo)
{
    const QSizeF paper = printInfo->paperSize();
    // Only whole rows fit: a strip 700 high holds int(700 / 14) = 50 rows. The count is at least 1
    // even when a strip is shorter than a row.
    _rowsPerPage = std::max(1, int(stripHeight() / rowHeight));
    // The titles row is drawn in the page border, so it is not counted here. With 101 rows there
    // are 100 data rows, which at 50 per page make (100 + 49) / 50 = 2 pages. An empty list still
    // gets one page.
    const int dataRows = std::max(0, int(_rows.size()) - 1);
    _pages = std::max(1, (dataRows + _rowsPerPage - 1) / _rowsPerPage);
    setFrame(QRectF(0, 0, paper.width(), _pages * stripHeight()));
    layOutColumns(float(paper.width()) - 2 * leftInset);
}

float cwPrintListView::stripHeight() const
{
    const float paperHeight = float(_printInfo->paperSize().height());
    // Dividing by the scaling factor converts the space between the margins into view units: at a
    // factor of 0.5, 720 becomes 1440.
    return (paperHeight - (_printInfo->topMargin() + _printInfo->bottomMargin())) / _printInfo->scalingFactor();
}

void cwPrintListView::layOutColumns(float room)
{
    const cwTextAttributes text = attributes(8.0f);
    const cwTextAttributes titles = attributes(10.0f);
    // The titles row sets the number of columns. Extra cells in later rows are ignored, and
    // missing cells are skipped.
    const int columns = _rows.isEmpty() ? 0 : int(_rows.first().size());
    QList<float> natural(columns, 0.0f);
    for (qsizetype row = 0; row < _rows.size(); ++row) {
        for (int column = 0; column < columns && column < _rows[row].size(); ++column) {
            // Titles are measured at their larger 10-point size, so a column is never narrower
            // than its title plus the gap.
            const float width = float(widthOfText(_rows[row][column], row == 0 ? titles : text)) + cellGap;
            natural[column] = std::max(natural[column], width);
        }
    }
    _widths = natural;
    const float total = std::accumulate(natural.cbegin(), natural.cend(), 0.0f);
    if (total > room) {
        // The figures keep their width; the text columns share what is left by their widths.
        float figures = 0.0f;
        float texts = 0.0f;
        for (int column = 0; column < columns; ++column)
            (_figureColumns.contains(column) ? figures : texts) += natural[column];
        const float left = std::max(0.0f, room - figures);
        for (int column = 0; column < columns; ++column) {
            if (!_figureColumns.contains(column) && texts > 0)
                _widths[column] = std::max(narrowestTextColumn, natural[column] * left / texts);
        }
    }
    _x.clear();
    float x = leftInset;
    // Columns are placed left to right from the inset, so _x always has as many entries as
    // _widths.
    for (const float width : std::as_const(_widths)) {
        _x.append(x);
        x += width;
    }
}

bool cwPrintListView::knowsPageRange(cwPageRange& range)
{
    range.location = 1;
    range.length = quint32(_pages);
    return true;
}

QRectF cwPrintListView::rectForPage(int page)
{
    const QRectF b = bounds();
    const float h = stripHeight();
    // With bounds from 0 to 1400 and strips 700 high, page 1 spans 700 to 1400 and page 2 spans 0
    // to 700.
    return QRectF(b.x(), b.y() + b.height() - page * h, b.width(), h);
}

QRectF cwPrintListView::rowRect(int row) const
{
    // Whole rows to a page: a row never crosses from one strip into the next.
    const QRectF b = bounds();
    const int page = row / _rowsPerPage;
    const int slot = row % _rowsPerPage;
    // At 50 rows per page, row 53 falls on the second strip in slot 3, so its top is one strip
    // plus 3 × 14 below the frame's top.
    const float top = float(b.y() + b.height()) - page * stripHeight() - slot * rowHeight;
    return QRectF(b.x(), top - rowHeight, b.width(), rowHeight);
}

void cwPrintListView::drawRect(const QRectF& area)
{
    const cwTextAttributes text = attributes(8.0f);
    // Row numbers count data rows only; _rows[row + 1] skips the titles, and rows outside the area
    // are not drawn.
    for (int row = 0; row + 1 < _rows.size(); ++row) {
        const QRectF line = rowRect(row);
        if (!line.intersects(area))
            continue;
        const QStringList& cells = _rows[row + 1];
        for (int column = 0; column < _widths.size() && column < cells.size(); ++column) {
            const bool figure = _figureColumns.contains(column);
            // Text cells are drawn half a gap narrower so that elided text leaves some space
            // before the next column. Figures keep their full width and are never elided.
            const QRectF cell(_x[column], line.y(), figure ? _widths[column] : _widths[column] - cellGap / 2, line.height());
            drawInRect(cells[column], cell, text, figure ? cwTextFit::Whole : cwTextFit::Elide);
        }
    }
}

void cwPrintListView::drawPageBorderWithSize(const QSizeF& pageSize)
{
    const cwTextAttributes titles = attributes(10.0f);
    const float top = float(pageSize.height());
    // The heading in the top margin, the titles just above the first row.
    drawInRect(_heading, QRectF(leftInset, top - 30.0f - rowHeight * 2, pageSize.width() - 2 * leftInset, rowHeight * 2),
               titles, cwTextFit::Elide);
    if (_rows.isEmpty())
        return;
    // The titles' lower edge sits 2 points above the line where the top margin ends, so the titles
    // rest just above the first row.
    const float titlesBottom = top - _printInfo->topMargin() + 2.0f;
    const QStringList& names = _rows.first();
    for (int column = 0; column < _widths.size() && column < names.size(); ++column)
        drawInRect(names[column], QRectF(_x[column], titlesBottom, _widths[column], rowHeight), titles,
                   cwTextFit::Elide);
}
