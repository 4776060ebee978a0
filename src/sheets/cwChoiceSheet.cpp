/*
 * Asks a question in a modal sheet with a row of caller-given buttons and an optional content
 * widget, and returns the index of the button pressed. The constructor lays out the title,
 * message, content area and button row once. Each ask fills them, opens the sheet, then removes
 * the buttons and detaches the content again, so the same sheet can ask another question.
 */
#include "sheets/cwChoiceSheet.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

cwChoiceSheet::cwChoiceSheet()
{
    auto* layout = new QVBoxLayout(_myCustomSheet);
    _windowTitle = makeTitleLabel();
    _windowMessage = new QLabel(_myCustomSheet);
    _windowMessage->setObjectName(QStringLiteral("_windowMessage"));
    _windowMessage->setWordWrap(true);
    _windowMessage->setMinimumWidth(380);
    _contentLayout = new QVBoxLayout;
    _buttonLayout = new QHBoxLayout;
    layout->addWidget(_windowTitle);
    layout->addWidget(_windowMessage);
    layout->addLayout(_contentLayout);
    layout->addLayout(_buttonLayout);
}

int cwChoiceSheet::ask(QWidget* parent, const QString& title, const QString& message, const QStringList& buttons,
                       QWidget* content)
{
    _windowTitle->setText(title);
    _myCustomSheet->setWindowTitle(title);
    _windowMessage->setText(message);
    if (content)
        _contentLayout->addWidget(content);
    _buttonLayout->addStretch();
    QList<QPushButton*> made;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        auto* button = new QPushButton(buttons[i], _myCustomSheet);
        // Each button records its own index, so the second of three gives 1, and then closes the
        // sheet.
        connect(button, &QPushButton::clicked, this, [this, i] {
            _result = int(i);
            closeModalSheet();
        });
        _buttonLayout->addWidget(button);
        made.append(button);
    }
    if (!made.isEmpty())
        made.last()->setDefault(true);  // the choice that changes nothing
    // Stays -1 when the sheet closes with no button pressed, which is always the case when no
    // buttons were given.
    _result = -1;
    openModalSheet(parent);

    // The next question brings its own content and buttons.
    qDeleteAll(made);
    while (QLayoutItem* item = _buttonLayout->takeAt(0))
        delete item;
    if (content) {
        _contentLayout->removeWidget(content);
        content->setParent(nullptr);
    }
    return _result;
}
