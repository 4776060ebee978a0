#pragma once

#include "core/cwTableColumn.h"
#include "core/cwRegisterEntry.h"

// The register's columns in their on-screen order: reconciled mark, amount, day, description,
// category, note.
const QList<cwTableColumn>& registerColumns();

// The same columns as the window and printouts show them: their titles in the language the
// program speaks. Listings on standard output and exported files keep registerColumns().
QList<cwTableColumn> shownRegisterColumns();

// The text of a register entry's field that a column identifier names; the null text for
// any other identifier.
QString registerField(const cwRegisterEntry& entry, const QString& columnId);
