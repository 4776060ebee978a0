#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

// A font and a colour for drawn text.
struct cwTextAttributes
{
    QFont font;
    QColor foreground;
};

// How a text meets a rectangle narrower than itself: wrapped onto further lines, kept whole
// on one line (the caller made the rectangle wide enough), or shortened with an ellipsis.
enum class cwTextFit
{
    Wrap,
    Whole,
    Elide
};

// A run of pages: the first page number and how many follow.
struct cwPageRange
{
    quint32 location = 1;
    quint32 length = 1;
};

// A view that the print operation prints page by page. It works in points in its own
// coordinates, origin at the bottom left and y growing upwards; cwPrintOperation maps
// them onto the sheet. The operation asks knowsPageRange() first, then for every page
// rectForPage(), draws that strip with drawRect() and lets the view add the page border
// with drawPageBorderWithSize(), where the view's coordinates are those of the sheet.
class cwPrintableView
{
public:
    explicit cwPrintableView(const QRectF& frame);
    virtual ~cwPrintableView();

    cwPrintableView(const cwPrintableView&) = delete;
    cwPrintableView& operator=(const cwPrintableView&) = delete;

    QRectF frame() const;
    void setFrame(const QRectF& frame);
    QRectF bounds() const;  // the frame's size at origin (0, 0)

    virtual bool knowsPageRange(cwPageRange& range) = 0;
    virtual QRectF rectForPage(int page) = 0;
    virtual void drawRect(const QRectF& area) = 0;
    virtual void drawPageBorderWithSize(const QSizeF& pageSize) = 0;

    // The width in points that the text takes on one line, the same on every printer.
    static qreal widthOfText(const QString& text, const cwTextAttributes& attributes);

protected:
    // Lays the text out from the rectangle's top-left corner, left-aligned. Wrapped at its
    // width, nothing is drawn outside the rectangle; a whole line may reach past its right
    // edge; a shortened one ends in an ellipsis inside it.
    void drawInRect(const QString& text, const QRectF& rect, const cwTextAttributes& attributes,
                    cwTextFit fit = cwTextFit::Wrap);
    // Has draw paint a picture (a chart) into the rectangle with the operation's painter, which it
    // is given with the rectangle in the painter's own coordinates (y growing downwards).
    using PictureDrawer = std::function<void(QPainter& painter, const QRectF& target)>;
    void drawPicture(const QRectF& rect, const PictureDrawer& draw);

private:
    friend class cwPrintOperation;

    // While the operation draws, its painter works in points with y growing downwards
    // from the height flipTop of the view's coordinates.
    void beginDrawing(QPainter* painter, qreal flipTop);
    void endDrawing();

    QRectF _frame;
    QPainter* _painter = nullptr;
    qreal _flipTop = 0;
};
