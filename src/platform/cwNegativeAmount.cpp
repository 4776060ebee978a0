#include "platform/cwNegativeAmount.h"

#include "platform/cwDecimalNumber.h"

bool isNegativeAmount(const QString& amount)
{
    return cwDecimalNumber::decimalNumberWithString(amount).compareWithZero() < 0;
}

QColor negativeAmountColor()
{
    // A dark red: legible on the table's rows, plain and alternate, and on the window.
    return QColor(0xc0, 0x00, 0x00);
}
