#include "exchange/cwExportCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>
#include <QUrl>

#include <algorithm>
#include <functional>

#include "core/cwBudgetListing.h"
#include "budget/cwMainWindow.h"
#include "budget/MyDataSource.h"
#include "datafile/cwURLFormat.h"
#include "exchange/cwCsvStatement.h"
#include "exchange/cwCsvWriter.h"
#include "exchange/cwImportPlan.h"
#include "platform/cwAtomicWrite.h"
#include "platform/cwSameFile.h"
#include "platform/cwSavePanel.h"
#include "sheets/cwChoiceSheet.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"
#include "register/cwRegisterColumns.h"
#include "register/cwRegisterListing.h"
#include "ui_MainMenu.h"

namespace {
// The export's texts, in the language the program speaks.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(cwExportCommands)
};

using Rows = QList<QStringList>;

// The plain path of a file name the program keeps (plain or escaped); empty for none.
QString localPath(const QString& fileName)
{
    return fileName.isEmpty() ? QString() : QUrl(filePathToURL(fileName)).toLocalFile();
}

// The month the register shows; while the budget table shows, the month the register opens on.
int registerMonth(MyDataSource& model)
{
    const QString shown = model.getCheckView()->getTableViewSource()->getMonthId();
    return shown.isNull() ? QDate::currentDate().month() - 1 : cwMonths::indexOf(shown);
}

// The rows the build function makes from the model as it stands: an edit still being typed
// is taken and the totals recomputed first. The register's changes are in the model as soon as
// they are made, so its month stays open as it is, entries just added and their order included.
Rows rowsOfCurrentModel(MyDataSource& model, const std::function<Rows()>& build)
{
    model.commitOpenEdits();
    model.updateView();
    return build();
}

// The year the register's dates are of: the one in the data file's name, else this one.
int exportYear(MyDataSource& model)
{
    const int named = defaultImportYear(model.getFileName(), {});
    return named > 0 ? named : QDate::currentDate().year();
}

}  // namespace

void exportRows(MyDataSource& model, cwMainWindow* window, const QString& message, const QString& suggestedName,
                const std::function<Rows()>& build)
{
    const QString yearFile = localPath(model.getFileName());
    const QFileInfo year(yearFile);
    const QString baseName = yearFile.isEmpty() ? QStringLiteral("Coinwick") : year.completeBaseName();
    cwSavePanel panel;
    panel.setAllowedFileTypes({QStringLiteral("csv")}, Texts::tr("CSV files"));
    panel.setMessage(message);
    if (panel.runModalForDirectory(yearFile.isEmpty() ? QDir::homePath() : year.absolutePath(),
                                   baseName + u' ' + suggestedName + QStringLiteral(".csv"))
        != 1)
        return;
    const QString path = localPath(URLToFilePath(panel.URL()));
    // Written over the year's own file, the export would take the place of the year.
    if (!yearFile.isEmpty() && isSameFile(path, yearFile)) {
        model.modalAlertMessage(
            Texts::tr("The export needs a file of its own:\nchoose another name."),
            Texts::tr("WARNING"), false, window);
        return;
    }
    if (!writeToFileAtomically(path, csvBytes(rowsOfCurrentModel(model, build)))) {
        model.modalAlertMessage(
            Texts::tr("The CSV file could not be written:\n%1").arg(path),
            Texts::tr("ERROR"), false, window);
        return;
    }
    window->statusBar()->showMessage(
        Texts::tr("Exported %1").arg(QFileInfo(path).fileName()));
}

QList<QStringList> registerExportRows(MyDataSource& model, int month, int year)
{
    QList<QStringList> rows = month < 0 ? yearRegisterRows(model) : monthRegisterRows(model, cwMonths::ids[month]);
    const int dateAt = month < 0 ? 1 : 0;  // after the whole year's month column
    qsizetype dayAt = -1;
    for (const cwTableColumn& column : registerColumns()) {
        if (column.identifier == cwColumnIds::day)
            dayAt = rows.first().indexOf(column.listedTitle);
    }
    rows.first().insert(dateAt, registerExportDateTitle());
    for (qsizetype i = 1; i < rows.size(); ++i) {
        QStringList& row = rows[i];
        const int entryMonth =
            month < 0 ? int(std::find(cwMonths::shortNames.begin(), cwMonths::shortNames.end(), row.first())
                            - cwMonths::shortNames.begin())
                      : month;
        const QDate date(year, entryMonth + 1, row[dayAt].toInt());
        row.insert(dateAt, date.isValid() ? date.toString(Qt::ISODate) : QString());
    }
    return rows;
}

void addExportCommands(cwMainWindow* window, MyDataSource& model)
{
    Ui::MainMenu* ui = window->ui();
    auto* menu = new QMenu(Texts::tr("&Export"), ui->menuFile);
    menu->setObjectName(QStringLiteral("menuExport"));
    ui->menuFile->insertMenu(ui->actionPrint, menu);

    auto* table = menu->addAction(Texts::tr("&Budget Table as CSV…"));
    table->setObjectName(QStringLiteral("actionExportBudgetTable"));
    QObject::connect(table, &QAction::triggered, window, [window, &model] {
        // The cells as the model holds them, unrounded.
        exportRows(model, window, Texts::tr("Export Budget Table AS CSV"),
                   Texts::tr("budget"),
                   [&model] { return budgetTableRows(model.getCatArray(), false); });
    });

    auto* entries = menu->addAction(Texts::tr("&Register as CSV…"));
    entries->setObjectName(QStringLiteral("actionExportRegister"));
    auto* choice = new cwChoiceSheet;
    choice->setParent(window);
    QObject::connect(entries, &QAction::triggered, window, [window, choice, &model] {
        const int month = registerMonth(model);
        const int answer = choice->ask(
            window, Texts::tr("Export Register"),
            Texts::tr("Export the register of %1, or of the whole year?")
                .arg(cwMonths::displayName(month)),
            {Texts::tr("This Month"),
             Texts::tr("Whole Year"),
             Texts::tr("Cancel")});
        if (answer == 0)
            exportRows(model, window, Texts::tr("Export Register AS CSV"),
                       Texts::tr("register %1").arg(cwMonths::displayName(month)),
                       [month, &model] { return registerExportRows(model, month, exportYear(model)); });
        else if (answer == 1)
            exportRows(model, window, Texts::tr("Export Register AS CSV"),
                       Texts::tr("register"),
                       [&model] { return registerExportRows(model, -1, exportYear(model)); });
    });
}
