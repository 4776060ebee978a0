/*
 * Turns a QIF text into a cwStatement in two passes. A line scan gathers each transaction's date,
 * amount, payee and memo as written, keeping the lines to name in errors. It reads over sections
 * that hold no transactions and lists in skippedSections those whose loss matters. Then one date
 * format is chosen for all dates together, a date order that reads both ways is noted, and each
 * transaction becomes a row, the first fault refusing the statement.
 */
#include "exchange/cwQifReader.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {
// The reader's messages, in the language the program speaks.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(cwQifReader)
};

// A record's fields as written; any turns true at its first field line, so a bare "^" adds no
// transaction.
struct Transaction
{
    int line = 0;       // its first line
    int dateLine = 0;
    QString date;
    int amountLine = 0;
    QString amount;
    QString payee;
    QString memo;
    bool any = false;
};

// A section that holds no transactions, from its "!" line to the next.
struct SkippedSection
{
    int line = 0;
    QString header;  // as the file writes it
    QString what;    // empty where nothing of it is lost
    // The "^" lines seen; recordOpen holds while the last non-blank line is not "^", so a section
    // stopping mid-record counts one record more.
    int records = 0;
    bool recordOpen = false;

    QString text() const
    {
        const int count = records + (recordOpen ? 1 : 0);
        return statementLineError(line, (count == 1 ? Texts::tr("%1 (\"%2\", %3 record)")
                                                    : Texts::tr("%1 (\"%2\", %3 records)"))
                                            .arg(what, header)
                                            .arg(count));
    }
};

// What a "!" line opens: a section of transactions, or one that holds none, named by what it
// holds (unnamed where nothing is lost: options, and the "!Account" record that names the
// account of the transactions after it; after "!Option:AutoSwitch" "!Account" lists accounts).
struct Section
{
    bool transactions = false;
    QString what;
};

// Spaces are collapsed and case folded, so "!TYPE:Oth  A" opens transactions; a header no list
// names is still read over, reported as a section of no bank transactions.
Section sectionOf(const QString& header, bool autoSwitch)
{
    const QString type = header.simplified().toLower();
    static const QStringList transactions = {QStringLiteral("!type:bank"), QStringLiteral("!type:cash"),
                                             QStringLiteral("!type:ccard"), QStringLiteral("!type:oth a"),
                                             QStringLiteral("!type:oth l")};
    if (transactions.contains(type))
        return {true, QString()};
    // Without AutoSwitch the records under "!Account" are read over unreported, and only a later
    // "!Type" line opens transactions again.
    if (type == u"!account")
        return {false, autoSwitch ? Texts::tr("a list of accounts") : QString()};
    if (type.startsWith(u"!option:") || type.startsWith(u"!clear:"))
        return {};
    static const QList<QPair<QString, const char*>> named = {
        {QStringLiteral("!type:cat"), QT_TRANSLATE_NOOP("cwQifReader", "a list of categories")},
        {QStringLiteral("!type:class"), QT_TRANSLATE_NOOP("cwQifReader", "a list of classes")},
        {QStringLiteral("!type:memorized"), QT_TRANSLATE_NOOP("cwQifReader", "memorized transactions")},
        {QStringLiteral("!type:invst"), QT_TRANSLATE_NOOP("cwQifReader", "investment transactions")},
        {QStringLiteral("!type:security"), QT_TRANSLATE_NOOP("cwQifReader", "a list of securities")},
        {QStringLiteral("!type:prices"), QT_TRANSLATE_NOOP("cwQifReader", "a list of prices")},
    };
    for (const auto& [name, what] : named) {
        if (type == name)
            return {false, Texts::tr(what)};
    }
    return {false, Texts::tr("a section of no bank transactions")};
}

// "3/15'26", " 3/15/2026", "15.03.2026": the date in one of the import's date formats. A year
// after "'" is of this century.
QString qifDate(QString text)
{
    // Spaces go first, so "3/15' 26" becomes "3/15/2026"; a year after "'" that is no number from
    // 0 to 99 leaves the text as it is.
    text.remove(u' ');
    const qsizetype apostrophe = text.indexOf(u'\'');
    if (apostrophe >= 0) {
        bool number = false;
        const int year = text.mid(apostrophe + 1).toInt(&number);
        if (number && year >= 0 && year < 100)
            text = text.left(apostrophe) + u'/' + QString::number(2000 + year);
    }
    return text;
}

// Amounts may group thousands with "," ("-1,234.56"); a lone "," followed by one or two
// digits is a decimal comma.
QString qifNumber(const QString& text)
{
    // With no "." and a "," before one or two final digits, "12,5" or "-1234,56" takes "," as
    // decimal mark; "1,234" and "1,234.56" take "." and group with ",".
    static const QRegularExpression decimalComma(QStringLiteral("^[^.]*,\\d{1,2}$"));
    return plainStatementNumber(text, decimalComma.match(text.trimmed()).hasMatch() ? u',' : u'.');
}
}  // namespace

namespace {
cwStatement readTransactions(const QString& text, bool dayFirst)
{
    static const QStringList dateFormats = {
        QStringLiteral("MM/dd/yyyy"), QStringLiteral("dd/MM/yyyy"), QStringLiteral("MM/dd/yy"),
        QStringLiteral("dd/MM/yy"),   QStringLiteral("dd.MM.yyyy"), QStringLiteral("dd.MM.yy"),
        QStringLiteral("yyyy-MM-dd"), QStringLiteral("MM-dd-yyyy"), QStringLiteral("dd-MM-yyyy"),
    };
    cwStatement statement;
    QList<Transaction> transactions;
    Transaction current;
    // Lines before any "!" line are transactions; a section that holds none is read over.
    bool skipping = false;
    SkippedSection skipped;
    bool autoSwitch = false;
    // Called at each "!" line and once after the scan, so the last section is reported too; an
    // unnamed one never is.
    const auto endSection = [&] {
        if (skipping && !skipped.what.isEmpty())
            statement.skippedSections.append(skipped.text());
        skipping = false;
    };
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        const QString& line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        // A "!" line inside an unended record stops the scan; the check after the loop then
        // refuses that record at its first line.
        if (line.startsWith(u'!')) {
            if (current.any)
                break;  // a transaction the next section cuts short
            endSection();
            const QString header = line.trimmed();
            // AutoSwitch is set before the header is classified, so "!Account" is named a list of
            // accounts only after the option line.
            if (header.compare(QStringLiteral("!Option:AutoSwitch"), Qt::CaseInsensitive) == 0)
                autoSwitch = true;
            else if (header.compare(QStringLiteral("!Clear:AutoSwitch"), Qt::CaseInsensitive) == 0)
                autoSwitch = false;
            const Section section = sectionOf(header, autoSwitch);
            skipping = !section.transactions;
            skipped = {lineNumber, header, section.what, 0, false};
            continue;
        }
        if (skipping) {
            if (line.startsWith(u'^'))
                ++skipped.records;
            skipped.recordOpen = !line.startsWith(u'^');
            continue;
        }
        if (line.startsWith(u'^')) {
            if (current.any)
                transactions.append(current);
            current = Transaction();
            continue;
        }
        if (!current.any) {
            current.any = true;
            current.line = lineNumber;
        }
        const QChar code = line[0];
        const QString value = line.mid(1);
        if (code == u'D') {
            current.date = value;
            current.dateLine = lineNumber;
        } else if (code == u'T' || (code == u'U' && current.amount.isNull())) {
            current.amount = value;
            current.amountLine = lineNumber;
        } else if (code == u'P') {
            current.payee = value;
        } else if (code == u'M') {
            current.memo = value;
        }
        // Other fields (category, cleared mark, cheque number, splits, address) are not imported.
    }
    if (current.any) {
        statement.error = statementLineError(current.line, Texts::tr("the transaction does not end with a line \"^\""));
        return statement;
    }
    endSection();

    // A transaction without a date adds an empty text, which format detection passes over; that
    // transaction is refused below.
    QStringList dates;
    for (const Transaction& transaction : std::as_const(transactions))
        dates.append(qifDate(transaction.date));
    QStringList formats = dateFormats;
    // With dayFirst the day-first formats move ahead, each group keeping its order: "03/04/2026"
    // then reads day 3, month 4, while "03/15/2026" still reads month first as no day-first format
    // takes it.
    if (dayFirst)
        std::stable_partition(formats.begin(), formats.end(), [](const QString& f) { return !f.startsWith(u'M'); });
    const QString format = bestDateFormat(dates, formats);
    // "03/04/2026" with "05/06/2026" is flagged; adding "13/04/2026" settles the order.
    if (datesReadBothWays(dates, format, formats))
        statement.ambiguousDateFormat = format;
    // The first faulty transaction refuses the statement, naming the date's or amount's own line
    // where it has one, else the record's first line.
    for (const Transaction& transaction : std::as_const(transactions)) {
        if (transaction.date.isNull()) {
            statement.error = statementLineError(transaction.line, Texts::tr("the transaction has no date"));
            return statement;
        }
        cwStatementRow row;
        row.date = statementDate(qifDate(transaction.date), format);
        if (!row.date.isValid()) {
            statement.error = statementLineError(transaction.dateLine,
                                                 Texts::tr("the date \"%1\" is not a date").arg(transaction.date));
            return statement;
        }
        if (transaction.amount.isNull()) {
            statement.error = statementLineError(transaction.line, Texts::tr("the transaction has no amount"));
            return statement;
        }
        const QString number = qifNumber(transaction.amount);
        // statementAmount flips the sign, so a file's "-12.50" is checked as "12.50"; its refusal
        // gets the same message as a text that is no number.
        row.amount = number.isNull() ? QString() : statementAmount(number, true);
        if (row.amount.isNull()) {
            statement.error = statementLineError(
                transaction.amountLine, Texts::tr("the amount \"%1\" is not a number").arg(transaction.amount));
            return statement;
        }
        setStatementPayeeAndMemo(row, transaction.payee, transaction.memo);
        statement.rows.append(row);
    }
    return statement;
}
}  // namespace

cwStatement readQif(const QString& text, bool dayFirst)
{
    // Rows read before a failing transaction are dropped along with the statement's error.
    cwStatement statement = readTransactions(text, dayFirst);
    if (!statement.ok())
        statement.rows.clear();
    return statement;
}
