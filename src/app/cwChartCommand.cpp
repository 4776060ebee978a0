/*
 * Handles the --chart mode. It parses its own options and checks every one of them before any file
 * is read. It then reads the year once and asks cwOverviewCharts for either the months chart or
 * the categories chart, and saves that chart to the output path, whose suffix must be png, svg or
 * pdf. Each refusal of the command line goes through refuseWithUsage and ends with exit status 2.
 * A year that does not read, or a chart that does not save, ends with 1 and no usage.
 */
#include "app/cwChartCommand.h"
#include "app/cwCommandLine.h"

#include <QApplication>
#include <QChart>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <memory>

#include "core/cwYear.h"
#include "overview/cwOverviewCharts.h"
#include "platform/cwTranslations.h"

namespace {

// The help text is translated as one string and is written only after a refusal, on standard
// error.
QString usage()
{
    return QCoreApplication::translate(
        "cwChartCommand",
        "Usage: coinwick --chart months|categories FILE --output OUT.png|OUT.svg|OUT.pdf\n"
        "                [--envelope] [--month MONTH]\n"
        "\n"
        "  --chart months FILE      each month's budget and spending, and what remains of the year\n"
        "  --chart categories FILE  the spending per category, largest first\n"
        "  --output OUT             the file to write; its suffix chooses PNG, SVG or PDF\n"
        "  --envelope               compute the figures in envelope mode\n"
        "  --month MONTH            the categories of MONTH (jan ... dec) instead of the whole year\n");
}

// Writes the message and then this command's usage on standard error, and answers 2, the status of
// a refused command line.
int refuse(const QString& message)
{
    return refuseWithUsage(message, usage());
}

}  // namespace

bool cwChartCommand::handles(int argc, char* argv[])
{
    return argumentsHoldOption(argc, argv, QStringLiteral("--chart"));
}

int cwChartCommand::run(int argc, char* argv[])
{
    // Charts are drawn with the window system's fonts, but nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Constructed only after QT_QPA_PLATFORM is set, because the platform plugin is chosen when
    // the application starts; with offscreen no display is needed.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Coinwick"));
    cwTranslations::install();

    QCommandLineParser parser;
    const QCommandLineOption chartOption(QStringLiteral("chart"), QString(), QStringLiteral("KIND"));
    const QCommandLineOption outputOption(QStringLiteral("output"), QString(), QStringLiteral("OUT"));
    const QCommandLineOption envelopeOption(QStringLiteral("envelope"));
    const QCommandLineOption monthOption(QStringLiteral("month"), QString(), QStringLiteral("MONTH"));
    parser.addOptions({chartOption, outputOption, envelopeOption, monthOption});
    // The parse fails on any option not added above, such as --table beside --chart, and on an
    // option that lacks its value; the parser's error text is then shown with the usage.
    if (!parser.parse(commandLineArguments(argc, argv)))
        return refuse(parser.errorText());
    const QString kind = parser.value(chartOption);
    if (kind != u"months" && kind != u"categories")
        return refuse(QCoreApplication::translate("cwChartCommand", "--chart must be months or categories, not %1").arg(kind));
    // The data file must be the one positional argument; the chart kind is not positional, since
    // --chart takes it as its value.
    if (parser.positionalArguments().size() != 1)
        return refuse(QCoreApplication::translate("cwChartCommand", "--chart needs one data file"));
    if (!parser.isSet(outputOption))
        return refuse(QCoreApplication::translate("cwChartCommand", "--chart needs --output OUT.png, OUT.svg or OUT.pdf"));
    const QString output = parser.value(outputOption);
    // Lower-cased, so OUT.PNG passes as well; a name without a dot has an empty suffix and is
    // refused.
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix != u"png" && suffix != u"svg" && suffix != u"pdf")
        return refuse(QCoreApplication::translate("cwChartCommand", "--output must end in .png, .svg or .pdf, not %1").arg(output));
    const QString refusal = outputOverDataFile(parser.positionalArguments().first(), output);
    if (!refusal.isEmpty())
        return refuse(refusal);
    // -1 asks categoriesChart for the whole year; it is replaced only by a valid month index, and
    // --month beside --chart months is refused just as an unknown id is.
    int month = -1;
    if (parser.isSet(monthOption)) {
        month = cwMonths::indexOf(parser.value(monthOption));
        if (month < 0 || kind != u"categories")
            return refuse(QCoreApplication::translate("cwChartCommand", "--month needs --chart categories and a month id (jan ... dec)"));
    }

    // Carry-over is always off, since charts have no --carry-over option. The year is never
    // deleted and lives until the process ends.
    const cwYear* year = yearForOneRun(parser.positionalArguments().first(), parser.isSet(envelopeOption), false,
                                         cwReadOptions{false});
    if (!year)
        return 1;  // the reader's message is already on standard error

    const std::unique_ptr<QChart> chart(kind == u"months" ? cwOverviewCharts::monthsChart(*year)
                                                          : cwOverviewCharts::categoriesChart(*year, month));
    // The command line was valid, so a failed save is reported through complain with status 1,
    // without the usage.
    if (!cwOverviewCharts::save(chart.get(), output)) {
        complain(QCoreApplication::translate("cwChartCommand", "cannot write %1").arg(output));
        return 1;
    }
    return 0;
}
