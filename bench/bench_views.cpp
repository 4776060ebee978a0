// Times what a user does in the register of a big month, through the real main window: a year of
// 16,000 entries a month in eight categories is opened in a shown (offscreen) window, the register
// on February. Four things are timed, each several times, in wall-clock time from the command to
// the end of the events it posted and a forced repaint of the table:
//   month switch   the register from January to February (the month chooser's previous/next)
//   amount edit    an amount stored through the table's model, as the cell's editor commits it
//   sort           the Sort By command of a column (a header click does the same)
//   undo           the history's Undo of an amount edit
// Each line gives the median and the worst against one frame of 16 ms.
// Usage: bench_views [REPETITIONS] (7 by default).
#include "app/cwWindowCommands.h"
#include "budget/MyDataSource.h"
#include "cwBenchYear.h"
#include "history/cwChangeHistory.h"
#include "platform/cwTableView.h"
#include "platform/cwUserDefaults.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const double frameMs = 16.0;

// Runs prepare (untimed) and then the timed command, repetitions times; prints the figures.
void measure(const char* name, int repetitions, cwTableView* table, const std::function<void(int)>& prepare,
             const std::function<void(int)>& command)
{
    std::vector<double> times;
    QElapsedTimer timer;
    for (int run = 0; run < repetitions; ++run) {
        prepare(run);
        settle(table);
        timer.start();
        command(run);
        settle(table);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    const double median = times.size() % 2 ? times[times.size() / 2]
                                            : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
    const double worst = times.back();
    std::printf("%-13s median %7.1f ms  worst %7.1f ms  = %5.2f / %5.2f frames of %.0f ms  %s\n", name, median, worst,
                median / frameMs, worst / frameMs, frameMs, worst <= frameMs ? "within" : "OVER");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.useInMemoryStore();
    defaults.set(cwPreferenceKey::currentVersion, QStringLiteral(COINWICK_VERSION));  // no about sheet
    const int repetitions = std::max(1, QApplication::arguments().value(1, QStringLiteral("7")).toInt());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("year.txt"));
    {
        MyDataSource year;
        fillTransactionYear(year, 12 * 16000, 8);
        if (!saveBytes(path, year.buildData())) {
            std::fprintf(stderr, "cannot write into %s\n", qPrintable(dir.path()));
            return 1;
        }
    }

    MyDataSource model;
    cwChangeHistory history(model);
    connectWindowCommands(model);
    if (!model.loadMainWindow()) {
        std::fprintf(stderr, "the main window did not start\n");
        return 1;
    }
    model.loadFile(path);
    history.attachToWindow();
    QWidget* window = model.getMainWindow();
    window->resize(1100, 760);
    window->show();
    window->findChild<QTabWidget*>(QStringLiteral("_ourTabView"))->setCurrentIndex(1);
    cwCheckViewCtrl* view = model.getCheckView();
    cwTableView* table = view->getTableView();
    auto* previous = window->findChild<QPushButton*>(QStringLiteral("registerPrevious"));
    auto* next = window->findChild<QPushButton*>(QStringLiteral("registerNext"));
    while (view->getMonthIndex() > 1)
        previous->click();
    while (view->getMonthIndex() < 1)
        next->click();
    settle(table);
    std::printf("register on %s: %d entries, %d rows in view\n", qPrintable(view->getTableViewSource()->getMonthId()),
                view->getTableViewSource()->count(), table->viewport()->height() / std::max(1, table->rowHeight(0)));

    measure("month switch", repetitions, table, [&](int) { previous->click(); }, [&](int) { next->click(); });

    // A row in the middle of the month, scrolled to and selected as the user would have it.
    const int row = view->getTableViewSource()->count() / 2;
    const int amount = table->columnWithIdentifier(QStringLiteral("amount"));
    table->scrollTo(table->model()->index(row, amount));
    table->selectRow(row);
    const auto edit = [&](int run) {
        table->model()->setData(table->model()->index(row, amount), QStringLiteral("%1.25").arg(100 + run),
                                Qt::EditRole);
    };
    measure("amount edit", repetitions, table, [](int) {}, edit);

    QAction* undo = window->findChild<QAction*>(QStringLiteral("actionUndo"));
    measure("undo", repetitions, table, [&](int run) { edit(run + 50); }, [&](int) { undo->trigger(); });

    // The amount column and the day column in turn: each run orders the whole month anew.
    QAction* byAmount = window->findChild<QAction*>(QStringLiteral("actionSortBy_amount"));
    QAction* byDay = window->findChild<QAction*>(QStringLiteral("actionSortBy_day"));
    measure("sort", repetitions, table, [](int) {}, [&](int run) { (run % 2 ? byDay : byAmount)->trigger(); });
    return 0;
}
