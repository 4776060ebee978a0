// Times filling a 40-category year's budgets and envelopes from a 200,000-entry last year: the
// plan and its step for each source that reads last year, the best of 5 runs (the target is under
// 200 ms each), and beside it reading last year's file from disk, as the fill sheet does when it opens.
#include "budget/MyDataSource.h"
#include "core/cwBudgetFill.h"
#include "cwBenchYear.h"
#include "datafile/cwURLFormat.h"
#include "datafile/cwYearFile.h"
#include "platform/cwAtomicWrite.h"
#include "platform/cwUserDefaults.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

struct Case
{
    const char* name;
    cwFillSource source;
    bool envelopes;
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    cwUserDefaults::standardUserDefaults().useInMemoryStore();
    MyDataSource last;
    fillTransactionYear(last, 200000, 40);
    for (cwMonthMap& months : last.getCatDataDictionary())
        for (cwMonthList& list : months)
            list[0].setAmount(QStringLiteral("250.00"));
    // This year: the same categories, three months in.
    MyDataSource thisYear;
    fillTransactionYear(thisYear, 12000, 40);
    for (cwMonthMap& months : thisYear.getCatDataDictionary())
        for (int month = 3; month < cwMonths::count; ++month)
            months[cwMonths::ids[month]].resize(1);
    thisYear.updateView();

    QTemporaryDir dir;
    const QString lastPath = dir.filePath("last.txt");
    writeToFileAtomically(lastPath, writeYear(last.year()));
    double bestRead = 1e300;
    for (int run = 0; run < 5; ++run) {
        const double start = threadMilliseconds();
        const cwYearRead read = readYear(fileNameForPath(lastPath));
        bestRead = std::min(bestRead, threadMilliseconds() - start);
        if (!read.year)
            return 1;
    }
    std::printf("reading last year's file (200,000 entries): %.1f ms\n", bestRead);

    const Case cases[] = {
        {"budgets, average of 12 months", cwFillSource::average12, false},
        {"budgets, last year spent", cwFillSource::lastYearSpent, false},
        {"envelopes, average of 12 months", cwFillSource::average12, true},
        {"envelopes, last year spent", cwFillSource::lastYearSpent, true},
        {"envelopes, last year enveloped", cwFillSource::lastYearBudget, true},
    };
    for (const Case& fill : cases) {
        cwFillRequest request;
        request.source = fill.source;
        request.envelopes = fill.envelopes;
        double best = 1e300;
        int changed = 0;
        for (int run = 0; run < 5; ++run) {
            // Each run fills the year as it was, from a last year read anew: nothing of it is kept.
            const cwYearRead read = readYear(fileNameForPath(lastPath));
            const cwYearState before = thisYear.yearState();
            const double start = threadMilliseconds();
            const cwFillPlan plan = planBudgetFill(thisYear.year(), read.year.get(), request);
            applyBudgetFill(thisYear.year(), plan);
            best = std::min(best, threadMilliseconds() - start);
            changed = plan.changeCount();
            thisYear.restoreYear(before);
        }
        std::printf("%s: %d cells in %.1f ms (target < 200 ms)\n", fill.name, changed, best);
    }
    return 0;
}
