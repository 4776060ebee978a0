// Times Find in the real main window on a year of 200,000 entries: opening the bar (the year's
// entries made ready for searching) and then every keystroke of a few queries typed one
// character at a time, each from the key to the list, count and total shown and the list drawn.
// The figures are the median and the worst keystroke against the 50 ms a keystroke may take.
// Then what coinwick --compare does with three such years: each read, compared and listed.
// Usage: bench_find [REPETITIONS] (3 by default: each query is typed that many times).
#include "app/cwWindowCommands.h"
#include "core/cwTableColumn.h"
#include "core/cwYear.h"
#include "core/cwYearComparison.h"
#include "datafile/cwYearFile.h"
#include "budget/MyDataSource.h"
#include "cwBenchYear.h"
#include "overview/cwFindPanel.h"
#include "platform/cwTableView.h"
#include "platform/cwUserDefaults.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const double keystrokeMs = 50.0;

void report(const char* name, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double worst = times.back();
    std::printf("%-28s median %7.1f ms  worst %7.1f ms  (%zu keystrokes)  %s\n", name, median, worst, times.size(),
                worst <= keystrokeMs ? "within 50 ms" : "OVER 50 ms");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.useInMemoryStore();
    defaults.set(cwPreferenceKey::currentVersion, QStringLiteral(COINWICK_VERSION));  // no about sheet
    const int repetitions = std::max(1, QApplication::arguments().value(1, QStringLiteral("3")).toInt());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("year.txt"));
    {
        MyDataSource year;
        fillTransactionYear(year, 200000, 8);
        if (!saveBytes(path, year.buildData())) {
            std::fprintf(stderr, "cannot write into %s\n", qPrintable(dir.path()));
            return 1;
        }
    }

    MyDataSource model;
    connectWindowCommands(model);
    if (!model.loadMainWindow()) {
        std::fprintf(stderr, "the main window did not start\n");
        return 1;
    }
    model.loadFile(path);
    QWidget* window = model.getMainWindow();
    window->resize(1100, 760);
    window->show();
    auto* panel = window->findChild<cwFindPanel*>();
    QLineEdit* query = panel->queryField();
    cwTableView* results = panel->resultsView();

    QElapsedTimer timer;
    timer.start();
    window->findChild<QAction*>(QStringLiteral("actionFind"))->trigger();
    settle(results);
    std::printf("opening Find on %d entries: %.1f ms\n", results->model()->rowCount(), timer.nsecsElapsed() / 1e6);

    // A word, an amount as it is typed, a range with a category, and a query with a phrase.
    const QStringList queries = {QStringLiteral("riverside"), QStringLiteral("12.50"),
                                 QStringLiteral("category:\"Category 3\" 20..50 is:unreconciled"),
                                 QStringLiteral("\"weekly shopping\" OR >1000 month:mar")};
    std::vector<double> all;
    for (const QString& text : queries) {
        std::vector<double> times;
        for (int run = 0; run < repetitions; ++run) {
            query->clear();
            settle(results);
            for (const QChar c : text) {
                timer.start();
                query->insert(QString(c));
                settle(results);
                times.push_back(timer.nsecsElapsed() / 1e6);
            }
        }
        std::printf("  %s: %s\n", qPrintable(text), qPrintable(panel->summaryLabel()->text()));
        report(qPrintable(QStringLiteral("  keystrokes")), times);
        all.insert(all.end(), times.begin(), times.end());
    }
    report("every keystroke", all);

    // Three years of 200,000 entries side by side, from their files.
    std::vector<double> compares;
    for (int run = 0; run < repetitions; ++run) {
        timer.start();
        std::vector<std::unique_ptr<cwYear>> years;
        QList<const cwYear*> compared;
        for (int y = 0; y < 3; ++y) {
            years.push_back(readYear(path, cwReadOptions{false}).year);
            compared.append(years.back().get());
        }
        const QString listing =
            tabSeparatedLines(compareYears({QStringLiteral("2024"), QStringLiteral("2025"), QStringLiteral("2026")},
                                           compared)
                                  .rows());
        compares.push_back(timer.nsecsElapsed() / 1e6);
        if (listing.isEmpty())
            return 1;
    }
    std::sort(compares.begin(), compares.end());
    std::printf("compare of three years of 200,000 entries: median %.0f ms, worst %.0f ms\n",
                compares[compares.size() / 2], compares.back());
    return 0;
}
