/*
 * Checks how cwDecimalNumber reads text, adds and subtracts, divides to a power of ten, and splits
 * into a 64-bit coefficient and an 8-bit exponent. The tests are Qt data-driven: each _data slot
 * fills named rows, and its partner slot fetches the columns and compares results by the text from
 * stringValue. Reading and arithmetic also check isNotANumber and compareWithZero. For these,
 * signOfWritten derives the expected sign from the expected text. Every value enters through
 * number, so each case also exercises reading.
 */
#include "platform/cwDecimalNumber.h"

#include <QTest>

class TestDecimalNumber : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void arithmetic_data();
    void arithmetic();
    void zeroAndNotANumber();
    void longSumsStayExact();
    void partsGiveTheNumberBack_data();
    void partsGiveTheNumberBack();
    void dividing_data();
    void dividing();
};

namespace {

// Every test builds its values from text through this wrapper, so every test exercises reading,
// not only reading().
cwDecimalNumber number(const QString& text)
{
    return cwDecimalNumber::decimalNumberWithString(text);
}

// Gives the expected compareWithZero from an expected written result. "0" and "NaN" give 0, since
// not-a-number also compares as zero. Otherwise a leading minus gives -1, as for "-0.5", and
// anything else gives 1, as for "1000". It relies on zero being written as plain "0", which the
// negative-zero rows expect.
int signOfWritten(const QString& text)
{
    if (text == u"0" || text == u"NaN")
        return 0;
    return text.startsWith(u'-') ? -1 : 1;
}

}  // namespace

// Reading skips leading white space and stops at the first character that cannot continue the
// number, so "12abc" and "1e" both stop early. It drops trailing fraction zeros and gives
// not-a-number when no digit is read. 38 significant digits are kept. Too large an order gives
// not-a-number, while too small a one gives zero.
void TestDecimalNumber::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    auto row = [](const char* name, const QString& text, const QString& written) {
        QTest::newRow(name) << text << written;
    };
    row("plain", "150.75", "150.75");
    row("trailing fraction zeros dropped", "1000.00", "1000");
    row("negative", "-0.5", "-0.5");
    row("exponent", "1e3", "1000");
    row("negative exponent", "25E-3", "0.025");
    row("exponent and fraction", "1.5e1", "15");
    row("signed exponent", "+2e+2", "200");
    row("exponent without digits", "1e", "1");
    row("trailing text ignored", "12abc", "12");
    row("leading white space", " 7.5", "7.5");
    row("fraction only", ".5", "0.5");
    row("leading zeros", "007.250", "7.25");
    row("zero", "0.00", "0");
    row("negative zero", "-0", "0");
    row("zero with huge exponent", "0e999999999", "0");
    row("empty", "", "NaN");
    row("letters", "abc", "NaN");
    row("currency sign", "$5", "NaN");
    row("sign only", "-", "NaN");
    row("point only", ".", "NaN");
    row("written not-a-number reads back", "NaN", "NaN");
    row("38 digits kept", "12345678901234567890123456789012345678", "12345678901234567890123456789012345678");
    row("38 fraction digits kept", "-0.12345678901234567890123456789012345678",
        "-0.12345678901234567890123456789012345678");
    // The 39 digits end in ...789, so the 38 kept end in ...78. The dropped 9 rounds them up to
    // ...79, and a trailing zero keeps the magnitude.
    row("39th digit rounds up", "123456789012345678901234567890123456789",
        "123456789012345678901234567890123456790");
    // A dropped 5 with nothing after it is a tie, and the kept last digit 8 is even, so it stays.
    row("39th digit half to even", "0.123456789012345678901234567890123456785",
        "0.12345678901234567890123456789012345678");
    row("rounding carries a digit", "99999999999999999999999999999999999999.5",
        "100000000000000000000000000000000000000");
    // 9e164 is the largest order the rows show held; the next order, 1e165, is not-a-number.
    row("largest order", "9e164", "9" + QString(164, u'0'));
    row("too large to hold", "1e165", "NaN");
    row("too small becomes zero", "1e-200", "0");
    // An exponent too long for any integer still reads. Positive gives not-a-number, like an
    // overflow. Negative gives zero, and the minus sign is lost.
    row("huge written exponent", "1e99999999999999999999", "NaN");
    row("huge negative written exponent", "-1e-99999999999999999999", "0");
}

// Each row is checked three ways, so a value that prints right but has the wrong sign or
// not-a-number flag still fails.
void TestDecimalNumber::reading()
{
    QFETCH(QString, text);
    QFETCH(QString, written);

    const cwDecimalNumber value = number(text);
    QCOMPARE(value.stringValue(), written);
    QCOMPARE(value.isNotANumber(), written == u"NaN");
    QCOMPARE(value.compareWithZero(), signOfWritten(written));
}

// The rows around 1e30 probe the 38-digit limit. A result with 31 integer digits keeps 7 fraction
// digits, and one with 30 keeps 8. The next digit rounds half to even.
void TestDecimalNumber::arithmetic_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<char>("operation");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("result");

    auto row = [](const char* name, const QString& left, char operation, const QString& right, const QString& result) {
        QTest::newRow(name) << left << operation << right << result;
    };
    row("sum keeps decimals", "100.50", '+', "50.25", "150.75");
    row("difference drops zero fraction", "2000", '-', "1000.00", "1000");
    row("difference to zero", "100", '-', "100.00", "0");
    row("difference drops trailing zero", "100", '-', "25.50", "74.5");
    row("exponent read", "1e3", '+', "0", "1000");
    row("negative result", "0", '-', "0.5", "-0.5");
    row("deposit lowers", "900", '+', "-100", "800");
    row("below zero", "5", '-', "7.25", "-2.25");
    row("minus a negative", "1", '-', "-1", "2");
    row("remain", "2000", '-', "950.75", "1049.25");
    row("exact where binary is not", "-0.1", '+', "-0.2", "-0.3");
    row("cancels to zero", "0.1", '+', "-0.1", "0");
    row("different scales", "0.001", '+', "1000", "1000.001");
    row("not-a-number left", "abc", '+', "1", "NaN");
    row("not-a-number right", "1", '-', "abc", "NaN");
    row("carry past 38 digits", "99999999999999999999999999999999999999", '+', "1",
        "100000000000000000000000000000000000000");
    row("small addend within precision", "1e30", '+', "0.0000001", "1000000000000000000000000000000.0000001");
    row("small addend beyond precision", "1e30", '+', "0.00000001", "1000000000000000000000000000000");
    row("38th digit from a subtraction", "1e30", '-', "0.00000006", "999999999999999999999999999999.99999994");
    // The exact difference has 30 nines and nine fraction digits ending in 4. That ninth digit is
    // below 5, so it is dropped and eight nines remain.
    row("39th digit from a subtraction rounds", "1e30", '-', "0.000000006", "999999999999999999999999999999.99999999");
    // 1e30 + 0.00000006 needs an eighth fraction digit, 6, which rounds the seventh from 0 up to
    // 1.
    row("39th digit from a sum rounds", "1e30", '+', "0.00000006", "1000000000000000000000000000000.0000001");
    // The dropped digit is exactly 5 and the kept seventh digit 0 is even, so the sum stays 1e30.
    // In the next row that digit is an odd 1 and rounds up to 2.
    row("39th digit tie from a sum goes to even", "1e30", '+', "0.00000005", "1000000000000000000000000000000");
    row("39th digit tie from a sum goes to even up", "1e30", '+', "0.00000015",
        "1000000000000000000000000000000.0000002");
    // 9e164 + 9e164 is 1.8e165, past the largest order, so the sum is not-a-number rather than a
    // clamped value.
    row("overflow is not a number", "9e164", '+', "9e164", "NaN");
}

// Any operation other than '+' subtracts.
void TestDecimalNumber::arithmetic()
{
    QFETCH(QString, left);
    QFETCH(char, operation);
    QFETCH(QString, right);
    QFETCH(QString, result);

    const cwDecimalNumber value = operation == '+' ? number(left).decimalNumberByAdding(number(right))
                                                   : number(left).decimalNumberBySubtracting(number(right));
    QCOMPARE(value.stringValue(), result);
    QCOMPARE(value.compareWithZero(), signOfWritten(result));
    QCOMPARE(value.isNotANumber(), result == u"NaN");
}

// Not-a-number compares with zero as 0, just like a default value, so only isNotANumber tells them
// apart. Not-a-number in either operand makes the sum not-a-number.
void TestDecimalNumber::zeroAndNotANumber()
{
    QCOMPARE(cwDecimalNumber().stringValue(), QStringLiteral("0"));
    QCOMPARE(cwDecimalNumber::zero().decimalNumberByAdding(number("12.5")).stringValue(), QStringLiteral("12.5"));
    QCOMPARE(cwDecimalNumber::zero().decimalNumberBySubtracting(number("12.5")).stringValue(), QStringLiteral("-12.5"));
    QVERIFY(cwDecimalNumber::notANumber().isNotANumber());
    QCOMPARE(cwDecimalNumber::notANumber().compareWithZero(), 0);
    QCOMPARE(number("3").decimalNumberByAdding(cwDecimalNumber::notANumber()).stringValue(), QStringLiteral("NaN"));
}

// Ten thousand additions of 0.01 must give exactly 100. Three subtractions of 33.33, 99.99 in all,
// must then leave exactly 0.01.
void TestDecimalNumber::longSumsStayExact()
{
    cwDecimalNumber sum = cwDecimalNumber::zero();
    const cwDecimalNumber cent = number("0.01");
    for (int i = 0; i < 10000; ++i)
        sum = sum.decimalNumberByAdding(cent);
    QCOMPARE(sum.stringValue(), QStringLiteral("100"));
    for (int i = 0; i < 3; ++i)
        sum = sum.decimalNumberBySubtracting(number("33.33"));
    QCOMPARE(sum.stringValue(), QStringLiteral("0.01"));
}

// A number taken apart and put together again is the same number, down to its scale; a number
// whose coefficient needs more than 64 bits, and not-a-number, cannot be taken apart.
void TestDecimalNumber::partsGiveTheNumberBack_data()
{
    // The exponent is a qint8, so the rows test its ends, 1e-128 and 9e127. 9223372036854775807 is
    // held as a coefficient, and so is its negative with the point moved. One past it, of either
    // sign, is not held.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("held");

    QTest::newRow("cents") << "150.75" << true;
    QTest::newRow("negative") << "-0.5" << true;
    QTest::newRow("written with zeros") << "1000.00" << true;
    QTest::newRow("exponent") << "25E-3" << true;
    QTest::newRow("zero") << "-0" << true;
    QTest::newRow("smallest scale") << "1e-128" << true;
    QTest::newRow("largest scale") << "9e127" << true;
    QTest::newRow("largest 64-bit coefficient") << "9223372036854775807" << true;
    QTest::newRow("lowest 64-bit coefficient") << "-922337203685477580.7" << true;
    QTest::newRow("one beyond 64 bits") << "9223372036854775808" << false;
    QTest::newRow("one beyond 64 bits, negative") << "-9223372036854775808" << false;
    QTest::newRow("38 digits") << "12345678901234567890123456789012345678" << false;
    QTest::newRow("beyond the largest scale") << "9e164" << false;
    QTest::newRow("not a number") << "abc" << false;
}

void TestDecimalNumber::partsGiveTheNumberBack()
{
    QFETCH(QString, text);
    QFETCH(bool, held);

    const cwDecimalNumber value = number(text);
    // Both outputs are read only when getParts reports the number held.
    qint64 coefficient = 0;
    qint8 exponent = 0;
    QCOMPARE(value.getParts(&coefficient, &exponent), held);
    if (!held)
        return;
    const cwDecimalNumber back = cwDecimalNumber::decimalNumberWithParts(coefficient, exponent);
    QCOMPARE(back.stringValue(), value.stringValue());
    // The scale is kept too: sums with a far finer or far coarser number round the same way.
    for (const char* other : {"1e-120", "0.001", "1e30", "-7"})
        QCOMPARE(back.decimalNumberByAdding(number(other)).stringValue(),
                 value.decimalNumberByAdding(number(other)).stringValue());
}

// power is the power of ten the quotient is rounded to. 1850 / 3 = 616.666… gives 616.67 at -2,
// 617 at 0 and 620 at 1. Ties round away from zero here, unlike the half-to-even of reading and
// sums.
void TestDecimalNumber::dividing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("result");
    QTest::newRow("to the cent") << "1850" << 3 << -2 << "616.67";
    QTest::newRow("to the unit") << "1850" << 3 << 0 << "617";
    QTest::newRow("to the ten") << "1850" << 3 << 1 << "620";
    QTest::newRow("half away from zero") << "2.5" << 1 << 0 << "3";
    QTest::newRow("negative half away from zero") << "-2.5" << 1 << 0 << "-3";
    QTest::newRow("just below half") << "2.4999" << 1 << 0 << "2";
    QTest::newRow("exact") << "1200" << 12 << -2 << "100";
    QTest::newRow("small to zero") << "0.004" << 1 << -2 << "0";
    QTest::newRow("far finer than the cent") << "1e-120" << 7 << -2 << "0";
    // Half of the 34 nines and .99 is ...99.995, which rounds at the cent to 5 followed by 33
    // zeros, and the zero cents are not written.
    QTest::newRow("wide") << "9999999999999999999999999999999999.99" << 2 << -2 << "5000000000000000000000000000000000";
    // 1e100 to the cent would need 103 digits, beyond the 38 kept, so the result is not-a-number.
    QTest::newRow("too wide for the cent") << "1e100" << 1 << -2 << "NaN";
    QTest::newRow("not a number") << "abc" << 3 << -2 << "NaN";
}

void TestDecimalNumber::dividing()
{
    QFETCH(QString, text);
    QFETCH(int, divisor);
    QFETCH(int, power);
    QFETCH(QString, result);
    QCOMPARE(number(text).decimalNumberByDividing(divisor, power).stringValue(), result);
}

// QTEST_APPLESS_MAIN builds no application object; none of these tests needs one.
QTEST_APPLESS_MAIN(TestDecimalNumber)
#include "TestDecimalNumber.moc"
