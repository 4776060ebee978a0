#pragma once

class cwMainWindow;

// The main window as the user left it: its place and size, the widths of the columns of both
// tables, kept in the user's preferences when the program quits and brought back at the next
// start. The tab shown is kept as well; the controller decides when it may be brought back.
void restoreWindowLayout(cwMainWindow* window);  // before the window first shows
void rememberWindowLayout(cwMainWindow* window, int shownTab);
// The tab that showed when the program last quit.
int rememberedTab();
