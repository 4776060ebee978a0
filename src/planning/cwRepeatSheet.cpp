/*
 * Runs the Repeat Entry sheet. menuRepeatEntry takes the entries selected in the month shown and
 * fills the Until list from that month to December. It takes the calendar year from the file's
 * name, then opens the sheet modally. While the sheet is open, each change of a control reruns
 * updateCount, which builds a rule from the controls and counts the copies plannedRepeats would
 * add. Repeat closes the sheet, and the same rule, read again from the controls, is passed to
 * repeatEntries; Cancel adds nothing.
 */
#include "planning/cwRepeatSheet.h"

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "budget/MyDataSource.h"
#include "core/cwYear.h"
#include "datafile/cwFileYear.h"
#include "platform/cwTableView.h"
#include "register/cwCheckViewCtrl.h"
#include "register/cwCheckViewData.h"

namespace {

// The choices of "Repeat", with the months between copies; 0 counts in weeks.
const QList<std::pair<const char*, int>>& everyChoices()
{
    // The data is the number of months between copies, and 0 means the weeks spin box gives the
    // step instead. The texts are marked for translation here and translated when the combo is
    // filled.
    static const QList<std::pair<const char*, int>> choices = {
        {QT_TRANSLATE_NOOP("cwRepeatSheet", "Every month"), 1},
        {QT_TRANSLATE_NOOP("cwRepeatSheet", "Every 2 months"), 2},
        {QT_TRANSLATE_NOOP("cwRepeatSheet", "Every 3 months"), 3},
        {QT_TRANSLATE_NOOP("cwRepeatSheet", "Every N weeks"), 0},
    };
    return choices;
}

}  // namespace

cwRepeatSheet::cwRepeatSheet()
    : _windowMessage(new QLabel(_myCustomSheet))
    , _every(new QComboBox(_myCustomSheet))
    , _weeks(new QSpinBox(_myCustomSheet))
    , _until(new QComboBox(_myCustomSheet))
    , _calendarYear(new QSpinBox(_myCustomSheet))
    , _summary(new QLabel(_myCustomSheet))
    , _repeat(new QPushButton(tr("Repeat"), _myCustomSheet))
{
    _myCustomSheet->setWindowTitle(tr("Repeat Entry"));
    QLabel* title = makeTitleLabel(tr("Repeat Entry"));
    _windowMessage->setObjectName(QStringLiteral("_windowMessage"));
    _every->setObjectName(QStringLiteral("_every"));
    for (const auto& [text, months] : everyChoices())
        _every->addItem(tr(text), months);
    _weeks->setObjectName(QStringLiteral("_weeks"));
    // The week step runs from 1 to 52 and is 2 by default. The year range bounds the calendar
    // year, from which the months' lengths and the weeks follow.
    _weeks->setRange(1, 52);
    _weeks->setValue(2);
    _weeks->setSuffix(tr(" weeks"));
    _weeks->setAccessibleName(tr("Weeks between copies"));
    _until->setObjectName(QStringLiteral("_until"));
    _calendarYear->setObjectName(QStringLiteral("_calendarYear"));
    _calendarYear->setRange(1900, 2999);
    _calendarYear->setToolTip(tr("The year's number: the lengths of its months and its weeks follow from it"));
    _summary->setObjectName(QStringLiteral("_summary"));

    auto* everyRow = new QHBoxLayout;
    everyRow->addWidget(_every, 1);
    everyRow->addWidget(_weeks);
    auto* form = new QFormLayout;
    form->addRow(tr("Repeat:"), everyRow);
    form->addRow(tr("Until:"), _until);
    form->addRow(tr("In the year:"), _calendarYear);

    auto* cancel = new QPushButton(tr("Cancel"), _myCustomSheet);
    _repeat->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(_summary, 1);
    buttons->addWidget(cancel);
    buttons->addWidget(_repeat);

    auto* layout = new QVBoxLayout(_myCustomSheet);
    layout->addWidget(title);
    layout->addWidget(_windowMessage);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Any control's change reruns the count, so the summary and the Repeat button follow the
    // controls.
    const auto count = [this] { updateCount(); };
    connect(_every, &QComboBox::currentIndexChanged, this, count);
    connect(_weeks, &QSpinBox::valueChanged, this, count);
    connect(_until, &QComboBox::currentIndexChanged, this, count);
    connect(_calendarYear, &QSpinBox::valueChanged, this, count);
    connect(cancel, &QPushButton::clicked, this, &cwRepeatSheet::btnCancel);
    connect(_repeat, &QPushButton::clicked, this, &cwRepeatSheet::btnRepeat);
}

cwRepeatRule cwRepeatSheet::rule() const
{
    cwRepeatRule made;
    made.monthsApart = _every->currentData().toInt();
    // Weeks apply only when the weekly choice is made; otherwise weeksApart is 0.
    made.weeksApart = made.monthsApart == 0 ? _weeks->value() : 0;
    // The Until list begins at the entries' own month, so its index is added to that month.
    // Example: entries of March (2) with the fifth item (4) run to July (6).
    made.lastMonth = _month + _until->currentIndex();
    made.calendarYear = _calendarYear->value();
    return made;
}

void cwRepeatSheet::updateCount()
{
    // Signals are ignored while no year is set, before the menu sets one or after the sheet
    // closes.
    if (!_year)
        return;
    _weeks->setEnabled(_every->currentData().toInt() == 0);
    const int copies = int(plannedRepeats(*_year, _entries, rule()).size());
    // No copy means every planned copy is there already, and Repeat is then disabled.
    _summary->setText(copies == 0   ? tr("No copy to add: each is there already.")
                      : copies == 1 ? tr("1 copy to add.")
                                    : tr("%1 copies to add.").arg(copies));
    _repeat->setEnabled(copies > 0);
}

void cwRepeatSheet::menuRepeatEntry(MyDataSource& model, QWidget* window)
{
    model.commitOpenEdits();
    cwCheckViewCtrl* view = model.getCheckView();
    cwCheckViewData* month = view ? view->getTableViewSource() : nullptr;
    // Nothing happens unless a check view is showing a month.
    if (!month || month->getMonthId().isNull())
        return;
    QList<int> rows = view->getTableView()->selectedRows();
    // Rows are sorted, so the entries keep the table's order whatever order the selection came in.
    // Rows outside the month's entries are skipped.
    std::sort(rows.begin(), rows.end());
    _entries.clear();
    for (int row : std::as_const(rows)) {
        if (row >= 0 && row < month->count())
            _entries.append({month->entryAtRow(row).category, month->getMonthId(), month->entryAtRow(row).entry});
    }
    // With no usable row, an alert asks for a selection and the sheet is not opened.
    if (_entries.isEmpty()) {
        model.modalAlertMessage(tr("Please select item(s) to repeat."), tr("Error"), false,
                                window);
        return;
    }
    _month = cwMonths::indexOf(month->getMonthId());
    _year = &model.year();
    _windowMessage->setText(_entries.size() == 1
                                ? tr("Repeats “%1” of %2 in the months ahead.")
                                      .arg(_entries.first().entry.desc(), cwMonths::displayName(_month))
                                : tr("Repeats the %1 selected entries of %2 in the months ahead.")
                                      .arg(_entries.size())
                                      .arg(cwMonths::displayName(_month)));
    {
        const QSignalBlocker quietUntil(_until);
        const QSignalBlocker quietYear(_calendarYear);
        _until->clear();
        // There is one item for each month from the entries' month on; the last is worded "Through
        // December" and is chosen by default.
        for (int later = _month; later < cwMonths::count; ++later)
            _until->addItem(later == cwMonths::count - 1 ? tr("Through December")
                                                         : tr("Until %1").arg(cwMonths::displayName(later)));
        _until->setCurrentIndex(_until->count() - 1);
        // The calendar year comes from the file's name when it names one (a positive result), and
        // from today's date otherwise.
        const int named = calendarYearOfFile(model.getFileName());
        _calendarYear->setValue(named > 0 ? named : QDate::currentDate().year());
    }
    // One count runs once every control holds its value, since the signals were blocked while they
    // were set.
    updateCount();

    _repeated = false;
    openModalSheet(window);
    _year = nullptr;
    if (!_repeated)
        return;
    // rule() reads the controls again after the sheet has closed, so the copies added follow the
    // choices shown when Repeat was pressed.
    const int added = repeatEntries(model.year(), _entries, rule(), model.currentPlace());
    emit model.statusMessage(added == 1 ? tr("Added 1 entry") : tr("Added %1 entries").arg(added));
}

// Sets the flag before closing, since menuRepeatEntry reads it after the sheet returns.
void cwRepeatSheet::btnRepeat()
{
    _repeated = true;
    closeModalSheet();
}

void cwRepeatSheet::btnCancel()
{
    _repeated = false;
    closeModalSheet();
}
