#include "printing/cwPrintTableView.h"

#include <algorithm>
#include <numeric>

#include "platform/cwPrintInfo.h"

namespace {

// Kept clear right of the table, for the edge a printer cannot print on.
const float rightInset = 24.0f;
// Between the widest text of a column and the next column.
const float columnGap = 6.0f;
const float screenToPrint = 8.0f / 10.0f;

float sum(const QList<float>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0.0f);
}

// The chosen columns give up room in proportion to what each holds beyond its least width,
// until the excess is gone or they are down to their least widths.
void narrow(QList<float>& widths, const QList<float>& least, const QList<bool>& chosen, float excess)
{
    float slack = 0.0f;
    for (qsizetype c = 0; c < widths.size(); ++c)
        if (chosen[c])
            slack += widths[c] - least[c];
    if (excess <= 0.0f || slack <= 0.0f)
        return;
    const float share = std::min(1.0f, excess / slack);
    for (qsizetype c = 0; c < widths.size(); ++c)
        if (chosen[c])
            widths[c] -= (widths[c] - least[c]) * share;
}

}  // namespace

bool cwPrintTableView::isFigureColumn(int column) const
{
    // The budget table's averages and months; the register's mark, amount and day.
    return _tableId == 0 ? column > 0 : column < 3;
}

int cwPrintTableView::windowWideColumn() const
{
    // On screen this column takes whatever width the window has beyond the others.
    return _tableId == 0 ? 0 : _columnsInTable - 1;
}

float cwPrintTableView::textScale() const
{
    return printedColumns().textScale;
}

const cwPrintTableView::PrintedColumns& cwPrintTableView::printedColumns() const
{
    // Laid out again only when the user chose another paper or turned it.
    const float paperWidth = float(_printInfo->paperSize().width());
    if (_printedColumns.paperWidth == paperWidth)
        return _printedColumns;

    const cwTextAttributes cellText = textAttributes(8.0f);
    const cwTextAttributes titleText = textAttributes(10.0f);
    const QStringList titles = columnTitles();
    const int rows = printedRowCount();
    const int wide = windowWideColumn();

    // Every column holds its title; a figure column its widest figure too. A column keeps
    // 8/10 of its width on screen, except the one whose width there is the window's, and the
    // budget table's figures: at 8/10 thirteen of them are wider than a sheet in portrait, so
    // they are as wide as their figures and the category names have the rest.
    QList<float> least(_columnsInTable), widths(_columnsInTable);
    QList<bool> figures(_columnsInTable), texts(_columnsInTable);
    for (int c = 0; c < _columnsInTable; ++c) {
        figures[c] = isFigureColumn(c);
        texts[c] = !figures[c] && c != wide;
        least[c] = float(widthOfText(titles.value(c), titleText)) + columnGap;
        if (figures[c])
            for (int row = 0; row < rows; ++row)
                least[c] = std::max(least[c], float(widthOfText(dataForCell(c, row), cellText)) + columnGap);
        const bool keepsScreenWidth = c != wide && (_tableId == 1 || !figures[c]);
        const float screenWidth = float(rectOfTableColumn(c).width()) * screenToPrint;
        widths[c] = keepsScreenWidth ? std::max(least[c], screenWidth) : least[c];
    }

    // Where the sheet is too narrow, figure columns give up their spare room first, then the
    // descriptions and names; the figures are never cut, so when they alone are too wide, the
    // whole table is printed smaller.
    const float room = paperWidth - float(_lineOffset) - rightInset;
    narrow(widths, least, figures, sum(widths) - room);
    narrow(widths, least, texts, sum(widths) - room);
    float scale = 1.0f;
    if (sum(widths) > room && room > 0.0f) {
        scale = room / sum(widths);
        for (float& width : widths)
            width *= scale;
    } else {
        widths[wide] += std::max(0.0f, room - sum(widths));
    }

    _printedColumns = PrintedColumns{paperWidth, {}, widths, scale};
    float x = float(_lineOffset);
    for (float width : widths) {
        _printedColumns.x.append(x);
        x += width;
    }
    return _printedColumns;
}
