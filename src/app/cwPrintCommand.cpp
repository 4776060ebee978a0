/*
 * Implements the headless --print command, which writes the budget table, or one month's register,
 * of a data file to a PDF. run checks the command line and passes the validated values to print.
 * print first reads the file on its own and stops if the window would raise any alert. It then
 * fills an in-memory preference store with what the window reads at load, loads the window
 * offscreen, and moves the register to the requested month if one was asked for. Command-line
 * refusals carry the usage text; failures to load or write return 1.
 */
#include "app/cwPrintCommand.h"

#include "app/cwCommandLine.h"
#include "app/cwWindowCommands.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSet>
#include <QTabWidget>

#include <cstdio>

#include "budget/cwMainWindow.h"
#include "budget/MyDataSource.h"
#include "core/cwBudgetCellText.h"
#include "core/cwYear.h"
#include "datafile/cwURLFormat.h"
#include "datafile/cwYearFile.h"
#include "platform/cwPrintInfo.h"
#include "platform/cwPrintOperation.h"
#include "platform/cwTranslations.h"
#include "platform/cwUserDefaults.h"
#include "printing/cwPrintTableView.h"
#include "register/cwCheckViewCtrl.h"
#include "text/cwAmountMessages.h"
#include "ui_MainMenu.h"

namespace {

QString usage()
{
    return QCoreApplication::translate(
        "cwPrintCommand",
        "Usage: coinwick --print FILE --output OUT.pdf [--register MONTH] [--paper letter|a4]\n"
        "\n"
        "  --print FILE       print the budget table of the data file FILE into a PDF\n"
        "  --output OUT.pdf   the PDF file to write\n"
        "  --register MONTH   print the register of MONTH (jan, feb, ... dec) instead\n"
        "  --paper PAPER      letter (the default) or a4\n");
}

// Every command-line refusal in this file goes through here, so each one ends with the same usage
// text and the status refuseWithUsage gives.
int refuse(const QString& message)
{
    return refuseWithUsage(message, usage());
}

// The data file read as the main window would read it, and the budget table's cells looked at
// as the window would draw them. True when the window would show no alert, which nobody could
// answer; otherwise what it would say is on standard error.
bool loadsWithoutAlerts(const QString& path)
{
    const cwYearRead read = readYearOfFile(path);
    if (!read.year)
        return false;  // the reader's message is already on standard error
    if (!read.problems.isEmpty()) {
        complain(readProblemsMessage(localPathForFileName(path), read));
        return false;
    }
    read.year->updateView();
    const QList<cwCategoryRow>& rows = read.year->getCatArray();
    // The budget column ids are built from every id in cwMonths::ids, so every month's cell of
    // every row is checked.
    const QStringList columns = MyDataSource::budgetColumnIds(QStringList(cwMonths::ids.begin(), cwMonths::ids.end()));
    QSet<QString> reported;  // each value that is not a number is told once, as the window does
    for (int row = 0; row < rows.size(); ++row) {
        for (const QString& column : columns) {
            const QString& value = rows[row].value(column);
            int flag = 0;
            // The returned text is not needed here. Only the flag matters: a non-zero flag means
            // the window would complain about this value.
            budgetCellText(row, column, value, &flag);
            if (flag != 0 && !reported.contains(value)) {
                reported.insert(value);
                complain(amountFormatMessage);
            }
        }
    }
    // Empty only when no cell was flagged, so a single bad value anywhere refuses the whole print.
    return reported.isEmpty();
}

}  // namespace

bool cwPrintCommand::handles(int argc, char* argv[])
{
    return argumentsHoldOption(argc, argv, QStringLiteral("--print"));
}

int cwPrintCommand::run(int argc, char* argv[])
{
    // The tables and fonts are those of the window system, but nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Coinwick"));
    cwTranslations::install();

    QCommandLineParser parser;
    const QCommandLineOption printOption(QStringLiteral("print"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption outputOption(QStringLiteral("output"), QString(), QStringLiteral("OUT"));
    const QCommandLineOption registerOption(QStringLiteral("register"), QString(), QStringLiteral("MONTH"));
    const QCommandLineOption paperOption(QStringLiteral("paper"), QString(), QStringLiteral("PAPER"),
                                         QStringLiteral("letter"));
    parser.addOptions({printOption, outputOption, registerOption, paperOption});
    if (!parser.parse(commandLineArguments(argc, argv)))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(QCoreApplication::translate("cwPrintCommand", "unexpected argument %1").arg(parser.positionalArguments().first()));
    if (!parser.isSet(outputOption))
        return refuse(QCoreApplication::translate("cwPrintCommand", "--print needs --output OUT.pdf"));
    // --paper defaults to letter (see its option), so leaving it out passes this check.
    const QString paper = parser.value(paperOption);
    if (paper != QStringLiteral("letter") && paper != QStringLiteral("a4"))
        return refuse(QCoreApplication::translate("cwPrintCommand", "--paper must be letter or a4, not %1").arg(paper));
    // A non-empty message from outputOverDataFile ends the run before anything is read or written.
    const QString refusal = outputOverDataFile(parser.value(printOption), parser.value(outputOption));
    if (!refusal.isEmpty())
        return refuse(refusal);
    return print(parser.value(printOption), parser.value(outputOption), parser.value(registerOption), paper);
}

int cwPrintCommand::print(const QString& file, const QString& output, const QString& monthId, const QString& paper)
{
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    // Switched before the set calls below, so those values go into the in-memory store.
    defaults.useInMemoryStore();

    // The program's file names are absolute paths; the shell's may be relative.
    const QString path = fileNameForArgument(file);
    // The messages are already on standard error by the time this returns 1, before any window
    // exists.
    if (!loadsWithoutAlerts(path))
        return 1;

    // The main window as the user would find it with this file, never shown: no about
    // sheet, no synchronisation.
    defaults.set(cwPreferenceKey::currentVersion, QStringLiteral(COINWICK_VERSION));
    defaults.set(cwPreferenceKey::dataFile, path);
    defaults.set(cwPreferenceKey::syncData, false);
    MyDataSource controller;
    // The month id can only be checked once the controller exists. An empty id means the budget
    // table is printed.
    if (!monthId.isEmpty() && !controller.monthIds().contains(monthId))
        return refuse(QCoreApplication::translate("cwPrintCommand", "--register needs a month id (jan, feb, ... dec), not %1").arg(monthId));
    connectWindowCommands(controller);
    if (!controller.loadMainWindow())
        return 1;

    if (!monthId.isEmpty()) {
        auto* window = static_cast<cwMainWindow*>(controller.getMainWindow());
        // The register is stepped one month at a time to the requested index. For example, going
        // from index 0 to index 3 takes three incrementMonth calls, and the loops stop when the
        // indexes match.
        window->ui()->_ourTabView->setCurrentIndex(1);
        cwCheckViewCtrl* checkView = controller.getCheckView();
        const int month = controller.monthIndex(monthId);
        while (checkView->getMonthIndex() < month)
            checkView->incrementMonth();
        while (checkView->getMonthIndex() > month)
            checkView->decrementMonth();
    }

    cwPrintInfo printInfo;
    // Only letter or a4 gets this far, so anything other than a4 means Letter.
    printInfo.setPaperSize(QPageSize(paper == QStringLiteral("a4") ? QPageSize::A4 : QPageSize::Letter));
    // Without a month the budget view is printed; with one, the register's data view as just
    // positioned.
    const auto view = monthId.isEmpty() ? cwPrintTableView::initWithBudgetView(&controller, &printInfo)
                                        : cwPrintTableView::initWithDataView(&controller, &printInfo);
    // The error names the output as typed, and the exit status is 1.
    if (!cwPrintOperation(*view, printInfo).runToPdf(output)) {
        complain(QCoreApplication::translate("cwPrintCommand", "cannot write %1").arg(output));
        return 1;
    }
    return 0;
}
