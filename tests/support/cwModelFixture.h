#pragma once

#include <QStringList>

#include "budget/MyDataSource.h"

// A model as the program starts it: the fixed rows in place. Alerts left unread when it goes
// are dropped.
struct cwStartedModel
{
    ~cwStartedModel();
    MyDataSource model;
};

// The titles of the alerts the model gave without a window since they were last taken.
QStringList takeAlertTitles(MyDataSource& model);

// A register entry of the model: day, amount, description, note and reconciled mark as given.
cwEntry testEntry(const QString& day, const QString& amount, const QString& desc, const QString& note = "",
                  const QString& reconciled = " ");

// Appends an entry of the amount (day 1, description "x") to a category's month.
void addEntry(MyDataSource& model, const QString& category, const QString& month, const QString& amount);
// Sets a category's envelope for a month.
void setEnvelope(MyDataSource& model, const QString& category, const QString& month, const QString& amount);
