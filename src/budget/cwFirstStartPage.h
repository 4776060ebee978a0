#pragma once

class MyDataSource;
class cwMainWindow;

// What a first start shows in place of the empty budget table: open a year, start a new one,
// or open the example year as an untitled copy (saving it asks for a name, so the example itself
// is never written). The page goes once the user has chosen, or a year is there by other ways.
void showFirstStartPage(cwMainWindow* window, MyDataSource& model);

// Loads the example year that comes with the program into the model as an untitled year.
// False when the year in use could not be left (its save was cancelled).
bool openExampleYear(MyDataSource& model);
