#pragma once

#include "sheets/cwSheetCtrl.h"

class MyDataSource;
class QCheckBox;
class QWidget;

// "New Year from This One…": asks whether December's unreconciled entries go along, then for
// the new file's name; saves the year in use, then writes the next year there and keeps it open.
class cwNewYearSheet : public cwSheetCtrl
{
    Q_OBJECT

public:
    cwNewYearSheet();

    // Runs the whole command over the window.
    void menuNewYear(MyDataSource& model, QWidget* window);

private:
    void btnContinue();
    void btnCancel();

    QCheckBox* _carryUnreconciled;
    bool _continue = false;
};
