#include "platform/cwPrintableView.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace {

// Texts are measured unhinted, at a hundred times their size, on a surface of 72 dots per
// inch: a dot is a point there, and no rounding of glyph widths to whole dots shows.
const qreal measuringScale = 100.0;

QFontMetricsF measuringMetrics(const cwTextAttributes& attributes)
{
    static const QImage pointSurface = [] {
        QImage surface(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = qRound(72.0 / 0.0254);
        surface.setDotsPerMeterX(dotsPerMeter);
        surface.setDotsPerMeterY(dotsPerMeter);
        return surface;
    }();
    QFont font = attributes.font;
    font.setPointSizeF(attributes.font.pointSizeF() * measuringScale);
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(font, &pointSurface);
}

// The text shortened with an ellipsis to the width. A long text is first cut where no
// rectangle of that width could show more of it (no printed character is narrower than a
// quarter point), so that the time taken follows what prints, not the length of the text.
QString shortenedText(const QString& text, qreal width, const cwTextAttributes& attributes)
{
    const QFontMetricsF metrics = measuringMetrics(attributes);
    const qreal room = width * measuringScale;
    qsizetype most = qsizetype(width * 4.0) + 16;
    if (text.size() <= most)
        return metrics.elidedText(text, Qt::ElideRight, room);
    if (text.at(most - 1).isHighSurrogate())
        --most;
    return metrics.elidedText(text.left(most) + QChar(0x2026), Qt::ElideRight, room);
}

}  // namespace

cwPrintableView::cwPrintableView(const QRectF& frame)
    : _frame(frame)
{
}

cwPrintableView::~cwPrintableView() = default;

QRectF cwPrintableView::frame() const
{
    return _frame;
}

void cwPrintableView::setFrame(const QRectF& frame)
{
    _frame = frame;
}

QRectF cwPrintableView::bounds() const
{
    return QRectF(QPointF(0, 0), _frame.size());
}

qreal cwPrintableView::widthOfText(const QString& text, const cwTextAttributes& attributes)
{
    return measuringMetrics(attributes).horizontalAdvance(text) / measuringScale;
}

void cwPrintableView::drawInRect(const QString& text, const QRectF& rect, const cwTextAttributes& attributes,
                                 cwTextFit fit)
{
    if (!_painter)
        return;
    const QRectF target(rect.x(), _flipTop - (rect.y() + rect.height()), rect.width(), rect.height());

    // The painter's unit is the point, while the device turns font points into its own
    // dots; the font is given the size that comes out as that many painter units.
    QFont font = attributes.font;
    font.setPointSizeF(attributes.font.pointSizeF() * 72.0 / _painter->device()->logicalDpiY());

    const QString shown = fit == cwTextFit::Elide ? shortenedText(text, target.width(), attributes) : text;
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(fit == cwTextFit::Wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    QTextLayout layout(shown, font, _painter->device());
    layout.setTextOption(option);

    layout.beginLayout();
    for (qreal y = 0;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        if (fit == cwTextFit::Wrap)
            line.setLineWidth(target.width());
        else
            line.setNumColumns(int(shown.size()));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();

    // Lines that do not fit into the rectangle's height are left out; the first line is
    // cut at the rectangle's edges, except that a whole line keeps all of its width.
    QRectF clip = target;
    if (fit == cwTextFit::Whole && layout.lineCount() > 0)
        clip.setWidth(qMax(clip.width(), layout.lineAt(0).naturalTextWidth() + 1.0));
    _painter->save();
    _painter->setClipRect(clip, Qt::IntersectClip);
    _painter->setPen(attributes.foreground);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (i > 0 && line.y() + line.height() > target.height())
            break;
        line.draw(_painter, target.topLeft());
    }
    _painter->restore();
}

void cwPrintableView::drawPicture(const QRectF& rect, const PictureDrawer& draw)
{
    if (!_painter)
        return;
    _painter->save();
    draw(*_painter, QRectF(rect.x(), _flipTop - (rect.y() + rect.height()), rect.width(), rect.height()));
    _painter->restore();
}

void cwPrintableView::beginDrawing(QPainter* painter, qreal flipTop)
{
    _painter = painter;
    _flipTop = flipTop;
}

void cwPrintableView::endDrawing()
{
    _painter = nullptr;
}
