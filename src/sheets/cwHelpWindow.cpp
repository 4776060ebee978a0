#include "sheets/cwHelpWindow.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include "platform/cwBundle.h"

cwHelpWindow::cwHelpWindow()
    : _browser(new QTextBrowser)
{
    _browser->setWindowTitle(QStringLiteral("Coinwick Help"));
    _browser->setOpenExternalLinks(true);
    _browser->resize(640, 720);
    // The page is installed with the program, in its resource folder.
    const QString page = cwBundle::resourcePath() + QStringLiteral("/help/coinwick.html");
    if (QFileInfo::exists(page))
        _browser->setSource(QUrl::fromLocalFile(page));
    else
        _browser->setPlainText(QStringLiteral("The help page %1 is missing: Coinwick is not installed completely.").arg(page));
}

cwHelpWindow::~cwHelpWindow()
{
    delete _browser;
}

void cwHelpWindow::showHelp()
{
    _browser->home();
    _browser->show();
    _browser->raise();
    _browser->activateWindow();
}

QTextBrowser* cwHelpWindow::browser() const
{
    return _browser;
}
