#pragma once

#include <QScopedPointer>
#include <QStringList>

#include "core/cwRecords.h"
#include "platform/cwTableDataSource.h"
#include "sheets/cwSheetCtrl.h"

class QLabel;
class MyDataSource;
class cwTableView;
namespace Ui {
class EnvelopeWindow;
}

// The envelope sheet: one row per user category with its envelope amount for one month.
// Every accepted edit goes straight into the model; closing recomputes every total.
class cwEnvelopeWinController : public cwSheetCtrl, public cwTableDataSource
{
    Q_OBJECT

public:
    explicit cwEnvelopeWinController(MyDataSource& controller);
    ~cwEnvelopeWinController() override;

    void initData(const QString& monthId);
    void openCustomModalSheet(QWidget* parent, const QString& monthId);
    cwTableView* tableView() const;
    QString heading() const;

    int numberOfRowsInTableView() override;
    QVariant objectValueForTableColumn(const QString& column, int row) override;
    void setObjectValue(const QVariant& value, const QString& column, int row) override;
    bool shouldEditTableColumn(const QString& column, int row) override;
    QString accessibleNameForRow(int row) override;  // the category, for a screen reader

public slots:
    void closePressed();

protected:
    void sheetDismissed() override;

private:
    QScopedPointer<Ui::EnvelopeWindow> _ui;
    cwTableView* _ourTableView;
    QLabel* _windowLabel;
    MyDataSource& _controller;
    cwCategoryData& _catData;
    QStringList _catKeys;
    QString _monthId;
};
