#pragma once

#include <QString>

#include "core/cwYearChange.h"

class QWidget;
class cwYear;

// What the register asks of the controller that shows it: the year it edits, the place a
// change is recorded at, and alerts over the main window. Without a main window (the command
// line) an alert is written out and answered OK.
class cwRegisterHost
{
public:
    virtual ~cwRegisterHost() = default;
    virtual cwYear& year() = 0;
    virtual cwChangePlace currentPlace() const = 0;
    // 1 for OK, 0 for Cancel.
    virtual int modalAlertMessage(const QString& message, const QString& title, bool withCancel, QWidget* window) = 0;
    virtual QWidget* getMainWindow() const = 0;
};
