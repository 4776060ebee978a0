#pragma once

#include <memory>

#include "core/cwBudgetFill.h"
#include "sheets/cwSheetCtrl.h"

class MyDataSource;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class cwYear;

// Budget ▸ Fill Budgets…: the source of the figures, the rounding, the months and, in the
// envelope view, the categories whose envelopes are filled; a preview lists every cell that
// would change, old → new, and every cell left as it is. Fill makes it one step of the history.
class cwFillSheet : public cwSheetCtrl
{
    Q_OBJECT

public:
    cwFillSheet();
    ~cwFillSheet() override;

    // Runs the whole command over the window, on the year the controller shows, with last year's
    // file as the preferences keep it for the current file.
    void menuFillBudgets(MyDataSource& model, QWidget* window);

private:
    void fillSources();
    void updatePreview();
    cwFillRequest request() const;
    void btnFill();
    void btnCancel();

    QLabel* _windowMessage;
    QComboBox* _source;
    QLineEdit* _amount;
    QComboBox* _rounding;
    QComboBox* _fromMonth;
    QComboBox* _toMonth;
    QLabel* _categoriesTitle;
    QListWidget* _categories;
    QLabel* _lastYearFile;
    QPlainTextEdit* _preview;
    QLabel* _summary;
    QPushButton* _fill;

    const cwYear* _year = nullptr;
    std::unique_ptr<cwYear> _lastYear;
    bool _envelopes = false;
    cwFillPlan _plan;
    bool _filled = false;
};

// Budget ▸ Last Year's File…: chooses the file that holds the year before the current file's.
void menuLastYearFile(MyDataSource& model, QWidget* window);
