/*
 * Checks the reader that opens a file URL and hands out the file's lines one at a time, the helper
 * that appends a line to a byte buffer, and the conversions between local paths and file URLs.
 * Each data row is written as raw bytes by writeFile, turned into a URL with filePathToURL and
 * read back through readAll, so the reader always works on a real file on disk. The rows fix the
 * reader's rules: only CR LF ends a line, a line starting with ";" is skipped when another line
 * follows it, and each line is decoded on its own as UTF-8 or, failing that, as Latin-1.
 */
#include "datafile/cwAppendString.h"
#include "datafile/cwLineArray.h"
#include "datafile/cwURLFormat.h"
#include "support/cwTestMain.h"

#include <QFile>
#include <QTemporaryDir>

// The line reader, the line writer and the path conversions the data file travels through.
class TestLineArray : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void endAndReset();
    void unopenableFiles();
    void appendStringWritesUtf8AndCrLf();
    void filePathToURL_data();
    void filePathToURL();
    void URLToFilePath_data();
    void URLToFilePath();
    void escapedNamesOpenTheirFile_data();
    void escapedNamesOpenTheirFile();

private:
    // Writes the bytes under name in _dir and returns the full path; a failed open or a short
    // write ends the whole run through qFatal, since no row can be checked without its file.
    QString writeFile(const QString& name, const QByteArray& bytes);
    QTemporaryDir _dir;
};

namespace {
// Reads from the reader's current position until getNextLine returns an empty optional; a reader
// that could not open its file gives an empty list at once. QStringView owns no characters, so
// each line is copied into a QString.
QStringList readAll(cwLineArray& reader)
{
    QStringList lines;
    while (std::optional<QStringView> line = reader.getNextLine())
        lines.append(line->toString());
    return lines;
}
}  // namespace

QString TestLineArray::writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = _dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestLineArray::lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // A final CR LF starts one more, empty line: two line ends give three lines, the last being
    // "".
    QTest::newRow("two lines") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b", ""};
    // An empty file still yields one line, the empty one, rather than none.
    QTest::newRow("zero bytes") << QByteArray() << QStringList{""};
    QTest::newRow("comment skipped") << QByteArray("; c\r\nb") << QStringList{"b"};
    // With nothing after it, the comment comes back as the file's only line.
    QTest::newRow("lone comment kept") << QByteArray("; only") << QStringList{"; only"};
    QTest::newRow("comments then end") << QByteArray(";1\r\n;2\r\n;3\r\n") << QStringList{""};
    // A lone LF or CR is ordinary data, so all six bytes come back as one line.
    QTest::newRow("LF is no line end") << QByteArray("a\nb\rc\n") << QStringList{"a\nb\rc\n"};
    // Only a line whose first character is ";" counts as a comment; the leading blank keeps " ;x"
    // as data.
    QTest::newRow("blank before ;") << QByteArray(" ;x\r\n;y\r\nz") << QStringList{" ;x", "z"};
    QTest::newRow("empty lines are data") << QByteArray("\r\n\r\nx") << QStringList{"", "", "x"};
    QTest::newRow("UTF-8") << QByteArray("Caf\xc3\xa9\r\n\xe2\x82\xac 5") << QStringList{"Café", "€ 5"};
    QTest::newRow("a long line, then a short one")
        << QByteArray("weekly shopping at the corner shop\r\nab") << QStringList{"weekly shopping at the corner shop", "ab"};
    QTest::newRow("UTF-8 after eight ASCII bytes")
        << QByteArray("Groceries caf\xc3\xa9 and more\r\nx") << QStringList{"Groceries café and more", "x"};
    QTest::newRow("Latin-1 after eight ASCII bytes")
        << QByteArray("Groceries caf\xe9 and more") << QStringList{"Groceries café and more"};
    QTest::newRow("not UTF-8 reads as Latin-1") << QByteArray("Caf\xe9\r\n\xff\x80")
                                                << QStringList{"Café", QString::fromLatin1("\xff\x80")};
    // Each line is decoded on its own: one stray byte leaves every other line's names intact.
    QTest::newRow("one Latin-1 line among UTF-8 lines")
        << QByteArray("Caf\xc3\xa9\r\nCaf\xe9\r\n\xe2\x82\xac 5") << QStringList{"Café", "Café", "€ 5"};
    QTest::newRow("cut UTF-8 sequence at the end") << QByteArray("Caf\xc3\xa9\r\nCaf\xc3")
                                                   << QStringList{"Café", QString::fromLatin1("Caf\xc3")};
    // A byte order mark before the first line does not stop it being skipped as a comment, while
    // the same three bytes at the start of a later line stay in the text as U+FEFF.
    QTest::newRow("byte order mark before a comment") << QByteArray("\xef\xbb\xbf; c\r\nb\r\n\xef\xbb\xbfx")
                                                     << QStringList{"b", QChar(0xfeff) + QString("x")};
    // The file is read in blocks: long lines and line ends across any block boundary stay whole.
    for (const qsizetype length : {65535, 65536, 131071, 262143, 262144, 300000}) {
        // 65535 and 65536 straddle 2^16, 131071 and 262143 are one byte short of 2^17 and 2^18,
        // 262144 is 2^18 itself and 300000 lies past it; each file holds two such lines, a comment
        // and a final "é", and must read back as three lines.
        const QByteArray longLine(length, 'a');
        QTest::addRow("line of %lld bytes", static_cast<long long>(length))
            << (longLine + "\r\n" + longLine + "\r\n;c\r\n\xc3\xa9")
            << QStringList{QString(longLine), QString(longLine), "é"};
    }
    // The length is passed because the literal holds NUL bytes and the const char* constructor
    // would stop at the first: a, NUL, b, CR, LF, C, 0xE9, NUL make eight. The second line is no
    // valid UTF-8, so it comes back as three Latin-1 characters, NUL included.
    QTest::newRow("NUL bytes kept") << QByteArray("a\0b\r\nC\xe9\0", 8)
                                    << QStringList{QString("a") + QChar(0) + "b", QString::fromLatin1("C\xe9\0", 3)};
}

void TestLineArray::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    cwLineArray reader(::filePathToURL(writeFile("lines.txt", bytes)));
    QCOMPARE(readAll(reader), lines);
}

void TestLineArray::endAndReset()
{
    cwLineArray reader(::filePathToURL(writeFile("reset.txt", "; head\r\nx\r\ny")));
    QCOMPARE(readAll(reader), QStringList({"x", "y"}));
    QVERIFY(!reader.getNextLine());
    QVERIFY(!reader.getNextLine());
    reader.resetLineIndex();
    // value_or gives an empty optional the text "none", so a missing line fails the comparison
    // with a readable value.
    QCOMPARE(reader.getNextLine().value_or(u"none").toString(), "x");
    QStringList all;
    for (QStringView line : reader.lines())
        all.append(line.toString());
    QCOMPARE(all, QStringList({"; head", "x", "y"}));
}

void TestLineArray::unopenableFiles()
{
    // Four URLs that lead to no readable file: a path that does not exist, a percent escape
    // without hex digits, text that is no URL, and a directory. Each must give no line at all, not
    // even the empty line an empty file gives.
    for (const QString& url : {::filePathToURL(_dir.filePath("missing.txt")), QString("file:///a%zz"),
                               QString("not a url at all"), ::filePathToURL(_dir.path())}) {
        cwLineArray reader(url);
        QVERIFY2(!reader.getNextLine(), qPrintable(url));
    }
}

// Each call appends the text as UTF-8 followed by CR LF: an empty string adds only the two
// line-end bytes, and the é in "Café" becomes two bytes.
void TestLineArray::appendStringWritesUtf8AndCrLf()
{
    QByteArray data;
    appendString(data, "");
    QCOMPARE(data, QByteArray("\r\n"));
    appendString(data, "Café\tR");
    QCOMPARE(data, QByteArray("\r\nCaf\xc3\xa9\tR\r\n"));
}

void TestLineArray::filePathToURL_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("url");
    QTest::newRow("plain") << "/Users/a/My Budget.txt" << "file:///Users/a/My%20Budget.txt";
    // An already escaped path is left as it is rather than escaped a second time.
    QTest::newRow("escaped") << "/Users/a/My%20Budget.txt" << "file:///Users/a/My%20Budget.txt";
    QTest::newRow("plain with %") << "/tmp/100%.txt" << "file:///tmp/100%.txt";
    QTest::newRow("URL characters stay") << "/a/b-c_d.e~f(1)+g,h=i;j@k'l!$&*:m"
                                         << "file:///a/b-c_d.e~f(1)+g,h=i;j@k'l!$&*:m";
    // Characters beyond ASCII are written as the escaped bytes of their UTF-8 form: é is C3 A9 and
    // € is E2 82 AC.
    QTest::newRow("beyond ASCII as UTF-8") << "/home/a/Café €.txt" << "file:///home/a/Caf%C3%A9%20%E2%82%AC.txt";
    QTest::newRow("query and fragment marks") << "/a/x#1?.txt" << "file:///a/x%231%3F.txt";
}

void TestLineArray::filePathToURL()
{
    QFETCH(QString, path);
    QFETCH(QString, url);
    QCOMPARE(::filePathToURL(path), url);
}

void TestLineArray::URLToFilePath_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("path");
    QTest::newRow("localhost") << "file://localhost/Users/a/My%20Budget.txt" << "/Users/a/My%20Budget.txt";
    QTest::newRow("empty host") << "file:///Users/a/x.txt" << "file:///Users/a/x.txt";
    QTest::newRow("every occurrence") << "file://localhostfile://localhost/x" << "/x";
}

void TestLineArray::URLToFilePath()
{
    QFETCH(QString, url);
    QFETCH(QString, path);
    QCOMPARE(::URLToFilePath(url), path);
}

void TestLineArray::escapedNamesOpenTheirFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("space") << "My Budget.txt";
    QTest::newRow("beyond ASCII") << "Café €.txt";
    QTest::newRow("hash and question mark") << "x#1?.txt";
}

void TestLineArray::escapedNamesOpenTheirFile()
{
    QFETCH(QString, name);
    const QString path = writeFile(name, "Ver 1");
    cwLineArray fromPlain(::filePathToURL(path));
    QCOMPARE(readAll(fromPlain), QStringList{"Ver 1"});
    // The escaped form the panels deliver names the same file.
    const QString escaped = ::filePathToURL(path).mid(7);
    cwLineArray fromEscaped(::filePathToURL(escaped));
    QCOMPARE(readAll(fromEscaped), QStringList{"Ver 1"});
    // Either name stands for the one local path; no name for none.
    QCOMPARE(localPathForFileName(path), path);
    QCOMPARE(localPathForFileName(escaped), path);
    QCOMPARE(localPathForFileName(QString()), QString());
}

CW_TEST_MAIN(TestLineArray)
#include "TestLineArray.moc"
