#include "sheets/cwHelpWindow.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/cwBundle.h"
#include "platform/cwTranslations.h"
#include "sheets/cwCloseKeys.h"

cwHelpWindow::cwHelpWindow()
    : _window(new QWidget), _browser(new QTextBrowser(_window))
{
    _window->setWindowTitle(tr("Coinwick Help"));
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
    const QString folder = cwBundle::resourcePath() + QStringLiteral("/help/");
    // In the language the program speaks where it has one (coinwick_de.html), else in English.
    const QString language = QLocale::languageToCode(cwTranslations::uiLocale().language());
    QString page = folder + QStringLiteral("coinwick_%1.html").arg(language);
    if (!QFileInfo::exists(page))
        page = folder + QStringLiteral("coinwick.html");
    if (QFileInfo::exists(page))
        _browser->setSource(QUrl::fromLocalFile(page));
    else
        _browser->setPlainText(tr("The help page %1 is missing: Coinwick is not installed completely.").arg(page));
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
