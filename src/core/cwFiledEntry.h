#pragma once

#include <QString>

#include "core/cwRecords.h"

// A register entry with the place it goes: its category and month.
struct cwFiledEntry
{
    QString category;
    QString monthId;
    cwEntry entry;
};
