// Times one register edit with the year's history recording it, and its undo and redo, in a
// month of about 16,700 entries (a year of 200,000 transactions), and shows what the history
// holds once it is full: the process's memory after the step limit of edits and after three
// times as many. Run for 40 categories and for the worst case of a single one, where every
// edit copies the whole month's list.
#include "budget/MyDataSource.h"
#include "cwBenchYear.h"
#include "history/cwChangeHistory.h"
#include "register/cwCheckViewData.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * 4096 / (1024 * 1024);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

void run(int categories)
{
    MyDataSource model;
    fillTransactionYear(model, 200000, categories);
    cwChangeHistory history(model);
    cwCheckViewData data(model);
    data.loadMonthData(QStringLiteral("jun"));
    const double empty = residentMegabytes();

    QList<double> edits, undos, redos;
    for (int i = 0; i < cwChangeHistory::stepLimit; ++i) {
        double start = threadMilliseconds();
        data.setObjectValue(QStringLiteral("checked %1").arg(i), QStringLiteral("note"), (i * 7919) % data.count());
        edits.append(threadMilliseconds() - start);
        if (i % 10 == 0) {
            start = threadMilliseconds();
            history.undo();
            undos.append(threadMilliseconds() - start);
            start = threadMilliseconds();
            history.redo();
            redos.append(threadMilliseconds() - start);
        }
    }
    const double full = residentMegabytes();
    for (int i = 0; i < 2 * cwChangeHistory::stepLimit; ++i)
        data.setObjectValue(QStringLiteral("again %1").arg(i), QStringLiteral("note"), (i * 7919) % data.count());
    const double beyond = residentMegabytes();

    std::printf("%d categories, %d entries in June: edit %.1f ms (worst %.1f), undo %.1f ms, redo %.1f ms (medians)\n",
                categories, int(data.count()), median(edits), *std::max_element(edits.begin(), edits.end()),
                median(undos), median(redos));
    std::printf("  memory above the year: %.0f MB after %d edits, %.0f MB after %d (the limit holds it)\n",
                full - empty, cwChangeHistory::stepLimit, beyond - empty, 3 * cwChangeHistory::stepLimit);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    run(40);
    run(1);
    return 0;
}
