// Times merging two people's copies of a large year against opening one of them: a year of
// 200,000 transactions in 40 categories (as bench_year generates it) is the copy both started
// from; each side makes 1,000 changes of its own to it (a third each: an amount edited, an entry
// removed, an entry added) in months spread over the year. Printed, best of three in processor
// time of this thread:
//   open   opening one side's data file as the window opens it: read (sorted by day) and its
//          figures computed
//   read   the reading alone
//   merge  merging the three years in memory into a fourth
//   files  coinwick --merge's work: the three files read, merged and the result's bytes written
// and the ratio merge / open.
#include "budget/MyDataSource.h"
#include "core/cwYear.h"
#include "core/cwYearMerge.h"
#include "cwBenchYear.h"
#include "datafile/cwYearFile.h"
#include "datafile/cwYearFileMerge.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// One side's changes: count of them, from its own sequence of numbers.
void changeYear(cwYear& year, int count, quint32 seed)
{
    const auto next = [&seed](quint32 below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    const QStringList names = year.getCatDataDictionary().keys();
    for (int change = 0; change < count; ++change) {
        cwMonthList& list = year.getCatDataDictionary()[names[next(names.size())]][cwMonths::ids[next(12)]];
        if (list.size() < 2)
            continue;
        const qsizetype at = 1 + next(quint32(list.size() - 1));
        switch (change % 3) {
        case 0:
            list[at].setAmount(QStringLiteral("%1.%2").arg(next(500)).arg(next(90) + 10));
            break;
        case 1:
            list.removeAt(at);
            break;
        default:
            list.insert(at, cwEntry(list[at].day(), QStringLiteral("%1.25").arg(next(900)), QStringLiteral("New shop"),
                                    QStringLiteral("added %1").arg(change), QStringLiteral(" ")));
        }
    }
}

// The best of three; what the work made is freed after the clock has stopped, for each work alike.
template <typename Work>
double best(Work work)
{
    double fastest = 1e300;
    for (int run = 0; run < 3; ++run) {
        const double start = threadMilliseconds();
        const auto made = work();
        fastest = std::min(fastest, threadMilliseconds() - start);
    }
    return fastest;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QByteArray baseBytes;
    {
        MyDataSource model;
        fillTransactionYear(model, 200000, 40);
        baseBytes = model.buildData();
    }
    std::unique_ptr<cwYear> base = readYearBytes(baseBytes).year;
    std::unique_ptr<cwYear> mine = readYearBytes(baseBytes).year;
    std::unique_ptr<cwYear> theirs = readYearBytes(baseBytes).year;
    changeYear(*mine, 1000, 7);
    changeYear(*theirs, 1000, 11);

    QTemporaryDir dir;
    const QString basePath = dir.filePath("base.txt");
    const QString minePath = dir.filePath("mine.txt");
    const QString theirsPath = dir.filePath("theirs.txt");
    if (!saveBytes(basePath, baseBytes) || !saveBytes(minePath, writeYear(*mine)) || !saveBytes(theirsPath, writeYear(*theirs))) {
        std::fprintf(stderr, "bench_merge: cannot write the years\n");
        return 1;
    }

    const double open = best([&] {
        cwYearRead read = readYear(minePath, cwReadOptions{true});
        read.year->updateView();
        return read;
    });
    const double read = best([&] { return readYear(minePath, cwReadOptions{true}); });
    const double merge = best([&] { return mergeYears(*base, *mine, *theirs); });
    const double files = best([&] { return mergeYearFiles(basePath, minePath, theirsPath); });
    const cwYearMerge merged = mergeYears(*base, *mine, *theirs);
    std::printf("years of 200000 entries, 1000 changes on each side: %lld from mine, %lld from theirs, %lld conflicts\n",
                static_cast<long long>(merged.fromMine.size()), static_cast<long long>(merged.fromTheirs.size()),
                static_cast<long long>(merged.conflicts.size()));
    std::printf("open one side   %8.1f ms\n", open);
    std::printf("  its reading   %8.1f ms\n", read);
    std::printf("merge in memory %8.1f ms  (ratio merge / open %.2f, merge / read %.2f)\n", merge, merge / open,
                merge / read);
    std::printf("merge the files %8.1f ms  (three read, merged, written)\n", files);
    return 0;
}
