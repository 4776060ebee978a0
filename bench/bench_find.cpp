// Times Find in the real main window on a year of 200,000 entries: opening the bar (the year's
// entries made ready for searching) and then every keystroke of a few queries typed one
// character at a time, each from the key to the list, count and total shown and the list drawn.
// The figures are the median and the worst keystroke against the 50 ms a keystroke may take.
// Usage: bench_find [REPETITIONS] (3 by default: each query is typed that many times).
#include "app/cwWindowCommands.h"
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
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const double keystrokeMs = 50.0;

void settle(cwTableView* table)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    table->viewport()->repaint();
}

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
        QSaveFile file(path);
        const QByteArray data = year.buildData();
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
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
    return 0;
}
