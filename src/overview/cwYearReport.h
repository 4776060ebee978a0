#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

#include "platform/cwPrintableView.h"

class QChart;
class cwPrintInfo;
class cwYear;

// The year on paper for a household meeting: the months chart and the year's largest spending,
// the budget table as the table's printout shows it (every figure whole) with a blank Notes
// column beside the figures to write on, and each category's months against its envelopes.
// Laid out once, page by page, for the paper of the print information (best turned landscape,
// as reportPrintInfo does); black Verdana text, with the chart the overview shows.
class cwYearReport : public cwPrintableView
{
public:
    cwYearReport(const cwYear& year, const QString& title, cwPrintInfo* printInfo);
    ~cwYearReport() override;

    // The print information a report is printed with: the paper given, turned landscape, with
    // narrow margins.
    static void setUpPrintInfo(cwPrintInfo& printInfo);

    bool knowsPageRange(cwPageRange& range) override;
    QRectF rectForPage(int page) override;
    void drawRect(const QRectF& area) override;
    void drawPageBorderWithSize(const QSizeF& pageSize) override;

    int pages() const { return _pages; }

private:
    // Something drawn on a page, placed from the page's strip's top-left corner, y downwards.
    struct Item
    {
        int page = 0;  // from 0
        QRectF place;
        QString text;
        bool heading = false;  // a section's heading, larger
        bool figure = false;  // a figure is never cut
        bool chart = false;
    };
    // A table: its rows (the titles first), the columns that hold figures, whether a blank
    // Notes column follows, each page's rows under the titles again.
    void addHeading(const QString& text);
    void addChart(float height);
    void addTable(const QList<QStringList>& rows, const QSet<int>& figureColumns, bool notes);
    void newPageUnlessRoomFor(float height);
    float stripHeight() const;

    cwPrintInfo* _printInfo;
    std::unique_ptr<QChart> _chart;
    QString _title;
    QList<Item> _items;
    int _pages = 1;
    float _width = 0;  // the width the content may take
    float _y = 0;      // where the next item goes on the last page
};
