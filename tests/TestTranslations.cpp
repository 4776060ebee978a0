/*
 * Runs the program in English and in German and compares the results. Command-line cases start
 * separate processes through runCoinwick with LANGUAGE set in their environment, while window
 * cases install translators in this process with speakGerman before a Program is built, and
 * cleanup removes them after each test. Expected German texts are looked up in the .ts file
 * through germanOf rather than written into the tests, so they follow whatever the file holds.
 * cleanup also fails a test whose sheet answers recorded failures, and the window tests answer
 * alerts through cwSheetAnswerer.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QXmlStreamReader>

#include "platform/cwPreferenceKey.h"
#include "platform/cwTableView.h"
#include "platform/cwTranslations.h"
#include "platform/cwUserDefaults.h"
#include "sheets/cwHelpWindow.h"
#include "support/cwRunCoinwick.h"
#include "support/cwSheetAnswerer.h"
#include "support/cwStartedProgram.h"
#include "support/cwTestFiles.h"
#include "support/cwTestMain.h"

namespace {

// The German of an English text as translations/coinwick_de.ts has it, in whichever context
// the text is said; empty when the file has no finished translation of it.
QString germanOf(const QString& source)
{
    QFile file(COINWICK_TRANSLATIONS "/coinwick_de.ts");
    // Without the file every lookup is empty, so callers such as the alert check test for an empty
    // result.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QString lastSource;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        // The last <source> seen is paired with the next <translation>, which in a .ts message
        // follows its source.
        if (xml.name() == QLatin1String("source")) {
            lastSource = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && lastSource == source) {
            // A translation with a type attribute, such as unfinished, is skipped; the search goes
            // on to later contexts that repeat the same source.
            const bool finished = xml.attributes().value("type").isEmpty();
            const QString german = xml.readElementText();
            if (finished && !german.isEmpty())
                return german;
        }
    }
    return {};
}

QProcessEnvironment speaking(const QString& language)
{
    // Starts from the whole system environment so the child keeps PATH and the rest; only LANGUAGE
    // is replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LANGUAGE", language);
    return environment;
}

// Takes every translation out of the application again: English, the texts as written.
void speakEnglish()
{
    // Removes and deletes each translator parented to the application object, so the next test
    // starts without them.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void speakGerman()
{
    speakEnglish();
    // LANGUAGE is set only while cwTranslations::install runs and unset right after, so it does
    // not remain set for the rest of the test run.
    qputenv("LANGUAGE", "de");
    cwTranslations::install();
    qunsetenv("LANGUAGE");
}

// The program on a copy of the example year, as a user starts it, in the language installed
// when it is made.
struct Program : cwStartedProgram
{
    using cwStartedProgram::cwStartedProgram;

    cwTableView* table() { return window()->findChild<cwTableView*>("_ourTableView"); }
    void type(int row, const QString& column, const QString& text)
    {
        // Locates the cell by column identifier rather than position, then clicks its centre and
        // double-clicks to open a QLineEdit on it.
        const QModelIndex index = table()->model()->index(row, table()->columnWithIdentifier(column));
        const QPoint at = table()->visualRect(index).center();
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, at);
        auto* editor = qobject_cast<QLineEdit*>(table()->indexWidget(index));
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Waits until the editor is gone, meaning Return has committed the text, before the caller
        // looks at the result.
        QTRY_VERIFY(!table()->indexWidget(index));
    }
    // A new category through the window's button, named as typed, or left with the name the
    // program gives it when the name is empty.
    void addCategory(const QString& name)
    {
        QTest::mouseClick(window()->findChild<QPushButton*>("addCategoryButton"), Qt::LeftButton);
        // The new category's row is current and already in edit mode, so the editor is taken from
        // the current index.
        auto* editor = qobject_cast<QLineEdit*>(table()->indexWidget(table()->currentIndex()));
        QVERIFY(editor);
        if (name.isEmpty()) {
            // Escape leaves the category with the name the program gave it.
            QTest::keyClick(editor, Qt::Key_Escape);
            return;
        }
        editor->selectAll();
        QTest::keyClicks(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!table()->indexWidget(table()->currentIndex()));
    }
};

}  // namespace

// The program in German: the window, its alerts and the command line speak it, while the data
// file and the machine listings stay the same in every language.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void commandLineSpeaksTheSystemsLanguage_data();
    void commandLineSpeaksTheSystemsLanguage();
    void listingsAreTheSameInEveryLanguage_data();
    void listingsAreTheSameInEveryLanguage();
    void windowAndAlertsInGerman();
    void savedYearIsTheSameInEveryLanguage();
};

void TestTranslations::initTestCase()
{
    // Stores this build's COINWICK_VERSION as the current version before any program starts.
    cwUserDefaults::standardUserDefaults().set(cwPreferenceKey::currentVersion, QString(COINWICK_VERSION));
}

void TestTranslations::cleanup()
{
    speakEnglish();
    // Takes the sheet answerer's failures so they fail this test and do not carry into the next.
    const QStringList failures = cwSheetAnswerer::instance().takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestTranslations::commandLineSpeaksTheSystemsLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("usage") << QStringList{"--help"};
    QTest::newRow("file missing from the arguments") << QStringList{"--table"};
    QTest::newRow("missing file") << QStringList{"--table", "/nonexistent/year.txt"};
    // "smarch" is not a month, so the run ends with an error message rather than a listing.
    QTest::newRow("bad month") << QStringList{"--register", "smarch", COINWICK_TEST_DATA "/groceries.txt"};
}

void TestTranslations::commandLineSpeaksTheSystemsLanguage()
{
    QFETCH(QStringList, arguments);
    const cwRunResult english = runCoinwick(arguments, {}, 60000, speaking("en"));
    const cwRunResult german = runCoinwick(arguments, {}, 60000, speaking("de"));
    const cwRunResult fallback = runCoinwick(arguments, {}, 60000, speaking("fr"));
    QCOMPARE(german.exitCode, english.exitCode);
    // Usage and errors may go to either stream; whichever is not empty is compared.
    const QByteArray& englishText = english.out.isEmpty() ? english.err : english.out;
    const QByteArray& germanText = german.out.isEmpty() ? german.err : german.out;
    QVERIFY(!englishText.isEmpty());
    QVERIFY2(germanText != englishText, germanText.constData());
    // For --help the whole German output must be the .ts translation of the whole English output,
    // taken as one message.
    if (arguments == QStringList{"--help"})
        QCOMPARE(german.outText(), germanOf(english.outText()));
    // No translation of a language: English, as written.
    QCOMPARE(fallback.out, english.out);
    QCOMPARE(fallback.err, english.err);
}

void TestTranslations::listingsAreTheSameInEveryLanguage_data()
{
    const QString year = COINWICK_TEST_DATA "/groceries.txt";
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("table") << QStringList{"--table", year};
    QTest::newRow("table as CSV") << QStringList{"--table", year, "--csv"};
    QTest::newRow("register") << QStringList{"--register", "all", year};
    QTest::newRow("envelopes") << QStringList{"--table", year, "--envelope", "--carry-over"};
    QTest::newRow("found entries") << QStringList{"--find", "a", year};
    QTest::newRow("compared years") << QStringList{"--compare", year, year};
}

void TestTranslations::listingsAreTheSameInEveryLanguage()
{
    QFETCH(QStringList, arguments);
    const cwRunResult english = runCoinwick(arguments, {}, 60000, speaking("en"));
    const cwRunResult german = runCoinwick(arguments, {}, 60000, speaking("de"));
    QCOMPARE(english.exitCode, 0);
    QVERIFY(!english.out.isEmpty());
    // Listings are machine output, so the German run must be byte-identical to the English one.
    QCOMPARE(german.out, english.out);
}

void TestTranslations::windowAndAlertsInGerman()
{
    QTemporaryDir home;
    const QString file = home.filePath("year.txt");
    QVERIFY(QFile::copy(COINWICK_TEST_DATA "/groceries.txt", file));
    speakGerman();
    Program p(file, home.filePath("backups"));

    QStringList menus;
    for (QAction* menu : p.window()->findChild<QMenuBar*>()->actions())
        menus.append(menu->text());
    QVERIFY(menus.size() >= 4);
    for (const char* english : {"&File", "&Edit", "&View", "&Help"})
        QVERIFY2(menus.contains(germanOf(english)), qPrintable(menus.join(' ')));

    // The tables' titles and the help page are German too.
    const QAbstractItemModel* budget = p.table()->model();
    QCOMPARE(budget->headerData(p.table()->columnWithIdentifier("mar"), Qt::Horizontal).toString(), germanOf("Mar"));
    const auto* entries = p.window()->findChild<cwTableView*>("registerTable");
    QCOMPARE(entries->model()->headerData(entries->columnWithIdentifier("amount"), Qt::Horizontal).toString(),
             germanOf("Amount"));
    cwHelpWindow help;
    // The help window chooses its page by language, so the German page is loaded.
    QCOMPARE(help.browser()->source().fileName(), QString("coinwick_de.html"));

    // A budget typed with a decimal comma is refused, in German, and answered in German.
    const QString title = germanOf("Currency Conversion Error");
    QVERIFY(!title.isEmpty());
    // The alert must come with the German title and is answered with OK.
    cwSheetAnswerer::instance().expect(title, {}, "OK");
    // Row 0 is the budget row; "12,50" uses a decimal comma, which the program refuses.
    p.type(0, "mar", "12,50");
    QVERIFY(cwSheetAnswerer::instance().allAnswered());
    QVERIFY(cwSheetAnswerer::instance().lastMessage().contains("25, 4.27"));  // the examples keep their "."

    // Qt's own dialogs speak German as well.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
}

void TestTranslations::savedYearIsTheSameInEveryLanguage()
{
    QTemporaryDir home;
    // Indexed by the bool: 0 for the English run, 1 for the German one.
    QByteArray saved[2];
    for (bool german : {false, true}) {
        const QString file = home.filePath(german ? "de.txt" : "en.txt");
        QVERIFY(QFile::copy(COINWICK_TEST_DATA "/groceries.txt", file));
        if (german)
            speakGerman();
        {
            // The inner scope ends the program before the file is read and before the translators
            // are removed.
            Program p(file, home.filePath("backups"));
            p.addCategory("Books & Papers");
            p.addCategory({});
            p.type(0, "jan", "120.50");
            p.type(0, "feb", "-3.25");
            // Saves through the window's action, as a user would, before the program is closed.
            p.action("actionSave")->trigger();
        }
        speakEnglish();
        saved[german] = readFile(file);
    }
    QVERIFY(saved[0].contains("Books & Papers"));
    // "New Category" is the name the empty addCategory call kept; since the German file must equal
    // the English one, that name is not translated in the saved year.
    QVERIFY(saved[0].contains("New Category"));  // the name a new category is given, in every language
    QCOMPARE(saved[1], saved[0]);
}

CW_TEST_MAIN(TestTranslations)
#include "TestTranslations.moc"
