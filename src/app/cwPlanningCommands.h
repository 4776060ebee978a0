#pragma once

class MyDataSource;
class cwMainWindow;

// Budget ▸ Fill Budgets…, Budget ▸ Last Year's File… and Register ▸ Repeat Entry…, put into the
// window's menus; Repeat Entry is enabled while the register shows with entries selected.
void addPlanningCommands(cwMainWindow* window, MyDataSource& model);
