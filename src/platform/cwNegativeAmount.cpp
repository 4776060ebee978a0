#include "platform/cwNegativeAmount.h"

#include "platform/cwDecimalNumber.h"

bool isNegativeAmount(const QString& amount)
{
    return cwDecimalNumber::decimalNumberWithString(amount).compareWithZero() < 0;
}

QColor negativeAmountColor()
{
    return QColor(Qt::red);
}
