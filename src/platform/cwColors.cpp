#include "platform/cwColors.h"

QColor errorTextColor()
{
    return QColor(0xc0, 0x00, 0x00);
}

QColor errorBannerColor()
{
    return QColor(0xb0, 0x00, 0x20);
}

QColor chartLineColor()
{
    // A dark orange: apart from the theme's blues and greens of the bars, and legible on white.
    return QColor(0xa8, 0x47, 0x00);
}
