/*
 * Tests how bank statement text becomes transactions, and the line where a bad statement stops
 * being read. Each _data slot fills a table, and the slot of the same name runs once per row.
 * readCsvRecords splits text into numbered records. guessCsvMapping picks the delimiter, header,
 * columns, date format and decimal mark, and csvStatement applies that mapping to produce rows.
 * readQif and readStatementFile read the other formats; the broken-file cases expect the reader to
 * follow the file's suffix. recordTexts and rowTexts flatten results into strings so that a whole
 * list is checked with one comparison.
 */
#include "exchange/cwCsvReader.h"
#include "exchange/cwCsvStatement.h"
#include "exchange/cwQifReader.h"
#include "exchange/cwStatementFile.h"
#include "support/cwTestFiles.h"
#include "text/cwStorableText.h"
#include "support/cwTestMain.h"

#include <QTemporaryDir>

// Bank statements read into transactions: the CSV reader, the amounts and dates of statements,
// and the CSV, QIF, OFX and QFX files with what they hold or the line where they break.
class TestStatements : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs each of these slots once per row that the matching _data slot adds, with QFETCH
    // pulling that row's columns.
    void csvRecords_data();
    void csvRecords();
    void numbers_data();
    void numbers();
    void storableTexts_data();
    void storableTexts();
    void payeeAndMemo_data();
    void payeeAndMemo();
    void dates_data();
    void dates();
    void guessedMapping_data();
    void guessedMapping();
    void statementFiles_data();
    void statementFiles();
    void mappingChangesTheRows();
    void brokenStatements_data();
    void brokenStatements();
    void signedAmounts_data();
    void signedAmounts();
    void ambiguousDates_data();
    void ambiguousDates();
    void rowsLeftOut();
};

namespace {
// Folder of the fixture statements, fixed when the test is built; guessedMapping, statementFiles
// and mappingChangesTheRows read from it.
const QString kData = QStringLiteral(COINWICK_TEST_DATA);

// A record as "line: field|field|...".
QStringList recordTexts(const cwCsvTable& table)
{
    // The number before the colon is the line on which the record starts, so a quoted field
    // spanning two lines shifts the next record's number by two.
    QStringList texts;
    for (const cwCsvRecord& record : table.records)
        texts.append(QStringLiteral("%1: %2").arg(record.line).arg(record.fields.join(u'|')));
    return texts;
}

// A row as "date|amount|description|note".
QStringList rowTexts(const cwStatement& statement)
{
    // The date is written in ISO form, which turns an invalid QDate into an empty text; amount,
    // desc and note are already strings.
    QStringList texts;
    for (const cwStatementRow& row : statement.rows)
        texts.append(QStringList{row.date.toString(Qt::ISODate), row.amount, row.desc, row.note}.join(u'|'));
    return texts;
}
}  // namespace

// An empty error means the whole text was read; when the error is set, the records before the
// broken one are still expected.
void TestStatements::csvRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("error");
    QTest::newRow("plain, CR LF") << "a,b\r\nc,d\r\n" << "," << QStringList{"1: a|b", "2: c|d"} << "";
    QTest::newRow("no line end at the end") << "a,b\nc,d" << "," << QStringList{"1: a|b", "2: c|d"} << "";
    // A lone CR ends a line just as LF and CR LF do, and CR LF counts as one line end, not two.
    QTest::newRow("CR alone ends a line") << "a\rb" << "," << QStringList{"1: a", "2: b"} << "";
    QTest::newRow("blank lines hold no record") << "\r\na\r\n\r\nb\r\n" << "," << QStringList{"2: a", "4: b"} << "";
    QTest::newRow("empty fields") << ",x,\r\n" << "," << QStringList{"1: |x|"} << "";
    QTest::newRow("quoted delimiter") << "\"a,b\",c" << "," << QStringList{"1: a,b|c"} << "";
    QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\",x" << "," << QStringList{"1: say \"hi\"|x"} << "";
    QTest::newRow("empty quoted field") << "\"\",x" << "," << QStringList{"1: |x"} << "";
    QTest::newRow("line break in quotes") << "\"a\r\nb\",c\r\nd,e" << ","
                                          << QStringList{"1: a\nb|c", "3: d|e"} << "";
    // A quote that does not open the field is taken as a plain character rather than starting a
    // quoted field.
    QTest::newRow("quote inside a plain field") << "5\" pipe,x" << "," << QStringList{"1: 5\" pipe|x"} << "";
    QTest::newRow("semicolon") << "a;\"b;c\";d" << ";" << QStringList{"1: a|b;c|d"} << "";
    // With TAB as the delimiter, the comma is ordinary text inside the second field.
    QTest::newRow("TAB") << "a\tb,c" << "\t" << QStringList{"1: a|b,c"} << "";
    QTest::newRow("quote never closed") << "a,b\r\nc,\"d\r\ne,f\r\n" << ","
                                        << QStringList{"1: a|b"} << "Line 2: a quoted field is never closed";
}

void TestStatements::csvRecords()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(QStringList, records);
    QFETCH(QString, error);
    // readCsvRecords takes a single delimiter character, so only the column's first character is
    // passed.
    const cwCsvTable table = readCsvRecords(text, delimiter.at(0));
    QCOMPARE(recordTexts(table), records);
    QCOMPARE(table.error, error);
}

// plain is the text reduced to digits, one '.' and a leading sign; amount is statementAmount with
// the sign turned, written with two decimals. For example, "1,234.56" with '.' gives "1234.56",
// then "-1234.56".
void TestStatements::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("plain");   // null when the text is no number
    QTest::addColumn<QString>("amount");  // the year's amount, sign turned
    QTest::newRow("point") << "-45.20" << "." << "-45.20" << "45.20";
    QTest::newRow("comma") << "-45,20" << "," << "-45.20" << "45.20";
    QTest::newRow("thousands, comma decimal") << "1.250,00" << "," << "1250.00" << "-1250.00";
    QTest::newRow("thousands, point decimal") << "1,234.56" << "." << "1234.56" << "-1234.56";
    QTest::newRow("currency sign and blanks") << "€ -3,50" << "," << "-3.50" << "3.50";
    QTest::newRow("currency code") << "EUR 12.00" << "." << "12.00" << "-12.00";
    // A trailing minus is moved to the front: "12.00-" reads as "-12.00", and turning the sign
    // gives "12.00".
    QTest::newRow("sign after") << "12.00-" << "." << "-12.00" << "12.00";
    // Parentheses mean a negative amount: "(7.5)" reads "-7.5" and becomes "7.50" once turned and
    // padded.
    QTest::newRow("parentheses") << "(7.5)" << "." << "-7.5" << "7.50";
    QTest::newRow("explicit plus") << "+3" << "." << "3" << "-3.00";
    QTest::newRow("leading point") << ".5" << "." << "0.5" << "-0.50";
    QTest::newRow("zero") << "0,00" << "," << "0.00" << "0.00";
    // plain keeps all three decimals; only statementAmount cuts to two, and the test expects
    // "-1.00".
    QTest::newRow("third decimal rounds") << "1.005" << "." << "1.005" << "-1.00";
    QTest::newRow("letters") << "abc" << "." << QString() << QString();
    QTest::newRow("trailing letters") << "12abc" << "." << QString() << QString();
    QTest::newRow("two signs") << "-12-" << "." << QString() << QString();
    QTest::newRow("empty") << "" << "." << QString() << QString();
    // When the given mark is '.', the comma after the point in "1.250,00" makes the text no number
    // at all; it is refused rather than read in another way.
    QTest::newRow("other decimal mark, point") << "1.250,00" << "." << QString() << QString();
    QTest::newRow("other decimal mark, comma") << "1,234.56" << "," << QString() << QString();
    // With '.' as the mark the comma is a grouping sign, and a group of two digits after it is
    // refused.
    QTest::newRow("grouping not in threes") << "12,34" << "." << QString() << QString();
    // The text reads as a number, but statementAmount returns null, so the limit on size sits in
    // statementAmount, not in reading.
    QTest::newRow("too large for the year") << "12345678901234.00" << "." << "12345678901234.00" << QString();
}

void TestStatements::numbers()
{
    QFETCH(QString, text);
    QFETCH(QString, mark);
    QFETCH(QString, plain);
    QFETCH(QString, amount);
    const QString read = plainStatementNumber(text, mark.at(0));
    QCOMPARE(read, plain);
    // QCOMPARE on QString treats null and empty as equal, so null-ness is checked separately; "no
    // number" must be null, not empty.
    QCOMPARE(read.isNull(), plain.isNull());
    if (!read.isNull()) {
        QCOMPARE(statementAmount(read, true), amount);
        QCOMPARE(statementAmount(read, true).isNull(), amount.isNull());
    }
}

// desc and note share one cleaning of line breaks, TABs and blanks, and differ only in how a
// leading ";" is kept.
void TestStatements::storableTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("note");
    QTest::newRow("as it is") << "Corner Grocer" << "Corner Grocer" << "Corner Grocer";
    QTest::newRow("line breaks") << "salary\r\nMarch\nbonus" << "salary March bonus" << "salary March bonus";
    QTest::newRow("TABs and blanks around") << "  a\tb  " << "a b" << "a b";
    // The data file reads a line that begins with ";" as a comment.
    QTest::newRow("leading semicolon") << ";ref 12" << " ;ref 12" << ";ref 12";
}

void TestStatements::storableTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, desc);
    QFETCH(QString, note);
    QCOMPARE(storableStatementDesc(text), desc);
    QCOMPARE(storableStatementNote(text), note);
    // The second argument selects the description rule (true) or the note rule (false), matching
    // the two forms computed above.
    QVERIFY(isStorableText(storableStatementDesc(text), true));
    QVERIFY(isStorableText(storableStatementNote(text), false));
}

// The payee becomes desc and the memo becomes note; when there is no payee, the memo becomes desc
// instead and is made storable as a description.
void TestStatements::payeeAndMemo_data()
{
    QTest::addColumn<QString>("payee");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("note");
    QTest::newRow("payee and memo") << "Corner Grocer" << "weekly\nshop" << "Corner Grocer" << "weekly shop";
    QTest::newRow("payee alone") << "Book Nook" << "" << "Book Nook" << "";
    QTest::newRow("memo alone names the row") << "" << ";ref 12" << " ;ref 12" << "";
    // A payee of only blanks and TABs counts as missing, so "Transfer" moves to desc.
    QTest::newRow("blank payee") << " \t" << "Transfer" << "Transfer" << "";
}

// OFX and QIF transactions name their row alike.
void TestStatements::payeeAndMemo()
{
    QFETCH(QString, payee);
    QFETCH(QString, memo);
    QFETCH(QString, desc);
    QFETCH(QString, note);
    cwStatementRow row;
    setStatementPayeeAndMemo(row, payee, memo);
    QCOMPARE(row.desc, desc);
    QCOMPARE(row.note, note);
}

// first is empty when the first text is blank, because statementDate then gives an invalid QDate;
// an empty format means none was found.
void TestStatements::dates_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("format");  // the one detected
    QTest::addColumn<QString>("first");   // the first text's date under it
    QTest::newRow("ISO") << QStringList{"2026-03-15", "2026-12-01"} << "yyyy-MM-dd" << "2026-03-15";
    QTest::newRow("ISO with a time") << QStringList{"2026-03-15T10:42:00"} << "yyyy-MM-dd" << "2026-03-15";
    QTest::newRow("German") << QStringList{"15.03.2026", "1.4.2026"} << "dd.MM.yyyy" << "2026-03-15";
    // A day above 12 in any text settles day first for all of them, so "03/04/2026" reads as 3
    // April.
    QTest::newRow("day first when the day is above 12") << QStringList{"03/04/2026", "25/04/2026"} << "dd/MM/yyyy"
                                                        << "2026-04-03";
    // "04/25/2026" can only be month first, so "03/04/2026" reads as 4 March.
    QTest::newRow("month first when it must be") << QStringList{"03/04/2026", "04/25/2026"} << "MM/dd/yyyy"
                                                 << "2026-03-04";
    // The two-digit year "26" is expected to land in 2026.
    QTest::newRow("two-digit year") << QStringList{"15.03.26"} << "dd.MM.yy" << "2026-03-15";
    QTest::newRow("digits only") << QStringList{"20260315"} << "yyyyMMdd" << "2026-03-15";
    QTest::newRow("blank cells aside") << QStringList{"", "2026-01-31"} << "yyyy-MM-dd" << "";
    QTest::newRow("no date") << QStringList{"Corner Grocer"} << "" << "";
    // 30 February fits no format, so detection finds nothing rather than a format that fails on
    // the date.
    QTest::newRow("impossible day") << QStringList{"2026-02-30"} << "" << "";
}

void TestStatements::dates()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, format);
    QFETCH(QString, first);
    QCOMPARE(detectDateFormat(texts), format);
    // Without a detected format there is nothing to read the first text with, so only the
    // detection is compared.
    if (!format.isEmpty())
        QCOMPARE(statementDate(texts.first(), format).toString(Qt::ISODate), first);
}

void TestStatements::guessedMapping_data()
{
    QTest::addColumn<QString>("text");
    // The header and comma fields are 0 or 1, column numbers count from 0, and -1 marks a column
    // that is absent.
    QTest::addColumn<QString>("mapping");  // delimiter header date amount debit credit desc note format comma
    // In the fixture the delimiter is ";", there is a header, the date is in column 0, the amount
    // in 2, the payee in 1 and the note in 3, with a decimal comma.
    QTest::newRow("fixture: named columns, decimal comma")
        << statementText(readFile(kData + "/statement-2026.csv")) << ";|1|0|2|-1|-1|1|3|dd.MM.yyyy|1";
    // Separate debit and credit columns leave amount at -1 and fill debit 2 and credit 3 instead.
    QTest::newRow("debit and credit columns")
        << "Posted,Payee,Debit,Credit\n03/14/2026,Shop,12.50,\n03/15/2026,Pay,,1000.00\n"
        << ",|1|0|-1|2|3|1|-1|MM/dd/yyyy|0";
    // Without a header, the columns are told apart by what they hold: dates in 1, numbers in 2,
    // text in 0.
    QTest::newRow("no header: found by what the columns hold")
        << "Shop A\t2026-01-05\t-12.00\nShop B\t2026-01-06\t-3.10\n" << "\t|0|1|2|-1|-1|0|-1|yyyy-MM-dd|0";
}

void TestStatements::guessedMapping()
{
    QFETCH(QString, text);
    QFETCH(QString, mapping);
    const cwCsvMapping m = guessCsvMapping(text);
    const QString found = QStringList{QString(m.delimiter), QString::number(m.headerRow), QString::number(m.date),
                                      QString::number(m.amount), QString::number(m.debit), QString::number(m.credit),
                                      QString::number(m.desc), QString::number(m.note), m.dateFormat,
                                      QString::number(m.decimalComma)}
                              .join(u'|');
    QCOMPARE(found, mapping);
    // Every case expects the guess to turn the sign, so spending comes out positive and deposits
    // negative, as the year keeps them.
    QVERIFY(m.flipSign);
}

// Rows stay in file order: the CSV's December 2025 row comes last, after the April rows, so
// nothing is sorted by date.
void TestStatements::statementFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("CSV") << "statement-2026.csv"
                         << QStringList{"2026-03-15|45.20|Corner Grocer|weekly shop",
                                        "2026-03-16|3.50|Bakery \"Sunrise\"|two rolls",
                                        "2026-04-02|-1250.00|Employer; Payroll|salary March",
                                        "2026-04-05|12.00|Corner Grocer|", "2025-12-30|9.99|Old Shop|"};
    QTest::newRow("QIF") << "statement-2026.qif"
                         << QStringList{"2026-03-15|45.20|Corner Grocer|weekly shop", "2026-03-20|1234.56|Car Dealer|",
                                        "2026-04-01|-2000.00|Employer; Payroll|"};
    QTest::newRow("OFX") << "statement-2026.ofx"
                         << QStringList{"2026-05-04|45.20|Corner Grocer|weekly shop", "2026-05-10|19.99|Book Nook|",
                                        "2026-05-31|-1250.00|Employer; Payroll|May"};
    // QFX is expected to read like OFX, and a non-ASCII payee such as "Café Lumen" keeps its
    // accent.
    QTest::newRow("QFX") << "statement-2026.qfx"
                         << QStringList{"2026-06-03|800.00|Landlord|June rent", "2026-06-15|7.25|Café Lumen|"};
}

void TestStatements::statementFiles()
{
    QFETCH(QString, file);
    QFETCH(QStringList, rows);
    // The fixture path picks the reader; an empty error is required before the rows mean anything.
    const cwStatement statement = readStatementFile(kData + u'/' + file);
    QCOMPARE(statement.error, QString());
    QCOMPARE(rowTexts(statement), rows);
}

// What the preview changes reads the rows again: the sign, the decimal mark, the columns.
void TestStatements::mappingChangesTheRows()
{
    // guessCsvMapping works on text, so the file's bytes are turned into text first.
    const QString text = statementText(readFile(kData + "/statement-2026.csv"));
    cwCsvMapping mapping = guessCsvMapping(text);
    // Without the sign turned the bank's -45.20 stays negative, and with note at -1 the last field
    // is empty.
    mapping.flipSign = false;
    mapping.note = -1;
    QCOMPARE(rowTexts(csvStatement(text, mapping)).value(0), "2026-03-15|-45.20|Corner Grocer|");
    mapping.decimalComma = false;
    QCOMPARE(csvStatement(text, mapping).error, "Line 2: the amount \"-45,20\" is not a number");
    mapping.headerRow = false;
    QCOMPARE(csvStatement(text, mapping).error, "Line 1: the date \"Date\" does not read as dd.MM.yyyy");
}

void TestStatements::brokenStatements_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("CSV: amount") << "csv" << QByteArray("Date,Payee,Amount\r\n2026-01-02,A,1.00\r\n2026-01-03,B,ten\r\n")
                                 << "Line 3: the amount \"ten\" is not a number";
    QTest::newRow("CSV: date") << "csv" << QByteArray("Date,Payee,Amount\r\n2026-01-02,A,1.00\r\n2026-13-03,B,2\r\n")
                               << "Line 3: the date \"2026-13-03\" does not read as yyyy-MM-dd";
    // The amount is mapped column 2 counted from 0, but the message counts from 1, so it names
    // column 3.
    QTest::newRow("CSV: short row") << "csv" << QByteArray("Date,Payee,Amount\r\n2026-01-02,A,1.00\r\n2026-01-03\r\n")
                                    << "Line 3: the row has no column 3";
    QTest::newRow("CSV: quote never closed")
        << "csv" << QByteArray("Date,Payee,Amount\r\n2026-01-02,\"A,1.00\r\n2026-01-03,B,2\r\n")
        << "Line 2: a quoted field is never closed";
    QTest::newRow("QIF: amount") << "qif" << QByteArray("!Type:Bank\r\nD01/02/2026\r\nT-1.00\r\nPA\r\n^\r\n"
                                                        "D01/03/2026\r\nTabc\r\nPB\r\n^\r\n")
                                 << "Line 7: the amount \"abc\" is not a number";
    QTest::newRow("QIF: date") << "qif" << QByteArray("!Type:Bank\r\nD01/02/2026\r\nT1\r\n^\r\nD13/45/2026\r\nT2\r\n^\r\n")
                               << "Line 5: the date \"13/45/2026\" is not a date";
    QTest::newRow("QIF: no amount") << "qif" << QByteArray("!Type:Bank\r\nD01/02/2026\r\nPA\r\n^\r\n")
                                    << "Line 2: the transaction has no amount";
    QTest::newRow("QIF: not ended") << "qif" << QByteArray("!Type:Bank\r\nD01/02/2026\r\nT1\r\n")
                                    << "Line 2: the transaction does not end with a line \"^\"";
    const QByteArray ofxHead = "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<OFX><BANKMSGSRSV1><STMTTRNRS>"
                               "<STMTRS><BANKTRANLIST>\r\n";
    const QByteArray ofxTail = "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n";
    QTest::newRow("OFX: amount") << "ofx"
                                 << ofxHead + "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260102<TRNAMT>-1.00<FITID>1<NAME>A</STMTTRN>\r\n"
                                        "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260103<TRNAMT>abc<FITID>2<NAME>B</STMTTRN>\r\n" + ofxTail
                                 << "Line 7: the amount \"abc\" is not a number";
    QTest::newRow("OFX: no date") << "ofx"
                                  << ofxHead + "<STMTTRN><TRNTYPE>DEBIT<TRNAMT>-1.00<FITID>1<NAME>A</STMTTRN>\r\n" + ofxTail
                                  << "Line 6: the transaction has no date";
    QTest::newRow("OFX: not OFX") << "ofx" << QByteArray("Date,Payee,Amount\r\n") << "Line 1: this is not an OFX statement";
}

void TestStatements::brokenStatements()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("broken." + suffix);
    QVERIFY(writeFile(path, bytes));
    const cwStatement statement = readStatementFile(path);
    QCOMPARE(statement.error, error);
    // Any error leaves no rows at all; rows read before the broken line are not kept.
    QVERIFY(statement.rows.isEmpty());
}

// Amounts use the year's sign: debits positive and credits negative, whichever columns give them.
void TestStatements::signedAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("amounts");  // spending positive, deposits negative
    QTest::newRow("debit and credit columns")
        << "Date,Payee,Debit,Credit\n2026-03-14,Shop,12.50,\n2026-03-15,Pay,,1000.00\n2026-03-16,Fee,-3.00,\n"
        << QStringList{"12.50", "-1000.00", "3.00"};
    // Both columns filled in one row give their difference: 12.50 - 2.50 = 10.00.
    QTest::newRow("debit and credit in one row")
        << "Date,Payee,Debit,Credit\n2026-03-14,Swap,12.50,2.50\n" << QStringList{"10.00"};
    QTest::newRow("type column DEBIT/CREDIT")
        << "Date,Payee,Amount,Type\n2026-03-14,Shop,12.50,DEBIT\n2026-03-15,Pay,1000.00,CREDIT\n"
        << QStringList{"12.50", "-1000.00"};
    QTest::newRow("type column D/C, no header")
        << "2026-03-14;Shop;D;12,50\n2026-03-15;Pay;C;1.000,00\n" << QStringList{"12.50", "-1000.00"};
    QTest::newRow("type column Debit/Credit named so")
        << "Date,Description,Debit/Credit,Amount\n2026-03-14,Shop,Debit,12.50\n2026-03-15,Pay,Credit,1000.00\n"
        << QStringList{"12.50", "-1000.00"};
    // The type word decides the sign even where the amount carries its own, so "-12.50" with "dr"
    // gives 12.50.
    QTest::newRow("type column DR/CR, amounts signed anyway")
        << "Date,Payee,Amount,Dr/Cr\n2026-03-14,Shop,-12.50,dr\n2026-03-15,Pay,1000.00,cr\n"
        << QStringList{"12.50", "-1000.00"};
    // "POS" is not a type word, so the column is not treated as a type column and the amounts keep
    // their own sign, turned: -12.50 becomes 12.50.
    QTest::newRow("a column of other words is no type")
        << "Date,Payee,Amount,Type\n2026-03-14,Shop,-12.50,POS\n2026-03-15,Pay,1000.00,CREDIT\n"
        << QStringList{"12.50", "-1000.00"};
}

// The amounts a statement's columns give, the sign as the year keeps it.
void TestStatements::signedAmounts()
{
    QFETCH(QString, text);
    QFETCH(QStringList, amounts);
    const cwStatement statement = csvStatement(text, guessCsvMapping(text));
    QCOMPARE(statement.error, QString());
    QStringList read;
    for (const cwStatementRow& row : statement.rows)
        read.append(row.amount);
    QCOMPARE(read, amounts);
}

// ambiguous names the format taken when every date reads both ways, and is empty when some date
// decides; dayFirst is used only by the QIF rows.
void TestStatements::ambiguousDates_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dayFirst");  // QIF only: the order asked for
    QTest::addColumn<QString>("ambiguous");
    QTest::addColumn<QString>("firstDate");
    QTest::newRow("CSV: every date both ways") << "csv" << "Date,Payee,Amount\n05/04/2026,A,1\n06/04/2026,B,2\n"
                                               << false << "dd/MM/yyyy" << "2026-04-05";
    QTest::newRow("CSV: a day past 12 decides") << "csv" << "Date,Payee,Amount\n05/04/2026,A,1\n16/04/2026,B,2\n"
                                                << false << "" << "2026-04-05";
    QTest::newRow("CSV: ISO dates") << "csv" << "Date,Payee,Amount\n2026-05-04,A,1\n" << false << "" << "2026-05-04";
    // A QIF with only ambiguous dates is taken month first unless day first is asked for, so 05/04
    // becomes 4 May.
    QTest::newRow("QIF: every date both ways") << "qif" << "!Type:Bank\nD05/04/2026\nT-1\nPA\n^\n"
                                               << false << "MM/dd/yyyy" << "2026-05-04";
    QTest::newRow("QIF: day first asked for") << "qif" << "!Type:Bank\nD05/04/2026\nT-1\nPA\n^\n"
                                              << true << "dd/MM/yyyy" << "2026-04-05";
    // "05/14/2026" can only be month first, so the request for day first is not followed and
    // nothing is reported as ambiguous.
    QTest::newRow("QIF: a day past 12 decides") << "qif" << "!Type:Bank\nD05/14/2026\nT-1\nPA\n^\n"
                                                << true << "" << "2026-05-14";
}

// When every date reads day first and month first alike, the statement says which it took.
void TestStatements::ambiguousDates()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, dayFirst);
    QFETCH(QString, ambiguous);
    QFETCH(QString, firstDate);
    // QIF text goes straight to readQif with the order asked for, while CSV text goes through the
    // guessed mapping.
    const cwStatement statement = kind == "csv" ? csvStatement(text, guessCsvMapping(text)) : readQif(text, dayFirst);
    QCOMPARE(statement.error, QString());
    QCOMPARE(statement.ambiguousDateFormat, ambiguous);
    // value(0) gives an empty row when there is none, so a missing row shows as an empty date
    // rather than failing on the index.
    QCOMPARE(statement.rows.value(0).date.toString(Qt::ISODate), firstDate);
}

// A bank's lines before the statement are skipped; a closing balance row is left out and listed
// when asked, else it refuses the statement naming its line.
void TestStatements::rowsLeftOut()
{
    const QString text = "Example Bank\r\nAccount: 12345678\r\nPeriod: March 2026\r\n"
                         "Date,Description,Amount\r\n15/03/2026,Corner Grocer,-45.20\r\n16/03/2026,Landlord,-800.00\r\n"
                         ",Closing balance,1234.00\r\n";
    cwCsvMapping mapping = guessCsvMapping(text, 3);
    QCOMPARE(mapping.skipLines, 3);
    // The column titles are taken from the header line that follows the skipped lines.
    QCOMPARE(csvColumnTitles(text, mapping), (QStringList{"Date", "Description", "Amount"}));
    cwStatement statement = csvStatement(text, mapping);
    QCOMPARE(statement.error, "Line 7: the date \"\" does not read as dd/MM/yyyy");
    QVERIFY(statement.rows.isEmpty());

    mapping.skipBadRows = true;
    statement = csvStatement(text, mapping);
    QCOMPARE(statement.error, QString());
    QCOMPARE(rowTexts(statement), (QStringList{"2026-03-15|45.20|Corner Grocer|", "2026-03-16|800.00|Landlord|"}));
    QCOMPARE(statement.skipped.size(), 1);
    QCOMPARE(statement.skipped[0].line, 7);
    QCOMPARE(statement.skipped[0].text, ",Closing balance,1234.00");
    QCOMPARE(statement.skipped[0].reason, "the date \"\" does not read as dd/MM/yyyy");
}

CW_TEST_MAIN(TestStatements)
#include "TestStatements.moc"
