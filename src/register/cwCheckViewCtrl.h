#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

#include "core/cwFiledEntry.h"

class QComboBox;
class QLabel;
class QMenu;
class QWidget;
class cwRegisterHost;
class cwCheckViewData;
class cwTableView;
namespace Ui {
class MainMenu;
}

// The register tab: which month it shows, month navigation, the register's buttons, the
// month title and totals, and sorting by a click on a column header. The month's entries
// live in the register month data, the register table's data source.
class cwCheckViewCtrl : public QObject
{
    Q_OBJECT

public:
    // Takes its outlets from the register page of the main window's form; shows the months of
    // the host's year.
    cwCheckViewCtrl(QWidget* window, const Ui::MainMenu& form, cwRegisterHost& host);
    ~cwCheckViewCtrl() override;

    cwCheckViewData* getTableViewSource() const;
    cwTableView* getTableView() const;
    int getMonthIndex() const;

    void setMonthTitle(const QString& monthId);
    void setTotal(const QString& total, const QString& remaining);
    void initView();
    void closeView();
    bool shouldSelectTableColumn(const QString& column);
    void showSortArrow();  // on the column of the order the month is shown in
    // Opens the month (leaving the one open) in the order given; the register must show. The
    // entries given wait for their first description.
    void showMonth(int index, int method, bool descending, const QList<cwFiledEntry>& waiting = {});
    // The month the register opens at the next initView instead of the current one.
    void openNextAt(int index);

public slots:
    void decrementMonth();
    void incrementMonth();
    void addData();
    void delData();
    void carryOver();
    void btnEditCategories();
    void btnEditEnvelopes();
    void btnHelp();
    // Moves the keyboard to the month chooser and opens its list.
    void chooseMonth();

signals:
    // Another month is open, or the register opened or closed.
    void monthChanged();
    // The user asked for the category editor, the month's envelope sheet or the help page; the
    // register takes the changes in once the request returns.
    void categoryEditorRequested();
    void envelopeSheetRequested(const QString& monthId);
    void helpRequested();

private:
    void openMonth(int index);
    void addSortCommands(QMenu* registerMenu);

    QWidget* _ourWindow;
    cwTableView* _ourTableView;
    QLabel* _title;
    QLabel* _totalAmount;
    QLabel* _remainAmount;
    QLabel* _remainTitle;
    QComboBox* _monthChooser;
    int _monthIndex = 0;
    int _nextMonthIndex = -1;
    std::unique_ptr<cwCheckViewData> _dataSource;
};
