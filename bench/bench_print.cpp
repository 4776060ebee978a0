// Times printing the budget table to PDF when one category's name is very long: 256 KB and
// 1 MB, so the ratio shows how the work grows with the length of a field.
#include "budget/MyDataSource.h"
#include "platform/cwPrintInfo.h"
#include "platform/cwPrintOperation.h"
#include "platform/cwUserDefaults.h"
#include "printing/cwPrintTableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

double printMilliseconds(int nameLength, const QString& pdf)
{
    MyDataSource model;
    model.createCategory(QStringLiteral("Rent"), QStringLiteral("0"));
    model.createCategory(QString(nameLength, u'n'), QStringLiteral("0"));
    cwPrintInfo info;
    QElapsedTimer timer;
    timer.start();
    const auto view = cwPrintTableView::initWithBudgetView(&model, &info);
    if (!cwPrintOperation(*view, info).runToPdf(pdf))
        std::printf("cannot write %s\n", qPrintable(pdf));
    const double elapsed = timer.nsecsElapsed() / 1e6;
    model.takeHeadlessAlerts();
    return elapsed;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cwUserDefaults::standardUserDefaults().useInMemoryStore();
    QTemporaryDir dir;
    const double small = printMilliseconds(256 * 1024, dir.filePath(QStringLiteral("small.pdf")));
    const double large = printMilliseconds(1024 * 1024, dir.filePath(QStringLiteral("large.pdf")));
    std::printf("budget table to PDF with a category name of 256 KB: %.1f ms, 1 MB: %.1f ms, ratio %.2f\n", small,
                large, large / small);
    return 0;
}
