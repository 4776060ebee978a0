/*
 * Builds the two merge sheets on cwChoiceSheet: a read-only, unwrapped list of incoming changes
 * with a single OK, and a conflict table with a tick per conflict. ConflictRows feeds the table
 * from the conflict list and keeps one bool per conflict that only the tick column edits.
 * askChoices turns the pressed button into an answer: the ticks, all false, all true, or nothing
 * for Cancel and for Escape. The widgets and the sheet are locals that live only for the call.
 */
#include "sheets/cwMergeSheet.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include "platform/cwTableDataSource.h"
#include "platform/cwTableView.h"
#include "sheets/cwChoiceSheet.h"

namespace {

const QString kPlace = QStringLiteral("place");
const QString kWhat = QStringLiteral("what");
const QString kMine = QStringLiteral("mine");
const QString kTheirs = QStringLiteral("theirs");
const QString kKeepTheirs = QStringLiteral("keepTheirs");

// The conflicts as rows; only the tick that keeps theirs can be changed.
class ConflictRows : public cwTableDataSource
{
public:
    // One false per conflict, so every conflict starts kept as this copy holds it.
    explicit ConflictRows(const QList<cwMergeConflict>& conflicts)
        : _conflicts(conflicts), _keepTheirs(conflicts.size(), false)
    {
    }

    const QList<bool>& keepTheirs() const { return _keepTheirs; }

    int numberOfRowsInTableView() override { return int(_conflicts.size()); }

    QVariant objectValueForTableColumn(const QString& column, int row) override
    {
        const cwMergeConflict& conflict = _conflicts[row];
        // The tick goes to the check box cell as 1 or 0 and comes back the same way in
        // setObjectValue.
        if (column == kKeepTheirs)
            return _keepTheirs[row] ? 1 : 0;
        if (column == kPlace)
            return conflict.place();
        if (column == kWhat)
            return conflict.what;
        // Any column not matched above, kTheirs among them, answers theirs.
        return column == kMine ? conflict.mine : conflict.theirs;
    }

    void setObjectValue(const QVariant& value, const QString& column, int row) override
    {
        // Writes to other columns are dropped; shouldEditTableColumn lets only the tick column be
        // edited anyway.
        if (column == kKeepTheirs)
            _keepTheirs[row] = value.toInt() == 1;
    }

    QString toolTipForTableColumn(const QString& column, int row) override
    {
        // The tick column has no tool tip; every other cell's tip is its own text.
        return column == kKeepTheirs ? QString() : objectValueForTableColumn(column, row).toString();
    }

    bool shouldEditTableColumn(const QString& column, int) override { return column == kKeepTheirs; }

private:
    // A reference: the conflict list must outlive this object, which askChoices keeps by holding
    // both only within the call.
    const QList<cwMergeConflict>& _conflicts;
    QList<bool> _keepTheirs;
};

}  // namespace

void cwMergeSheet::showChanges(QWidget* parent, const QString& title, const QString& message,
                               const QStringList& lines)
{
    // The list and the sheet are locals; ask returns only once a button or Escape has ended the
    // sheet, so they outlive its use.
    QPlainTextEdit list;
    list.setObjectName(QStringLiteral("_changes"));
    list.setReadOnly(true);
    list.setLineWrapMode(QPlainTextEdit::NoWrap);
    list.setPlainText(lines.join(u'\n'));
    list.setMinimumSize(560, 220);
    cwChoiceSheet sheet;
    // The answer is not needed: with one button, OK and Escape end the sheet alike.
    sheet.ask(parent, title, message, {QCoreApplication::translate("cwMergeSheet", "OK")}, &list);
}

std::optional<QList<bool>> cwMergeSheet::askChoices(QWidget* parent, const QString& title, const QString& message,
                                                    const QList<cwMergeConflict>& conflicts)
{
    ConflictRows rows(conflicts);
    cwTableView table;
    table.setObjectName(QStringLiteral("_conflicts"));
    table.addTableColumn(kPlace, QCoreApplication::translate("cwMergeSheet", "Where"), 110);
    table.addTableColumn(kWhat, QCoreApplication::translate("cwMergeSheet", "What"), 170);
    table.addTableColumn(kMine, QCoreApplication::translate("cwMergeSheet", "Mine"), 170);
    table.addTableColumn(kTheirs, QCoreApplication::translate("cwMergeSheet", "Theirs"), 170);
    table.addTableColumn(kKeepTheirs, QCoreApplication::translate("cwMergeSheet", "Keep Theirs"), 90,
                         cwTableView::CellKind::CheckBox, Qt::AlignHCenter);
    table.setColumnStretches(3);
    table.setDataSource(&rows);
    table.setMinimumSize(760, 240);
    cwChoiceSheet sheet;
    const int choice = sheet.ask(parent, title, message,
                                 {QCoreApplication::translate("cwMergeSheet", "Merge"),
                                  QCoreApplication::translate("cwMergeSheet", "Keep Mine for All"),
                                  QCoreApplication::translate("cwMergeSheet", "Keep Theirs for All"),
                                  QCoreApplication::translate("cwMergeSheet", "Cancel")},
                                 &table);
    // Done after ask returns and before the ticks are read, so case 0 answers with the table's
    // last state.
    table.commitEditing();
    // The buttons' order gives the indexes: 0 Merge, 1 mine for all, 2 theirs for all; Cancel's 3
    // and Escape's -1 both fall to default. Example: three conflicts and Keep Theirs for All
    // answer {true, true, true}.
    switch (choice) {
    case 0:
        return rows.keepTheirs();
    case 1:
        return QList<bool>(conflicts.size(), false);
    case 2:
        return QList<bool>(conflicts.size(), true);
    default:
        return std::nullopt;
    }
}
