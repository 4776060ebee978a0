#pragma once

#include "core/cwRecords.h"

// The register's working copy of an entry: the entry itself and the category it belongs to,
// which never reach the model as part of the entry.
struct cwRegisterEntry
{
    cwEntry entry;
    QString category;
    // Set once the category was chosen or looked up; a new entry looks its category up from
    // the first description typed.
    bool autoLookupSet = true;

    bool operator==(const cwRegisterEntry& other) const = default;
};
