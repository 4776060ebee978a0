#pragma once

#include <QList>

#include "core/cwFiledEntry.h"
#include "core/cwRepeatEntries.h"
#include "sheets/cwSheetCtrl.h"

class MyDataSource;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;
class cwYear;

// Register ▸ Repeat Entry…: copies the register's selected entries ahead into the months they
// will fall in, every month, every 2 or 3 months or every N weeks, through December or until a
// month; one step of the history.
class cwRepeatSheet : public cwSheetCtrl
{
    Q_OBJECT

public:
    cwRepeatSheet();

    // Runs the whole command over the window, on the register's selected entries.
    void menuRepeatEntry(MyDataSource& model, QWidget* window);

private:
    cwRepeatRule rule() const;
    void updateCount();
    void btnRepeat();
    void btnCancel();

    QLabel* _windowMessage;
    QComboBox* _every;
    QSpinBox* _weeks;
    QComboBox* _until;
    QSpinBox* _calendarYear;
    QLabel* _summary;
    QPushButton* _repeat;

    const cwYear* _year = nullptr;
    QList<cwFiledEntry> _entries;
    int _month = 0;
    bool _repeated = false;
};
