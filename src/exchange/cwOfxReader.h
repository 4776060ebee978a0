#pragma once

#include <QString>

#include "exchange/cwStatement.h"

// An OFX or QFX statement, read by libofx: each transaction's posting date, amount (negative
// for spending in the file), name (or payee, or memo) and memo. The transactions are also
// found in the file's text, so that a broken one can be named by its line.
cwStatement readOfx(const QString& path);
