#include "printing/cwPrintTableView.h"

#include <algorithm>

#include <QCoreApplication>
#include <QStringList>

#include "budget/MyDataSource.h"
#include "budget/cwBudgetColumns.h"
#include "register/cwCheckViewData.h"
#include "register/cwRegisterColumns.h"

namespace {

// A shortened text ends this far before the next column.
const float shortenedGap = 4.0f;

}  // namespace

QStringList cwPrintTableView::columnTitles() const
{
    return listedTitles(_tableId == 0 ? shownBudgetColumns() : shownRegisterColumns());
}

// The printout is black text in Verdana; where Verdana is missing, font matching picks
// the nearest face.
cwTextAttributes cwPrintTableView::textAttributes(float points)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    return cwTextAttributes{font, Qt::black};
}

void cwPrintTableView::drawRect(const QRectF& area)
{
    const cwTextAttributes attributes = textAttributes(8.0f * textScale());
    const int rows = printedRowCount();
    for (int row = 0; row < rows; ++row) {
        const QRectF rowRect = rectForRowItem(row);
        if (!rowRect.intersects(area))
            continue;
        for (int column = 0; column < _columnsInTable; ++column) {
            QRectF cell = rectForCell(column, row);
            if (isFigureColumn(column)) {
                drawInRect(dataForCell(column, row), cell, attributes, cwTextFit::Whole);
                continue;
            }
            cell.setWidth(std::max(0.0, cell.width() - shortenedGap * textScale()));
            drawInRect(dataForCell(column, row), cell, attributes, cwTextFit::Elide);
        }
    }
}

void cwPrintTableView::drawTableHeader(const cwTextAttributes& attributes, int index)
{
    const QStringList titles = columnTitles();

    for (int i = 0; i < titles.size(); ++i) {
        // The column's cell in that row, twice a row's height, reaching one row higher.
        QRectF header = rectForCell(i, index);
        header.setHeight(header.height() * 2.0);
        drawInRect(titles.at(i), header, attributes);
    }
}

void cwPrintTableView::drawPageBorderWithSize(const QSizeF& pageSize)
{
    const QRectF remembered = frame();
    const cwTextAttributes attributes = textAttributes(10.0f);

    // Row rectangles now count from the page's top edge.
    setFrame(QRectF(QPointF(0, 0), pageSize));

    if (_tableId == 1) {
        QRectF line = rectForRowItem(2);
        line.moveLeft(float(_lineOffset) + float(line.x()) + 220.0f);
        drawInRect(_dataSource->monthFriendlyName(_checkData->getMonthId()), line, attributes);

        line.moveLeft(370.0f + float(_lineOffset));
        drawInRect(QCoreApplication::translate("cwPrintTableView", "Budget: %1").arg(_checkData->getBudgetTotal()), line,
                   attributes);

        line = rectForRowItem(3);
        line.moveLeft(float(_lineOffset) + float(line.x()) + 220.0f + 150.0f);
        drawInRect(QCoreApplication::translate("cwPrintTableView", "Remain: %1").arg(_checkData->getRemaining()), line,
                   attributes);
    }

    // The titles shrink with the columns where the figures had to.
    drawTableHeader(textAttributes(10.0f * textScale()), 6);

    setFrame(remembered);
}
