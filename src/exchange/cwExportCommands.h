#pragma once

class MyDataSource;
class cwMainWindow;

// Puts File ▸ Export into the main window's menus: Budget Table as CSV… and Register as CSV…
// (the month the register shows, or the whole year with a month column), each written as a
// CSV file the user names.
void addExportCommands(cwMainWindow* window, MyDataSource& model);
