#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "core/cwYearMerge.h"

class QWidget;

// The sheets of a merge of two copies of the year: what came from the other copy, and the
// conflicts side by side, each kept as this copy holds it or as the other one does.
namespace cwMergeSheet {

// Lists the lines under the message; OK closes it.
void showChanges(QWidget* parent, const QString& title, const QString& message, const QStringList& lines);

// Shows each conflict with what each copy holds; a ticked "Keep Theirs" keeps the other copy's.
// "Merge" answers the ticks, "Keep Mine for All" and "Keep Theirs for All" the same choice for
// every conflict (true keeps theirs); Cancel answers nothing.
std::optional<QList<bool>> askChoices(QWidget* parent, const QString& title, const QString& message,
                                      const QList<cwMergeConflict>& conflicts);

}  // namespace cwMergeSheet
