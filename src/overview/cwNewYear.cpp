/*
 * Clears a year's register for a new year and proposes a file name for it. turnIntoNextYear()
 * first adds December's left-overs to January's envelopes if asked. It then collects each
 * category's unreconciled December entries, cuts every month back to its envelope entry, and
 * appends the collected entries to January. nextYearFileName() raises the last free-standing
 * four-digit number in the base name by one, or appends the year after the given one.
 */
#include "overview/cwNewYear.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "core/cwYear.h"
#include "platform/cwDecimalNumber.h"
#include "text/cwNumberText.h"

namespace {
// Adds what December's cell of every category shows to the category's January envelope; a
// category whose December is not a number keeps its envelope.
void addLeftOversToJanuary(cwYear& year)
{
    const QList<cwCategoryRow>& rows = year.getCatArray();
    // The first fixedRowCount rows are skipped. From there on, each row's desc keys its category
    // in the data dictionary.
    for (qsizetype i = cwCategoryRow::fixedRowCount; i < rows.size(); ++i) {
        const cwDecimalNumber left = cwDecimalNumber::decimalNumberWithString(rows[i].months.back());
        cwMonthList& january = year.getCatDataDictionary()[rows[i].desc][cwMonths::ids.front()];
        // A January without an envelope gets a "0" envelope first, so first() exists.
        if (january.isEmpty())
            january.append(cwEntry::envelope(QStringLiteral("0")));
        const cwDecimalNumber envelope = cwDecimalNumber::decimalNumberWithString(january.first().amount());
        const cwDecimalNumber sum = envelope.decimalNumberByAdding(left);
        if (!sum.isNotANumber())
            january.first().setAmount(validCurrency(sum.stringValue()));
    }
}
}  // namespace

int turnIntoNextYear(cwYear& year, bool carryUnreconciled, bool addLeftOvers)
{
    int copied = 0;
    const QString& january = cwMonths::ids.front();
    const QString& december = cwMonths::ids.back();
    // This is done before the entries are cleared, while getCatArray() still shows the old
    // December; updateView() at the end refreshes it.
    if (addLeftOvers)
        addLeftOversToJanuary(year);
    for (cwMonthMap& months : year.getCatDataDictionary()) {
        cwMonthList carried;
        if (carryUnreconciled) {
            const cwMonthList& last = months[december];
            // Starting at 1 leaves out December's envelope. Any mark other than "R" is carried,
            // and the copy is marked " ".
            for (qsizetype i = 1; i < last.size(); ++i) {
                const cwEntry& entry = last[i];
                if (entry.reconciled() != QStringLiteral("R"))
                    carried.append(cwEntry(entry.day(), entry.amount(), entry.desc(), entry.note(),
                                           QStringLiteral(" ")));
            }
        }
        for (cwMonthList& list : months) {
            // Element 0 is the month's envelope entry, which the new year keeps.
            if (list.size() > 1)
                list.resize(1);
        }
        if (!carried.isEmpty()) {
            cwMonthList& first = months[january];
            if (first.isEmpty())
                first.append(cwEntry::envelope(QStringLiteral("0")));
            first.append(carried);
            copied += int(carried.size());
        }
    }
    year.updateView();
    return copied;
}

QString nextYearFileName(const QString& fileName, int thisYear)
{
    const QFileInfo file(fileName);
    const QString suffix = file.suffix().isEmpty() ? QStringLiteral("txt") : file.suffix();
    QString base = file.completeBaseName();
    // Four digits with no digit on either side: "2025-2026 plan" raises the last match and gives
    // "2025-2027 plan", while "12345" has no match.
    static const QRegularExpression year(QStringLiteral("(?<![0-9])[0-9]{4}(?![0-9])"));
    QRegularExpressionMatch last;
    for (QRegularExpressionMatchIterator found = year.globalMatch(base); found.hasNext();)
        last = found.next();
    if (last.hasMatch())
        base.replace(last.capturedStart(), 4, QString::number(last.captured().toInt() + 1));
    else
        base = (base.isEmpty() ? QStringLiteral("budget") : base) + u'-' + QString::number(thisYear + 1);
    return base + u'.' + suffix;
}
