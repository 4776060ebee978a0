/*
 * A file panel in its open mode; multiple selection switches the dialog's file mode.
 */
#include "platform/cwOpenPanel.h"

#include <QFileDialog>

cwOpenPanel::cwOpenPanel()
    : cwFilePanel(false)
{
}

void cwOpenPanel::setAllowsMultipleSelection(bool multiple)
{
    fileDialog()->setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
}
