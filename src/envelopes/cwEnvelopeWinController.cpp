/*
 * Shows one month's envelope amount for each category in a table and lets the user edit it.
 * openCustomModalSheet stores the month and the category names, then reloads the table. The table
 * then pulls its rows through numberOfRowsInTableView and objectValueForTableColumn.
 * setObjectValue checks a typed amount and writes it into the month's first entry inside a
 * cwYearChange. Closing, by the button or by dismissal, commits any open edit and refreshes the
 * main view.
 */
#include "envelopes/cwEnvelopeWinController.h"

#include <QDialog>

#include "budget/MyDataSource.h"
#include "platform/cwTableView.h"
#include "text/cwAmountMessages.h"
#include "text/cwNumberText.h"
#include "ui_EnvelopeWindow.h"

cwEnvelopeWinController::cwEnvelopeWinController(MyDataSource& controller)
    : _ui(new Ui::EnvelopeWindow)
    , _controller(controller)
    , _catData(controller.getCatDataDictionary())
{
    _ui->setupUi(_myCustomSheet);
    _ourTableView = _ui->_ourTableView;
    _windowLabel = _ui->_windowLabel;
    _ourTableView->addTableColumn(cwColumnIds::category, tr("Category"), 200);
    _ourTableView->addTableColumn(cwColumnIds::amount, tr("Envelope"), 110, cwTableView::CellKind::Text,
                                  Qt::AlignRight | Qt::AlignVCenter);
    _ourTableView->setLastColumnStretches();
    _ourTableView->setDataSource(this);
    connect(_ui->closeButton, &QPushButton::clicked, this, &cwEnvelopeWinController::closePressed);
}

cwEnvelopeWinController::~cwEnvelopeWinController()
{
    // The table is detached so it cannot call back into this object after it is destroyed.
    _ourTableView->setDataSource(nullptr);
}

cwTableView* cwEnvelopeWinController::tableView() const
{
    return _ourTableView;
}

QString cwEnvelopeWinController::heading() const
{
    return _windowLabel->text();
}

void cwEnvelopeWinController::initData(const QString& monthId)
{
    _windowLabel->setText(tr("%1 Envelopes").arg(_controller.monthFriendlyName(monthId)));
    _monthId = monthId;
    // The rows index this list, so it is taken again on every opening. A category added while the
    // sheet is open does not show until the sheet is reopened.
    _catKeys = _catData.keys();
}

void cwEnvelopeWinController::openCustomModalSheet(QWidget* parent, const QString& monthId)
{
    initData(monthId);
    _ourTableView->reloadData();
    openModalSheet(parent);
}

int cwEnvelopeWinController::numberOfRowsInTableView()
{
    return _catKeys.size();
}

QString cwEnvelopeWinController::accessibleNameForRow(int row)
{
    return _catKeys.value(row);
}

QVariant cwEnvelopeWinController::objectValueForTableColumn(const QString& column, int row)
{
    const QString category = _catKeys.value(row);
    if (column == cwColumnIds::category)
        return category;
    // A month with no entries shows an empty cell. Otherwise the cell shows the amount of the
    // first entry, the envelope entry.
    const cwMonthList list = _catData.value(category).value(_monthId);
    return list.isEmpty() ? QString() : list.first().amount();
}

bool cwEnvelopeWinController::shouldEditTableColumn(const QString& column, int)
{
    // Only the amount column can be edited. The category names stay fixed.
    return column != cwColumnIds::category;
}

void cwEnvelopeWinController::setObjectValue(const QVariant& value, const QString& column, int row)
{
    if (column == cwColumnIds::category || row < 0 || row >= _catKeys.size())
        return;
    const QString& name = _catKeys.at(row);
    const cwMonthList list = _catData.value(name).value(_monthId);
    if (list.isEmpty())
        return;
    const QString text = value.toString();
    // Text equal to the stored amount returns early, so no change is recorded for it.
    if (list.first().amount() == text)
        return;
    MyDataSource* model = &_controller;
    int flag = 0;
    const QString amount = validCurrency(text, &flag);
    // When validCurrency sets flag to 1, the amount-format alert is shown over the sheet and the
    // amount is left as it was.
    if (flag == 1) {
        model->modalAlertMessage(amountFormatMessage, currencyConversionTitle, false, _myCustomSheet);
        return;
    }
    {
        // The model is written only once the change is open, which keeps the year before it apart.
        cwYearChange change(model->year(), tr("Edit Envelope"), model->currentPlace());
        const QList<cwCategoryRow>& rows = model->getCatArray();
        // The matching user row, if there is one, is recorded as the change's place both before
        // and after. Otherwise the place keeps its current rows.
        for (int i = cwCategoryRow::fixedRowCount; i < rows.size(); ++i) {
            if (rows[i].desc == name)
                change.place().rowBefore = change.place().rowAfter = i;
        }
        // The change closes at the end of this block, before the edited cell is redrawn.
        _catData[name][_monthId].first().setAmount(amount);
    }
    // Only the edited cell is redrawn, not the whole table.
    _ourTableView->reloadDataForRowIndexes({row}, {_ourTableView->columnWithIdentifier(column)});
}

void cwEnvelopeWinController::closePressed()
{
    // An amount still being typed is taken over before the sheet goes.
    _ourTableView->commitEditing();
    _ourTableView->deselectAll();
    // The main view is refreshed so it shows the envelope amounts edited here.
    _controller.updateView();
    closeModalSheet();
}

void cwEnvelopeWinController::sheetDismissed()
{
    // Dismissing the sheet takes the same steps as the close button, so an amount being typed is
    // kept.
    closePressed();
}
