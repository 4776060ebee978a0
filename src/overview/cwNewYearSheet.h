#pragma once

#include "sheets/cwSheetCtrl.h"

class MyDataSource;
class QCheckBox;
class QWidget;

// "New Year from This One…": asks whether December's unreconciled entries go along, whether the
// entries that repeat every month are carried into every month of the new year (and, with
// envelopes carried over, December's left-overs), then for the new file's name; saves the year in
// use, then writes the next year there and keeps it open, remembering this year's file as its
// last year's.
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
    QCheckBox* _carryRepeating;  // shown only when some entries repeat every month
    QCheckBox* _addLeftOvers;  // shown only while envelopes carry over
    bool _continue = false;
};
