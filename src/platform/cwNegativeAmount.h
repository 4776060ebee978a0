#pragma once

#include <QColor>
#include <QString>

// Amounts below zero (an overspent month, a deposit larger than the spending) are shown in a dark red
// wherever the program shows amounts: the register's remainder and the budget table's cells.
bool isNegativeAmount(const QString& amount);
QColor negativeAmountColor();
