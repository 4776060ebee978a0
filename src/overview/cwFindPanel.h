#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "core/cwFindQuery.h"
#include "platform/cwTableDataSource.h"

class MyDataSource;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class cwTableView;

// The search bar above the main window's tabs (Edit ▸ Find…): a query field that searches the
// whole year as it is typed, the entries found with their month, day, category, amount,
// description and note, and their total and count. Enter or a double click on an entry opens
// its month in the register with the entry selected. The bar is the data source of its list;
// it asks its owner to export or print what it found.
class cwFindPanel : public QWidget, public cwTableDataSource
{
    Q_OBJECT

public:
    explicit cwFindPanel(MyDataSource& controller, QWidget* parent = nullptr);
    ~cwFindPanel() override;

    QLineEdit* queryField() const { return _query; }
    cwTableView* resultsView() const { return _results; }
    QLabel* summaryLabel() const { return _summary; }

    // Shows the bar with its query selected for typing over, and searches the year as it is now.
    void openPanel();
    void closePanel();
    // Opens the entry of the list's row in the register, selected.
    void openFoundEntry(int row);
    // What was found, with the titles first and the total last, as the export and the printout give it.
    QList<QStringList> resultRows();
    QString queryText() const;

    // ---- the list's data source ----
    int numberOfRowsInTableView() override;
    QVariant objectValueForTableColumn(const QString& column, int row) override;
    void setObjectValue(const QVariant& value, const QString& column, int row) override;
    bool shouldEditTableColumn(const QString& column, int row) override;
    bool showsNegativeAmount(const QString& column, int row) override;

signals:
    void exportRequested();
    void printRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void search();
    void yearChanged();  // what was found may be out of date: searched again while the bar shows
    const cwFindIndex& index();

    MyDataSource& _controller;
    QLineEdit* _query;
    QLabel* _summary;
    QPushButton* _export;
    QPushButton* _print;
    cwTableView* _results;
    QTimer* _searchAgain;
    std::unique_ptr<cwFindIndex> _index;  // null when the year changed since it was made
    QList<qsizetype> _found;
};
