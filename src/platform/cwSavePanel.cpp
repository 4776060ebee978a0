/*
 * A file panel in its save mode; it adds nothing else.
 */
#include "platform/cwSavePanel.h"

cwSavePanel::cwSavePanel()
    : cwFilePanel(true)
{
}
