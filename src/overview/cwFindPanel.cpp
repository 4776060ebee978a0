/*
 * Builds the find bar and serves as the data source of its own results list. Each edit of the
 * query parses it as a cwFindQuery and runs it against a cwFindIndex built lazily from the
 * controller's year; `_found` keeps the matching index positions, and the list reads each row back
 * through the index. Any change to the year drops the index and, while the bar shows, schedules
 * one search again. Opening an entry commits open edits, brings the register to the entry's month
 * and selects its row. Closing the bar drops the index.
 */
#include "overview/cwFindPanel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "budget/MyDataSource.h"
#include "budget/cwMainWindow.h"
#include "core/cwYear.h"
#include "platform/cwColors.h"
#include "platform/cwTableView.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"
#include "ui_MainMenu.h"

namespace {
// The list's columns by position in foundCells(): their widths, and which hold numbers.
constexpr int kWidths[] = {50, 40, 140, 90, 260, 200};
constexpr int kAmountColumn = 3;
// Their titles as the window shows them; the columns are known by foundTitles(), as listed.
const char* const kShownTitles[] = {
    QT_TRANSLATE_NOOP("cwFindPanel", "Month"),       QT_TRANSLATE_NOOP("cwFindPanel", "Day"),
    QT_TRANSLATE_NOOP("cwFindPanel", "Category"),    QT_TRANSLATE_NOOP("cwFindPanel", "Amount"),
    QT_TRANSLATE_NOOP("cwFindPanel", "Description"), QT_TRANSLATE_NOOP("cwFindPanel", "Note")};
}  // namespace

cwFindPanel::cwFindPanel(MyDataSource& controller, QWidget* parent)
    : QWidget(parent), _controller(controller)
{
    setObjectName(QStringLiteral("findPanel"));
    _query = new QLineEdit(this);
    _query->setObjectName(QStringLiteral("findQuery"));
    _query->setClearButtonEnabled(true);
    _query->setPlaceholderText(
        tr("Words, 19, >100, 20..50, category:Food, month:mar, is:reconciled, -word, OR"));
    _summary = new QLabel(this);
    _summary->setObjectName(QStringLiteral("findSummary"));
    _export = new QPushButton(tr("Export CSV…"), this);
    _export->setObjectName(QStringLiteral("findExport"));
    _print = new QPushButton(tr("Print…"), this);
    _print->setObjectName(QStringLiteral("findPrint"));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("findClose"));
    close->setText(tr("Close"));
    close->setToolTip(tr("Close the search (Esc)"));

    _results = new cwTableView(this);
    _results->setObjectName(QStringLiteral("findResults"));
    const QStringList titles = foundTitles();
    // The titles, `kShownTitles` and `kWidths` are read by the same position, so each title from
    // foundTitles() has one shown name and one width. The Day column (1) and the amount column are
    // right-aligned.
    for (int column = 0; column < titles.size(); ++column)
        _results->addTableColumn(titles[column], tr(kShownTitles[column]), kWidths[column], cwTableView::CellKind::Text,
                                 column == kAmountColumn || column == 1 ? Qt::AlignRight | Qt::AlignVCenter
                                                                        : Qt::AlignLeft | Qt::AlignVCenter);
    _results->fitColumnsToTitles();
    _results->setLastColumnStretches();
    _results->setDataSource(this);
    // The register below keeps most of the window.
    _results->setMinimumHeight(120);
    _results->setMaximumHeight(220);
    // Named for a screen reader, the field's own clear button too.
    _query->setAccessibleName(tr("Find entries"));
    for (QToolButton* clear : _query->findChildren<QToolButton*>())
        clear->setAccessibleName(tr("Clear"));
    _results->setAccessibleName(tr("Found entries"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Find:"), this));
    top->addWidget(_query, 1);
    top->addWidget(_export);
    top->addWidget(_print);
    top->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(_summary);
    layout->addWidget(_results);

    // Each change of the year in a row searches again once.
    _searchAgain = new QTimer(this);
    // A zero interval runs search() once control is back in the event loop. start() on a running
    // single-shot timer restarts it, so several year signals from one change lead to a single
    // search.
    _searchAgain->setSingleShot(true);
    _searchAgain->setInterval(0);
    connect(_searchAgain, &QTimer::timeout, this, &cwFindPanel::search);

    connect(_query, &QLineEdit::textChanged, this, &cwFindPanel::search);
    // Enter opens the selected row, or the first row when none is selected (selectedRow() below
    // 0). openFoundEntry() ignores it when nothing was found.
    connect(_query, &QLineEdit::returnPressed, this, [this] {
        const int row = _results->selectedRow();
        openFoundEntry(row >= 0 ? row : 0);
    });
    connect(_results, &QAbstractItemView::activated, this, [this](const QModelIndex& at) { openFoundEntry(at.row()); });
    connect(_export, &QPushButton::clicked, this, &cwFindPanel::exportRequested);
    connect(_print, &QPushButton::clicked, this, &cwFindPanel::printRequested);
    connect(close, &QToolButton::clicked, this, &cwFindPanel::closePanel);

    const cwYear& year = _controller.year();
    // All five year signals go to yearChanged(), which drops the index, so what was found is never
    // read from an index made before the change.
    connect(&year, &cwYear::figuresChanged, this, &cwFindPanel::yearChanged);
    connect(&year, &cwYear::yearChanged, this, &cwFindPanel::yearChanged);
    connect(&year, &cwYear::categoriesChanged, this, &cwFindPanel::yearChanged);
    connect(&year, &cwYear::categoryRenamed, this, &cwFindPanel::yearChanged);
    connect(&year, &cwYear::changeRecorded, this, &cwFindPanel::yearChanged);
    // The bar starts hidden, and yearChanged() searches only while it is visible.
    hide();
}

cwFindPanel::~cwFindPanel() = default;

void cwFindPanel::openPanel()
{
    _controller.commitOpenEdits();  // an amount still being typed is searched too
    show();
    // search() builds the index anew if closePanel() or yearChanged() dropped it.
    search();
    _query->setFocus(Qt::ShortcutFocusReason);
    _query->selectAll();
}

void cwFindPanel::closePanel()
{
    hide();
    _index.reset();  // a year of many entries is not kept twice while nobody searches
    if (QWidget* window = _controller.getMainWindow())
        window->setFocus();
}

void cwFindPanel::keyPressEvent(QKeyEvent* event)
{
    // The query field and the list leave Escape to the bar.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        closePanel();
        return;
    }
    // Up and Down in the query field choose the entry Enter opens.
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && focusWidget() == _query && !_found.isEmpty()) {
        // For example, with no row selected (-1), Down gives 0; Up from row 0 gives -1, which the
        // clamp turns back into 0. The clamp keeps the choice within 0 to count-1.
        const int row = _results->selectedRow() + (event->key() == Qt::Key_Down ? 1 : -1);
        _results->selectRow(std::clamp(row, 0, int(_found.size()) - 1));
        return;
    }
    QWidget::keyPressEvent(event);
}

QString cwFindPanel::queryText() const
{
    return _query->text();
}

const cwFindIndex& cwFindPanel::index()
{
    // The index is rebuilt on the first use after a reset and kept until the next change or close.
    if (!_index)
        _index = std::make_unique<cwFindIndex>(_controller.year());
    return *_index;
}

void cwFindPanel::yearChanged()
{
    _index.reset();
    // A hidden bar does no search here; openPanel() searches when the bar is shown.
    if (isVisible())
        _searchAgain->start();
}

void cwFindPanel::search()
{
    // Stopping the timer keeps a direct search from being followed by a second, redundant one.
    _searchAgain->stop();
    const cwFindQuery query = cwFindQuery::parse(_query->text());
    // The query runs and the list reloads even when the query is invalid; the summary then shows
    // the parse error in the error color instead of a total.
    _found = index().find(query);
    _results->reloadData();
    if (!query.isValid()) {
        _summary->setText(query.errorMessage());
        _summary->setStyleSheet(QStringLiteral("color: %1").arg(errorTextColor().name()));
    } else {
        const QString total = index().total(_found).stringValue();
        _summary->setText(_found.size() == 1 ? tr("1 entry, total %1").arg(total)
                                             : tr("%1 entries, total %2").arg(_found.size()).arg(total));
        _summary->setStyleSheet(QString());
    }
    _summary->setToolTip(_summary->text());
    // Export and print are offered only when something was found.
    _export->setEnabled(!_found.isEmpty());
    _print->setEnabled(!_found.isEmpty());
}

void cwFindPanel::openFoundEntry(int row)
{
    // A negative row, a row past the end, and an empty list all leave the register alone.
    if (row < 0 || row >= _found.size())
        return;
    _controller.commitOpenEdits();
    const cwFoundEntry found = index().at(_found[row]);
    // Equal entries of one category cannot be told apart: the how-manieth of them it is picks its row.
    const cwMonthList list = _controller.year().getCatDataDictionary().value(found.category).value(
        cwMonths::ids[found.month]);
    // Counts the entries equal to the found one that come before it in its category's month,
    // starting at 1 to pass over the envelope entry. For example, with [envelope, A, B, A] and the
    // found A at position 3, position 1 matches, so earlier is 1 and the second equal row in the
    // register gets selected.
    int earlier = 0;
    for (int position = 1; position < found.position && position < list.size(); ++position)
        earlier += list[position] == found.entry ? 1 : 0;

    cwCheckViewCtrl* view = _controller.getCheckView();
    cwCheckViewData* data = view->getTableViewSource();
    // Tab 1 is the register. From another tab, the register is opened at the month and the tab is
    // switched. If the register already shows a different month, that month is shown with the
    // register's current sort kept.
    if (_controller.getSelectedTab() != 1) {
        view->openNextAt(found.month);
        static_cast<cwMainWindow*>(_controller.getMainWindow())->ui()->_ourTabView->setCurrentIndex(1);
    } else if (view->getMonthIndex() != found.month) {
        view->showMonth(found.month, data->getSortMethod(), data->isSortDescending());
    }
    cwTableView* table = view->getTableView();
    // The rows are scanned for the same category and an equal entry, and the first `earlier`
    // matches are skipped. The post-decrement selects the row where the count reaches zero. If
    // nothing matches, no row is selected, but the register still gets focus.
    for (int registerRow = 0; registerRow < data->count(); ++registerRow) {
        const cwRegisterEntry& shown = data->entryAtRow(registerRow);
        if (shown.category != found.category || !(shown.entry == found.entry))
            continue;
        if (earlier-- == 0) {
            table->selectRow(registerRow);
            table->scrollTo(table->currentIndex());
            break;
        }
    }
    table->setFocus(Qt::OtherFocusReason);
}

QList<QStringList> cwFindPanel::resultRows()
{
    // The export may come before any search, or after a change dropped the index; search() fills
    // `_found` first.
    if (!_index)
        search();
    return foundRows(index(), _found);
}

int cwFindPanel::numberOfRowsInTableView()
{
    return int(_found.size());
}

QVariant cwFindPanel::objectValueForTableColumn(const QString& column, int row)
{
    // Without an index, as between a change and the search it schedules, each cell is empty.
    if (row < 0 || row >= _found.size() || !_index)
        return QString();
    const cwFoundEntry& found = _index->at(_found[row]);
    // The cell is found by the column's title in foundTitles(). An unknown title gives -1, and
    // value(-1) gives an empty cell.
    const qsizetype at = foundTitles().indexOf(column);
    // The month as the window names it; the listing keeps its own name.
    return at == 0 ? cwMonths::displayShortName(found.month) : foundCells(found).value(at);
}

void cwFindPanel::setObjectValue(const QVariant&, const QString&, int)
{
    // The list shows what was found; entries are changed in the register.
}

bool cwFindPanel::shouldEditTableColumn(const QString&, int)
{
    return false;
}

bool cwFindPanel::showsNegativeAmount(const QString& column, int row)
{
    // Only the amount column shows red, and only for an amount below zero.
    return column == foundTitles().at(kAmountColumn) && row >= 0 && row < _found.size() && _index
           && _index->at(_found[row]).entry.amountValue().compareWithZero() < 0;
}
