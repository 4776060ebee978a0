#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "budget/MyDataSource.h"
#include "support/cwTestMain.h"
#include "support/cwTestFiles.h"

namespace {

const char* const saveLoopOption = "--save-loop";

// A large year: thirty categories, forty entries in every month of each.
QByteArray largeYear()
{
    QByteArray bytes = "; ****** MONTHLY_BUDGET ******\r\nVer 1\r\n";
    for (int month = 0; month < 12; ++month)
        bytes += "2500\r\n";
    for (int category = 0; category < 30; ++category) {
        bytes += "; ****** CATEGORY_ID ******\r\nCategory " + QByteArray::number(category) + "\r\n";
        for (int month = 0; month < 12; ++month) {
            bytes += "; month\r\n41\r\n0\t \r\n0\t\r\n__ENVELOPE__\r\n";
            for (int entry = 1; entry <= 40; ++entry)
                bytes += QByteArray::number(entry) + ".25\tR\r\n" + QByteArray::number(entry % 28 + 1)
                         + "\tnote of the entry\r\nA description of entry " + QByteArray::number(entry) + "\r\n";
        }
    }
    return bytes;
}

// The year of the file with January's budget set: what a save writes.
QByteArray savedYear(const QString& path, const QString& january)
{
    MyDataSource model;
    model.loadFile(path);
    model.getMonthlyBudget()["jan"] = january;
    return model.buildData();
}

// The child: loads the year and saves it through the program's save command, with January's
// budget alternating, until it is killed.
int saveLoop(int argc, char* argv[], const QString& path)
{
    QCoreApplication app(argc, argv);
    MyDataSource model;
    model.loadFile(path);
    model.setFileName(path);
    std::puts("saving");
    std::fflush(stdout);
    for (int round = 0;; ++round) {
        model.getMonthlyBudget()["jan"] = round % 2 ? QStringLiteral("1") : QStringLiteral("2");
        if (!model.saveToFileWithSync(false, false))
            return 1;
    }
}

}  // namespace

// A save killed at any moment leaves the data file whole: the old year or the new one.
class TestSaveCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedSaveLeavesAWholeFile();
};

void TestSaveCrash::killedSaveLeavesAWholeFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("year.txt");
    const QByteArray original = largeYear();
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(original);
    }
    const QList<QByteArray> whole = {original, savedYear(path, "1"), savedYear(path, "2")};
    QVERIFY(whole[1].size() > 500000);

    QDir files(folder.path());
    int replaced = 0;
    for (int round = 0; round < 40; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {saveLoopOption, path});
        QVERIFY(child.waitForReadyRead(15000));
        QCOMPARE(child.readLine(), QByteArray("saving\n"));
        // The child saves without pause: whenever it is killed, a save is under way.
        QTest::qSleep(int(QRandomGenerator::global()->bounded(5, 150)));
        child.kill();  // SIGKILL: no handler runs, nothing is flushed or cleaned up
        QVERIFY(child.waitForFinished(5000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QByteArray left = readFile(path);
        QVERIFY2(whole.contains(left), qPrintable(QString("round %1: the file holds %2 bytes of no whole year")
                                                      .arg(round).arg(left.size())));
        if (left != original)
            ++replaced;
        // Beside it, at most the new file of a save killed in the moment between naming it and
        // putting it in place: never a second copy of the year under another name.
        for (const QString& name : files.entryList(QDir::Files | QDir::Hidden)) {
            if (name == "year.txt")
                continue;
            QVERIFY2(name.startsWith(".coinwick-"), qPrintable(name));
            QVERIFY(files.remove(name));
        }
    }
    // Saves ended between the kills: the kills did not all come before the first one ended.
    QVERIFY(replaced > 0);
}

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], saveLoopOption) == 0)
        return saveLoop(argc, argv, QFile::decodeName(argv[2]));
    cwUsePrivateHome();
    QCoreApplication app(argc, argv);
    TestSaveCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestSaveCrash.moc"
