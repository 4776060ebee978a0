#pragma once

#include <QStringList>

class MyDataSource;

// Starts the window program: the main window with its start-up sequence, then the first data
// file named on the command line, opened as the system's request to open a file would open it.
// Answers false when start-up ended the program.
bool startMainWindow(MyDataSource& controller, const QStringList& files);

class cwSingleInstance;

// The open requests of later starts: the main window comes to the front, and a file other than
// the one it shows is opened as the system's request to open a file would open it. Requests wait
// while a sheet is open.
void serveOpenRequests(MyDataSource& controller, cwSingleInstance& instance);
