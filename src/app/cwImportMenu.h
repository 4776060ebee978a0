#pragma once

class MyDataSource;
class cwMainWindow;

// Puts File ▸ Import Statement… into the main window's File menu, after Open Recent.
void addImportCommand(cwMainWindow* window, MyDataSource& model);
