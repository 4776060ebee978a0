// Times loadFile on data files whose categories all share one name (5,000, 10,000 and 20,000
// of them), as coinwick --table reads them: every name after the first is made unique. Work
// that grows linearly keeps the time per category about the same from one size to the next;
// target: 20,000 under 1 s. Times are processor time of the benchmark's thread.
#include "budget/MyDataSource.h"
#include "cwBenchYear.h"
#include "platform/cwUserDefaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A year of count categories named "Food", each with only its envelope entries.
QByteArray duplicatesFile(int count)
{
    QByteArray data = "; ****** MONTHLY_BUDGET ******\r\nVer 1\r\n" + QByteArray("100\r\n").repeated(12);
    QByteArray block = "; ****** CATEGORY_ID ******\r\nFood\r\n";
    for (const char* month : {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"})
        block += QByteArray("; ****** [") + month + "] Food 1 Entries ******\r\n1\r\n0\t \r\n0\t\r\n__ENVELOPE__\r\n";
    return data + block.repeated(count);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    cwUserDefaults::standardUserDefaults().useInMemoryStore();
    QTemporaryDir dir;
    double previous = 0;
    for (int count : {5000, 10000, 20000}) {
        const QString path = dir.filePath(QStringLiteral("food-%1.txt").arg(count));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(duplicatesFile(count)) < 0) {
            std::fprintf(stderr, "cannot write into %s\n", qPrintable(dir.path()));
            return 1;
        }
        file.close();
        MyDataSource model;
        const double start = threadMilliseconds();
        model.loadFile(path);
        const double elapsed = threadMilliseconds() - start;
        const bool complete = model.getCatArray().size() == count + 3
                              && model.getCatDataDictionary().contains(QStringLiteral("Food %1").arg(count));
        std::printf("%6d categories named Food: %8.1f ms  %.1f us each%s%s\n", count, elapsed, elapsed * 1000 / count,
                    previous > 0 ? qPrintable(QStringLiteral("  %1x the half size").arg(elapsed / previous, 0, 'f', 2))
                                 : "",
                    complete ? "" : "  (names missing)");
        previous = elapsed;
    }
    return 0;
}
