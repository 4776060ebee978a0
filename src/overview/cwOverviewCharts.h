#pragma once

#include <QString>

class cwYear;
struct cwYearComparison;
class QChart;
class QPainter;
class QRectF;

// The two charts of the year overview, made from the model's current totals.
namespace cwOverviewCharts {
// Each month's budget and spending as bars, and the remainder of the year so far as a line.
QChart* monthsChart(const cwYear& year);
// The year's (month -1) or a month's spending per category, largest first, beside its envelope
// in envelope mode.
QChart* categoriesChart(const cwYear& year, int month);
// Each category's total in each of the years compared, the years side by side.
QChart* yearsChart(const cwYearComparison& comparison);
// "Whole Year" for -1, else the month's full name.
QString periodName(int month);

// Draws a chart that no view shows into the rectangle of a painter's device.
void render(QChart* chart, QPainter& painter, const QRectF& target);
// Writes the chart as PNG, SVG or PDF, by the file name's suffix; false when it could not be
// written or the suffix is none of those.
bool save(QChart* chart, const QString& path);
}  // namespace cwOverviewCharts
