/*
 * Gives a window one shortcut per close key: the desktop's own close keys plus Ctrl+W and Escape,
 * each closing that window.
 */
#include "sheets/cwCloseKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void closeWithWindowKeys(QWidget* window)
{
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    // Ctrl+W and Escape are added only when absent, so no key sequence gets two shortcuts on one
    // window, which Qt treats as ambiguous.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)}) {
        if (!closeKeys.contains(keys))
            closeKeys.append(keys);
    }
    for (const QKeySequence& keys : std::as_const(closeKeys)) {
        auto* shortcut = new QShortcut(keys, window);
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
}
