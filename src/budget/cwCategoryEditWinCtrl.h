#pragma once

#include <QScopedPointer>
#include <QStringList>

#include "platform/cwTableDataSource.h"
#include "sheets/cwSheetCtrl.h"

class MyDataSource;
class cwTableView;
namespace Ui {
class CategoryEdit;
}

// The category editor sheet: the user categories' names in a list that is edited in place,
// with buttons to add a category, delete the selected one and close. List row i is the
// category row i + 3 of the controller's year while the sheet is open.
class cwCategoryEditWinCtrl : public cwSheetCtrl, public cwTableDataSource
{
    Q_OBJECT

public:
    explicit cwCategoryEditWinCtrl(MyDataSource& controller);
    ~cwCategoryEditWinCtrl() override;

    void openCustomModalSheet(QWidget* parent);
    void initData();
    cwTableView* tableView() const;

    int numberOfRowsInTableView() override;
    QVariant objectValueForTableColumn(const QString& column, int row) override;
    void setObjectValue(const QVariant& value, const QString& column, int row) override;

public slots:
    void addCategory();
    void delCategory();
    void closeBtn();

protected:
    void sheetDismissed() override;

private:
    QScopedPointer<Ui::CategoryEdit> _ui;
    MyDataSource& _controller;
    cwTableView* _ourTable;
    QStringList _categoryList;
};
