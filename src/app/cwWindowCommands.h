#pragma once

class MyDataSource;

// Wires the features that work above the main window into the controller: their commands go
// into its menus when it loads its window (print, export, import, the overview), and the
// envelope sheet answers its requests. Called once, before loadMainWindow.
void connectWindowCommands(MyDataSource& controller);
