#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "platform/cwPrintableView.h"

class cwPrintInfo;

// Rows of cells printed as a list: a heading and the column titles at the top of every page,
// then the rows, as many to a page as fit whole between the margins. Each column is as wide as
// its widest cell; where that is wider than the sheet, the columns of text give up room and are
// shortened with an ellipsis, while the figure columns are never cut. Black Verdana text, as
// every printout.
class cwPrintListView : public cwPrintableView
{
public:
    // rows: the titles first; figureColumns: the columns printed whole.
    cwPrintListView(QString heading, QList<QStringList> rows, QSet<int> figureColumns, cwPrintInfo* printInfo);

    bool knowsPageRange(cwPageRange& range) override;
    QRectF rectForPage(int page) override;
    void drawRect(const QRectF& area) override;
    void drawPageBorderWithSize(const QSizeF& pageSize) override;

    int rowsPerPage() const { return _rowsPerPage; }
    int pages() const { return _pages; }
    const QList<float>& columnWidths() const { return _widths; }

private:
    float stripHeight() const;  // the part of the sheet between the margins, at the print scale
    QRectF rowRect(int row) const;  // row 0 is the first row after the titles
    void layOutColumns(float room);

    QString _heading;
    QList<QStringList> _rows;
    QSet<int> _figureColumns;
    cwPrintInfo* _printInfo;
    int _rowsPerPage = 1;
    int _pages = 1;
    QList<float> _x;
    QList<float> _widths;
};
