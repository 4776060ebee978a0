#pragma once

#include <QString>

#include "exchange/cwStatement.h"

// An OFX or QFX statement: each transaction's posting date and amount (negative for spending in
// the file) as its text writes them, and its name (or payee, or memo) and memo as libofx reads
// them. A transaction that does not read, or a text too long or nested too deep to hand to the
// library, refuses the statement naming its line; so does a statement without transactions.
cwStatement readOfx(const QString& path);
