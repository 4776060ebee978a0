#pragma once

#include "core/cwTableColumn.h"
#include "core/cwRegisterEntry.h"

// The register's columns in their on-screen order: reconciled mark, amount, day, description,
// category, note.
const QList<cwTableColumn>& registerColumns();

// The text of a register entry's field that a column identifier names; the null text for
// any other identifier.
QString registerField(const cwRegisterEntry& entry, const QString& columnId);
