#include "sheets/cwHelpWindow.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/cwBundle.h"
#include "sheets/cwCloseKeys.h"

cwHelpWindow::cwHelpWindow()
    : _window(new QWidget), _browser(new QTextBrowser(_window))
{
    _window->setWindowTitle(QStringLiteral("Coinwick Help"));
    _window->resize(640, 720);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, _window);
    _browser->setAccessibleName(tr("Help page"));
    auto* layout = new QVBoxLayout(_window);
    layout->addWidget(_browser);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, _window, &QWidget::close);
    // Escape and Ctrl+W close it wherever the desktop has another key for closing, too.
    closeWithWindowKeys(_window);
    _browser->setOpenExternalLinks(true);
    // The page is installed with the program, in its resource folder.
    const QString page = cwBundle::resourcePath() + QStringLiteral("/help/coinwick.html");
    if (QFileInfo::exists(page))
        _browser->setSource(QUrl::fromLocalFile(page));
    else
        _browser->setPlainText(QStringLiteral("The help page %1 is missing: Coinwick is not installed completely.").arg(page));
}

cwHelpWindow::~cwHelpWindow()
{
    delete _window;
}

void cwHelpWindow::showHelp()
{
    _browser->home();
    _window->show();
    _window->raise();
    _window->activateWindow();
    _browser->setFocus();
}

QTextBrowser* cwHelpWindow::browser() const
{
    return _browser;
}
