/*
 * Writes a year file once, with Food and Rent, a March budget of 1000 and three March entries,
 * then runs the program as its own process on that file and checks standard output, standard error
 * and exit code. initTestCase must run before the data functions because their rows use _file.
 * listing appends the file to each argument list, while refusals passes whole lists, some with no
 * file or a missing one.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "budget/MyDataSource.h"
#include "support/cwRunCoinwick.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

// coinwick --register MONTH FILE, run as a user would run it on a file the program wrote.
class TestRegisterCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listing_data();
    void listing();
    void refusals_data();
    void refusals();

private:
    QTemporaryDir _folder;
    QString _file;
};

void TestRegisterCommandLine::initTestCase()
{
    MyDataSource model;
    model.createCategory("Food", "0");
    model.createCategory("Rent", "0");
    model.getMonthlyBudget()["mar"] = "1000";
    cwCategoryData& data = model.getCatDataDictionary();
    // Index 0 of each month list holds the envelope amount, Food 200 and Rent 900; only the
    // envelope listing counts these in its budget.
    data["Food"]["mar"][0].setAmount("200");
    data["Rent"]["mar"][0].setAmount("900");
    // A reconciled mark of R prints as X in the listing; a blank mark prints as a blank.
    data["Food"]["mar"].append(cwEntry("12", "30.00", "Market", "weekly", "R"));
    data["Food"]["mar"].append(cwEntry("3", "-20.50", "Refund", "", " "));
    data["Rent"]["mar"].append(cwEntry("1", "900.00", "Landlord", "a b", " "));
    _file = _folder.filePath("year.txt");
    QVERIFY(writeFile(_file, model.buildData()));
}

void TestRegisterCommandLine::listing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    const QString header = "R\tAmount\tDay\tDescription\tCategory\tNote\n";
    // Rows come from both categories sorted by day (1, 3, 12), and an empty note still ends with a
    // tab before the newline.
    const QString rows = " \t900.00\t1\tLandlord\tRent\ta b\n"
                         " \t-20.50\t3\tRefund\tFood\t\n"
                         "X\t30.00\t12\tMarket\tFood\tweekly\n";
    // Remain is the budget minus the entry amounts: 1000 − (900 − 20.50 + 30) = 90.5.
    QTest::newRow("standard") << QStringList{"--register", "mar"} << header + rows + "Budget: 1000\nRemain: 90.5\n";
    // With --envelope the budget is the envelope sum, 200 + 900 = 1100, so Remain is 1100 − 909.5
    // = 190.5.
    QTest::newRow("envelope") << QStringList{"--register", "mar", "--envelope"}
                              << header + rows + "Budget: 1100\nRemain: 190.5\n";
    // April has no entries and no budget, so only the header and zero totals print.
    QTest::newRow("empty month") << QStringList{"--register", "apr"} << header + "Budget: 0\nRemain: 0\n";
}

void TestRegisterCommandLine::listing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const cwRunResult result = runCoinwick(arguments << _file);
    QCOMPARE(result.outText(), expected);
    QCOMPARE(result.exitCode, 0);
}

void TestRegisterCommandLine::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("hint");  // what the message says, in part
    QTest::newRow("not a month") << QStringList{"--register", "March", _file} << 2
                                 << "use one of jan feb mar apr may jun jul aug sep oct nov dec, or all";
    // Usage errors exit with 2; a file that cannot be read exits with 1.
    QTest::newRow("no file") << QStringList{"--register", "mar"} << 2 << QString();
    QTest::newRow("missing file") << QStringList{"--register", "mar", _folder.filePath("none.txt")} << 1 << QString();
}

void TestRegisterCommandLine::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, hint);
    const cwRunResult result = runCoinwick(arguments);
    QCOMPARE(result.exitCode, exitCode);
    // A refusal prints nothing to standard output, only a message on standard error.
    QVERIFY(result.out.isEmpty());
    const QString message = result.errText();
    QVERIFY(!message.isEmpty());
    QVERIFY2(message.contains(hint), qPrintable(message));
}

CW_TEST_MAIN(TestRegisterCommandLine)

#include "TestRegisterCommandLine.moc"
