#pragma once

#include <QString>

// Whether the data file can hold the text and read it back as it was: no text may contain a
// line break, and a text that the file keeps on a line of its own (a category name, a
// description) may not begin with ";", which marks the file's comment lines.
bool isStorableText(const QString& text, bool onLineOfItsOwn);
