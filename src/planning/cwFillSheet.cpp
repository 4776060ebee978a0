/*
 * Runs the Fill Budgets sheet. menuFillBudgets gathers the window's year, last year's file and the
 * selected categories, then sets the sheet's controls with their signals blocked. It runs one
 * preview and opens the sheet modally. While the sheet is open, every change of a control reruns
 * updatePreview, which builds a request from the controls, asks planBudgetFill for a plan and
 * shows its cells and a count of changes. When the sheet closes through Fill, the plan last
 * previewed is applied to the year; Cancel applies nothing. menuLastYearFile stores, under the
 * current file's path, which file holds the year before.
 */
#include "planning/cwFillSheet.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "budget/MyDataSource.h"
#include "budget/cwMainWindow.h"
#include "core/cwYear.h"
#include "datafile/cwURLFormat.h"
#include "datafile/cwYearFile.h"
#include "platform/cwLastYearFiles.h"
#include "platform/cwOpenPanel.h"
#include "platform/cwTableView.h"
#include "ui_MainMenu.h"

namespace {


// The budget table's selected user categories, by name.
QStringList selectedCategories(MyDataSource& model)
{
    // Returns nothing when there is no main window. Budget table rows map one to one onto
    // getCatArray indices, so fixed rows and rows past the array's end are left out, and each
    // other row gives its category's name.
    QStringList names;
    auto* window = static_cast<cwMainWindow*>(model.getMainWindow());
    if (!window)
        return names;
    for (int row : window->ui()->_ourTableView->selectedRows()) {
        if (!cwCategoryRow::isFixedRow(row) && row < model.getCatArray().size())
            names.append(model.getCatArray()[row].desc);
    }
    return names;
}

// The first month still to plan: the one after the last month with entries (January for a year
// without any, December at the latest).
int firstMonthToPlan(const cwYear& year)
{
    // Months are scanned from December backwards, and the first month in which some category holds
    // more than one item decides. The month after it is returned, held at December. Example:
    // entries last in March (2) give April (3); entries in December give December (11); none at
    // all give January (0).
    for (int month = cwMonths::count - 1; month >= 0; --month) {
        for (const cwMonthMap& months : year.getCatDataDictionary()) {
            if (months.value(cwMonths::ids[month]).size() > 1)
                return std::min(month + 1, cwMonths::count - 1);
        }
    }
    return 0;
}

}  // namespace

// _myCustomSheet belongs to the base class, which is built before these members, so each control
// can be made as its child.
cwFillSheet::cwFillSheet()
    : _windowMessage(new QLabel(_myCustomSheet))
    , _source(new QComboBox(_myCustomSheet))
    , _amount(new QLineEdit(_myCustomSheet))
    , _rounding(new QComboBox(_myCustomSheet))
    , _fromMonth(new QComboBox(_myCustomSheet))
    , _toMonth(new QComboBox(_myCustomSheet))
    , _categoriesTitle(new QLabel(tr("Envelopes of:"), _myCustomSheet))
    , _categories(new QListWidget(_myCustomSheet))
    , _lastYearFile(new QLabel(_myCustomSheet))
    , _preview(new QPlainTextEdit(_myCustomSheet))
    , _summary(new QLabel(_myCustomSheet))
    , _fill(new QPushButton(tr("Fill"), _myCustomSheet))
{
    _myCustomSheet->setWindowTitle(tr("Fill Budgets"));
    QLabel* title = makeTitleLabel(tr("Fill Budgets"));
    _windowMessage->setObjectName(QStringLiteral("_windowMessage"));
    _source->setObjectName(QStringLiteral("_source"));
    _amount->setObjectName(QStringLiteral("_amount"));
    _source->setAccessibleName(tr("Fill from"));
    _amount->setPlaceholderText(tr("Amount"));
    _amount->setAccessibleName(tr("Amount"));
    _rounding->setObjectName(QStringLiteral("_rounding"));
    // The item data is a power of ten passed as roundingPower: -2 rounds to hundredths, 0 to
    // units, 1 to tens.
    _rounding->addItem(tr("To the cent"), -2);
    _rounding->addItem(tr("To 1"), 0);
    _rounding->addItem(tr("To 10"), 1);
    _fromMonth->setObjectName(QStringLiteral("_fromMonth"));
    _toMonth->setObjectName(QStringLiteral("_toMonth"));
    // The combo indices are month indices from 0, as request reads them.
    for (int month = 0; month < cwMonths::count; ++month) {
        _fromMonth->addItem(cwMonths::displayName(month));
        _toMonth->addItem(cwMonths::displayName(month));
    }
    _categories->setObjectName(QStringLiteral("_categories"));
    _categories->setAccessibleName(tr("Categories to fill"));
    _lastYearFile->setObjectName(QStringLiteral("_lastYearFile"));
    _lastYearFile->setWordWrap(true);
    _preview->setObjectName(QStringLiteral("_preview"));
    _preview->setReadOnly(true);
    _preview->setAccessibleName(tr("Preview"));
    _preview->setMinimumSize(460, 180);
    _summary->setObjectName(QStringLiteral("_summary"));

    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(_source, 1);
    sourceRow->addWidget(_amount);
    auto* monthsRow = new QHBoxLayout;
    monthsRow->addWidget(_fromMonth);
    monthsRow->addWidget(new QLabel(tr("to"), _myCustomSheet));
    monthsRow->addWidget(_toMonth);
    monthsRow->addStretch();
    auto* form = new QFormLayout;
    form->addRow(tr("From:"), sourceRow);
    form->addRow(tr("Rounded:"), _rounding);
    form->addRow(tr("Months:"), monthsRow);

    auto* cancel = new QPushButton(tr("Cancel"), _myCustomSheet);
    _fill->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(_summary, 1);
    buttons->addWidget(cancel);
    buttons->addWidget(_fill);

    auto* layout = new QVBoxLayout(_myCustomSheet);
    layout->addWidget(title);
    layout->addWidget(_windowMessage);
    layout->addLayout(form);
    layout->addWidget(_categoriesTitle);
    layout->addWidget(_categories);
    layout->addWidget(_lastYearFile);
    layout->addWidget(_preview, 1);
    layout->addLayout(buttons);

    // Every control's change reruns the preview, so the summary and the Fill button follow the
    // controls.
    const auto preview = [this] { updatePreview(); };
    connect(_source, &QComboBox::currentIndexChanged, this, preview);
    connect(_amount, &QLineEdit::textChanged, this, preview);
    connect(_rounding, &QComboBox::currentIndexChanged, this, preview);
    connect(_fromMonth, &QComboBox::currentIndexChanged, this, preview);
    connect(_toMonth, &QComboBox::currentIndexChanged, this, preview);
    connect(_categories, &QListWidget::itemChanged, this, preview);
    connect(cancel, &QPushButton::clicked, this, &cwFillSheet::btnCancel);
    connect(_fill, &QPushButton::clicked, this, &cwFillSheet::btnFill);
}

cwFillSheet::~cwFillSheet() = default;

void cwFillSheet::fillSources()
{
    // Signals are blocked so that clearing and refilling the list runs no preview on a half-built
    // list. The choice is kept by its data rather than its index, because the list's length
    // changes with last year's file.
    const QSignalBlocker quiet(_source);
    const QVariant chosen = _source->currentData();
    _source->clear();
    _source->addItem(tr("The month before"), int(cwFillSource::monthBefore));
    _source->addItem(tr("Average spending of the last 3 months"), int(cwFillSource::average3));
    _source->addItem(tr("Average spending of the last 6 months"), int(cwFillSource::average6));
    _source->addItem(tr("Average spending of the last 12 months"), int(cwFillSource::average12));
    // Last year's own months are offered only with last year's file at hand.
    if (_lastYear) {
        _source->addItem(tr("The same month last year: spent"), int(cwFillSource::lastYearSpent));
        // The last-year budget source is worded after the view: envelopes in the envelope view,
        // budgets otherwise.
        _source->addItem(_envelopes ? tr("The same month last year: enveloped")
                                    : tr("The same month last year: budgeted"),
                         int(cwFillSource::lastYearBudget));
    }
    _source->addItem(tr("A yearly amount, spread evenly"), int(cwFillSource::spread));
    _source->addItem(tr("One amount for every month"), int(cwFillSource::amount));
    // If the former choice is missing, the first source is chosen. Example: a last-year source
    // when last year's file could not be read this time.
    const int again = _source->findData(chosen);
    _source->setCurrentIndex(again < 0 ? 0 : again);
}

cwFillRequest cwFillSheet::request() const
{
    cwFillRequest made;
    // The combo's data is the cwFillSource value that fillSources stored as an int.
    made.source = cwFillSource(_source->currentData().toInt());
    made.amount = _amount->text().trimmed();
    made.roundingPower = _rounding->currentData().toInt();
    made.firstMonth = _fromMonth->currentIndex();
    made.lastMonth = _toMonth->currentIndex();
    made.envelopes = _envelopes;
    // Categories go into the request only in the envelope view; otherwise its list stays empty.
    for (int i = 0; _envelopes && i < _categories->count(); ++i) {
        if (_categories->item(i)->checkState() == Qt::Checked)
            made.categories.append(_categories->item(i)->text());
    }
    return made;
}

void cwFillSheet::updatePreview()
{
    // The controls can signal while no year is set, before menuFillBudgets sets one or after the
    // sheet closes; such changes are ignored.
    if (!_year)
        return;
    const cwFillRequest made = request();
    // Amount is enabled only for the two sources that need a typed amount.
    _amount->setEnabled(made.source == cwFillSource::spread || made.source == cwFillSource::amount);
    const bool amountMissing = _amount->isEnabled() && made.amount.isEmpty();
    const bool noCategory = _envelopes && made.categories.isEmpty();
    // A missing amount or no checked category skips planBudgetFill and leaves an empty plan, which
    // has no cells and so keeps Fill disabled.
    _plan = amountMissing || noCategory ? cwFillPlan() : planBudgetFill(*_year, _lastYear.get(), made);
    QStringList lines;
    for (const cwFillCell& cell : _plan.cells)
        lines.append(fillCellLine(cell));
    _preview->setPlainText(lines.join(u'\n'));
    const int changes = _plan.changeCount();
    const qsizetype left = _plan.cells.size() - changes;
    // The summary states the first problem in this order: a missing amount, then no category, then
    // the plan's error (capitalised, with a full stop added). Otherwise it gives the counts: 5
    // cells with 2 changes read "2 cells change, 3 left as they are."
    if (amountMissing)
        _summary->setText(made.source == cwFillSource::spread ? tr("Type the yearly amount.")
                                                              : tr("Type the amount."));
    else if (noCategory)
        _summary->setText(tr("Check the categories whose envelopes are filled."));
    else if (!_plan.error.isEmpty())
        _summary->setText(_plan.error.left(1).toUpper() + _plan.error.mid(1) + u'.');
    else
        _summary->setText((changes == 1 ? (left == 1 ? tr("%1 cell changes, %2 left as it is.")
                                                     : tr("%1 cell changes, %2 left as they are."))
                                        : (left == 1 ? tr("%1 cells change, %2 left as it is.")
                                                     : tr("%1 cells change, %2 left as they are.")))
                              .arg(changes)
                              .arg(left));
    // Fill can be pressed only for a plan with no error that changes at least one cell.
    _fill->setEnabled(_plan.error.isEmpty() && changes > 0);
}

void cwFillSheet::menuFillBudgets(MyDataSource& model, QWidget* window)
{
    // Open edits are committed first, so the plan is made from the year as the user sees it.
    model.commitOpenEdits();
    // _year must be set before updatePreview, which does nothing without it.
    _year = &model.year();
    _envelopes = model.isEnvelopeEnabled();
    _windowMessage->setText(_envelopes ? tr("Fills the envelopes of the categories checked.")
                                       : tr("Fills the Budget row's months."));

    // Last year's file is read anew at each opening: it may have changed since.
    _lastYear.reset();
    // Last year's file is looked up by the current file's path; an empty result means none was
    // chosen.
    const QString lastYearPath = cwLastYearFiles::lastYearFileOf(model.getFilePath());
    if (lastYearPath.isEmpty()) {
        _lastYearFile->setText(tr("No last year's file is chosen (Budget ▸ Last Year's File…): "
                                              "the fill reads this year's months only."));
    } else {
        // _lastYear is set from whatever the reading gives, null on failure, and the label tells
        // which case holds. A missing file and other errors are worded apart.
        cwYearRead read = readYear(fileNameForPath(lastYearPath));
        _lastYear = std::move(read.year);
        if (_lastYear)
            _lastYearFile->setText(tr("Last year's file: %1").arg(QDir::toNativeSeparators(lastYearPath)));
        else if (read.error.kind == cwReadError::Kind::notFound)
            _lastYearFile->setText(tr("Last year's file %1 is not there any more: the fill reads this "
                                                  "year's months only.")
                                       .arg(QDir::toNativeSeparators(lastYearPath)));
        else
            _lastYearFile->setText(tr("Last year's file %1 cannot be read (%2): the fill reads this "
                                                  "year's months only.")
                                       .arg(QDir::toNativeSeparators(lastYearPath), read.error.message.trimmed()));
    }
    // fillSources runs after _lastYear and _envelopes are set, since both decide which sources it
    // offers and how they are worded.
    fillSources();

    {
        const QSignalBlocker quiet(_categories);
        _categories->clear();
        const QStringList selected = selectedCategories(model);
        const QList<cwCategoryRow>& rows = model.getCatArray();
        // The list starts after the fixed rows, so its entries are the user categories in table
        // order.
        for (qsizetype row = cwCategoryRow::fixedRowCount; row < rows.size(); ++row) {
            auto* item = new QListWidgetItem(rows[row].desc, _categories);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // The categories selected in the budget table, or all.
            item->setCheckState(selected.isEmpty() || selected.contains(rows[row].desc) ? Qt::Checked
                                                                                        : Qt::Unchecked);
        }
    }
    _categoriesTitle->setVisible(_envelopes);
    // The list and its title are shown only in the envelope view, the only view whose request
    // carries categories.
    _categories->setVisible(_envelopes);
    {
        const QSignalBlocker quietFrom(_fromMonth);
        const QSignalBlocker quietTo(_toMonth);
        // The months are set with their signals blocked; a single preview follows once all
        // controls hold their values.
        _fromMonth->setCurrentIndex(firstMonthToPlan(model.year()));
        _toMonth->setCurrentIndex(cwMonths::count - 1);
    }
    updatePreview();

    _filled = false;
    // openModalSheet returns only when the sheet closes, and by then btnFill or btnCancel has set
    // _filled.
    openModalSheet(window);
    // The plan applied is the one the preview showed last; it is copied before the year and last
    // year's file are released.
    const cwFillPlan plan = _plan;
    // With _year null, a late signal from the controls no longer reruns the preview.
    _year = nullptr;
    _lastYear.reset();
    if (!_filled)
        return;
    // applyBudgetFill changes the window's year with the plan, at the place the model gives as
    // current.
    applyBudgetFill(model.year(), plan, model.currentPlace());
    const int changes = plan.changeCount();
    emit model.statusMessage(changes == 1 ? tr("Filled 1 budget")
                                          : tr("Filled %1 budgets").arg(changes));
}

// Records the choice before closing, since menuFillBudgets reads _filled only after the sheet is
// closed.
void cwFillSheet::btnFill()
{
    _filled = true;
    closeModalSheet();
}

void cwFillSheet::btnCancel()
{
    _filled = false;
    closeModalSheet();
}

void menuLastYearFile(MyDataSource& model, QWidget* window)
{
    const QString current = model.getFilePath();
    // Last year's file is kept under the current file's path, so an unsaved year cannot have one.
    if (current.isEmpty()) {
        model.modalAlertMessage(
            cwFillSheet::tr("Save this year first:\nits last year's file is kept by its file's name."),
            cwFillSheet::tr("Last Year's File"), false, window);
        return;
    }
    const QString known = cwLastYearFiles::lastYearFileOf(current);
    cwOpenPanel panel;
    panel.setAllowedFileTypes({QStringLiteral("txt")});
    panel.setMessage(cwFillSheet::tr("Choose the file of the year before %1").arg(QFileInfo(current).fileName()));
    // The panel opens in the folder of the known last year's file with that file preselected, or
    // else in the current file's folder.
    const QString folder = QFileInfo(known.isEmpty() ? current : known).absolutePath();
    if (panel.runModalForDirectory(folder, known.isEmpty() ? QString() : QFileInfo(known).fileName()) != 1)
        return;
    const QString chosen = localPathForFileName(URLToFilePath(panel.URL()));
    // Comparing as QFileInfo goes by the files' paths. Choosing this year's own file is refused
    // with an alert, and nothing is stored.
    if (QFileInfo(chosen) == QFileInfo(current)) {
        model.modalAlertMessage(
            cwFillSheet::tr("Last year's file is another file than this year's:\nchoose another one."),
            cwFillSheet::tr("Last Year's File"), false, window);
        return;
    }
    // The choice is stored for the current file, and the next Fill Budgets reads it from there.
    cwLastYearFiles::setLastYearFileOf(current, chosen);
    emit model.statusMessage(cwFillSheet::tr("Last year's file: %1").arg(QFileInfo(chosen).fileName()));
}
