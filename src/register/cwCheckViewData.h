#pragma once

#include <QCoreApplication>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/cwTableDataSource.h"
#include "core/cwYearChange.h"
#include "core/cwRegisterEntry.h"

class cwRegisterHost;
class cwCheckViewCtrl;
class cwTableView;

// One month of the register: a working copy of that month's entries of every user
// category, the data source of the register table, and the month's budget total and
// remaining amount. Each change is written into the model at once, as one step of the
// year's history, so that the model and its history never fall behind the register.
class cwCheckViewData : public cwTableDataSource
{
    Q_DECLARE_TR_FUNCTIONS(cwCheckViewData)

public:
    // The months it shows are those of the host's year.
    explicit cwCheckViewData(cwRegisterHost& host);

    // The register view controller and table this instance serves; either may be null.
    void setOutlets(cwCheckViewCtrl* window, cwTableView* tableView);

    // ---- month data (cwCheckViewData.cpp) ----
    QString getMonthId() const;  // null while no month is open
    int count() const;
    QString getBudgetTotal() const;
    QString getRemaining() const;
    const cwRegisterEntry& entryAtRow(int row) const;

    void loadMonthData(const QString& monthId);
    // Every change goes into the model as it is made; this lets the month go.
    void storeAndReleaseMonthData();
    // Lets the open month go and loads another in its place, as the two above would.
    void switchToMonth(const QString& monthId);
    // The open month again from the model, in the order given (after the model was replaced),
    // its selected entries still selected. The entries given wait for their first description
    // in place of those that waited before.
    void reloadMonthData(const QString& monthId, int method, bool descending,
                         const QList<cwFiledEntry>& waitingAgain = {});
    // Selects the rows whose entries the given year's month does not hold: what a change made.
    void selectEntriesNotIn(const cwCategoryData& other);
    void reloadCategoryList();
    const QStringList& getCategoryItems() const;
    int getCategoryVisibleItems() const;
    void updateTotals();
    bool validateSelection(const QSet<int>& rows, const QString& message);

    // ---- editing and ordering (cwCheckViewDataEditing.cpp) ----
    int numberOfRowsInTableView() override;
    QVariant objectValueForTableColumn(const QString& column, int row) override;
    void setObjectValue(const QVariant& value, const QString& column, int row) override;
    bool shouldSelectTableColumn(const QString& column) override;  // the view controller decides
    // A row is named by its entry's description for a screen reader; the R column is said in
    // full (register/cwCheckViewDataAccessibility.cpp).
    QString accessibleNameForRow(int row) override;
    QString accessibleTitleForTableColumn(const QString& column) override;

    QString getDataForColumnIndex(int position, int row);
    QRect rectOfTableColumn(int position) const;
    // Descending orders by the same comparator, reversed; the month opened next keeps both.
    void sortByMethod(int method, bool descending = false);
    int getSortMethod() const;
    bool isSortDescending() const;
    bool addData();
    void delData();
    void carryOverData();
    QString categoryFromDesc(const QString& desc) const;
    // The category the lookup finds for a description in the open month's entries (the last
    // one first) and then in the earlier months; null when none holds the description.
    QString lookUpCategory(const QString& desc) const;

private:
    // The month let go, the table not yet told; answers whether a month was open.
    bool releaseMonth();
    QString columnIdentifierAt(int position) const;
    // The month as shown, into the model: each category's entries in the order shown.
    void writeMonthBack();
    cwChangePlace changePlace() const;
    QList<cwFiledEntry> waitingEntries() const;  // those not yet described
    QSet<int> selectedRows() const;
    // The entries of the selected rows, and the rows that hold them again (after a reload that
    // may have renamed their categories or moved them).
    QList<cwEntry> selectedEntries() const;
    void selectEntries(const QList<cwEntry>& entries);

    cwCheckViewCtrl* _ourWindow = nullptr;
    cwTableView* _ourTableView = nullptr;
    QStringList _categorySelect;  // the item list of the category column's combo box
    int _categoryVisibleItems = 0;
    cwRegisterHost* _mainDataSrc;
    QString _monthId;
    QList<cwRegisterEntry> _monthData;
    QString _budgetTotal;
    QString _remaining;
    QString _lastDayEntered;
    int _sortMethod = 0;
    bool _sortDescending = false;
    bool _dirty = false;  // changed since opened: a sort then writes its order too
};
