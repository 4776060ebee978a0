#pragma once

class MyDataSource;
class cwMainWindow;

// File ▸ Print… in the main window's menu: prints the table the window shows.
void addPrintCommand(cwMainWindow* window, MyDataSource& controller);
// Prints the table the main window shows (the budget table or the register's month), after
// taking in any open edit; nothing for another tab.
void printShownTable(MyDataSource& controller);
