#pragma once

#include <QColor>

// The colours the program sets itself, beside the style's and the negative amounts' red. Each
// reads at a contrast of 4.5:1 or more on what it is drawn on.
QColor errorTextColor();     // a refused entry's message, on the window's background
QColor errorBannerColor();   // behind a message in the palette's bright text (white)
QColor chartLineColor();     // a line across a chart, on the chart's white
