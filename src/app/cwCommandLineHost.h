#pragma once

#include "register/cwRegisterHost.h"

// The register's host in a command-line mode: the year read for the run, no place for a change
// (no history is kept), and alerts said on standard error after the program's name and
// answered OK, as every complaint of the command line is.
class cwCommandLineHost : public cwRegisterHost
{
public:
    explicit cwCommandLineHost(cwYear& year);

    cwYear& year() override;
    cwChangePlace currentPlace() const override;
    int modalAlertMessage(const QString& message, const QString& title, bool withCancel, QWidget* window) override;
    QWidget* getMainWindow() const override;

private:
    cwYear& _year;
};
