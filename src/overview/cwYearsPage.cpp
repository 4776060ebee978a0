/*
 * Shows the window's year beside years read from other data files, as a table and a chart of their
 * comparison. addYears and removeAddedYears change the list of added years, and each ends in
 * refresh. refresh orders all labels, builds the comparison, translates its titles into _rows and
 * reloads the table and chart from them. The page is the table's own data source: it reads _rows
 * while skipping the title row, and each column identifier is the column's index as text. The
 * table widget is made anew only when the titles change, so a refresh with the same years keeps it
 * and only reloads.
 */
#include "overview/cwYearsPage.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "budget/MyDataSource.h"
#include "core/cwYear.h"
#include "datafile/cwURLFormat.h"
#include "datafile/cwYearFile.h"
#include "overview/cwOverviewCharts.h"
#include "platform/cwOpenPanel.h"
#include "platform/cwTableView.h"

namespace {
// Years named by a number in their order, the others after them in the order they came.
bool labelBefore(const QString& a, const QString& b)
{
    // Numeric labels come before the others, and two numeric labels go by value. Two other labels
    // compare equal, so stable_sort keeps their order. Example: "This year", "2024", "2022" become
    // "2022", "2024", "This year".
    bool aIsYear = false;
    bool bIsYear = false;
    const int aYear = a.toInt(&aIsYear);
    const int bYear = b.toInt(&bIsYear);
    if (aIsYear != bIsYear)
        return aIsYear;
    return aIsYear && aYear < bYear;
}

// A title of the comparison's table as the window shows it, in the language the program speaks
// (the listing on standard output keeps the comparison's own titles).
QString shownTitle(const QString& title)
{
    // Only the first column's title is matched whole. Each other title is a label followed by one
    // of the suffixes below: the label is kept as it is and the rest is translated, so "2023
    // Average" becomes the translation of "%1 Average" with 2023 in it. A title that matches
    // nothing is shown unchanged.
    if (title == u"Category")
        return cwYearsPage::tr("Category");
    // " Change %" before " Change", which it ends with too.
    static const std::pair<QLatin1StringView, const char*> perYear[] = {
        {QLatin1StringView(" Total"), QT_TRANSLATE_NOOP("cwYearsPage", "%1 Total")},
        {QLatin1StringView(" Average"), QT_TRANSLATE_NOOP("cwYearsPage", "%1 Average")},
        {QLatin1StringView(" Change %"), QT_TRANSLATE_NOOP("cwYearsPage", "%1 Change %")},
        {QLatin1StringView(" Change"), QT_TRANSLATE_NOOP("cwYearsPage", "%1 Change")},
    };
    for (const auto& [suffix, shown] : perYear) {
        if (title.endsWith(suffix))
            return cwYearsPage::tr(shown).arg(title.chopped(suffix.size()));
    }
    return title;
}
}  // namespace

// The table starts as a plain placeholder widget, so table() returns null until the first refresh
// puts a cwTableView in its place in the layout. The table gets one part of the height, the chart
// two.
cwYearsPage::cwYearsPage(MyDataSource& model, QWidget* parent)
    : QWidget(parent), _model(model), _years(new QLabel(this)), _table(new QWidget(this)),
      _chartView(new QChartView(this))
{
    setObjectName(QStringLiteral("yearsPage"));
    _years->setObjectName(QStringLiteral("yearsCompared"));
    _years->setWordWrap(true);
    auto* add = new QPushButton(tr("Add Years…"), this);
    add->setObjectName(QStringLiteral("addYears"));
    auto* remove = new QPushButton(tr("Remove Added Years"), this);
    remove->setObjectName(QStringLiteral("removeYears"));
    auto* row = new QHBoxLayout;
    row->addWidget(_years, 1);
    row->addWidget(add);
    row->addWidget(remove);

    _chartView->setRenderHint(QPainter::Antialiasing);
    _chartView->setAccessibleName(tr("Chart of the years"));
    _chartView->viewport()->setAccessibleName(_chartView->accessibleName());
    _chartView->setMinimumSize(400, 240);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(_table, 1);
    layout->addWidget(_chartView, 2);
    connect(add, &QPushButton::clicked, this, &cwYearsPage::addYears);
    connect(remove, &QPushButton::clicked, this, &cwYearsPage::removeAddedYears);
}

cwYearsPage::~cwYearsPage() = default;

cwTableView* cwYearsPage::table() const
{
    // Null while _table is still the constructor's placeholder, before any refresh.
    return qobject_cast<cwTableView*>(_table);
}

void cwYearsPage::addYears()
{
    cwOpenPanel panel;
    panel.setAllowsMultipleSelection(true);
    panel.setAllowedFileTypes({QStringLiteral("txt")});
    panel.setMessage(tr("Choose the years to compare with this one"));
    const QString shown = _model.getFilePath();
    // The panel opens in the folder of the window's file, or in the home folder for an unsaved
    // year. Any result other than 1 leaves the added years untouched.
    if (panel.runModalForDirectory(shown.isEmpty() ? QDir::homePath() : QFileInfo(shown).absolutePath(), QString())
        != 1)
        return;
    for (const QString& url : panel.URLs()) {
        // Each chosen URL is turned into a local file path, and the added year's label comes from
        // that path's file name.
        const QString path = QUrl(filePathToURL(URLToFilePath(url))).toLocalFile();
        cwYearRead read = readYear(path);
        // A file that cannot be read gets its own alert and is skipped; the other chosen files are
        // still added, and refresh runs once after all of them.
        if (!read.year) {
            _model.modalAlertMessage(read.error.message, tr("Error"), false, window());
            continue;
        }
        read.year->updateView();
        _added.push_back({yearLabelForFile(path), std::move(read.year)});
    }
    refresh();
}

void cwYearsPage::removeAddedYears()
{
    _added.clear();
    refresh();
}

void cwYearsPage::refresh()
{
    // The window's year is always in the comparison, labelled by its file name, or "This year"
    // when it has no file. The added years follow, and the stable sort orders them all by label
    // before compareYears sees them, so labels and values stay paired index by index.
    const QString shown = _model.getFilePath();
    QList<std::pair<QString, const cwYear*>> years{
        {shown.isEmpty() ? tr("This year") : yearLabelForFile(shown), &_model.year()}};
    for (const AddedYear& added : _added)
        years.append({added.label, added.year.get()});
    std::stable_sort(years.begin(), years.end(), [](const auto& a, const auto& b) { return labelBefore(a.first, b.first); });
    QStringList labels;
    QList<const cwYear*> values;
    for (const auto& [label, year] : years) {
        labels.append(label);
        values.append(year);
    }
    _comparison = compareYears(labels, values);
    _years->setText(tr("Comparing %1").arg(labels.join(QStringLiteral(", "))));

    QList<QStringList> rows = _comparison.rows();
    for (QString& title : rows.first())
        title = shownTitle(title);
    rows.last().first() = tr("All categories");  // the row of every category together
    // The table is kept when the translated titles equal the last ones, since its columns are made
    // from them. The first refresh always builds one, because _rows starts empty.
    const bool sameColumns = !_rows.isEmpty() && _rows.first() == rows.first();
    _rows = rows;
    if (!sameColumns) {
        // Other years, other columns: a table made for them.
        auto* fresh = new cwTableView(this);
        fresh->setObjectName(QStringLiteral("yearsTable"));
        fresh->setAccessibleName(tr("Years compared"));
        fresh->setMinimumHeight(140);
        // Each column's identifier is its index as text, which objectValueForTableColumn turns
        // back into an index into a row. The first column is wider and left aligned; the figures
        // are right aligned.
        for (int column = 0; column < _rows.first().size(); ++column)
            fresh->addTableColumn(QString::number(column), _rows.first()[column], column == 0 ? 160 : 90,
                                  cwTableView::CellKind::Text,
                                  column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        fresh->fitColumnsToTitles();
        fresh->setDataSource(this);
        // The layout item handed back for the old widget is deleted, then the old widget itself,
        // and the new table takes its place in the layout.
        delete layout()->replaceWidget(_table, fresh);
        delete _table;
        _table = fresh;
    }
    table()->reloadData();
    // setChart gives up the view's hold on the old chart, so it is deleted here once the new one
    // is set.
    QChart* old = _chartView->chart();
    _chartView->setChart(newChart());
    delete old;
}

QChart* cwYearsPage::newChart() const
{
    return cwOverviewCharts::yearsChart(_comparison);
}

int cwYearsPage::numberOfRowsInTableView()
{
    // The title row is not a table row; an empty _rows gives 0 rather than -1.
    return int(std::max<qsizetype>(0, _rows.size() - 1));
}

QVariant cwYearsPage::objectValueForTableColumn(const QString& column, int row)
{
    // Table row 0 is _rows[1]. A row or column out of range gives an empty string.
    return _rows.value(row + 1).value(column.toInt());
}

void cwYearsPage::setObjectValue(const QVariant&, const QString&, int)
{
    // The figures follow the years; they are not edited here.
}

bool cwYearsPage::shouldEditTableColumn(const QString&, int)
{
    // Every cell is read-only, which is why setObjectValue does nothing.
    return false;
}

bool cwYearsPage::showsNegativeAmount(const QString& column, int row)
{
    // The category column is never shown as negative. A figure is shown as negative when its text
    // begins with a minus sign, e.g. "-120" in a Change column.
    return column.toInt() > 0 && objectValueForTableColumn(column, row).toString().startsWith(u'-');
}
