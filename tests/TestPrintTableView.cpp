// The printable budget table and register: sheets, rows, page strips and cells in points,
// with y growing upwards from the view's bottom edge.
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/cwWindowCommands.h"
#include "printing/cwPrintCommands.h"
#include "budget/MyDataSource.h"
#include "platform/cwPrintInfo.h"
#include "platform/cwPrintOperation.h"
#include "platform/cwTableView.h"
#include "platform/cwUserDefaults.h"
#include "printing/cwPrintTableView.h"
#include "support/cwPdfWords.h"
#include "support/cwTestMain.h"
#include "support/cwWhenShown.h"

class TestPrintTableView : public QObject
{
    Q_OBJECT

private slots:
    void sheetsAndRows_data();
    void sheetsAndRows();
    void stripsOfTwoPageView();
    void pageRangeCoversEveryRow_data();
    void pageRangeCoversEveryRow();
    void cellsFollowTheScreenColumns();
    void printCommandPrintsTheShownTable();
    void figuresPrintWholeAtAnyWindowWidth_data();
    void figuresPrintWholeAtAnyWindowWidth();
};

namespace {

struct Budget
{
    explicit Budget(int categories)
    {
        for (int i = 0; i < categories; ++i)
            model.createCategory(QStringLiteral("Category %1").arg(i), QStringLiteral("0"));
    }
    ~Budget() { model.takeHeadlessAlerts(); }
    MyDataSource model;
};

cwPrintInfo printInfo(QPageSize::PageSizeId paper, float margin = 90.0f)
{
    cwPrintInfo info;
    info.setPaperSize(QPageSize(paper));
    info.setMargins(margin, margin);
    return info;
}

}  // namespace

void TestPrintTableView::sheetsAndRows_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<int>("categories");
    QTest::addColumn<int>("rowsPerPage");
    QTest::addColumn<float>("rowHeight");
    QTest::addColumn<int>("sheets");

    // Categories plus four rows decide the sheets.
    QTest::newRow("letter, no categories") << QPageSize::Letter << 0 << 56 << 14.142858f << 1;
    QTest::newRow("letter, 52 fill one sheet") << QPageSize::Letter << 52 << 56 << 14.142858f << 1;
    QTest::newRow("letter, 53 need two") << QPageSize::Letter << 53 << 56 << 14.142858f << 2;
    QTest::newRow("a4, no categories") << QPageSize::A4 << 0 << 60 << 14.033334f << 1;
    QTest::newRow("a4, 56 fill one sheet") << QPageSize::A4 << 56 << 60 << 14.033334f << 1;
    QTest::newRow("a4, 117 need three") << QPageSize::A4 << 117 << 60 << 14.033334f << 3;
}

void TestPrintTableView::sheetsAndRows()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(int, categories);
    QFETCH(int, rowsPerPage);
    QFETCH(float, rowHeight);
    QFETCH(int, sheets);

    Budget budget(categories);
    cwPrintInfo info = printInfo(paper);
    const auto view = cwPrintTableView::initWithBudgetView(&budget.model, &info);

    QCOMPARE(view->rowsPerPage(), rowsPerPage);
    QCOMPARE(view->rectHeight(), rowHeight);
    QCOMPARE(view->pages(), sheets);
    const QSizeF sheet = info.paperSize();
    QCOMPARE(view->frame(), QRectF(0, 0, sheet.width(), sheets * sheet.height()));

    // Row 0 touches the top edge; the rows of one sheet fill it exactly.
    QCOMPARE(float(view->rectForRowItem(0).bottom()), float(sheets * sheet.height()));
    QCOMPARE(float(view->rectForRowItem(rowsPerPage - 1).y()), float((sheets - 1) * sheet.height()));
}

void TestPrintTableView::stripsOfTwoPageView()
{
    Budget budget(53);
    cwPrintInfo info = printInfo(QPageSize::Letter);
    const auto view = cwPrintTableView::initWithBudgetView(&budget.model, &info);

    QCOMPARE(view->bounds().height(), 1584.0);
    QCOMPARE(view->calculatePrintHeight(), 612.0f);
    QCOMPARE(view->rectForPage(1), QRectF(0, 972, 612, 612));
    QCOMPARE(view->rectForPage(2), QRectF(0, 360, 612, 612));
    const QRectF row0 = view->rectForRowItem(0);
    QCOMPARE(float(row0.y()), 1569.8572f);
    QCOMPARE(float(row0.height()), 14.142858f);
    QCOMPARE(row0.x(), 0.0);
    QCOMPARE(row0.width(), 612.0);

    // The strips follow the print information at every call.
    info.setScalingFactor(2.0f);
    QCOMPARE(view->calculatePrintHeight(), 306.0f);
    QCOMPARE(view->rectForPage(2), QRectF(0, 972, 612, 306));
}

void TestPrintTableView::pageRangeCoversEveryRow_data()
{
    QTest::addColumn<int>("categories");
    QTest::addColumn<float>("margin");
    QTest::addColumn<int>("pages");

    // Strips of 612 points hold a little over 43 rows.
    QTest::newRow("no categories") << 0 << 90.0f << 1;
    QTest::newRow("40 categories, 43 rows") << 40 << 90.0f << 1;
    QTest::newRow("41 categories, 44 rows") << 41 << 90.0f << 2;
    QTest::newRow("52 categories on one sheet") << 52 << 90.0f << 2;
    QTest::newRow("52 categories, no margins") << 52 << 0.0f << 1;
    QTest::newRow("130 categories on three sheets") << 130 << 90.0f << 4;
}

void TestPrintTableView::pageRangeCoversEveryRow()
{
    QFETCH(int, categories);
    QFETCH(float, margin);
    QFETCH(int, pages);

    Budget budget(categories);
    cwPrintInfo info = printInfo(QPageSize::Letter, margin);
    const auto view = cwPrintTableView::initWithBudgetView(&budget.model, &info);

    cwPageRange range;
    range.location = 7;
    QVERIFY(view->knowsPageRange(range));
    QCOMPARE(range.location, 1u);
    QCOMPARE(int(range.length), pages);

    // The last strip reaches below the lowest row, the one before it does not.
    const QRectF lowest = view->rectForRowItem(categories + 2);
    QVERIFY(view->rectForPage(pages).y() <= lowest.y());
    if (pages > 1)
        QVERIFY(view->rectForPage(pages - 1).y() > lowest.y());
}

namespace {

// The main window as the user finds it, with no about sheet in the way.
struct Program
{
    explicit Program(const QString& dataFile = QString())
    {
        cwUserDefaults& defaults = cwUserDefaults::standardUserDefaults();
        defaults.set(cwPreferenceKey::currentVersion, QStringLiteral(COINWICK_VERSION));
        defaults.set(cwPreferenceKey::dataFile, dataFile);
        connectWindowCommands(source);
        loaded = source.loadMainWindow();
    }
    cwTableView* table(const char* name) { return source.getMainWindow()->findChild<cwTableView*>(name); }

    MyDataSource source;
    bool loaded = false;
};

}  // namespace

void TestPrintTableView::cellsFollowTheScreenColumns()
{
    Program program;
    QVERIFY(program.loaded);
    cwPrintInfo info = printInfo(QPageSize::Letter);

    // The register: 8/10 of each screen column, 50 points in, in the row's height and
    // place; the note, as wide on screen as the window allows, has the rest of the sheet
    // up to 24 points before its right edge.
    QHeaderView* header = program.table("registerTable")->horizontalHeader();
    header->resizeSection(3, 250);
    auto view = cwPrintTableView::initWithDataView(&program.source, &info);
    const QRectF row = view->rectForRowItem(2);
    const QRectF mark = view->rectForCell(0, 2);
    QCOMPARE(mark.topLeft(), row.topLeft() + QPointF(50, 0));
    QCOMPARE(mark.height(), row.height());
    QCOMPARE(float(mark.width()), 0.8f * 28);
    QCOMPARE(float(view->rectForCell(3, 2).x()), 50.0f + 0.8f * (28 + 90 + 48));
    QCOMPARE(float(view->rectForCell(3, 2).width()), 0.8f * 250);
    const QRectF note = view->rectForCell(5, 2);
    QCOMPARE(float(note.x()), 50.0f + 0.8f * (28 + 90 + 48 + 250 + 170));
    QCOMPARE(float(note.right()), 612.0f - 24.0f);

    // A column widened on screen widens in print; the note gives way.
    header->resizeSection(3, 260);
    view = cwPrintTableView::initWithDataView(&program.source, &info);
    QCOMPARE(float(view->rectForCell(4, 2).x()), 50.0f + 0.8f * (28 + 90 + 48 + 260));
    QCOMPARE(float(view->rectForCell(5, 2).right()), 612.0f - 24.0f);

    // The budget table: the amount columns as wide as their figures and titles, the names
    // the rest, however wide the name column is on screen.
    program.source.createCategory(QStringLiteral("Groceries"), QStringLiteral("0"));
    header = program.table("_ourTableView")->horizontalHeader();
    QList<QRectF> printed;
    for (int nameWidth : {150, 790}) {
        header->setSectionResizeMode(0, QHeaderView::Interactive);
        header->resizeSection(0, nameWidth);
        view = cwPrintTableView::initWithBudgetView(&program.source, &info);
        QList<QRectF> cells;
        for (int column = 0; column < 14; ++column)
            cells.append(view->rectForCell(column, 3));
        if (printed.isEmpty())
            printed = cells;
        QCOMPARE(cells, printed);
    }
    QCOMPARE(printed.first().x(), 50.0);
    QCOMPARE(float(printed.last().right()), 612.0f - 24.0f);
    QVERIFY(printed.first().width() > 150);
    QCOMPARE(view->textScale(), 1.0f);
}

void TestPrintTableView::printCommandPrintsTheShownTable()
{
    Program program;
    QVERIFY(program.loaded);
    for (int i = 0; i < 53; ++i)
        program.source.createCategory(QStringLiteral("Category %1").arg(i), QStringLiteral("0"));
    auto* tabs = program.source.getMainWindow()->findChild<QTabWidget*>("_ourTabView");
    QVERIFY(tabs);

    // The print dialog's preview shows what would print: 56 budget rows make two pages
    // of 612 points, a month without entries one page.
    for (int tab : {0, 1}) {
        tabs->setCurrentIndex(tab);
        int previewPages = -1;
        whenShown<QPrintDialog>([&previewPages](QPrintDialog* dialog) {
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("Preview…")) {
                    whenShown<QPrintPreviewDialog>([&previewPages](QPrintPreviewDialog* preview) {
                        previewPages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
                        preview->reject();
                    });
                    button->click();
                    return;
                }
            dialog->reject();
        });
        printShownTable(program.source);
        QCOMPARE(previewPages, tab == 0 ? 2 : 1);
    }
}

void TestPrintTableView::figuresPrintWholeAtAnyWindowWidth_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("cutTails");

    // Seven-digit budgets and amounts, a deposit, a remaining amount larger than the budget,
    // and a name, a description and a note too long for any sheet.
    QTest::newRow("budget table")
        << 0 << QStringList{"1234567", "7529414", "-7654321", "1450", "123456"}
        << QStringList{"Category", "Avg", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}
        << QStringList{"winter"};
    QTest::newRow("register")
        << 1 << QStringList{"1450.00", "1234567.89", "-7654321.00", "123456.00", "28", "15", "X"}
        << QStringList{"R", "Amount", "Day", "Description", "Category", "Note"}
        << QStringList{"winter", "register", "paper"};
}

void TestPrintTableView::figuresPrintWholeAtAnyWindowWidth()
{
    QFETCH(int, tab);
    QFETCH(QStringList, figures);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, cutTails);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("wide.txt"));
    QVERIFY(QFile::copy(QStringLiteral(COINWICK_TEST_DATA "/print-wide.txt"), file));
    Program program(file);
    QVERIFY(program.loaded);
    QWidget* window = program.source.getMainWindow();
    window->findChild<QTabWidget*>("_ourTabView")->setCurrentIndex(tab);

    QStringList firstPrintout;
    for (int width : {900, 1140, 1900}) {
        window->resize(width, 700);
        QCoreApplication::processEvents();
        cwPrintInfo info = printInfo(QPageSize::Letter);
        const auto view = tab == 0 ? cwPrintTableView::initWithBudgetView(&program.source, &info)
                                   : cwPrintTableView::initWithDataView(&program.source, &info);
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(width));
        QVERIFY(cwPrintOperation(*view, info).runToPdf(pdf));
        const cwPdfWords read = cwPdfWords::read(pdf);

        // Every figure prints whole: as a word of its own, with nothing of it on the next line.
        for (const QString& figure : figures)
            QVERIFY2(!read.find(figure).isEmpty(), qPrintable(QStringLiteral("%1 at %2 px").arg(figure).arg(width)));
        // Texts that do not fit are shortened visibly.
        for (const QString& tail : cutTails)
            QVERIFY2(read.find(tail).isEmpty(), qPrintable(tail));
        QStringList shortened;
        for (const cwPdfWord& word : read.words)
            if (word.text.endsWith(QChar(0x2026)) || word.text.endsWith(QStringLiteral("...")))
                shortened.append(word.text);
        QVERIFY2(shortened.size() >= cutTails.size(), qPrintable(shortened.join(u' ')));

        // The titles stand on one line, each clear of the next.
        qreal previousRight = 0;
        for (const QString& title : titles) {
            const QList<cwPdfWord> found = read.find(title);
            QVERIFY2(!found.isEmpty(), qPrintable(title));
            QVERIFY2(found.first().box.left() > previousRight, qPrintable(title));
            QVERIFY(found.first().box.right() < 612);
            previousRight = found.first().box.right();
        }

        // Nothing of the printout depends on the window's width.
        QStringList printout;
        for (const cwPdfWord& word : read.words)
            printout.append(QStringLiteral("%1 %2 %3,%4").arg(word.page).arg(word.text)
                                .arg(qRound(word.box.left())).arg(qRound(word.box.top())));
        if (firstPrintout.isEmpty())
            firstPrintout = printout;
        QCOMPARE(printout, firstPrintout);
    }
}

CW_TEST_MAIN(TestPrintTableView)

#include "TestPrintTableView.moc"
