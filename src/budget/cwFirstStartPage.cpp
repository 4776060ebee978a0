#include "budget/cwFirstStartPage.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "budget/MyDataSource.h"
#include "budget/cwMainWindow.h"
#include "platform/cwBundle.h"
#include "platform/cwTableView.h"
#include "ui_MainMenu.h"

namespace {
QPushButton* choice(const QString& text, const QString& name, QWidget* page, QLayout* layout)
{
    auto* button = new QPushButton(text, page);
    button->setObjectName(name);
    button->setAutoDefault(true);
    button->setMinimumWidth(260);
    layout->addWidget(button);
    layout->setAlignment(button, Qt::AlignHCenter);
    return button;
}
}  // namespace

bool openExampleYear(MyDataSource& model)
{
    if (!model.saveBeforeFileCommand())
        return false;
    model.eraseAllData();
    {
        // A copy, not the file: it is neither the year in use nor one of the recent documents.
        const QSignalBlocker quiet(&model);
        model.loadFile(QDir(cwBundle::resourcePath()).filePath(QStringLiteral("examples/household-2026.txt")));
    }
    model.setFileName(QString());
    model.initView();
    if (model.getCatArray().size() == cwCategoryRow::fixedRowCount)
        return false;  // not there: the load said so
    model.noteUntitledYearAsMade();  // left unchanged, it goes without asking for a name
    emit model.statusMessage(QCoreApplication::translate(
        "cwFirstStartPage", "Opened the example year, untitled: Save As keeps it under a name of your own"));
    return true;
}

void showFirstStartPage(cwMainWindow* window, MyDataSource& model)
{
    Ui::MainMenu* ui = window->ui();
    auto* page = new QWidget(ui->budgetTab);
    page->setObjectName(QStringLiteral("firstStartPage"));
    auto* layout = new QVBoxLayout(page);
    layout->addStretch(2);
    auto* title = new QLabel(QCoreApplication::translate("cwFirstStartPage", "Welcome to Coinwick"), page);
    title->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold;"));
    layout->addWidget(title, 0, Qt::AlignHCenter);
    auto* text = new QLabel(QCoreApplication::translate(
                                "cwFirstStartPage",
                                "Coinwick keeps a household budget for one calendar year in one file.\n"
                                "Open a year you keep, start a new one, or look around the example year."),
                            page);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    QPushButton* open = choice(QCoreApplication::translate("cwFirstStartPage", "&Open a Year…"),
                               QStringLiteral("firstStartOpen"), page, layout);
    QPushButton* fresh = choice(QCoreApplication::translate("cwFirstStartPage", "Start a &New Year"),
                                QStringLiteral("firstStartNew"), page, layout);
    QPushButton* example = choice(QCoreApplication::translate("cwFirstStartPage", "Open the E&xample Year"),
                                  QStringLiteral("firstStartExample"), page, layout);
    layout->addStretch(3);

    // The page stands where the table and its buttons stand until it goes.
    const QList<QWidget*> covered = {ui->_ourTableView, ui->addCategoryButton, ui->deleteCategoryButton};
    for (QWidget* widget : covered)
        widget->hide();
    ui->budgetLayout->insertWidget(0, page, 1);
    page->show();
    if (ui->_ourTabView->currentIndex() == 0)
        open->setFocus(Qt::OtherFocusReason);

    // The page stands for the empty untitled year the window started with: a category added to
    // it sets the page aside, and undoing back to that empty year brings it back. A choice (Open,
    // New, the example year) or a file opened ends it.
    const auto setAside = [page, open, covered, ui](bool aside) {
        if (page->isHidden() == aside)
            return;
        page->setVisible(!aside);
        for (QWidget* widget : covered)
            widget->setVisible(aside);
        if (ui->_ourTabView->currentIndex() == 0)
            (aside ? static_cast<QWidget*>(ui->_ourTableView) : open)->setFocus(Qt::OtherFocusReason);
    };
    const auto leave = [&model, page, setAside] {
        QObject::disconnect(&model, nullptr, page, nullptr);
        setAside(true);
        page->deleteLater();
    };
    QObject::connect(open, &QPushButton::clicked, ui->actionOpen, &QAction::trigger);
    QObject::connect(fresh, &QPushButton::clicked, page, [&model, leave] {
        model.menuNewFile();
        leave();
    });
    QObject::connect(example, &QPushButton::clicked, page, [&model, leave] {
        if (openExampleYear(model))
            leave();
    });
    QObject::connect(ui->actionNew, &QAction::triggered, page, leave);
    QObject::connect(&model, &MyDataSource::budgetTableChanged, page, [&model, leave, setAside] {
        if (!model.getFileName().isEmpty())
            leave();
        else
            setAside(model.getCatArray().size() > cwCategoryRow::fixedRowCount);
    });
}
