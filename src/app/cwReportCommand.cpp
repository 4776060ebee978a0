/*
 * Produces the year report in two ways. Headless, --report reads one data file and writes the
 * report to a PDF; in the window, File ▸ Print Year Report… prints the current year through a
 * print operation run on the window. Both paths pick the paper first, then let
 * cwYearReport::setUpPrintInfo adjust it, and both title the report with reportTitle. The headless
 * path refuses a bad command line with the usage text and returns 1 when the file cannot be read
 * or the PDF cannot be written.
 */
#include "app/cwReportCommand.h"
#include "app/cwCommandLine.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QMenu>

#include <cstdio>

#include "budget/MyDataSource.h"
#include "budget/cwMainWindow.h"
#include "core/cwYear.h"
#include "datafile/cwURLFormat.h"
#include "overview/cwYearReport.h"
#include "platform/cwPrintInfo.h"
#include "platform/cwPrintOperation.h"
#include "platform/cwTranslations.h"
#include "ui_MainMenu.h"

namespace {

QString usage()
{
    return QCoreApplication::translate(
        "cwReportCommand",
        "Usage: coinwick --report FILE --output OUT.pdf [--paper letter|a4]\n"
        "\n"
        "  --report FILE      the year report of the data file FILE: the months chart, the largest\n"
        "                     spending, the budget table with a Notes column, each category's months\n"
        "  --output OUT.pdf   the PDF file to write\n"
        "  --paper PAPER      letter (the default) or a4, turned landscape\n");
}

QString reportTitle(const QString& fileName)
{
    // An empty name gives "Year Report: Untitled". Otherwise only the base name is kept, dropping
    // the folder and the last suffix, so /data/plan.year.cwb gives "Year Report: plan.year".
    return QCoreApplication::translate("cwReportCommand", "Year Report: %1").arg(fileName.isEmpty() ? QCoreApplication::translate("cwReportCommand", "Untitled")
                                                                     : QFileInfo(fileName).completeBaseName());
}

}  // namespace

bool cwReportCommand::handles(int argc, char* argv[])
{
    return argumentsHoldOption(argc, argv, QStringLiteral("--report"));
}

int cwReportCommand::run(int argc, char* argv[])
{
    // The chart and the text are drawn with the window system's fonts, but nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cwTranslations::install();
    QCommandLineParser parser;
    const QCommandLineOption reportOption(QStringLiteral("report"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption outputOption(QStringLiteral("output"), QString(), QStringLiteral("OUT"));
    // No default here, unlike --print: when the option is absent, paper is empty and the check
    // below is skipped.
    const QCommandLineOption paperOption(QStringLiteral("paper"), QString(), QStringLiteral("PAPER"));
    parser.addOptions({reportOption, outputOption, paperOption});
    if (!parser.parse(commandLineArguments(argc, argv)))
        return refuseWithUsage(parser.errorText(), usage());
    if (!parser.positionalArguments().isEmpty())
        return refuseWithUsage(QCoreApplication::translate("cwReportCommand", "--report takes one data file"), usage());
    if (!parser.isSet(outputOption))
        return refuseWithUsage(QCoreApplication::translate("cwReportCommand", "--report needs --output OUT.pdf"), usage());
    const QString paper = parser.value(paperOption);
    if (parser.isSet(paperOption) && paper != u"letter" && paper != u"a4")
        return refuseWithUsage(QCoreApplication::translate("cwReportCommand", "--paper must be letter or a4, not %1").arg(paper), usage());
    const QString file = parser.value(reportOption);
    const QString output = parser.value(outputOption);
    const QString refusal = outputOverDataFile(file, output);
    if (!refusal.isEmpty())
        return refuseWithUsage(refusal, usage());

    const cwYear* year = yearForOneRun(file, false, false);
    if (!year)
        return 1;  // the reader's message is already on standard error
    cwPrintInfo printInfo;
    // An empty or "letter" paper both fall to Letter here.
    printInfo.setPaperSize(QPageSize(paper == u"a4" ? QPageSize::A4 : QPageSize::Letter));
    // The paper size is set first, so setUpPrintInfo works on the chosen paper.
    cwYearReport::setUpPrintInfo(printInfo);
    cwYearReport report(*year, reportTitle(file), &printInfo);
    // The output argument is turned into a file name and back into a local path before writing,
    // while the error message shows it as typed.
    if (!cwPrintOperation(report, printInfo).runToPdf(localPathForFileName(fileNameForArgument(output)))) {
        complain(QCoreApplication::translate("cwReportCommand", "cannot write %1").arg(output));
        return 1;
    }
    return 0;
}

void cwReportCommand::addMenuCommand(cwMainWindow* window, MyDataSource& controller)
{
    Ui::MainMenu* ui = window->ui();
    auto* report = new QAction(QCoreApplication::translate("cwReportCommand", "Print Year Repor&t…"), window);
    report->setObjectName(QStringLiteral("actionPrintYearReport"));
    const QList<QAction*> items = ui->menuFile->actions();
    const qsizetype print = items.indexOf(ui->actionPrint);
    // If Print is last, the null before-action appends the command. If Print is missing, indexOf
    // gives -1, so the command goes first, or is appended when the menu is empty.
    ui->menuFile->insertAction(print + 1 < items.size() ? items[print + 1] : nullptr, report);
    QObject::connect(report, &QAction::triggered, window, [window, &controller] {
        // Pending edits are committed and the view updated before the year is handed to the
        // report.
        controller.commitOpenEdits();
        controller.updateView();
        // The report's own paper settings: the user's paper, turned landscape.
        cwPrintInfo printInfo = cwPrintInfo::sharedPrintInfo();
        cwYearReport::setUpPrintInfo(printInfo);
        cwYearReport report(controller.year(), reportTitle(controller.getFilePath()), &printInfo);
        cwPrintOperation(report, printInfo).runOperation(window);
    });
}
