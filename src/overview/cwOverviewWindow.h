#pragma once

#include <QWidget>

class MyDataSource;
class QChart;
class QChartView;
class QComboBox;
class QTabWidget;
class QTimer;
class cwYearsPage;

// The year at a glance, in a window beside the main one: a tab with each month's budget and
// spending, a tab with the spending per category of the year or a chosen month, and a tab that
// compares the year with others (cwYearsPage). It follows the model: whenever the budget table's
// values change, the charts are made again from them.
class cwOverviewWindow : public QWidget
{
    Q_OBJECT

public:
    explicit cwOverviewWindow(MyDataSource& model, QWidget* parent = nullptr);

    QChartView* monthsView() const { return _monthsView; }
    QChartView* categoriesView() const { return _categoriesView; }
    QComboBox* periodChooser() const { return _period; }
    cwYearsPage* yearsPage() const { return _yearsPage; }

    void refresh();
    void saveChart();   // asks where, then writes PNG, SVG or PDF by the name's suffix
    void printChart();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Beside the main window (right of it, else left of it) within the screen's available area,
    // shrunk to that area where it would not fit.
    void placeBesideMainWindow();

    // A new chart like the one of the tab shown, for writing or printing; the caller owns it.
    QChart* newCurrentChart() const;

    MyDataSource& _model;
    QTabWidget* _tabs;
    QChartView* _monthsView;
    QChartView* _categoriesView;
    QComboBox* _period;
    cwYearsPage* _yearsPage;
    QTimer* _refreshSoon;  // many changes in a row make the charts once
};
