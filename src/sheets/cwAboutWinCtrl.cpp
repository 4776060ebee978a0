/*
 * Runs the about sheet. The constructor builds the designed form into the sheet and wires its two
 * buttons; openCustomModalSheet fills the title and message labels before opening the sheet
 * modally, the e-mail button opens a mailto link to supportAddress, and Close ends the sheet.
 */
#include "sheets/cwAboutWinCtrl.h"

#include <QDesktopServices>
#include <QDialog>
#include <QUrl>

#include "ui_AboutWindow.h"

const char* const cwAboutWinCtrl::supportAddress = "support@coinwick.example";

cwAboutWinCtrl::cwAboutWinCtrl()
    : _ui(new Ui::AboutWindow)
{
    // The form is built inside the sheet widget provided by cwSheetCtrl; its two labels are kept
    // so that each opening can set their text.
    _ui->setupUi(_myCustomSheet);
    _companyName = _ui->_companyName;
    _message = _ui->_message;
    connect(_ui->emailButton, &QPushButton::clicked, this, &cwAboutWinCtrl::emailPressed);
    connect(_ui->closeButton, &QPushButton::clicked, this, &cwAboutWinCtrl::closePressed);
}

cwAboutWinCtrl::~cwAboutWinCtrl() = default;

void cwAboutWinCtrl::openCustomModalSheet(QWidget* parent, const QString& title, const QString& message)
{
    _companyName->setText(title);
    _message->setText(message);
    openModalSheet(parent);
}

void cwAboutWinCtrl::emailPressed()
{
    // Hands the address to the user's mail program; the sheet stays open.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + supportAddress));
}

void cwAboutWinCtrl::closePressed()
{
    closeModalSheet();
}
