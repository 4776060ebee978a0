/*
 * Lays out a printable year report over landscape pages: headings, the months chart and text
 * tables. It then draws that report for the print view. The constructor places every piece in
 * order as an Item, recording its page index and its place measured down from the top of that
 * page. It moves _y down and opens a page whenever a strip fills. drawRect maps those places into
 * the view's bounds, which stack the pages with page 1 at the top. The strip height comes from the
 * print info's paper size, margins and scaling factor, so the layout fits only the settings it was
 * made with.
 */
#include "overview/cwYearReport.h"

#include <QChart>
#include <QCoreApplication>

#include <algorithm>
#include <numeric>

#include "core/cwBudgetListing.h"
#include "core/cwYear.h"
#include "overview/cwOverviewCharts.h"
#include "platform/cwPrintInfo.h"
#include "text/cwNumberText.h"

namespace {
// The report's texts, in the language the program speaks.
struct Texts
{
    // Gives Texts a tr() that looks texts up under the context cwYearReport.
    Q_DECLARE_TR_FUNCTIONS(cwYearReport)
};

const float rowHeight = 14.0f;
const float leftInset = 40.0f;
const float margin = 36.0f;       // top and bottom
const float cellGap = 8.0f;       // after a column's widest text
const float chartHeight = 250.0f;
const float notesWidth = 120.0f;  // at least, for the hand that writes there
const int largestCount = 15;

// Body text uses 8 points and headings 10, in the report's one font, in black.
cwTextAttributes attributes(float points)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    return cwTextAttributes{font, Qt::black};
}

// A figure as the budget table shows it: whole, the fraction cut toward zero.
QString whole(const cwDecimalNumber& number)
{
    return roundCurrency(number.stringValue());
}

// Entry 0 of a month list is its envelope, so spending sums from entry 1. An amount that is not a
// number is skipped, so one bad entry does not spoil the month's sum.
cwDecimalNumber spendingOf(const cwMonthList& list)
{
    cwDecimalNumber sum;
    for (qsizetype i = 1; i < list.size(); ++i) {
        const cwDecimalNumber amount = list[i].amountValue();
        if (!amount.isNotANumber())
            sum = sum.decimalNumberByAdding(amount);
    }
    return sum;
}

// The year's largest spending, largest first.
QList<QStringList> largestSpending(const cwYear& year)
{
    struct Spent
    {
        double amount;
        QStringList cells;
    };
    QList<Spent> spent;
    const cwCategoryData& data = year.getCatDataDictionary();
    for (auto category = data.cbegin(); category != data.cend(); ++category) {
        for (int month = 0; month < cwMonths::count; ++month) {
            const cwMonthList list = category->value(cwMonths::ids[month]);
            for (qsizetype i = 1; i < list.size(); ++i) {
                const double amount = list[i].amount().toDouble();
                // Text that does not read as a number gives 0 and so is left out.
                if (amount > 0)
                    spent.append({amount, {cwMonths::displayShortName(month), list[i].day(), category.key(),
                                           whole(list[i].amountValue()), list[i].desc()}});
            }
        }
    }
    std::stable_sort(spent.begin(), spent.end(), [](const Spent& a, const Spent& b) { return a.amount > b.amount; });
    QList<QStringList> rows{{Texts::tr("Month"),
                             Texts::tr("Day"),
                             Texts::tr("Category"),
                             Texts::tr("Amount"),
                             Texts::tr("Description")}};
    for (qsizetype i = 0; i < spent.size() && i < largestCount; ++i)
        rows.append(spent[i].cells);
    return rows;
}

// Each category's spending month by month and in the year; where the year has envelopes, each
// month's envelope and what was left of it below.
QList<QStringList> categoryMonths(const cwYear& year)
{
    QStringList titles{Texts::tr("Category")};
    for (int month = 0; month < cwMonths::count; ++month)
        titles.append(cwMonths::displayShortName(month));
    titles.append(Texts::tr("Year"));
    QList<QStringList> rows{titles};
    const cwCategoryData& data = year.getCatDataDictionary();
    bool envelopes = false;
    // If any category has a non-zero envelope in any month, every category gets the envelope and
    // left rows, so all categories show the same rows.
    for (const cwMonthMap& months : data)
        for (const cwMonthList& list : months)
            envelopes = envelopes || (!list.isEmpty() && list[0].amountValue().compareWithZero() != 0);
    const QList<cwCategoryRow>& catArray = year.getCatArray();
    // Rows follow the budget table's categories after its fixed rows. A category name missing from
    // the dictionary gives empty month lists.
    for (qsizetype row = cwCategoryRow::fixedRowCount; row < catArray.size(); ++row) {
        const cwMonthMap months = data.value(catArray[row].desc);
        QStringList spent{catArray[row].desc};
        QStringList envelope{Texts::tr("  envelope")};
        QStringList left{Texts::tr("  left")};
        cwDecimalNumber spentSum, envelopeSum;
        for (const QString& id : cwMonths::ids) {
            const cwMonthList list = months.value(id);
            const cwDecimalNumber monthSpent = spendingOf(list);
            const cwDecimalNumber monthEnvelope = list.isEmpty() ? cwDecimalNumber() : list[0].amountValue();
            spent.append(whole(monthSpent));
            envelope.append(whole(monthEnvelope));
            // Left is that month's envelope less that month's spending alone. For example, an
            // envelope of 200 and spending of 230.5 show -30.
            left.append(whole(monthEnvelope.decimalNumberBySubtracting(monthSpent)));
            spentSum = spentSum.decimalNumberByAdding(monthSpent);
            envelopeSum = envelopeSum.decimalNumberByAdding(monthEnvelope);
        }
        spent.append(whole(spentSum));
        envelope.append(whole(envelopeSum));
        left.append(whole(envelopeSum.decimalNumberBySubtracting(spentSum)));
        rows.append(spent);
        if (envelopes)
            rows << envelope << left;
    }
    return rows;
}

}  // namespace

// The report is laid out in one pass, top to bottom. The budget table and the category months each
// start a new page unless the current page is still empty. Figure columns keep their full width
// and are drawn whole. The frame's height is the page count times the strip height.
cwYearReport::cwYearReport(const cwYear& year, const QString& title, cwPrintInfo* printInfo)
    : cwPrintableView(QRectF()), _printInfo(printInfo), _chart(cwOverviewCharts::monthsChart(year)), _title(title)
{
    const QSizeF paper = printInfo->paperSize();
    _width = float(paper.width()) - 2 * leftInset;

    addHeading(Texts::tr("The year's months"));
    addChart(chartHeight);
    addHeading(Texts::tr("Largest spending"));
    addTable(largestSpending(year), {1, 3}, false);

    newPageUnlessRoomFor(stripHeight());
    addHeading(Texts::tr("Budget table"));
    QSet<int> figures;
    for (int column = 1; column < 14; ++column)
        figures.insert(column);
    addTable(budgetTableRows(year.getCatArray(), true), figures, true);

    newPageUnlessRoomFor(stripHeight());
    addHeading(Texts::tr("Each category's months"));
    figures.insert(14);
    addTable(categoryMonths(year), figures, false);

    setFrame(QRectF(0, 0, paper.width(), _pages * stripHeight()));
}

cwYearReport::~cwYearReport() = default;

// stripHeight reads these margins and this scaling factor back, so the pages match only when they
// are set before the report is laid out.
void cwYearReport::setUpPrintInfo(cwPrintInfo& printInfo)
{
    printInfo.setOrientation(QPageLayout::Landscape);
    printInfo.setMargins(margin, margin);
    printInfo.setScalingFactor(1.0f);
}

// Example: paper 600 high with top and bottom margins of 36 and a factor of 1 gives strips 528
// high.
float cwYearReport::stripHeight() const
{
    const float paperHeight = float(_printInfo->paperSize().height());
    return (paperHeight - (_printInfo->topMargin() + _printInfo->bottomMargin())) / _printInfo->scalingFactor();
}

// The report moves to a new page only when something is already on the current one, so an item
// taller than a whole strip stays on an empty page instead of opening pages without end. Asking
// for stripHeight() therefore means: start afresh unless this page is empty.
void cwYearReport::newPageUnlessRoomFor(float height)
{
    if (_y > 0 && _y + height > stripHeight()) {
        ++_pages;
        _y = 0;
    }
}

void cwYearReport::addHeading(const QString& text)
{
    // A heading stays with at least two rows of what it heads.
    newPageUnlessRoomFor(rowHeight * 4);
    // A blank row goes above every heading except one at the very top of a page. The heading
    // itself takes 1.5 rows.
    if (_y > 0)
        _y += rowHeight;
    _items.append({_pages - 1, QRectF(leftInset, _y, _width, rowHeight * 1.5), text, true});
    _y += rowHeight * 1.5f;
}

// The item only reserves a full-width place; drawRect renders _chart into it.
void cwYearReport::addChart(float height)
{
    newPageUnlessRoomFor(height);
    Item chart{_pages - 1, QRectF(leftInset, _y, _width, height), QString()};
    chart.chart = true;
    _items.append(chart);
    _y += height;
}

// Each column is as wide as its widest text in the 8-point font, plus cellGap. The first row sets
// the column count, and longer rows are cut to it.
void cwYearReport::addTable(const QList<QStringList>& rows, const QSet<int>& figureColumns, bool notes)
{
    if (rows.isEmpty())
        return;
    const cwTextAttributes text = attributes(8.0f);
    const int columns = int(rows.first().size());
    QList<float> widths(columns, 0.0f);
    for (const QStringList& row : rows)
        for (int column = 0; column < columns && column < row.size(); ++column)
            widths[column] = std::max(widths[column], float(widthOfText(row[column], text)) + cellGap);
    // The figures keep their width; text columns give up room for the notes, down to a third.
    const float room = _width - (notes ? notesWidth : 0.0f);
    const float used = std::accumulate(widths.cbegin(), widths.cend(), 0.0f);
    if (used > room) {
        float texts = 0;
        for (int column = 0; column < columns; ++column)
            texts += figureColumns.contains(column) ? 0.0f : widths[column];
        // Example: widths totalling 700, room of 600 and text columns of 250 give max(1/3, 1 −
        // 100/250) = 0.6, so the text columns become 150 and the table fits. With text columns of
        // 120 the scale stays at 1/3, and the table stays 620 wide.
        const float scale = texts > 0 ? std::max(1.0f / 3, 1.0f - (used - room) / texts) : 1.0f;
        for (int column = 0; column < columns; ++column)
            if (!figureColumns.contains(column))
                widths[column] *= scale;
    }
    QList<float> x;
    float at = leftInset;
    for (const float width : std::as_const(widths)) {
        x.append(at);
        at += width;
    }
    const auto addRow = [&](const QStringList& cells) {
        for (int column = 0; column < columns && column < cells.size(); ++column) {
            // A cell stops half a gap short of its column, which leaves space before the next
            // column. Titles take the full width.
            Item cell{_pages - 1, QRectF(x[column], _y, widths[column] - cellGap / 2, rowHeight), cells[column]};
            cell.figure = figureColumns.contains(column);
            _items.append(cell);
        }
        _y += rowHeight;
    };
    QStringList titles = rows.first();
    // The notes column gets whatever is left between the last column and the right edge of the
    // text area.
    if (notes) {
        titles.append(Texts::tr("Notes"));
        x.append(at);
        widths.append(leftInset + _width - at);
    }
    const auto addTitles = [&] {
        for (int column = 0; column < titles.size(); ++column) {
            Item title{_pages - 1, QRectF(x[column], _y, widths[column], rowHeight), titles[column]};
            title.figure = figureColumns.contains(column);
            _items.append(title);
        }
        _y += rowHeight;
    };
    addTitles();
    // Row 0 holds the titles. A row that would run past the bottom of the strip opens a new page,
    // and that page starts with the titles again.
    for (qsizetype row = 1; row < rows.size(); ++row) {
        if (_y + rowHeight > stripHeight()) {
            ++_pages;
            _y = 0;
            addTitles();
        }
        addRow(rows[row]);
    }
}

// Pages are numbered from 1, and _pages counts them.
bool cwYearReport::knowsPageRange(cwPageRange& range)
{
    range.location = 1;
    range.length = quint32(_pages);
    return true;
}

// In these coordinates y grows upward, so page 1 is the strip at the top and each later page lies
// one strip lower. Example: bounds starting at y 0 with three strips of 500 put page 1 at 1000 to
// 1500 and page 3 at 0 to 500.
QRectF cwYearReport::rectForPage(int page)
{
    const QRectF b = bounds();
    const float h = stripHeight();
    return QRectF(b.x(), b.y() + b.height() - page * h, b.width(), h);
}

// Turns each place, measured down from its page's top, into view coordinates measured up. Example:
// page index 1 and strips of 500 in bounds 0 to 1500 give a stripTop of 1000, so a row at y 28 and
// 14 high spans 958 to 972. Only items that meet the area are drawn. Figures are drawn whole, and
// other text is elided to fit.
void cwYearReport::drawRect(const QRectF& area)
{
    const cwTextAttributes text = attributes(8.0f);
    const cwTextAttributes heading = attributes(10.0f);
    const float top = float(bounds().y() + bounds().height());
    for (const Item& item : std::as_const(_items)) {
        const float stripTop = top - item.page * stripHeight();
        const QRectF rect(item.place.x(), stripTop - item.place.y() - item.place.height(), item.place.width(),
                          item.place.height());
        if (!rect.intersects(area))
            continue;
        if (item.chart) {
            drawPicture(rect, [this](QPainter& painter, const QRectF& target) {
                cwOverviewCharts::render(_chart.get(), painter, target);
            });
            continue;
        }
        drawInRect(item.text, rect, item.heading ? heading : text,
                   item.figure ? cwTextFit::Whole : cwTextFit::Elide);
    }
}

void cwYearReport::drawPageBorderWithSize(const QSizeF& pageSize)
{
    // The report's title in the top margin of every page.
    const QRectF line(leftInset, pageSize.height() - margin / 2 - rowHeight, pageSize.width() - 2 * leftInset,
                      rowHeight);
    // The line's top lies half a margin below the page's top edge, within the top margin.
    drawInRect(_title, line, attributes(8.0f), cwTextFit::Elide);
}
