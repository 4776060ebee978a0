#pragma once

#include <QList>
#include <QString>

#include "exchange/cwCsvStatement.h"
#include "exchange/cwImportPlan.h"
#include "platform/cwTableDataSource.h"
#include "sheets/cwSheetCtrl.h"

class MyDataSource;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;
class cwTableView;

// File ▸ Import Statement…: asks for a CSV, OFX, QFX or QIF statement, then shows its
// transactions as they would go into the year (month, day, amount, description, note,
// category and whether the year holds them already), with the CSV's column mapping and first
// line, the order of day and month where the dates leave it open, the year to import and a
// category for rows the register's lookup finds none for. A CSV row that does not read is
// shown first, and Import waits until it is left out; any row can be left out. Import adds
// the new rows in one step; Cancel adds nothing.
class cwImportSheet : public cwSheetCtrl, public cwTableDataSource
{
    Q_OBJECT

public:
    cwImportSheet();

    // Runs the whole command over the window.
    void menuImportStatement(MyDataSource& model, QWidget* window);
    // The preview of the statement file (a plain path), without asking for it.
    void importStatement(MyDataSource& model, const QString& path, QWidget* window);

    // The rows as they would go into the year; only a new row's category can be chosen.
    int numberOfRowsInTableView() override;
    QVariant objectValueForTableColumn(const QString& column, int row) override;
    void setObjectValue(const QVariant& value, const QString& column, int row) override;
    bool shouldEditTableColumn(const QString& column, int row) override;
    QString toolTipForTableColumn(const QString& column, int row) override;

private:
    void btnImport();
    void btnCancel();
    void showMapping();         // the mapping's values in the CSV controls
    void mappingChanged();      // the CSV controls' values into the mapping, then the rows again
    void firstLineChanged();    // the mapping found again from the line chosen on
    void readStatement();       // the rows of the statement under the mapping and the year
    void showState();           // the summary and whether Import may be pressed
    const cwImportRow& shownRow(int row) const;  // a row of the plan, not one that does not read
    bool isUnread(int row) const;                // the row does not read
    QString rowCategory(int row) const;  // the row's own category, else the one for rows without one

    MyDataSource* _model = nullptr;
    QString _path;
    bool _isCsv = false;
    bool _isQif = false;
    QString _text;  // a CSV statement's text
    cwCsvMapping _mapping;
    cwStatement _statement;
    QList<cwImportRow> _plan;
    // The table's rows: first the statement's rows that do not read (-1), then the plan's rows
    // it shows (their index), in its order; for each, the category chosen or found (null for
    // none) and whether it is left out.
    QList<int> _shown;
    QStringList _chosen;
    QList<bool> _leftOut;
    bool _filling = false;
    bool _import = false;

    QLabel* _message;
    QGroupBox* _csvBox;
    QSpinBox* _firstLine;
    QComboBox* _delimiter;
    QCheckBox* _headerRow;
    QComboBox* _dateColumn;
    QComboBox* _amountColumn;
    QComboBox* _debitColumn;
    QComboBox* _creditColumn;
    QComboBox* _typeColumn;
    QComboBox* _descColumn;
    QComboBox* _noteColumn;
    QComboBox* _dateFormat;
    QCheckBox* _decimalComma;
    QCheckBox* _flipSign;
    QCheckBox* _qifDayFirst;
    QLabel* _dateNote;
    QSpinBox* _year;
    QComboBox* _fallbackCategory;
    cwTableView* _rows;
    QLabel* _summary;
    QPushButton* _importButton;
};
