/*
 * Builds the controller's model side and routes the year's signals to the budget table, so that
 * only the rows and cells that changed are redrawn. Most accessors here hand over to the year or
 * to cwMonths. The table outlet may be null, so each handler checks it before touching rows or
 * cells. The row and figure handlers emit budgetTableChanged whether or not a table exists.
 */
#include "budget/MyDataSource.h"

#include <numeric>

#include "budget/cwCategoryEditWinCtrl.h"
#include "core/cwYear.h"
#include "platform/cwTableView.h"

MyDataSource::MyDataSource()
{
    _appVersion = QStringLiteral(COINWICK_VERSION);
    _fileSynced = false;
    // The month ids and names are copied into lists once, so that monthIds and monthNames can
    // return references instead of new lists.
    _monthIds = QStringList(cwMonths::ids.begin(), cwMonths::ids.end());
    _monthNames = QStringList(cwMonths::shortNames.begin(), cwMonths::shortNames.end());
    // Whatever shows the budget table reads it again when the year's rows or figures change.
    connect(&_year, &cwYear::categoriesChanged, this, &MyDataSource::budgetRowsChanged);
    connect(&_year, &cwYear::figuresChanged, this, &MyDataSource::budgetFiguresChanged);
    // A rename changes only the name, so only that row's description cell is reloaded, not its
    // figures.
    connect(&_year, &cwYear::categoryRenamed, this, [this](int index) {
        if (_ourTableView)
            _ourTableView->reloadDataForRowIndexes({index}, {_ourTableView->columnWithIdentifier(cwColumnIds::desc)});
    });
    // Connecting one signal to another forwards each step the year records as the controller's own
    // changeRecorded.
    connect(&_year, &cwYear::changeRecorded, this, &MyDataSource::changeRecorded);
}

// The destructor is defined here, where cwCategoryEditWinCtrl is complete, so that the unique_ptr
// member can delete it.
MyDataSource::~MyDataSource() = default;

QList<cwCategoryRow>& MyDataSource::getCatArray()
{
    return _year.getCatArray();
}

cwCategoryData& MyDataSource::getCatDataDictionary()
{
    return _year.getCatDataDictionary();
}

QMap<QString, QString>& MyDataSource::getMonthlyBudget()
{
    return _year.getMonthlyBudget();
}

QString MyDataSource::getVersion() const
{
    return _appVersion;
}

bool MyDataSource::isEnvelopeEnabled() const
{
    return _year.isEnvelopeEnabled();
}

void MyDataSource::setEnvelopeMode(bool on)
{
    _year.setEnvelopeMode(on);
}

void MyDataSource::setEnvelopeCarryOver(bool on)
{
    _year.setEnvelopeCarryOver(on);
}

bool MyDataSource::carriesEnvelopesOver() const
{
    return _year.carriesEnvelopesOver();
}

cwCheckViewCtrl* MyDataSource::getCheckView() const
{
    return _checkView;
}

QWidget* MyDataSource::getMainWindow() const
{
    return _mainWindow;
}

QString MyDataSource::monthFriendlyName(const QString& monthId) const
{
    return cwMonths::displayName(monthId);
}

int MyDataSource::monthIndex(const QString& monthId) const
{
    return cwMonths::indexOf(monthId);
}

QString MyDataSource::monthIdString(int index) const
{
    return cwMonths::idAt(index);
}

const QStringList& MyDataSource::monthIds() const
{
    return _monthIds;
}

const QStringList& MyDataSource::monthNames() const
{
    return _monthNames;
}

void MyDataSource::budgetRowsChanged(int row, int added)
{
    if (_ourTableView) {
        // The sign of added picks the operation: for example, row 3 with added -1 removes one row
        // at 3, since removeRows gets the count -added, which is 1.
        if (added > 0)
            _ourTableView->insertRows(row, added);
        else
            _ourTableView->removeRows(row, -added);
    }
    emit budgetTableChanged();
}

void MyDataSource::budgetFiguresChanged(int month)
{
    // With no table there is nothing to reload, but listeners are still told to read the values
    // again.
    if (!_ourTableView) {
        emit budgetTableChanged();
        return;
    }
    if (month < 0) {
        // Every figure of every row, and rows that came or went with a year taken whole: the
        // selection and the scroll position stay as far as the rows reach.
        _ourTableView->reloadEveryRow();
        emit budgetTableChanged();
        return;
    }
    // A month's figures are its column in every row and, through them, every row's average.
    QList<int> rows(_year.getCatArray().size());
    std::iota(rows.begin(), rows.end(), 0);
    _ourTableView->reloadDataForRowIndexes(rows, {_ourTableView->columnWithIdentifier(cwColumnIds::average),
                                                  _ourTableView->columnWithIdentifier(_monthIds.value(month))});
    emit budgetTableChanged();
}
