#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a run of the coinwick executable left behind.
struct cwRunResult
{
    int exitCode = -1;  // -1 when it crashed or did not finish
    QByteArray out;
    QByteArray err;

    QString outText() const { return QString::fromUtf8(out); }
    QString errText() const { return QString::fromUtf8(err); }
};

// Runs the coinwick executable with the arguments, as a user or a script runs it, in the folder
// given (else the test's own) and with the environment given (else the test's own). It is awaited
// in an event loop, so that this process can answer it meanwhile; a run that has not finished
// after the timeout (in milliseconds) is stopped and fails the current test, naming its arguments.
cwRunResult runCoinwick(const QStringList& arguments, const QString& workingDirectory = {}, int timeout = 60000,
                        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
