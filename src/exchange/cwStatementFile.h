#pragma once

#include <QString>

#include "exchange/cwCsvStatement.h"
#include "exchange/cwStatement.h"

enum class cwStatementKind { Csv, Qif, Ofx };

// By the file's suffix (.csv, .qif, .ofx, .qfx), else by its first bytes.
cwStatementKind statementKind(const QString& path);

// The transactions of a statement file; a CSV file is read with the mapping given, or the one
// guessCsvMapping finds when none is given; a QIF file's dates that read either way are read
// day first when qifDayFirst is set.
cwStatement readStatementFile(const QString& path, const cwCsvMapping* mapping = nullptr, bool qifDayFirst = false);
// The text of a statement file, for the preview's CSV mapping; null when it cannot be read.
QString readStatementText(const QString& path);
