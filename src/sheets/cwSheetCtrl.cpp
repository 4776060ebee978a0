#include "sheets/cwSheetCtrl.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>

cwSheetCtrl::cwSheetCtrl()
    : _myCustomSheet(new QDialog), _sheetAlive(_myCustomSheet)
{
    _myCustomSheet->setWindowModality(Qt::WindowModal);
    connect(_myCustomSheet, &QDialog::rejected, this, [this] {
        if (_loop.isRunning())
            sheetDismissed();
    });
}

cwSheetCtrl::~cwSheetCtrl()
{
    delete _sheetAlive.data();
}

void cwSheetCtrl::openModalSheet(QWidget* parent)
{
    QWidget* parentWindow = parent ? parent->window() : nullptr;
    if (_myCustomSheet->parentWidget() != parentWindow) {
        _myCustomSheet->setParent(parentWindow, Qt::Sheet);
        _myCustomSheet->setWindowModality(Qt::WindowModal);
    }
    _myCustomSheet->adjustSize();
    if (parentWindow) {
        // Attached to the top of the parent, centred, as a sheet hangs from its title bar.
        const QRect area = parentWindow->geometry();
        _myCustomSheet->move(area.x() + (area.width() - _myCustomSheet->width()) / 2, area.y());
    }
    nameForAssistiveTechnology();
    _myCustomSheet->show();
    _myCustomSheet->activateWindow();
    // A screen reader reads the sheet out as it comes, as it would an alert.
    QAccessibleEvent shown(_myCustomSheet, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);

    _loop.run();

    _myCustomSheet->hide();
    // The sheet hangs from its parent only while it shows. Kept, it would go with that parent,
    // and a parent may be a sheet made for one use (the envelope sheet, over which a refused
    // amount is reported) while this controller and its sheet are kept for the whole run.
    _myCustomSheet->setParent(nullptr, _myCustomSheet->windowFlags());
    // Give the keyboard back to the window the sheet hung from, so its shortcuts work at once.
    if (parentWindow && parentWindow->isVisible())
        parentWindow->activateWindow();
}

void cwSheetCtrl::closeModalSheet()
{
    // The sheet stays on the screen until openModalSheet resumes; the calling action finishes first.
    _loop.end();
}

QDialog* cwSheetCtrl::sheetWindow() const
{
    return _myCustomSheet;
}

bool cwSheetCtrl::isSheetOpen() const
{
    return _loop.isRunning();
}

void cwSheetCtrl::sheetDismissed()
{
    closeModalSheet();
}

QLabel* cwSheetCtrl::makeTitleLabel(const QString& title)
{
    auto* label = new QLabel(title, _myCustomSheet);
    label->setObjectName(QStringLiteral("_windowTitle"));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

void cwSheetCtrl::nameForAssistiveTechnology()
{
    const auto* title = _myCustomSheet->findChild<QLabel*>(QStringLiteral("_windowTitle"));
    const auto* message = _myCustomSheet->findChild<QLabel*>(QStringLiteral("_windowMessage"));
    _myCustomSheet->setAccessibleName(title && !title->text().isEmpty() ? title->text()
                                                                        : _myCustomSheet->windowTitle());
    _myCustomSheet->setAccessibleDescription(message ? message->text() : QString());
}
