#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// A bank statement as the import reads it, whatever its format: one row per transaction, its
// amount already in the model's terms (spending positive, deposits negative, two decimals).
struct cwStatementRow
{
    QDate date;
    QString amount;  // as the register's editor stores a typed amount: "45.20", "-1250.00"
    QString desc;
    QString note;
    // What a statement the program wrote itself also keeps: the category (null for none, and
    // then the register's lookup finds one) and the reconciled mark.
    QString category;
    bool reconciled = false;
};

// A row of a statement that does not read, left out when the reader was asked to go on.
struct cwSkippedRow
{
    int line = 0;
    QString text;    // the row as the file writes it
    QString reason;  // "the amount "ten" is not a number"
};

struct cwStatement
{
    QList<cwStatementRow> rows;  // none when the statement could not be read whole
    QString error;  // why the statement could not be read, naming the line; empty when it was read whole
    QList<cwSkippedRow> skipped;  // the rows left out, when the reader was asked to leave out what does not read
    // When every date reads as well with day and month the other way round: the format the
    // dates were read in. Empty when the dates leave no doubt.
    QString ambiguousDateFormat;

    bool ok() const { return error.isEmpty(); }
};

// "Line 7: what went wrong".
QString statementLineError(int line, const QString& what);

// The text of a statement file: UTF-8 (its byte order mark dropped) when the bytes are UTF-8,
// else Latin-1, which every byte reads as.
QString statementText(const QByteArray& bytes);

// A statement's number as plain decimal text ("-1234.5"), or a null text when it is none. The
// decimal mark is "." or ","; the other one groups thousands and is dropped, as are blanks,
// currency signs and a three-letter currency code. A sign may stand before or after the digits,
// and parentheses mean a negative number.
QString plainStatementNumber(const QString& text, QChar decimalMark);

// The model's amount text of a plain decimal number, with its sign turned round when flip is
// set (a bank writes spending negative); null when the model cannot hold the amount.
QString statementAmount(const QString& plainNumber, bool flip);

// What a description or note becomes in the year: the data file keeps neither line breaks nor
// a description that begins with ";" (a comment line), nor TABs in a note.
QString storableStatementDesc(const QString& text);
QString storableStatementNote(const QString& text);
// A transaction's payee names the row and its memo becomes the note; without a payee, the memo
// names the row. Both as the year stores them.
void setStatementPayeeAndMemo(cwStatementRow& row, const QString& payee, const QString& memo);

// The date formats the import knows, as the preview names them ("dd.MM.yyyy"); days and months
// may also be written with one digit, and a two-digit year is of this century.
const QStringList& statementDateFormats();
// The date a cell names in the format; an invalid date when it names none. A time after the
// date ("2026-03-15 10:42", "2026-03-15T10:42") is ignored.
QDate statementDate(const QString& text, const QString& format);
// The format with day and month the other way round ("dd/MM/yyyy" and "MM/dd/yyyy"); empty
// for a format without both.
QString otherDateOrder(const QString& format);
// Whether every one of the texts (empty ones aside) reads in the format and in its other order
// too, that order being one of the formats a reader knows.
bool datesReadBothWays(const QStringList& texts, const QString& format,
                       const QStringList& formats = statementDateFormats());
// The first of the formats that reads every one of the texts (empty ones aside); empty when none does.
QString detectDateFormat(const QStringList& texts, const QStringList& formats = statementDateFormats());
// The format that reads every text; when none does, the one that reads most, so that the text it
// cannot read is the one a reader names. Empty when none reads any.
QString bestDateFormat(const QStringList& texts, const QStringList& formats = statementDateFormats());
