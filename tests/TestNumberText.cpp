/*
 * Checks cwNumberText's rules for turning text into amounts, days and numbers against data rows,
 * with each row added once per locale through addLocaleRows. Every test that reads rows calls
 * switchLocale first, which sets LC_NUMERIC from the row's locale column and skips the row if that
 * locale is missing. init and cleanup put the process back to the C locale around each call, so a
 * comma row cannot leak into the next one. Two further tests compare float readings with strtof_l
 * over random short inputs, and compare leading-number detection and reading with cwDecimalNumber.
 */
#include "text/cwNumberText.h"

#include "platform/cwDecimalNumber.h"

#include <QRandomGenerator>
#include <QTest>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <locale.h>

// The amount and day rules, each case run twice: under the C locale and under a locale whose
// decimal point is ",", which must not change a single result.
class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    // Sets the whole C locale before each test call and fails if even that cannot be set.
    void init();
    void cleanup();

    void rules_data();
    void rules();
    void validNumberKeepsOrReplacesText_data();
    void validNumberKeepsOrReplacesText();
    void currencyRounding_data();
    void currencyRounding();
    void readings_data();
    void readings();
    void singlePrecisionReadingsAreCorrectlyRounded();
    void decimalAndRulesFindTheSameNumber_data();
    void decimalAndRulesFindTheSameNumber();

private:
    // Calls the given row-adding function once per locale, with a prefix that keeps the row names
    // of the two passes unique.
    static void addLocaleRows(const std::function<void(const char* locale, const QByteArray& prefix)>& addRows);
    void switchLocale();
};

namespace {
// Rows for this locale are skipped, not failed, on a system that lacks it.
const char* const kCommaLocale = "de_DE.UTF-8";
}

void TestNumberText::addLocaleRows(const std::function<void(const char*, const QByteArray&)>& addRows)
{
    addRows("C", "C: ");
    addRows(kCommaLocale, "comma: ");
}

void TestNumberText::init()
{
    QVERIFY(setlocale(LC_ALL, "C"));
}

void TestNumberText::cleanup()
{
    // Runs after every call, including skipped and failed rows, so the comma locale never outlives
    // its row.
    setlocale(LC_ALL, "C");
}

void TestNumberText::switchLocale()
{
    // Reads the current row's locale column, so every data function whose test calls this must add
    // a column named "locale".
    QFETCH(QByteArray, locale);
    if (!setlocale(LC_NUMERIC, locale.constData()))
        QSKIP("the de_DE.UTF-8 locale is not installed (scripts/setup generates it)");
    // Without this check, a locale installed with a "." point would silently run the C cases a
    // second time.
    if (locale != "C")
        QCOMPARE(localeconv()->decimal_point, ",");  // the locale really has a comma decimal point
}

// In these rows a flag of 0 means the rule took the input as it is, and 1 means the rule replaced
// it, cut it or judged it out of range. "32", for example, is a valid number, but validDay flags
// it.
void TestNumberText::rules_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<int>("currencyFlag");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("dayFlag");
    QTest::addColumn<QString>("rounded");
    QTest::addColumn<int>("roundFlag");

    addLocaleRows([](const char* locale, const QByteArray& prefix) {
        auto row = [&](const char* name, const QString& input, bool valid, const QString& currency, int currencyFlag,
                       const QString& day, int dayFlag, const QString& rounded, int roundFlag) {
            QTest::newRow(prefix + name) << QByteArray(locale) << input << valid << currency << currencyFlag << day
                                         << dayFlag << rounded << roundFlag;
        };
        // Empty text is no number. Every rule still returns a zero text and flags it.
        row("empty", "", false, "0.00", 1, "0", 1, "0", 1);
        row("zero", "0", true, "0.00", 0, "0", 1, "0", 0);
        row("zero one decimal", "0.0", true, "0.00", 0, "0", 1, "0", 0);
        row("zero two decimals", "0.00", true, "0.00", 0, "0", 1, "0", 0);
        // Zero is valid only as "0", "0.0" or "0.00". Other spellings of zero are rejected even
        // though they read as 0, while a nonzero amount with three decimals, such as "-0.001", is
        // accepted.
        row("zero three decimals", "0.000", false, "0.00", 1, "0", 1, "0", 1);
        row("double zero", "00", false, "0.00", 1, "0", 1, "0", 1);
        row("plus zero", "+0", false, "0.00", 1, "0", 1, "0", 1);
        row("zero point", "0.", false, "0.00", 1, "0", 1, "0", 1);
        row("point zero", ".0", false, "0.00", 1, "0", 1, "0", 1);
        // The currency text keeps the minus sign, yet the flag is raised because "-0" is not a
        // valid number.
        row("minus zero", "-0", false, "-0.00", 1, "0", 1, "0", 1);
        row("minus zero two decimals", "-0.00", false, "-0.00", 1, "0", 1, "0", 1);
        // Blanks around a number are no part of it.
        row("blank then zero", " 0", true, "0.00", 0, "0", 1, "0", 0);
        row("blank then 7.5", " 7.5", true, "7.50", 0, "7", 1, "7", 0);
        row("blanks around a day", " 12\t", true, "12.00", 0, "12", 0, "12", 0);
        // Text after the number, or inside it, makes the whole text no number; the readings
        // still give the leading number, as the data file's reader needs.
        row("trailing letters", "12abc", false, "12.00", 1, "12", 1, "12", 1);
        row("digit grouping", "1,234.50", false, "1.00", 1, "1", 1, "1", 1);
        row("grouped thousands", "3,500", false, "3.00", 1, "3", 1, "3", 1);
        row("comma decimal", "7,5", false, "7.00", 1, "7", 1, "7", 1);
        row("inner blank", "1 000", false, "1.00", 1, "1", 1, "1", 1);
        row("exponent without digits", "1e", false, "1.00", 1, "1", 1, "1", 1);
        row("letters", "abc", false, "0.00", 1, "0", 1, "0", 1);
        row("currency sign", "$5", false, "0.00", 1, "0", 1, "0", 1);
        // roundCurrency gives the whole part cut toward zero, as here 25.99 gives 25, and validDay
        // flags any amount that is not a whole day.
        row("amount", "25.99", true, "25.99", 0, "25", 1, "25", 0);
        row("negative amount", "-24.23", true, "-24.23", 0, "-24", 1, "-24", 0);
        // A valid amount that rounds to minus zero keeps its sign in the currency text with no
        // flag. The whole-number rules give plain "0".
        row("tiny negative", "-0.001", true, "-0.00", 0, "0", 1, "0", 0);
        // validCurrency reads the exponent and gives 1000.00, but the day and roundCurrency
        // readings stop at "e" and give 1.
        row("exponent", "1e3", true, "1000.00", 0, "1", 1, "1", 0);
        row("last day", "31", true, "31.00", 0, "31", 0, "31", 0);
        // 32 reads as a number, but validDay flags it because it lies outside days 1 to 31.
        // roundCurrency has no such limit.
        row("past last day", "32", true, "32.00", 0, "32", 1, "32", 0);
        row("first day", "1", true, "1.00", 0, "1", 0, "1", 0);
        row("day with leading zero", "05", true, "5.00", 0, "5", 0, "5", 0);
        row("day with sign", "+7", true, "7.00", 0, "7", 0, "7", 0);
        // An amount holds 13 digits before the point at most; a whole number is shown in full,
        // however long, never cut to 32 bits.
        row("thirteen digits", "9999999999999", true, "9999999999999.00", 0, "2147483647", 1, "9999999999999", 0);
        // The currency text is kept whole but flagged, because the integer part exceeds thirteen
        // digits.
        row("fourteen digits", "99999999999999", true, "99999999999999.00", 1, "2147483647", 1, "99999999999999", 0);
        // Rounding to two decimals carries 9999999999999.999 into fourteen integer digits, so the
        // currency is flagged, while roundCurrency cuts the fraction and stays at thirteen.
        row("rounds up to fourteen digits", "9999999999999.999", true, "10000000000000.00", 1, "2147483647", 1,
            "9999999999999", 0);
        // The exponent reaches fourteen digits only in the currency reading. The whole-number
        // rules stop at "e" and give 1.
        row("fourteen digits by exponent", "1e13", true, "10000000000000.00", 1, "1", 1, "1", 0);
        // Only validDay saturates, to INT_MAX here and to INT_MIN for the negative row.
        // roundCurrency shows the whole part beyond 32 bits.
        row("past 32 bits", "3000000000.75", true, "3000000000.75", 0, "2147483647", 1, "3000000000", 0);
        row("below 32 bits", "-3000000000.75", true, "-3000000000.75", 0, "-2147483648", 1, "-3000000000", 0);
        // The leading zeros do not count. Fourteen significant digits remain, so the currency is
        // flagged.
        row("leading zeros of a long number", "-000012345678901234", true, "-12345678901234.00", 1, "-2147483648",
            1, "-12345678901234", 0);
    });
}

void TestNumberText::rules()
{
    switchLocale();
    QFETCH(QString, input);
    QFETCH(bool, valid);
    QFETCH(QString, currency);
    QFETCH(int, currencyFlag);
    QFETCH(QString, day);
    QFETCH(int, dayFlag);
    QFETCH(QString, rounded);
    QFETCH(int, roundFlag);

    // Validity is checked on its own, apart from the texts the rules return, because some invalid
    // inputs still yield a leading number.
    QCOMPARE(isValidNumber(input), valid);

    // Every flag starts at a value no rule writes, so a rule that forgets to write it shows.
    int flag = 7;
    QCOMPARE(validCurrency(input, &flag), currency);
    QCOMPARE(flag, currencyFlag);
    flag = 7;
    QCOMPARE(validDay(input, &flag), day);
    QCOMPARE(flag, dayFlag);
    flag = 7;
    QCOMPARE(roundCurrency(input, &flag), rounded);
    QCOMPARE(flag, roundFlag);

    // Without a flag the texts are the same.
    QCOMPARE(validCurrency(input), currency);
    QCOMPARE(validDay(input), day);
    QCOMPARE(roundCurrency(input), rounded);
}

// validNumber returns the input without its surrounding blanks when it is valid, and "0" with a
// flag of 1 otherwise.
void TestNumberText::validNumberKeepsOrReplacesText_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedFlag");

    addLocaleRows([](const char* locale, const QByteArray& prefix) {
        auto row = [&](const char* name, const QString& input, const QString& expected, int flag) {
            QTest::newRow(prefix + name) << QByteArray(locale) << input << expected << flag;
        };
        row("trailing text", "12abc", "0", 1);
        row("digit grouping", "3,500", "0", 1);
        row("blanks dropped", " 7.5 ", "7.5", 0);
        // Valid text comes back exactly as typed, so "1e3" is not rewritten as validCurrency would
        // write it (1000.00).
        row("not reformatted", "1e3", "1e3", 0);
        // A thirteen-digit integer part with three decimals is still accepted as typed.
        row("thirteen digits", "9999999999999.999", "9999999999999.999", 0);
        row("fourteen digits", "99999999999999", "0", 1);
        row("zero form", "0.00", "0.00", 0);
        row("letters", "abc", "0", 1);
        // Consistent with isValidNumber: this spelling of zero is replaced, while "0.00" above is
        // kept.
        row("other zero form", "0.000", "0", 1);
        row("empty", "", "0", 1);
    });
}

void TestNumberText::validNumberKeepsOrReplacesText()
{
    switchLocale();
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(int, expectedFlag);

    int flag = 7;
    QCOMPARE(validNumber(input, &flag), expected);
    QCOMPARE(flag, expectedFlag);
    QCOMPARE(validNumber(input), expected);
}

// Each row gives the text validCurrency must return. These rows check rounding to two decimals
// through the value read as a double.
void TestNumberText::currencyRounding_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    addLocaleRows([](const char* locale, const QByteArray& prefix) {
        auto row = [&](const char* name, const QString& input, const QString& expected) {
            QTest::newRow(prefix + name) << QByteArray(locale) << input << expected;
        };
        // The double nearest to 2.675 lies just below it, so rounding gives 2.67 rather than 2.68.
        row("binary value below the half", "2.675", "2.67");
        row("binary value above the half", "1.005000001", "1.01");
        // 0.125, 0.375 and -0.625 are exact in binary, so they are true halves, and each rounds to
        // the even second digit.
        row("exact half to even below", "0.125", "0.12");
        row("exact half to even above", "0.375", "0.38");
        row("negative half to even", "-0.625", "-0.62");
        row("rounds up into the integer", "9.999", "10.00");
        row("fraction only", ".5", "0.50");
        row("negative exponent", "25E-1", "2.50");
        row("plus sign", "+4.5", "4.50");
        row("large", "123456789012.346", "123456789012.35");
        row("no grouping", "1234567", "1234567.00");
        // Texts already in two-decimal form: kept where reading and rounding gives them back,
        // rewritten where it does not.
        row("two decimals", "0.05", "0.05");
        row("two decimals negative", "-45.20", "-45.20");
        row("thirteen integer digits", "9999999999999.99", "9999999999999.99");
        // At fourteen integer digits, neighbouring doubles are 1/64 apart, so 99999999999999.99 is
        // read as ...99.984375 and rounds to .98.
        row("fourteen integer digits", "99999999999999.99", "99999999999999.98");
        // Above 2^53 neighbouring doubles are 2 apart, so the nearest is 12345678901234568 and the
        // cents become .00.
        row("beyond double precision", "12345678901234567.89", "12345678901234568.00");
        row("leading zero", "01.50", "1.50");
        // 1.505 is held as a double just below 1.505, so it rounds down to 1.50.
        row("three decimals", "1.505", "1.50");
        row("trailing blank", "1.50 ", "1.50");
    });
}

void TestNumberText::currencyRounding()
{
    switchLocale();
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(validCurrency(input), expected);
}

// Each row gives what the double, int and float readings must return for the leading number of the
// text.
void TestNumberText::readings_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("doubleReading");
    QTest::addColumn<int>("intReading");
    QTest::addColumn<float>("floatReading");

    addLocaleRows([](const char* locale, const QByteArray& prefix) {
        auto row = [&](const char* name, const QString& input, double d, int i, float f) {
            QTest::newRow(prefix + name) << QByteArray(locale) << input << d << i << f;
        };
        row("fraction cut toward zero", "12.99", 12.99, 12, 12.99f);
        row("negative fraction cut toward zero", "-3.7", -3.7, -3, -3.7f);
        // The int reading stops at the exponent and gives 1, while both floating readings include
        // it.
        row("exponent stops the integer", "1e3", 1000.0, 1, 1000.0f);
        row("leading white space", "\t\n 42x", 42.0, 42, 42.0f);
        row("plus sign", "+8", 8.0, 8, 8.0f);
        row("sign without digits", "-x", 0.0, 0, 0.0f);
        row("point without digits", ".", 0.0, 0, 0.0f);
        row("exponent sign without digits", "5e-", 5.0, 5, 5.0f);
        // The comma ends the number in both locales, so the comma locale's decimal point plays no
        // part in the readings.
        row("comma is not a decimal point", "3,75", 3.0, 3, 3.0f);
        row("no hexadecimal", "0x1A", 0.0, 0, 0.0f);
        row("no infinity word", "inf", 0.0, 0, 0.0f);
        row("no not-a-number word", "nan", 0.0, 0, 0.0f);
        row("largest int", "2147483647", 2147483647.0, INT_MAX, 2147483647.0f);
        // Past the int range the int reading holds at INT_MAX or INT_MIN, however many digits
        // follow, even beyond 64 bits.
        row("int saturates above", "2147483648", 2147483648.0, INT_MAX, 2147483648.0f);
        row("int saturates far above", "99999999999999999999", 1e20, INT_MAX, 1e20f);
        row("smallest int", "-2147483648", -2147483648.0, INT_MIN, -2147483648.0f);
        row("int saturates below", "-2147483649", -2147483649.0, INT_MIN, -2147483649.0f);
        row("int saturates past 64 bits", "18446744073709551617", 18446744073709551617.0, INT_MAX,
            18446744073709551617.0f);
        // 16777217 is 2^24 + 1, which is halfway between two floats, so the float reading rounds
        // to the even one, 16777216.
        row("single precision rounds", "16777217", 16777217.0, 16777217, 16777216.0f);
        // Just above the halfway point between two floats, but at it once held in double precision.
        row("single precision rounds once", "1.0000000596046448", 1.0000000596046448, 1, 1.00000011920928955078125f);
    });
}

void TestNumberText::readings()
{
    switchLocale();
    QFETCH(QString, input);
    QFETCH(double, doubleReading);
    QFETCH(int, intReading);
    QFETCH(float, floatReading);

    // Exact comparisons: a reading must be the correctly rounded value, not merely close to it.
    QVERIFY2(doubleValue(input) == doubleReading, qPrintable(QString::number(doubleValue(input), 'g', 17)));
    QCOMPARE(intValue(input), intReading);
    QVERIFY2(floatValue(input) == floatReading, qPrintable(QString::number(floatValue(input), 'g', 9)));
}

// Short numbers are read in single precision without the C library: over many amounts of every
// width, with and without sign, point and leading zeros, the reading is the library's own.
void TestNumberText::singlePrecisionReadingsAreCorrectlyRounded()
{
    // The reference reads in an explicit C locale, so strtof_l is not affected by the process
    // locale.
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // The fixed seed makes every run draw the same 200000 inputs, so a reported mismatch can be
    // reproduced.
    QRandomGenerator random(20261212);
    int mismatches = 0;
    QString first;
    for (int i = 0; i < 200000; ++i) {
        // Widths run from 1 to 9 digits.
        const int width = 1 + int(random.bounded(9));
        QByteArray digits;
        for (int d = 0; d < width; ++d)
            digits += char('0' + random.bounded(10));
        // The point can take any position from before the first digit to after the last. For width
        // 3, position 0 gives ".123" and position 3 gives "123.".
        const int point = int(random.bounded(width + 2)) - 1;  // -1: no point
        if (point >= 0)
            digits.insert(point, '.');
        // 0 leaves the number unsigned, 1 prefixes "-" and 2 prefixes "+".
        const quint32 sign = random.bounded(3);
        if (sign)
            digits.prepend(sign == 1 ? '-' : '+');
        const float library = strtof_l(digits.constData(), nullptr, cLocale);
        const float read = floatValue(QString::fromLatin1(digits));
        // The bits are compared, not the values, so a minus zero read as plus zero also counts as
        // a mismatch. Only the first mismatching input is kept for the message.
        if (std::memcmp(&library, &read, sizeof read) != 0 && mismatches++ == 0)
            first = QString::fromLatin1(digits);
    }
    freelocale(cLocale);
    QVERIFY2(mismatches == 0, qPrintable(QStringLiteral("%1 readings differ, first %2").arg(mismatches).arg(first)));
}

// The exact decimal type and the number rules find the same leading number in any text: where it
// begins, where it ends, and what it is worth.
void TestNumberText::decimalAndRulesFindTheSameNumber_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("number");  // the leading number both must read, empty when none

    QTest::newRow("plain") << "25.99" << "25.99";
    QTest::newRow("white space first") << " \t\n42x" << "42";
    // A no-break space before the number is skipped like other white space.
    QTest::newRow("no-break space first") << "\u00a012" << "12";
    QTest::newRow("plus and fraction only") << "+.5" << "+.5";
    QTest::newRow("minus, fraction and exponent") << "-.5e1" << "-.5e1";
    QTest::newRow("point then exponent") << "1.e3" << "1.e3";
    QTest::newRow("exponent without digits") << "1e" << "1";
    QTest::newRow("exponent sign without digits") << "1e+" << "1";
    QTest::newRow("text after the exponent") << "1e+5x" << "1e+5";
    QTest::newRow("second exponent") << "1e2e3" << "1e2";
    QTest::newRow("fraction in the exponent") << "1e2.5" << "1e2";
    // The number ends at the second point, and "1." with an empty fraction is a number.
    QTest::newRow("two points") << "1..2" << "1.";
    QTest::newRow("second fraction") << "1.2.3" << "1.2";
    QTest::newRow("comma") << "1,5" << "1";
    QTest::newRow("hexadecimal") << "0x1A" << "0";
    QTest::newRow("leading zeros") << "00012.3400" << "00012.3400";
    QTest::newRow("exponent alone") << "e5" << "";
    QTest::newRow("point and exponent") << ".e5" << "";
    QTest::newRow("two signs") << "--1" << "";
    QTest::newRow("sign, blank, digit") << "- 1" << "";
    QTest::newRow("infinity word") << "inf" << "";
    // Digits from other scripts are not digits here, so the text holds no number.
    QTest::newRow("other digits") << "\u0661\u0662" << "";
    QTest::newRow("full-width digits") << "\uff11\uff12" << "";
}

void TestNumberText::decimalAndRulesFindTheSameNumber()
{
    QFETCH(QString, input);
    QFETCH(QString, number);

    const cwDecimalNumber decimal = cwDecimalNumber::decimalNumberWithString(input);
    // The decimal type is not-a-number exactly when the row expects no leading number.
    QCOMPARE(decimal.isNotANumber(), number.isEmpty());
    // Both texts are parsed, so the decimal type must stop at the same place in the full input as
    // in the bare number.
    QCOMPARE(decimal.stringValue(), cwDecimalNumber::decimalNumberWithString(number).stringValue());
    bool read = false;
    // The expected value is Qt's reading of the bare leading number alone, and that reading must
    // succeed for every row that has one.
    const double expected = number.isEmpty() ? 0.0 : number.toDouble(&read);
    QVERIFY(number.isEmpty() || read);
    QCOMPARE(doubleValue(input), expected);
    QCOMPARE(floatValue(input), float(expected));
    // The decimal's own text must read back to the same double, so its stringValue keeps the value
    // it found.
    if (!number.isEmpty())
        QCOMPARE(decimal.stringValue().toDouble(), expected);
}

// Runs the tests without creating a Qt application object.
QTEST_APPLESS_MAIN(TestNumberText)
#include "TestNumberText.moc"
