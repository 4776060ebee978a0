#include "support/cwModelFixture.h"

cwStartedModel::cwStartedModel()
{
    model.createFixedRows();
}

cwStartedModel::~cwStartedModel()
{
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
