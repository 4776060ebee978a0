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

const QString kTitle = QStringLiteral("Repeat Entry");

// The choices of "Repeat", with the months between copies; 0 counts in weeks.
const QList<std::pair<QString, int>>& everyChoices()
{
    static const QList<std::pair<QString, int>> choices = {
        {QStringLiteral("Every month"), 1},
        {QStringLiteral("Every 2 months"), 2},
        {QStringLiteral("Every 3 months"), 3},
        {QStringLiteral("Every N weeks"), 0},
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
    , _repeat(new QPushButton(QStringLiteral("Repeat"), _myCustomSheet))
{
    _myCustomSheet->setWindowTitle(kTitle);
    QLabel* title = makeTitleLabel(kTitle);
    _windowMessage->setObjectName(QStringLiteral("_windowMessage"));
    _every->setObjectName(QStringLiteral("_every"));
    for (const auto& [text, months] : everyChoices())
        _every->addItem(text, months);
    _weeks->setObjectName(QStringLiteral("_weeks"));
    _weeks->setRange(1, 52);
    _weeks->setValue(2);
    _weeks->setSuffix(QStringLiteral(" weeks"));
    _until->setObjectName(QStringLiteral("_until"));
    _calendarYear->setObjectName(QStringLiteral("_calendarYear"));
    _calendarYear->setRange(1900, 2999);
    _calendarYear->setToolTip(QStringLiteral("The year's number: the lengths of its months and its weeks follow from it"));
    _summary->setObjectName(QStringLiteral("_summary"));

    auto* everyRow = new QHBoxLayout;
    everyRow->addWidget(_every, 1);
    everyRow->addWidget(_weeks);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Repeat:"), everyRow);
    form->addRow(QStringLiteral("Until:"), _until);
    form->addRow(QStringLiteral("In the year:"), _calendarYear);

    auto* cancel = new QPushButton(QStringLiteral("Cancel"), _myCustomSheet);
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
    made.weeksApart = made.monthsApart == 0 ? _weeks->value() : 0;
    made.lastMonth = _month + _until->currentIndex();
    made.calendarYear = _calendarYear->value();
    return made;
}

void cwRepeatSheet::updateCount()
{
    if (!_year)
        return;
    _weeks->setEnabled(_every->currentData().toInt() == 0);
    const int copies = int(plannedRepeats(*_year, _entries, rule()).size());
    _summary->setText(copies == 0   ? QStringLiteral("No copy to add: each is there already.")
                      : copies == 1 ? QStringLiteral("1 copy to add.")
                                    : QStringLiteral("%1 copies to add.").arg(copies));
    _repeat->setEnabled(copies > 0);
}

void cwRepeatSheet::menuRepeatEntry(MyDataSource& model, QWidget* window)
{
    model.commitOpenEdits();
    cwCheckViewCtrl* view = model.getCheckView();
    cwCheckViewData* month = view ? view->getTableViewSource() : nullptr;
    if (!month || month->getMonthId().isNull())
        return;
    QList<int> rows = view->getTableView()->selectedRows();
    std::sort(rows.begin(), rows.end());
    _entries.clear();
    for (int row : std::as_const(rows)) {
        if (row >= 0 && row < month->count())
            _entries.append({month->entryAtRow(row).category, month->getMonthId(), month->entryAtRow(row).entry});
    }
    if (_entries.isEmpty()) {
        model.modalAlertMessage(QStringLiteral("Please select item(s) to repeat."), QStringLiteral("Error"), false,
                                window);
        return;
    }
    _month = cwMonths::indexOf(month->getMonthId());
    _year = &model.year();
    _windowMessage->setText(_entries.size() == 1
                                ? QStringLiteral("Repeats “%1” of %2 in the months ahead.")
                                      .arg(_entries.first().entry.desc(), cwMonths::fullNames[_month])
                                : QStringLiteral("Repeats the %1 selected entries of %2 in the months ahead.")
                                      .arg(_entries.size())
                                      .arg(cwMonths::fullNames[_month]));
    {
        const QSignalBlocker quietUntil(_until);
        const QSignalBlocker quietYear(_calendarYear);
        _until->clear();
        for (int later = _month; later < cwMonths::count; ++later)
            _until->addItem(later == cwMonths::count - 1 ? QStringLiteral("Through December")
                                                         : QStringLiteral("Until %1").arg(cwMonths::fullNames[later]));
        _until->setCurrentIndex(_until->count() - 1);
        const int named = calendarYearOfFile(model.getFileName());
        _calendarYear->setValue(named > 0 ? named : QDate::currentDate().year());
    }
    updateCount();

    _repeated = false;
    openModalSheet(window);
    _year = nullptr;
    if (!_repeated)
        return;
    const int added = repeatEntries(model.year(), _entries, rule(), model.currentPlace());
    emit model.statusMessage(added == 1 ? QStringLiteral("Added 1 entry") : QStringLiteral("Added %1 entries").arg(added));
}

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
