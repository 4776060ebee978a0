// Times a large year the way a user meets it: `coinwick --table` on it, the memory that takes,
// and switching the register to another month in the window. Each figure is printed as a
// ratio against the least the same work can cost:
//   (1) `coinwick --table FILE`, the real program in a child process, against reading,
//       decoding and splitting FILE into lines in this process (the floor); processor time
//       (user + system) of each, best of three;
//   (2) the peak resident memory of `coinwick --table FILE` above that of `coinwick --table`
//       on an empty year, against FILE's size;
//   (4) switching the register tab of a real main window (offscreen) to the next month, until
//       the events it caused are handled (the table drawn), in processor time of this thread
//       (wall-clock time beside it); against copying that month's entries out of the model into
//       a plain vector of records with the amount and the day parsed, best of three.
// Usage: bench_year [FILE] [--coinwick PATH] [--no-window]. Without FILE, a year of 200,000
// transactions in 40 categories is generated and saved first (bench_year --write-year FILE saves
// it only); PATH defaults to the coinwick next to this program; --no-window leaves out (4).
// scripts/bench-year runs this on the comparison data and adds the third figure: opening the year
// in the window against another program opening the same transactions.
#include "app/cwWindowCommands.h"
#include "budget/MyDataSource.h"
#include "cwBenchYear.h"
#include "platform/cwUserDefaults.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct ChildFigures
{
    double cpuMs = 0;   // user + system
    double wallMs = 0;
    double peakMiB = 0;  // peak resident set
    int status = -1;
};

// Runs `coinwick --table FILE` with its output thrown away, and answers what the child used.
ChildFigures runTable(const QString& coinwick, const QString& file)
{
    const QByteArray program = coinwick.toLocal8Bit();
    const QByteArray path = file.toLocal8Bit();
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        execl(program.constData(), program.constData(), "--table", path.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ChildFigures figures;
    rusage usage{};
    int status = 0;
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return figures;
    figures.wallMs = timer.nsecsElapsed() / 1e6;
    figures.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                    + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    figures.peakMiB = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
    figures.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return figures;
}

// The best of three runs by processor time; the peak memory is the same each time.
ChildFigures bestTable(const QString& coinwick, const QString& file)
{
    ChildFigures best;
    best.cpuMs = 1e300;
    for (int run = 0; run < 3; ++run) {
        const ChildFigures f = runTable(coinwick, file);
        if (f.status != 0)
            return f;
        if (f.cpuMs < best.cpuMs)
            best = f;
    }
    return best;
}

double bestFloor(const QString& path, qsizetype& lines)
{
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
        malloc_trim(0);
        const double start = threadMilliseconds();
        lines = readAndSplit(path);
        best = std::min(best, threadMilliseconds() - start);
    }
    return best;
}

// A register entry as a plain record: what the register shows, with the amount and the day
// read once.
struct PlainEntry
{
    qint64 cents;
    int day;
    bool reconciled;
    QString category;
    QString desc;
    QString note;
};

qint64 centsOf(const QString& amount)
{
    const int point = amount.indexOf(u'.');
    const bool negative = amount.startsWith(u'-');
    const qint64 whole = qAbs(QStringView(amount).left(point < 0 ? amount.size() : point).toLongLong());
    qint64 fraction = 0;
    if (point >= 0) {
        const QStringView digits = QStringView(amount).mid(point + 1, 2);
        fraction = digits.toLongLong() * (digits.size() == 1 ? 10 : 1);
    }
    return (negative ? -1 : 1) * (whole * 100 + fraction);
}

// The baseline of the month switch: every entry of the month copied into a plain vector.
std::vector<PlainEntry> plainMonth(MyDataSource& model, const QString& month)
{
    std::vector<PlainEntry> entries;
    const QList<cwCategoryRow>& rows = model.getCatArray();
    const cwCategoryData& data = model.getCatDataDictionary();
    for (qsizetype row = cwCategoryRow::fixedRowCount; row < rows.size(); ++row) {
        const QString& name = rows[row].desc;
        const auto months = data.constFind(name);
        if (months == data.constEnd())
            continue;
        const auto list = months->constFind(month);
        if (list == months->constEnd())
            continue;
        for (qsizetype i = 1; i < list->size(); ++i) {
            const cwEntry& entry = list->at(i);
            entries.push_back({centsOf(entry.amount()), entry.day().toInt(), entry.reconciled() == u'R', name,
                               entry.desc(), entry.note()});
        }
    }
    return entries;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Opens FILE in a main window, shows the register on January, then moves it forward month by
// month to December. Prints one line per switch and the summary.
void timeMonthSwitch(const QString& path)
{
    cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
    defaults.set(cwPreferenceKey::currentVersion, QStringLiteral(COINWICK_VERSION));  // no about sheet
    MyDataSource model;
    connectWindowCommands(model);
    if (!model.loadMainWindow()) {
        std::printf("(4) the main window did not start\n");
        return;
    }
    model.loadFile(path);
    model.getMainWindow()->findChild<QTabWidget*>(QStringLiteral("_ourTabView"))->setCurrentIndex(1);
    QCoreApplication::processEvents();
    cwCheckViewCtrl* view = model.getCheckView();
    auto* previous = model.getMainWindow()->findChild<QPushButton*>(QStringLiteral("registerPrevious"));
    auto* next = model.getMainWindow()->findChild<QPushButton*>(QStringLiteral("registerNext"));
    while (view->getMonthIndex() > 0)
        previous->click();
    QCoreApplication::processEvents();

    // Processor time of this thread, as the other figures, so that the other programs on a
    // shared machine count as little as they can; the wall-clock time is printed beside it.
    std::vector<double> switches;
    std::vector<double> walls;
    double switchSum = 0;
    double plainSum = 0;
    QElapsedTimer timer;
    for (int month = 1; month < 12; ++month) {
        const double start = threadMilliseconds();
        timer.start();
        next->click();
        QCoreApplication::processEvents();
        const double switchMs = threadMilliseconds() - start;
        const double wallMs = timer.nsecsElapsed() / 1e6;
        const int shown = view->getTableViewSource()->count();

        double plainMs = 1e300;
        size_t copied = 0;
        for (int run = 0; run < 3; ++run) {
            const double plainStart = threadMilliseconds();
            const std::vector<PlainEntry> entries = plainMonth(model, model.monthIds().at(month));
            plainMs = std::min(plainMs, threadMilliseconds() - plainStart);
            copied = entries.size();
        }
        std::printf("    to %s: %d entries shown, %.1f ms (%.1f ms wall); plain vector of %zu entries %.2f ms\n",
                    qPrintable(model.monthIds().at(month)), shown, switchMs, wallMs, copied, plainMs);
        switches.push_back(switchMs);
        walls.push_back(wallMs);
        switchSum += switchMs;
        plainSum += plainMs;
    }
    std::printf("(4) register to the next month: median %.1f ms (max %.1f ms; wall median %.1f ms), %.1fx loading the "
                "month into a plain vector (target <= 100 ms)\n",
                median(switches), *std::max_element(switches.begin(), switches.end()), median(walls),
                switchSum / plainSum);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    cwUserDefaults::standardUserDefaults().useInMemoryStore();
    QStringList arguments = QApplication::arguments().mid(1);
    QString coinwick = QApplication::applicationDirPath() + QStringLiteral("/coinwick");
    const qsizetype option = arguments.indexOf(QStringLiteral("--coinwick"));
    if (option >= 0 && option + 1 < arguments.size()) {
        coinwick = arguments.at(option + 1);
        arguments.remove(option, 2);
    }
    const bool window = !arguments.removeAll(QStringLiteral("--no-window"));

    // A generated year is written by a child process of its own: had this process built it, its
    // children's peak memory would count this process's pages before they start the program.
    if (arguments.value(0) == QStringLiteral("--write-year")) {
        MyDataSource year;
        fillTransactionYear(year, 200000, 40);
        if (arguments.size() < 2 || !saveBytes(arguments.at(1), year.buildData()))
            return 1;
        return 0;
    }

    QTemporaryDir dir;
    const QString emptyPath = dir.filePath(QStringLiteral("empty.txt"));
    QString path = arguments.value(0);
    bool saved = false;
    {
        MyDataSource empty;
        saved = saveBytes(emptyPath, empty.buildData());
    }
    if (saved && path.isEmpty()) {
        path = dir.filePath(QStringLiteral("year.txt"));
        saved = QProcess::execute(QApplication::applicationFilePath(), {QStringLiteral("--write-year"), path}) == 0;
    }
    if (!saved) {
        std::fprintf(stderr, "cannot write into %s\n", qPrintable(dir.path()));
        return 1;
    }
    path = QFileInfo(path).absoluteFilePath();
    const double fileMiB = QFileInfo(path).size() / 1048576.0;

    // The program's runs come first, while this process is still small (see above).
    const ChildFigures table = bestTable(coinwick, path);
    const ChildFigures emptyTable = bestTable(coinwick, emptyPath);
    if (table.status != 0 || emptyTable.status != 0) {
        std::fprintf(stderr, "%s --table failed (exit status %d)\n", qPrintable(coinwick),
                     table.status != 0 ? table.status : emptyTable.status);
        return 1;
    }
    qsizetype lines = 0;
    const double floor = bestFloor(path, lines);
    std::printf("year: %s, %.2f MiB, %lld lines\n", qPrintable(path), fileMiB, static_cast<long long>(lines));
    std::printf("    floor (read + decode + split into lines, in process): %.1f ms\n", floor);
    std::printf("    coinwick --table: %.1f ms processor time (%.1f ms wall); on an empty year %.1f ms (%.1f ms wall)\n",
                table.cpuMs, table.wallMs, emptyTable.cpuMs, emptyTable.wallMs);
    std::printf("(1) coinwick --table: %.2fx the floor (target <= 2.5)\n", table.cpuMs / floor);
    std::printf("    peak memory of coinwick --table: %.1f MiB; on an empty year %.1f MiB\n", table.peakMiB,
                emptyTable.peakMiB);
    std::printf("(2) memory of coinwick --table above an empty year's: %.1f MiB = %.1fx the file's size (target <= 5)\n",
                table.peakMiB - emptyTable.peakMiB, (table.peakMiB - emptyTable.peakMiB) / fileMiB);
    std::fflush(stdout);
    if (window)
        timeMonthSwitch(path);
    return 0;
}
