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
// category and whether the year holds them already), with the CSV's column mapping, the year
// to import and a category for rows the register's lookup finds none for. Import adds the new
// rows in one step; Cancel adds nothing.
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

private:
    void btnImport();
    void btnCancel();
    void showMapping();         // the mapping's values in the CSV controls
    void mappingChanged();      // the CSV controls' values into the mapping, then the rows again
    void readStatement();       // the rows of the statement under the mapping and the year
    void showState();           // the summary and whether Import may be pressed
    const cwImportRow& shownRow(int row) const;
    QString rowCategory(int row) const;  // the row's own category, else the one for rows without one

    MyDataSource* _model = nullptr;
    bool _isCsv = false;
    QString _text;  // a CSV statement's text
    cwCsvMapping _mapping;
    cwStatement _statement;
    QList<cwImportRow> _plan;
    QList<int> _shown;      // the plan's rows the table shows, in its order
    QStringList _chosen;    // the category chosen or found for each row shown; null for none
    bool _filling = false;
    bool _import = false;

    QLabel* _message;
    QGroupBox* _csvBox;
    QComboBox* _delimiter;
    QCheckBox* _headerRow;
    QComboBox* _dateColumn;
    QComboBox* _amountColumn;
    QComboBox* _debitColumn;
    QComboBox* _creditColumn;
    QComboBox* _descColumn;
    QComboBox* _noteColumn;
    QComboBox* _dateFormat;
    QCheckBox* _decimalComma;
    QCheckBox* _flipSign;
    QSpinBox* _year;
    QComboBox* _fallbackCategory;
    cwTableView* _rows;
    QLabel* _summary;
    QPushButton* _importButton;
};
