#pragma once

class MyDataSource;
class cwMainWindow;

// Puts the year overview's commands into the main window's menus: View ▸ Year Overview… and,
// after Save As…, File ▸ New Year from This One…. The View menu is made when the window has none.
void addOverviewCommands(cwMainWindow* window, MyDataSource& model);
