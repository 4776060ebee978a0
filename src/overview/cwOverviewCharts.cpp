/*
 * Builds the year overview's Qt charts from the figures of cwOverviewFigures and from a
 * cwYearComparison, and draws or writes a chart that no view shows. Each chart function returns a
 * new QChart, which the caller owns, with its series and axes already added. newChart gives every
 * chart the same title style, and amountAxis makes each value axis so that zero stays in range.
 * render lends a chart to a temporary scene for one paint. save chooses PNG, SVG or PDF by the
 * file suffix and draws through render at kSavedSize.
 */
#include "overview/cwOverviewCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>

#include "core/cwYear.h"
#include "core/cwYearComparison.h"
#include "overview/cwOverviewFigures.h"
#include "platform/cwColors.h"

namespace {
// The charts' texts, in the language the program speaks.
struct Texts
{
    // Gives Texts a tr() that looks texts up under the context cwOverviewCharts, so the charts
    // share one translation context although Texts holds nothing else.
    Q_DECLARE_TR_FUNCTIONS(cwOverviewCharts)
};

// Whole numbers, as the budget table shows them.
const QString kWholeNumber = QStringLiteral("%.0f");
// The size a chart is drawn at when saved, in pixels (or points for PDF and SVG).
const QSize kSavedSize(1000, 650);

// The title is bold and 1.3 times its default size. With animation off, a chart is drawn in its
// final state at once, which matters for one saved or printed straight after it is made.
QChart* newChart(const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    QFont font = chart->titleFont();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setBold(true);
    chart->setTitleFont(font);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// One bar per value, in the list's order, each whole number turned into the double that QBarSet
// holds.
QBarSet* barSet(const QString& name, const QList<qint64>& values)
{
    auto* set = new QBarSet(name);
    for (qint64 value : values)
        set->append(double(value));
    return set;
}

// Zero always lies in the range, so every bar starts from the axis, and the top is at least 1 so
// an all-zero or all-negative chart still has a span. For example, low -120 and high 980 give -120
// to 980, which applyNiceNumbers then widens to round tick steps.
QValueAxis* amountAxis(double low, double high)
{
    auto* axis = new QValueAxis;
    axis->setRange(std::min(0.0, low), std::max(high, 1.0));
    axis->applyNiceNumbers();
    axis->setLabelFormat(kWholeNumber);
    return axis;
}
}  // namespace

namespace cwOverviewCharts {

// Any negative month, not only -1, gives the whole-year name.
QString periodName(int month)
{
    return month < 0 ? Texts::tr("Whole Year") : cwMonths::displayName(month);
}

// The bars and the line share one month axis and one value axis. The line's points sit at the
// month indexes 0 to 11 of the category axis, one above each month's group of bars.
QChart* monthsChart(const cwYear& year)
{
    const cwMonthFigures figures = monthFigures(year);
    QChart* chart = newChart(Texts::tr("Budget and Spending by Month"));

    auto* bars = new QBarSeries;
    // In envelope mode the budget figures are the months' envelopes, so the bar set is named for
    // them.
    bars->append(barSet(year.isEnvelopeEnabled() ? Texts::tr("Envelopes")
                                                 : Texts::tr("Budget"),
                        figures.budget));
    bars->append(barSet(Texts::tr("Spending"), figures.spending));
    chart->addSeries(bars);

    auto* line = new QLineSeries;
    line->setName(Texts::tr("Remaining This Year"));
    for (int month = 0; month < cwMonths::count; ++month)
        line->append(month, double(figures.runningRemainder[month]));
    line->setPointsVisible(true);
    // A colour of its own: the bars take the theme's first colours.
    line->setPen(QPen(chartLineColor(), 2.5));
    chart->addSeries(line);

    auto* months = new QBarCategoryAxis;
    for (int month = 0; month < cwMonths::count; ++month)
        months->append(cwMonths::displayShortName(month));
    chart->addAxis(months, Qt::AlignBottom);
    // The three lists are joined so that one value range fits every bar and every point of the
    // line. monthFigures gives each list one value per month.
    QList<qint64> all = figures.budget + figures.spending + figures.runningRemainder;
    const auto [low, high] = std::minmax_element(all.cbegin(), all.cend());
    QValueAxis* amounts = amountAxis(double(*low), double(*high));
    chart->addAxis(amounts, Qt::AlignLeft);
    // Each series, bars and line alike, is attached to both axes, so they are all drawn to the
    // same scale.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(months);
        series->attachAxis(amounts);
    }
    return chart;
}

// categoryFigures hands the figures over largest first, and walking them backwards puts the
// largest at the top. low and high start at 0 and take in every spending and envelope figure.
QChart* categoriesChart(const cwYear& year, int month)
{
    const QList<cwCategoryFigure> figures = categoryFigures(year, month);
    const bool envelopes = year.isEnvelopeEnabled();
    QChart* chart =
        newChart(Texts::tr("Spending by Category: %1").arg(periodName(month)));

    // Horizontal bars are laid out from the bottom up: the largest goes last, to the top.
    auto* spending = new QBarSet(Texts::tr("Spending"));
    auto* envelope = new QBarSet(Texts::tr("Envelope"));
    auto* names = new QBarCategoryAxis;
    qint64 low = 0;
    qint64 high = 0;
    for (auto figure = figures.crbegin(); figure != figures.crend(); ++figure) {
        spending->append(double(figure->spending));
        envelope->append(double(figure->envelope));
        names->append(figure->name);
        low = std::min({low, figure->spending, figure->envelope});
        high = std::max({high, figure->spending, figure->envelope});
    }
    // The amounts stand beside the bars, on the chart's background: dark, as the axes' labels.
    spending->setLabelColor(Qt::black);
    envelope->setLabelColor(Qt::black);
    // The envelope set is filled in both modes so that the loop stays the same. Outside envelope
    // mode no series takes it, so it is deleted here.
    auto* bars = new QHorizontalBarSeries;
    if (envelopes)
        bars->append(envelope);
    else
        delete envelope;
    bars->append(spending);
    bars->setLabelsVisible(true);
    bars->setLabelsFormat(QStringLiteral("@value"));
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(bars);

    chart->addAxis(names, Qt::AlignLeft);
    // The extra tenth leaves room for the labels drawn outside the bar ends. For example, a
    // largest figure of 500 gives an axis to 550 before nice numbers round it.
    QValueAxis* amounts = amountAxis(double(low), double(high) * 1.1);
    chart->addAxis(amounts, Qt::AlignBottom);
    bars->attachAxis(names);
    bars->attachAxis(amounts);
    // The legend is shown only in envelope mode, where two bar sets need telling apart.
    chart->legend()->setVisible(envelopes);
    return chart;
}

// Builds one bar set per year, the latest first, and fills each from the last category to the
// first to match the axis order. totals is indexed as [category][year], and an empty total counts
// as 0.
QChart* yearsChart(const cwYearComparison& comparison)
{
    QChart* chart = newChart(Texts::tr("Spending by Category and Year"));
    auto* names = new QBarCategoryAxis;
    // Horizontal bars are laid out from the bottom up: the first category goes last, to the top.
    for (auto name = comparison.categories.crbegin(); name != comparison.categories.crend(); ++name)
        names->append(*name);
    auto* bars = new QHorizontalBarSeries;
    double low = 0;
    double high = 0;
    // The latest year first in the legend and on top of each group.
    for (qsizetype year = comparison.years.size() - 1; year >= 0; --year) {
        auto* set = new QBarSet(comparison.years[year]);
        for (qsizetype category = comparison.categories.size() - 1; category >= 0; --category) {
            const auto& total = comparison.totals[category][year];
            // The total's text is read as a double and cut toward zero through qint64, as the
            // other charts' whole numbers are: 123.9 gives 123 and -45.7 gives -45.
            const double value = total ? double(qint64(total->stringValue().toDouble())) : 0.0;
            set->append(value);
            low = std::min(low, value);
            high = std::max(high, value);
        }
        set->setLabelColor(Qt::black);
        bars->append(set);
    }
    // Side by side, the bars are too thin for the amounts: the table beside the chart has them.
    bars->setLabelsVisible(comparison.years.size() == 1);
    bars->setLabelsFormat(QStringLiteral("@value"));
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(bars);
    chart->addAxis(names, Qt::AlignLeft);
    QValueAxis* amounts = amountAxis(low, high * 1.1);
    chart->addAxis(amounts, Qt::AlignBottom);
    bars->attachAxis(names);
    bars->attachAxis(amounts);
    chart->legend()->setVisible(true);
    return chart;
}

// The chart joins a scene that lives only for this call, sized to the target so its layout fits.
// It is removed before the scene is destroyed, so the scene's destructor does not delete it and it
// stays the caller's.
void render(QChart* chart, QPainter& painter, const QRectF& target)
{
    QGraphicsScene scene;
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), target.size()));
    scene.setSceneRect(chart->geometry());
    scene.render(&painter, target, scene.sceneRect());
    scene.removeItem(chart);
}

// The suffix is compared in lower case, so "Chart.PNG" is written as PNG. The PNG image is filled
// with white first, because its constructor leaves the pixels unset. An SVG counts as written only
// when the painter ended cleanly and the file is not empty.
bool save(QChart* chart, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QRectF target(QPointF(0, 0), kSavedSize);
    if (suffix == u"png") {
        QImage image(kSavedSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        render(chart, painter, target);
        painter.end();
        return image.save(path, "PNG");
    }
    if (suffix == u"svg") {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(kSavedSize);
        svg.setViewBox(target);
        svg.setTitle(chart->title());
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        render(chart, painter, target);
        return painter.end() && QFileInfo(path).size() > 0;
    }
    if (suffix == u"pdf") {
        QPdfWriter pdf(path);
        pdf.setTitle(chart->title());
        pdf.setCreator(QStringLiteral("Coinwick"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        QPainter painter;
        if (!painter.begin(&pdf))
            return false;
        const QRect page = painter.viewport();
        // The chart keeps its proportions on the page.
        const QSizeF size = QSizeF(kSavedSize).scaled(page.size(), Qt::KeepAspectRatio);
        // Example: on a viewport 2000 by 1000, 1000×650 scales to about 1538×1000, so both axes
        // grow by about 1.54 and the chart, laid out at 1000×650, fills the page's height.
        painter.scale(size.width() / kSavedSize.width(), size.height() / kSavedSize.height());
        render(chart, painter, target);
        return painter.end();
    }
    return false;
}

}  // namespace cwOverviewCharts
