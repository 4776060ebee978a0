/*
 * Shows the year overview in its own top-level window, with three tabs and buttons that save or
 * print the chart of the tab in front. The constructor builds the widgets, then refresh makes
 * every chart from the model. A budgetTableChanged signal only restarts a zero-interval
 * single-shot timer, so a burst of changes leads to a single refresh once control returns to the
 * event loop. Charts for saving and printing are made fresh by newCurrentChart and freed after
 * use, apart from the charts the views hold. The window is placed beside the main window each time
 * it is opened.
 */
#include "overview/cwOverviewWindow.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "budget/MyDataSource.h"
#include "datafile/cwURLFormat.h"
#include "overview/cwOverviewCharts.h"
#include "overview/cwYearsPage.h"
#include "platform/cwPrintOperation.h"
#include "platform/cwSavePanel.h"
#include "sheets/cwCloseKeys.h"

namespace {
// The minimum size keeps a chart readable, and it counts toward the window's minimumSizeHint,
// which limits how far placeBesideMainWindow narrows the window.
QChartView* newChartView(QWidget* parent, const QString& name)
{
    auto* view = new QChartView(parent);
    // The chart is drawn in the view's viewport, which the keyboard reaches: both go by its name.
    view->setAccessibleName(name);
    view->viewport()->setAccessibleName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(400, 280);
    return view;
}

// Puts a new chart into the view; the view owns it and lets go of the one it showed.
void showChart(QChartView* view, QChart* chart)
{
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}
}  // namespace

// Each child takes this window as its parent, so Qt deletes them with it. Qt::Window makes the
// widget a top-level window even though it has a parent.
cwOverviewWindow::cwOverviewWindow(MyDataSource& model, QWidget* parent)
    : QWidget(parent, Qt::Window),
      _model(model),
      _tabs(new QTabWidget(this)),
      _monthsView(newChartView(this, tr("Chart of the months"))),
      _categoriesView(newChartView(this, tr("Chart of the categories"))),
      _period(new QComboBox(this)),
      _yearsPage(new cwYearsPage(model, this)),
      _refreshSoon(new QTimer(this))
{
    setWindowTitle(tr("Year Overview"));
    setObjectName(QStringLiteral("yearOverview"));
    _tabs->setAccessibleName(tr("Overview pages"));

    auto* categoriesPage = new QWidget(this);
    auto* categoriesLayout = new QVBoxLayout(categoriesPage);
    auto* periodRow = new QHBoxLayout;
    auto* periodLabel = new QLabel(tr("Spending in:"), categoriesPage);
    periodLabel->setBuddy(_period);
    // Each period item carries its month index as data, with -1 for the whole year, and refresh
    // and newCurrentChart read that index back for categoriesChart.
    _period->addItem(cwOverviewCharts::periodName(-1), -1);
    for (int month = 0; month < cwMonths::count; ++month)
        _period->addItem(cwOverviewCharts::periodName(month), month);
    periodRow->addWidget(periodLabel);
    periodRow->addWidget(_period);
    periodRow->addStretch();
    categoriesLayout->addLayout(periodRow);
    categoriesLayout->addWidget(_categoriesView);

    _tabs->addTab(_monthsView, tr("Months"));
    _tabs->addTab(categoriesPage, tr("Categories"));
    _tabs->addTab(_yearsPage, tr("Years"));

    auto* save = new QPushButton(tr("Save Chart…"), this);
    auto* print = new QPushButton(tr("Print…"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(print);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(_tabs);
    layout->addLayout(buttons);
    resize(900, 620);

    closeWithWindowKeys(this);

    // A single-shot timer with a zero interval fires once after the events already queued. Each
    // budgetTableChanged restarts it, so ten changes in one pass of the event loop lead to one
    // refresh.
    _refreshSoon->setSingleShot(true);
    _refreshSoon->setInterval(0);
    connect(_refreshSoon, &QTimer::timeout, this, &cwOverviewWindow::refresh);
    connect(&_model, &MyDataSource::budgetTableChanged, _refreshSoon, qOverload<>(&QTimer::start));
    // A change of period remakes all the charts, not only the categories chart.
    connect(_period, &QComboBox::currentIndexChanged, this, &cwOverviewWindow::refresh);
    connect(save, &QPushButton::clicked, this, &cwOverviewWindow::saveChart);
    connect(print, &QPushButton::clicked, this, &cwOverviewWindow::printChart);
    // The charts are made now, so the window is not empty before the model's first change.
    refresh();
}

void cwOverviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each time it is opened, not when the window system shows it again (after minimising).
    if (!event->spontaneous())
        placeBesideMainWindow();
}

// The size starts as the current size, capped to the screen's available area less the main
// window's frame. Beside the main window the width may shrink further, but never below the minimum
// size hint. Example: area 0–1919 and main frame 0–1199 give right 720 and left 0. A 1-pixel frame
// on each side leaves 718 of side room, so a window 900 wide shrinks to 718 if its hint allows,
// and its frame, 720 wide, moves to x 1200.
void cwOverviewWindow::placeBesideMainWindow()
{
    // With no parent there is no main window: the frame counts as none, and the window is only
    // kept within its own screen's available area.
    QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = main ? main->screen() : this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The window manager's frame around the overview, as it is around the main window.
    const QMargins frame = main ? QMargins(main->geometry().left() - main->frameGeometry().left(),
                                           main->geometry().top() - main->frameGeometry().top(),
                                           main->frameGeometry().right() - main->geometry().right(),
                                           main->frameGeometry().bottom() - main->geometry().bottom())
                                : QMargins();
    const QSize room = area.size().shrunkBy(frame);
    const QSize smallest = minimumSizeHint().boundedTo(room);
    int width = std::min(this->width(), room.width());
    const int height = std::min(this->height(), room.height());
    QRect beside;
    int right = 0;
    int left = 0;
    if (main) {
        beside = main->frameGeometry();
        right = area.right() - beside.right();
        left = beside.left() - area.left();
        // Narrower, down to what it needs, where that keeps it off the main window.
        const int sideRoom = std::max(right, left) - frame.left() - frame.right();
        if (width > sideRoom)
            width = std::max(sideRoom, smallest.width());
    }
    const QSize size(width, height);
    QRect wanted(QPoint(), size.grownBy(frame));
    if (main) {
        // Right of the main window where it fits, else left of it, else where there is most room.
        if (wanted.width() <= right || right >= left)
            wanted.moveLeft(beside.right() + 1);
        else
            wanted.moveRight(beside.left() - 1);
        wanted.moveTop(beside.top());
    }
    // Clamping keeps the frame within the available area. The std::max keeps the upper bound from
    // falling below the lower one, so a window wider than the area is pinned to the area's left
    // edge.
    wanted.moveLeft(std::clamp(wanted.left(), area.left(), std::max(area.left(), area.right() + 1 - wanted.width())));
    wanted.moveTop(std::clamp(wanted.top(), area.top(), std::max(area.top(), area.bottom() + 1 - wanted.height())));
    // For a top-level window, resize sets the size without the frame, and move places the frame's
    // top-left corner.
    resize(size);
    move(wanted.topLeft());
}

// Tab 0 is the months tab. The years tab is recognised by its widget, and any other tab counts as
// the categories tab, using the period chosen in the combo box.
QChart* cwOverviewWindow::newCurrentChart() const
{
    if (_tabs->currentIndex() == 0)
        return cwOverviewCharts::monthsChart(_model.year());
    if (_tabs->currentWidget() == _yearsPage)
        return _yearsPage->newChart();
    return cwOverviewCharts::categoriesChart(_model.year(), _period->currentData().toInt());
}

// Stopping the timer keeps a pending refresh from making the same charts again just after a direct
// call. All three tabs are remade, not only the one in front.
void cwOverviewWindow::refresh()
{
    _refreshSoon->stop();
    showChart(_monthsView, cwOverviewCharts::monthsChart(_model.year()));
    showChart(_categoriesView, cwOverviewCharts::categoriesChart(_model.year(), _period->currentData().toInt()));
    _yearsPage->refresh();
}

// The save goes ahead only when the panel's modal run returns 1. The chart is made fresh and freed
// when the function returns, and a failed write, such as a suffix that save does not know, brings
// a warning naming the path.
void cwOverviewWindow::saveChart()
{
    cwSavePanel panel;
    panel.setAllowedFileTypes({QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")},
                              tr("Chart files"));
    panel.setMessage(tr("Save Chart AS (PNG, SVG or PDF)"));
    if (panel.runModalForDirectory(QDir::homePath(), QString()) != 1)
        return;
    const QString path = QUrl(filePathToURL(URLToFilePath(panel.URL()))).toLocalFile();
    const std::unique_ptr<QChart> chart(newCurrentChart());
    if (!cwOverviewCharts::save(chart.get(), path))
        _model.modalAlertMessage(tr("The chart could not be saved as %1.").arg(path),
                                 tr("WARNING"), false, this);
}

void cwOverviewWindow::printChart()
{
    // Each call of the drawing function makes its own chart and frees it after drawing, so the
    // charts the views show are never handed to the print code.
    cwPrintOperation::runPictureOperation(this, QPageLayout::Landscape, [this](QPainter& painter, const QRectF& area) {
        const std::unique_ptr<QChart> chart(newCurrentChart());
        cwOverviewCharts::render(chart.get(), painter, area);
    });
}
