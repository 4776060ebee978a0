/*
 * Drives the register tab. The constructor wires the form's buttons, month chooser and Sort By
 * menu to slots and gives the table a cwCheckViewData that holds the month's entries. The month
 * shown is _monthIndex (0–11); _nextMonthIndex is a one-time choice that initView uses and then
 * clears. Every path that opens, reloads or closes a month emits monthChanged, which moves the
 * chooser and enables or disables the sort menu. Sorting goes through shouldSelectTableColumn,
 * which turns the order round on a repeat and then moves the header arrow. The category editor,
 * envelope sheet and help page are asked for by signals, after which the month is reloaded or its
 * totals refreshed.
 */
#include "register/cwCheckViewCtrl.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "core/cwRecords.h"
#include "platform/cwNegativeAmount.h"
#include "platform/cwTableView.h"
#include "register/cwCheckViewData.h"
#include "core/cwEntryComparator.h"
#include "register/cwRegisterColumns.h"
#include "ui_MainMenu.h"

namespace {
// Sort method of a clicked column header; -1 for the check box column, which does not sort.
int sortMethodForColumn(const QString& column)
{
    const cwSortKey key = cwSortKeyFor(column);
    // A column without a sort key, such as the check box column, maps to -1, which callers treat
    // as not sortable.
    return key == cwSortKey::none ? -1 : int(key);
}
}

cwCheckViewCtrl::cwCheckViewCtrl(QWidget* window, const Ui::MainMenu& form, cwRegisterHost& host)
    : _ourWindow(window)
    , _ourTableView(form.registerTable)
    , _title(form.registerTitle)
    , _totalAmount(form.registerTotalAmount)
    , _remainAmount(form.registerRemainAmount)
    , _remainTitle(form.registerRemainTitle)
    , _monthChooser(form.registerMonth)
    , _dataSource(std::make_unique<cwCheckViewData>(host))
{
    addTableColumns(_ourTableView, shownRegisterColumns());
    // The last column takes the window's spare width.
    _ourTableView->setLastColumnStretches();
    _ourTableView->allowMultipleSelection();
    // The outlets are set before the table gets its data source, so the data can already reach the
    // controller and the table.
    _dataSource->setOutlets(this, _ourTableView);
    _ourTableView->setDataSource(_dataSource.get());

    connect(form.registerPrevious, &QPushButton::clicked, this, &cwCheckViewCtrl::decrementMonth);
    connect(form.registerNext, &QPushButton::clicked, this, &cwCheckViewCtrl::incrementMonth);
    connect(form.registerAdd, &QPushButton::clicked, this, &cwCheckViewCtrl::addData);
    connect(form.registerDelete, &QPushButton::clicked, this, &cwCheckViewCtrl::delData);
    connect(form.registerCarryOver, &QPushButton::clicked, this, &cwCheckViewCtrl::carryOver);
    connect(form.registerEditCategories, &QPushButton::clicked, this, &cwCheckViewCtrl::btnEditCategories);
    connect(form._fillEnvelope, &QPushButton::clicked, this, &cwCheckViewCtrl::btnEditEnvelopes);
    // The items follow month order, so an item's index is the month index.
    for (int month = 0; month < cwMonths::count; ++month)
        _monthChooser->addItem(cwMonths::displayName(month));
    connect(_monthChooser, &QComboBox::activated, this, [this](int index) {
        // A pick of the month already shown, or any pick while no month is open, does nothing.
        if (index != _monthIndex && !_dataSource->getMonthId().isNull())
            openMonth(index);
    });
    connect(this, &cwCheckViewCtrl::monthChanged, this,
            [this] { _monthChooser->setCurrentIndex(_monthIndex); });
    connect(form.registerHelp, &QPushButton::clicked, this, &cwCheckViewCtrl::btnHelp);
    addSortCommands(form.menuRegister);
}

void cwCheckViewCtrl::addSortCommands(QMenu* registerMenu)
{
    // The keyboard's way to what a click on a column header does: the same column again turns
    // the order round.
    registerMenu->addSeparator();
    QMenu* sortMenu = registerMenu->addMenu(tr("&Sort By"));
    sortMenu->setObjectName(QStringLiteral("menuSortBy"));
    QString usedKeys;
    for (const cwTableColumn& column : shownRegisterColumns()) {
        // Only sortable columns get a command.
        if (sortMethodForColumn(column.identifier) < 0)
            continue;
        QString text = column.title;
        // Marks the first letter not taken by an earlier title as the shortcut. For titles such as
        // "Day", "Amount" and "Description" this gives &Day, &Amount and D&escription.
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isLetter() && !usedKeys.contains(text[i].toLower())) {
                usedKeys.append(text[i].toLower());
                text.insert(i, u'&');
                break;
            }
        }
        QAction* item = sortMenu->addAction(text);
        item->setObjectName(QStringLiteral("actionSortBy_") + column.identifier);
        const QString identifier = column.identifier;
        connect(item, &QAction::triggered, this, [this, identifier] {
            // Ignored while the register has no month open.
            if (!_dataSource->getMonthId().isNull())
                shouldSelectTableColumn(identifier);
        });
    }
    connect(this, &cwCheckViewCtrl::monthChanged, sortMenu,
            [this, sortMenu] { sortMenu->menuAction()->setEnabled(!_dataSource->getMonthId().isNull()); });
    // Disabled until a monthChanged finds a month open.
    sortMenu->menuAction()->setEnabled(false);
}

cwCheckViewCtrl::~cwCheckViewCtrl()
{
    // Runs before the unique_ptr member frees the data source, so the table is not left holding
    // its pointer.
    _ourTableView->setDataSource(nullptr);
}

cwCheckViewData* cwCheckViewCtrl::getTableViewSource() const
{
    return _dataSource.get();
}

cwTableView* cwCheckViewCtrl::getTableView() const
{
    return _ourTableView;
}

int cwCheckViewCtrl::getMonthIndex() const
{
    return _monthIndex;
}

void cwCheckViewCtrl::setMonthTitle(const QString& monthId)
{
    _title->setText(cwMonths::displayName(monthId));
}

void cwCheckViewCtrl::setTotal(const QString& total, const QString& remaining)
{
    _totalAmount->setText(total);
    _remainAmount->setText(remaining);
    QPalette palette = _remainAmount->palette();
    // A negative remainder turns red; otherwise it takes the colour of its own title.
    palette.setColor(QPalette::WindowText, isNegativeAmount(remaining) ? negativeAmountColor()
                                                                       : _remainTitle->palette().color(QPalette::WindowText));
    _remainAmount->setPalette(palette);
    // Red is not the only mark of a month over budget: the hint and a screen reader say it too.
    const QString warning = isNegativeAmount(remaining) ? tr("Over budget by %1.").arg(remaining.trimmed().mid(1))
                                                        : QString();
    _remainAmount->setToolTip(warning);
    _remainAmount->setAccessibleDescription(warning);
}

void cwCheckViewCtrl::initView()
{
    // QDate months run 1–12, hence the - 1.
    _monthIndex = _nextMonthIndex >= 0 ? _nextMonthIndex : QDate::currentDate().month() - 1;
    _nextMonthIndex = -1;
    // Any index outside 0–11 falls back to the first month.
    if (_monthIndex < 0 || _monthIndex > 11)
        _monthIndex = 0;
    _dataSource->loadMonthData(cwMonths::idAt(_monthIndex));
    // Each opening starts in sort method 0.
    _dataSource->sortByMethod(0);
    showSortArrow();
    emit monthChanged();
}

void cwCheckViewCtrl::closeView()
{
    // monthChanged also disables the Sort By menu now that no month is open.
    _dataSource->storeAndReleaseMonthData();
    emit monthChanged();
}

void cwCheckViewCtrl::openMonth(int index)
{
    // The data source switches months first, so monthChanged handlers see the new month id.
    _dataSource->switchToMonth(cwMonths::idAt(index));
    _monthIndex = index;
    emit monthChanged();
}

void cwCheckViewCtrl::openNextAt(int index)
{
    _nextMonthIndex = index;
}

void cwCheckViewCtrl::showMonth(int index, int method, bool descending, const QList<cwFiledEntry>& waiting)
{
    // An out-of-range index changes nothing and emits nothing.
    if (index < 0 || index > 11)
        return;
    _monthIndex = index;
    _dataSource->reloadMonthData(cwMonths::idAt(index), method, descending, waiting);
    emit monthChanged();
}

void cwCheckViewCtrl::chooseMonth()
{
    _monthChooser->setFocus(Qt::ShortcutFocusReason);
    _monthChooser->showPopup();
}

void cwCheckViewCtrl::decrementMonth()
{
    // Month 0 has no earlier month, and 11 (checked below as > 10) has no later one.
    if (_monthIndex <= 0)
        return;
    openMonth(_monthIndex - 1);
}

void cwCheckViewCtrl::incrementMonth()
{
    if (_monthIndex > 10)
        return;
    openMonth(_monthIndex + 1);
}

void cwCheckViewCtrl::addData()
{
    // When the data source declines to add a row, the category editor opens instead.
    if (!_dataSource->addData())
        btnEditCategories();
}

void cwCheckViewCtrl::delData()
{
    _dataSource->delData();
}

void cwCheckViewCtrl::carryOver()
{
    _dataSource->carryOverData();
}

void cwCheckViewCtrl::btnEditCategories()
{
    QString monthId = _dataSource->getMonthId();
    const bool open = !monthId.isNull();
    if (!open)
        monthId = cwMonths::idAt(_monthIndex);
    // The entries stay in view behind the editor: they are in the model already, and each
    // change the editor makes reaches the open month as it is made, its selection kept.
    _ourTableView->commitEditing();
    // With direct connections, the emission returns only once the editor is done, so the reload
    // below sees its changes.
    emit categoryEditorRequested();
    if (open)
        _dataSource->reloadMonthData(monthId, _dataSource->getSortMethod(), _dataSource->isSortDescending());
    else
        _dataSource->loadMonthData(monthId);
    _ourTableView->setFocus(Qt::OtherFocusReason);
}

void cwCheckViewCtrl::btnEditEnvelopes()
{
    const QString monthId = _dataSource->getMonthId().isNull() ? cwMonths::idAt(_monthIndex)
                                                               : _dataSource->getMonthId();
    emit envelopeSheetRequested(monthId);
    // Totals are refreshed only while a month is open to show them.
    if (!_dataSource->getMonthId().isNull())
        _dataSource->updateTotals();
}

void cwCheckViewCtrl::btnHelp()
{
    emit helpRequested();
}

bool cwCheckViewCtrl::shouldSelectTableColumn(const QString& column)
{
    const int method = sortMethodForColumn(column);
    if (method >= 0) {
        // A second click on the same header turns the order round.
        const bool descending = method == _dataSource->getSortMethod() && !_dataSource->isSortDescending();
        _dataSource->sortByMethod(method, descending);
    }
    showSortArrow();
    // Returns false in every case, after sorting or not.
    return false;
}

void cwCheckViewCtrl::showSortArrow()
{
    int column = _ourTableView->numberOfColumns() - 1;
    // Searches from the right for the column whose sort method is the month's; when none matches,
    // -1 reaches showSortIndicator.
    while (column >= 0 && sortMethodForColumn(_ourTableView->columnIdentifier(column)) != _dataSource->getSortMethod())
        --column;
    _ourTableView->showSortIndicator(column, _dataSource->isSortDescending());
}
