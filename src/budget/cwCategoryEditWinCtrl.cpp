/*
 * Runs the category editor sheet as the data source for a list of user category names copied from
 * the controller's year, skipping the fixed rows. List row i is therefore category row i +
 * firstUserCategory. openCustomModalSheet refreshes the copy before showing the sheet. Renames,
 * additions and deletions go to the controller inside a cwYearChange, and the copy and the table
 * are then updated to match. Closing commits any open edit first.
 */
#include "budget/cwCategoryEditWinCtrl.h"

#include <QDialog>

#include "budget/MyDataSource.h"
#include "platform/cwTableView.h"
#include "ui_CategoryEdit.h"

namespace {
const int firstUserCategory = cwCategoryRow::fixedRowCount;
}

cwCategoryEditWinCtrl::cwCategoryEditWinCtrl(MyDataSource& controller)
    : _ui(new Ui::CategoryEdit)
    , _controller(controller)
{
    _ui->setupUi(_myCustomSheet);
    _ourTable = _ui->_ourTable;
    _ourTable->addTableColumn(cwColumnIds::desc, tr("Category"), 260);
    _ourTable->setLastColumnStretches();
    _ourTable->setDataSource(this);
    connect(_ui->addButton, &QPushButton::clicked, this, &cwCategoryEditWinCtrl::addCategory);
    connect(_ui->deleteButton, &QPushButton::clicked, this, &cwCategoryEditWinCtrl::delCategory);
    connect(_ui->closeButton, &QPushButton::clicked, this, &cwCategoryEditWinCtrl::closeBtn);
}

cwCategoryEditWinCtrl::~cwCategoryEditWinCtrl()
{
    // The table stops using this object as its data source before the object goes.
    _ourTable->setDataSource(nullptr);
}

cwTableView* cwCategoryEditWinCtrl::tableView() const
{
    return _ourTable;
}

void cwCategoryEditWinCtrl::openCustomModalSheet(QWidget* parent)
{
    initData();
    _ourTable->reloadData();
    openModalSheet(parent);
}

void cwCategoryEditWinCtrl::initData()
{
    const QList<cwCategoryRow>& catArray = _controller.getCatArray();
    _categoryList.clear();
    for (int i = firstUserCategory; i < catArray.size(); ++i)
        _categoryList.append(catArray.at(i).desc);
}

int cwCategoryEditWinCtrl::numberOfRowsInTableView()
{
    return _categoryList.size();
}

QVariant cwCategoryEditWinCtrl::objectValueForTableColumn(const QString&, int row)
{
    // QStringList::value returns an empty string for an out-of-range row instead of failing.
    return _categoryList.value(row);
}

void cwCategoryEditWinCtrl::setObjectValue(const QVariant& value, const QString&, int row)
{
    if (row < 0 || row >= _categoryList.size())
        return;
    const QString name = value.toString();
    // An unchanged or empty name never reaches the controller.
    if (name == _categoryList.at(row) || name.isEmpty())
        return;
    // A name that is taken or that the data file cannot hold is refused over this sheet.
    MyDataSource* model = &_controller;
    cwYearChange change(model->year(), tr("Rename Category"), model->currentPlace());
    // Example: list row 0 is category row firstUserCategory, so the place marks that row both
    // before and after.
    change.place().rowBefore = change.place().rowAfter = row + firstUserCategory;
    if (model->renameCategoryChecked(row + firstUserCategory, name, _myCustomSheet))
        _categoryList[row] = name;
    // Refused, the name typed gives way to the one kept.
    _ourTable->reloadDataForRowIndexes({row}, {0});
}

void cwCategoryEditWinCtrl::addCategory()
{
    MyDataSource* model = &_controller;
    // The controller makes the name unique before the category is added.
    const QString name = model->uniqueCategoryName("New Category");
    _categoryList.append(name);
    {
        // The braces end the change as soon as the category is created, before the table is
        // touched.
        cwYearChange change(model->year(), tr("Add Category"), model->currentPlace());
        // rowAfter is the category count before creation, the index a category appended at the end
        // takes.
        change.place().rowAfter = int(model->getCatArray().size());
        model->createCategory(name, "0");
    }
    const int last = _categoryList.size() - 1;
    _ourTable->insertRows(last, 1);
    _ourTable->deselectAll();
    _ourTable->selectRow(last, false);
    // The new row is selected and opened for editing so its name can be typed at once.
    _ourTable->editColumn(0, last, true);
}

void cwCategoryEditWinCtrl::delCategory()
{
    MyDataSource* model = &_controller;
    const int row = _ourTable->selectedRow();
    // With no selection, only an alert is shown.
    if (row < 0 || row >= _categoryList.size()) {
        model->modalAlertMessage(tr("Please select item to delete."), tr("No Selection"), false, _myCustomSheet);
        return;
    }
    const QString question = tr("Removing Category <%1>\nwill permanently remove all data\n"
                                "associated with this category!")
                                 .arg(_categoryList.at(row));
    // Only a reply of 1 from the warning goes on to delete.
    if (model->modalAlertMessage(question, tr("WARNING"), true, _myCustomSheet) != 1)
        return;
    {
        cwYearChange change(model->year(), tr("Delete Category"), model->currentPlace());
        change.place().rowBefore = row + firstUserCategory;
        model->deleteCategoryByIndex(row + firstUserCategory);
    }
    _ourTable->deselectAll();
    // The list copy and the table shrink at the same row so they stay aligned with the year.
    _categoryList.removeAt(row);
    _ourTable->removeRows(row, 1);
}

void cwCategoryEditWinCtrl::closeBtn()
{
    // A name still being typed is taken over as if its cell had been left.
    _ourTable->commitEditing();
    closeModalSheet();
}

void cwCategoryEditWinCtrl::sheetDismissed()
{
    // Dismissing the sheet closes it the same way the Close button does, keeping a name still
    // being typed.
    closeBtn();
}
