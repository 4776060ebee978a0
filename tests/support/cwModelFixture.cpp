/*
 * Helpers that give tests a started model and fill its register in place, through the category
 * data the model hands out by reference.
 */
#include "support/cwModelFixture.h"

cwStartedModel::~cwStartedModel()
{
    // Taking the alerts clears them, so alerts left unread do not outlive the model.
    model.takeHeadlessAlerts();
}

QStringList takeAlertTitles(MyDataSource& model)
{
    QStringList titles;
    for (const auto& alert : model.takeHeadlessAlerts())
        titles.append(alert.title);
    return titles;
}

cwEntry testEntry(const QString& day, const QString& amount, const QString& desc, const QString& note,
                  const QString& reconciled)
{
    return cwEntry(day, amount, desc, note, reconciled);
}

void addEntry(MyDataSource& model, const QString& category, const QString& month, const QString& amount)
{
    model.getCatDataDictionary()[category][month].append(testEntry("1", amount, "x"));
}

void setEnvelope(MyDataSource& model, const QString& category, const QString& month, const QString& amount)
{
    // Index 0 is used as the month's envelope, so the month must already hold at least one entry.
    model.getCatDataDictionary()[category][month][0].setAmount(amount);
}
