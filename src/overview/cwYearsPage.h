#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

#include "core/cwYearComparison.h"
#include "platform/cwTableDataSource.h"

class MyDataSource;
class QChart;
class QChartView;
class QLabel;
class cwTableView;
class cwYear;

// The year overview's "Years" tab: the year in the window beside the years of other data files
// the user adds, per category each year's total and monthly average and the change from the
// year before, as a table and as a chart. The years are ordered by their labels (the year in
// each file's name), so that each change is from the year before.
class cwYearsPage : public QWidget, public cwTableDataSource
{
    Q_OBJECT

public:
    explicit cwYearsPage(MyDataSource& model, QWidget* parent = nullptr);
    ~cwYearsPage() override;

    cwTableView* table() const;
    QChartView* chartView() const { return _chartView; }
    const cwYearComparison& comparison() const { return _comparison; }

    // Asks for data files and adds their years; a file that holds no year is refused with an alert.
    void addYears();
    // Keeps only the year in the window.
    void removeAddedYears();
    // The comparison made again from the window's year as it is now.
    void refresh();
    QChart* newChart() const;  // the caller owns it

    int numberOfRowsInTableView() override;
    QVariant objectValueForTableColumn(const QString& column, int row) override;
    void setObjectValue(const QVariant& value, const QString& column, int row) override;
    bool shouldEditTableColumn(const QString& column, int row) override;
    bool showsNegativeAmount(const QString& column, int row) override;

private:
    struct AddedYear
    {
        QString label;
        std::unique_ptr<cwYear> year;
    };

    MyDataSource& _model;
    std::vector<AddedYear> _added;
    cwYearComparison _comparison;
    QList<QStringList> _rows;  // the comparison's table, titles first
    QLabel* _years;
    QWidget* _table;  // the table, once the first comparison made it
    QChartView* _chartView;
};
