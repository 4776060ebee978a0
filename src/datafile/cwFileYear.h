#pragma once

#include <QString>

// The calendar year a data file's name holds ("household-2026.txt" holds 2026), for a kept file
// name (a plain or an escaped path); 0 when it holds none.
int calendarYearOfFile(const QString& fileName);
