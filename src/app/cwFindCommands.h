#pragma once

class MyDataSource;
class cwMainWindow;

// Edit ▸ Find… (Ctrl+F): the search bar above the main window's tabs, with its export as CSV
// and its printout.
void addFindCommand(cwMainWindow* window, MyDataSource& controller);
