#pragma once

// What the benchmarks share: generated years, the floor of reading a data file (read, decoded
// and split into lines the straightforward way), and the clock they read.
#include "budget/MyDataSource.h"
#include "platform/cwTableView.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <time.h>

// Each category gets 20 entries a month with varied days, amounts, descriptions, notes and
// marks; one month of each category gets a budget.
inline void fillYear(MyDataSource& model, int categories)
{
    for (int c = 0; c < categories; ++c) {
        const QString name = QStringLiteral("Category %1").arg(c);
        model.createCategory(name, QStringLiteral("0"));
        cwMonthMap& months = model.getCatDataDictionary()[name];
        for (const QString& month : model.monthIds()) {
            cwMonthList& list = months[month];
            for (int e = 0; e < 20; ++e)
                list.append(cwEntry(QString::number((c + e) % 28 + 1), QStringLiteral("%1.%2").arg(c % 89 + e).arg(e * 7 % 100, 2, 10, QChar('0')), QStringLiteral("Shop %1").arg((c * 20 + e) % 4000), e % 3 ? QString() : QStringLiteral("weekly"), e % 2 ? QStringLiteral("R") : QStringLiteral(" ")));
        }
        model.getMonthlyBudget()[model.monthIds().at(c % 12)] = QStringLiteral("50000");
    }
}

// A household's year of the given number of transactions in the given number of categories,
// spread evenly over the months and categories, in day order within each month over the days
// each month has. It has the shape of a real register, and of the comparison data of
// scripts/bench-year: 60 payees of names short and long as descriptions; notes of two words and
// a number, most of them written once in the year; amounts mostly small, with every cent value
// among them, and about a tenth income (a negative amount); about a third reconciled; a budget of
// 5000 every month.
inline void fillTransactionYear(MyDataSource& model, int transactions, int categories)
{
    for (const QString& month : model.monthIds())
        model.getMonthlyBudget()[month] = QStringLiteral("5000");
    QList<cwMonthMap*> monthMaps;
    for (int c = 0; c < categories; ++c) {
        const QString name = QStringLiteral("Category %1").arg(c);
        model.createCategory(name, QStringLiteral("0"));
        monthMaps.append(&model.getCatDataDictionary()[name]);
    }
    static const char* const shops[] = {"Corner Shop", "Baker", "Green Valley Market", "Fuel", "City Lines",
                                        "Pharmacy", "Library Cafe", "Northside Hardware", "Tailor", "Post",
                                        "Riverside Restaurant", "Clinic", "Garden Centre", "Books & More",
                                        "Electric Co", "Water Board", "Landlord", "Insurer", "Cinema",
                                        "Sports Club"};
    static const char* const payeeKinds[] = {"", " Ltd", " & Sons"};
    static const char* const firstWords[] = {"weekly", "monthly", "small", "large", "quick", "late", "early",
                                             "extra", "shared", "yearly", "spare", "urgent", "family", "work",
                                             "holiday", "other"};
    static const char* const secondWords[] = {"shopping", "refill", "payment", "bill", "treat", "order",
                                              "visit", "ticket", "repair", "purchase", "subscription", "lunch",
                                              "dinner", "supplies", "present", "fee"};
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    quint32 seed = 1;
    const auto next = [&seed](quint32 below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    const QStringList& months = model.monthIds();
    for (int t = 0; t < transactions; ++t) {
        const int month = int(qint64(t) * 12 / transactions);
        const qint64 firstOfMonth = (qint64(transactions) * month + 11) / 12;
        const qint64 inMonth = (qint64(transactions) * (month + 1) + 11) / 12 - firstOfMonth;
        const int day = int((t - firstOfMonth) * monthDays[month] / inMonth) + 1;
        const bool income = next(10) == 0;
        // Spending is mostly a few units, now and then hundreds; income is hundreds to thousands.
        const quint32 cents = income ? 10000 + next(1 + next(400000)) : 1 + next(1 + next(40000));
        cwMonthList& list = (*monthMaps[int(next(quint32(categories)))])[months[month]];
        const quint32 payee = next(60);
        const quint32 firstWord = next(16);
        const quint32 secondWord = next(16);
        const QString note = QStringLiteral("%1 %2 %3")
                                 .arg(QLatin1String(firstWords[firstWord]), QLatin1String(secondWords[secondWord]))
                                 .arg(1 + next(999));
        list.append(cwEntry{QString::number(day),
                            QStringLiteral("%1%2.%3").arg(income ? "-" : "").arg(cents / 100).arg(cents % 100, 2, 10, QChar('0')),
                            QLatin1String(shops[payee % 20]) + QLatin1String(payeeKinds[payee / 20]), note,
                            next(10) < 3 ? QStringLiteral("R") : QStringLiteral(" ")});
    }
}

// Writes a year's bytes (or any bytes) into the file at path whole, or answers false.
inline bool saveBytes(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

// Decoded as the reader decodes a data file: UTF-8, or Latin-1 when it is not valid UTF-8.
inline QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// The floor of loading a data file: the file read and split into lines the straightforward
// way, one text per line. Answers the number of lines.
inline qsizetype readAndSplit(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QStringList lines = decodeText(file.readAll()).split(QStringLiteral("\r\n"));
    return lines.size();
}

// Milliseconds of this thread's processor time, so that other programs on the machine do not count.
inline double threadMilliseconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Every event a command posted handled, and the table drawn now rather than at the next frame.
inline void settle(cwTableView* table)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    table->viewport()->repaint();
}
