#pragma once

#include "sheets/cwSheetCtrl.h"

class QLabel;
class QHBoxLayout;
class QVBoxLayout;

// A sheet that asks the user to choose between a few named buttons, with a title, a message
// and, where the question needs one, a widget of its own between message and buttons.
class cwChoiceSheet : public cwSheetCtrl
{
    Q_OBJECT

public:
    cwChoiceSheet();

    // The index of the button pressed; -1 when the sheet was dismissed (Escape), as if the
    // last button, the one that leaves everything as it was, had been pressed.
    int ask(QWidget* parent, const QString& title, const QString& message, const QStringList& buttons,
            QWidget* content = nullptr);

private:
    QLabel* _windowTitle;
    QLabel* _windowMessage;
    QVBoxLayout* _contentLayout;
    QHBoxLayout* _buttonLayout;
    int _result = -1;
};
