/*
 * Runs the modal sheet that previews a bank statement and imports it into the open year.
 * importStatement reads the file and, for a CSV file, guesses a column mapping the user can
 * change. readStatement turns the statement into a plan with planImport and rebuilds the table's
 * rows; the sheet is the table's data source and answers its reads and edits. _shown maps each
 * table row to an index in _plan, or to -1 for a CSV line that did not read, and _chosen and
 * _leftOut run parallel to it. All three are rebuilt on every re-read. _filling is set while code
 * fills the controls, so their signals do not re-read the statement.
 */
#include "exchange/cwImportSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

#include "budget/MyDataSource.h"
#include "datafile/cwURLFormat.h"
#include "exchange/cwStatementFile.h"
#include "core/cwTableColumn.h"
#include "platform/cwColors.h"
#include "platform/cwOpenPanel.h"
#include "platform/cwTableView.h"

namespace {
// These column ids are the sheet's own; the other columns reuse the register's ids from
// cwColumnIds.
const QString kLeaveOutColumn = QStringLiteral("leaveOut");
const QString kMonthColumn = QStringLiteral("month");
const QString kStatusColumn = QStringLiteral("status");

// The preview's columns: where each row goes, what it holds, and whether it is new.
QList<cwTableColumn> previewColumns()
{
    using Kind = cwTableView::CellKind;
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment right = Qt::AlignRight;
    // Titles are marked with QT_TRANSLATE_NOOP under the cwImportSheet context and only translated
    // here, through tr. The translated text fills both text fields of the column.
    const auto column = [](const QString& id, const char* title, int width, Kind kind, Qt::Alignment alignment) {
        const QString shown = cwImportSheet::tr(title);
        return cwTableColumn{id, shown, shown, width, kind, alignment};
    };
    return {
        column(kLeaveOutColumn, QT_TRANSLATE_NOOP("cwImportSheet", "Leave out"), 40, Kind::CheckBox, Qt::AlignCenter),
        column(kMonthColumn, QT_TRANSLATE_NOOP("cwImportSheet", "Month"), 50, Kind::Text, left),
        column(cwColumnIds::day, QT_TRANSLATE_NOOP("cwImportSheet", "Day"), 40, Kind::Text, right),
        column(cwColumnIds::amount, QT_TRANSLATE_NOOP("cwImportSheet", "Amount"), 90, Kind::Text, right),
        column(cwColumnIds::desc, QT_TRANSLATE_NOOP("cwImportSheet", "Description"), 240, Kind::Text, left),
        column(cwColumnIds::note, QT_TRANSLATE_NOOP("cwImportSheet", "Note"), 140, Kind::Text, left),
        column(cwColumnIds::category, QT_TRANSLATE_NOOP("cwImportSheet", "Category"), 140, Kind::ComboBox, left),
        column(kStatusColumn, QT_TRANSLATE_NOOP("cwImportSheet", "Status"), 130, Kind::Text, left),
    };
}

QComboBox* columnChooser(QWidget* parent, const QString& name)
{
    auto* chooser = new QComboBox(parent);
    chooser->setObjectName(name);
    return chooser;
}

// The statement's columns, and "(none)" first where a column may be left out.
void fillColumns(QComboBox* chooser, const QStringList& titles, int selected)
{
    chooser->clear();
    // The "(none)" entry carries -1, which mappingChanged stores as a column left unmapped; every
    // other entry carries its column index.
    chooser->addItem(cwImportSheet::tr("(none)"), -1);
    for (int column = 0; column < titles.size(); ++column)
        chooser->addItem(titles[column], column);
    const int index = chooser->findData(selected);
    // A selected column that is not listed falls back to "(none)". For example, column 5 with only
    // three titles shows "(none)".
    chooser->setCurrentIndex(index < 0 ? 0 : index);
}

}  // namespace

cwImportSheet::cwImportSheet()
    : _message(new QLabel(_myCustomSheet))
    , _csvBox(new QGroupBox(tr("Columns of the CSV statement"), _myCustomSheet))
    , _firstLine(new QSpinBox(_csvBox))
    , _delimiter(columnChooser(_csvBox, QStringLiteral("_delimiter")))
    , _headerRow(new QCheckBox(tr("The first row names the columns"), _csvBox))
    , _dateColumn(columnChooser(_csvBox, QStringLiteral("_dateColumn")))
    , _amountColumn(columnChooser(_csvBox, QStringLiteral("_amountColumn")))
    , _debitColumn(columnChooser(_csvBox, QStringLiteral("_debitColumn")))
    , _creditColumn(columnChooser(_csvBox, QStringLiteral("_creditColumn")))
    , _typeColumn(columnChooser(_csvBox, QStringLiteral("_typeColumn")))
    , _descColumn(columnChooser(_csvBox, QStringLiteral("_descColumn")))
    , _noteColumn(columnChooser(_csvBox, QStringLiteral("_noteColumn")))
    , _dateFormat(columnChooser(_csvBox, QStringLiteral("_dateFormat")))
    , _decimalComma(new QCheckBox(tr("Decimal comma (1.234,56)"), _csvBox))
    , _flipSign(new QCheckBox(tr("The statement writes spending negative"), _csvBox))
    , _qifDayFirst(new QCheckBox(tr("Dates are written day first (05/04 is 5 April)"), _myCustomSheet))
    , _dateNote(new QLabel(_myCustomSheet))
    , _year(new QSpinBox(_myCustomSheet))
    , _fallbackCategory(columnChooser(_myCustomSheet, QStringLiteral("_fallbackCategory")))
    , _rows(new cwTableView(_myCustomSheet))
    , _summary(new QLabel(_myCustomSheet))
    , _importButton(new QPushButton(tr("Import"), _myCustomSheet))
{
    _myCustomSheet->setWindowTitle(tr("Import Statement"));
    _myCustomSheet->setMinimumSize(860, 560);
    QLabel* title = makeTitleLabel(tr("Import Statement"));
    _message->setObjectName(QStringLiteral("_windowMessage"));
    _csvBox->setObjectName(QStringLiteral("_csvBox"));
    _headerRow->setObjectName(QStringLiteral("_headerRow"));
    _firstLine->setObjectName(QStringLiteral("_firstLine"));
    // Lines count from 1, and importStatement sets the maximum for each file.
    _firstLine->setMinimum(1);
    _qifDayFirst->setObjectName(QStringLiteral("_qifDayFirst"));
    _dateNote->setObjectName(QStringLiteral("_dateNote"));
    _dateNote->setWordWrap(true);
    _decimalComma->setObjectName(QStringLiteral("_decimalComma"));
    _flipSign->setObjectName(QStringLiteral("_flipSign"));
    _year->setObjectName(QStringLiteral("_year"));
    _year->setRange(1900, 2999);
    _rows->setObjectName(QStringLiteral("_rows"));
    _rows->setAccessibleName(tr("Statement rows"));
    _summary->setObjectName(QStringLiteral("_summary"));
    _summary->setWordWrap(true);
    _importButton->setObjectName(QStringLiteral("_importButton"));

    // Each delimiter entry carries its character as item data, which mappingChanged reads back
    // with toChar and showMapping finds with findData.
    for (const auto& [name, delimiter] :
         {std::pair{QT_TR_NOOP("Comma"), u','}, {QT_TR_NOOP("Semicolon"), u';'}, {QT_TR_NOOP("Tab"), u'\t'},
          {QT_TR_NOOP("Vertical bar"), u'|'}})
        _delimiter->addItem(tr(name), QChar(delimiter));
    // The date format is kept in the mapping as the chooser's text, not as an index.
    _dateFormat->addItems(statementDateFormats());

    auto* csv = new QFormLayout(_csvBox);
    auto* firstLine = new QHBoxLayout;
    firstLine->addWidget(_firstLine);
    firstLine->addWidget(new QLabel(tr("Delimiter:"), _csvBox));
    firstLine->addWidget(_delimiter);
    firstLine->addWidget(_headerRow);
    firstLine->addStretch();
    csv->addRow(tr("Start at line:"), firstLine);
    auto* dates = new QHBoxLayout;
    dates->addWidget(_dateColumn);
    dates->addWidget(new QLabel(tr("written as"), _csvBox));
    dates->addWidget(_dateFormat);
    dates->addStretch();
    csv->addRow(tr("Date:"), dates);
    auto* amounts = new QHBoxLayout;
    amounts->addWidget(_amountColumn);
    amounts->addWidget(new QLabel(tr("or debit"), _csvBox));
    amounts->addWidget(_debitColumn);
    amounts->addWidget(new QLabel(tr("and credit"), _csvBox));
    amounts->addWidget(_creditColumn);
    amounts->addWidget(new QLabel(tr("sign from type"), _csvBox));
    amounts->addWidget(_typeColumn);
    amounts->addStretch();
    csv->addRow(tr("Amount:"), amounts);
    auto* texts = new QHBoxLayout;
    texts->addWidget(_descColumn);
    texts->addWidget(new QLabel(tr("Note:"), _csvBox));
    texts->addWidget(_noteColumn);
    texts->addStretch();
    csv->addRow(tr("Description:"), texts);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(_decimalComma);
    numbers->addWidget(_flipSign);
    numbers->addStretch();
    csv->addRow(QString(), numbers);

    auto* choices = new QHBoxLayout;
    auto* yearLabel = new QLabel(tr("Import the year:"), _myCustomSheet);
    yearLabel->setBuddy(_year);
    auto* fallbackLabel = new QLabel(tr("Category of rows without one:"), _myCustomSheet);
    fallbackLabel->setBuddy(_fallbackCategory);
    choices->addWidget(yearLabel);
    choices->addWidget(_year);
    choices->addSpacing(24);
    choices->addWidget(fallbackLabel);
    choices->addWidget(_fallbackCategory);
    choices->addStretch();

    addTableColumns(_rows, previewColumns());
    _rows->fitColumnsToTitles();
    _rows->setColumnStretches(_rows->columnWithIdentifier(cwColumnIds::desc));
    // The table asks this sheet for its row count and cell values, and hands cell edits back to it
    // through the methods below.
    _rows->setDataSource(this);

    auto* cancel = new QPushButton(tr("Cancel"), _myCustomSheet);
    _importButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(_summary, 1);
    buttons->addWidget(cancel);
    buttons->addWidget(_importButton);

    auto* layout = new QVBoxLayout(_myCustomSheet);
    layout->addWidget(title);
    layout->addWidget(_message);
    layout->addWidget(_csvBox);
    layout->addWidget(_qifDayFirst);
    layout->addWidget(_dateNote);
    layout->addLayout(choices);
    layout->addWidget(_rows, 1);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &cwImportSheet::btnCancel);
    connect(_importButton, &QPushButton::clicked, this, &cwImportSheet::btnImport);
    // Every CSV control except the first line rebuilds the mapping from the controls. The first
    // line has its own handler, because it guesses the mapping afresh.
    for (QComboBox* chooser : {_delimiter, _dateColumn, _amountColumn, _debitColumn, _creditColumn, _typeColumn,
                               _descColumn, _noteColumn, _dateFormat})
        connect(chooser, &QComboBox::currentIndexChanged, this, &cwImportSheet::mappingChanged);
    for (QCheckBox* box : {_headerRow, _decimalComma, _flipSign})
        connect(box, &QCheckBox::toggled, this, &cwImportSheet::mappingChanged);
    connect(_firstLine, &QSpinBox::valueChanged, this, &cwImportSheet::firstLineChanged);
    connect(_qifDayFirst, &QCheckBox::toggled, this, [this](bool dayFirst) {
        if (_filling)
            return;
        // A QIF file is read again with the new date order, since the dates are fixed when the
        // file is parsed.
        _statement = readStatementFile(_path, nullptr, dayFirst);
        readStatement();
    });
    // The year decides which rows are other years and which are duplicates, so a change plans the
    // import again.
    connect(_year, &QSpinBox::valueChanged, this, [this] {
        if (!_filling)
            readStatement();
    });
    // Only the category cells of shown, new rows with no category of their own show the fallback,
    // so only those cells are reloaded. showState recounts the rows that still lack a category.
    connect(_fallbackCategory, &QComboBox::currentIndexChanged, this, [this] {
        showState();
        QList<int> fallingBack;
        for (int row = 0; row < _shown.size(); ++row) {
            if (!isUnread(row) && shownRow(row).status == cwImportStatus::New && _chosen[row].isEmpty())
                fallingBack.append(row);
        }
        _rows->reloadDataForRowIndexes(fallingBack, {_rows->columnWithIdentifier(cwColumnIds::category)});
    });
}

void cwImportSheet::menuImportStatement(MyDataSource& model, QWidget* window)
{
    // An import needs a user category to file rows under, so it stops here before any file is
    // chosen.
    if (importCategories(model.year()).isEmpty()) {
        model.modalAlertMessage(tr("Please create a category first."), tr("No Categories Defined"),
                                false, window);
        return;
    }
    cwOpenPanel panel;
    panel.setAllowedFileTypes({QStringLiteral("csv"), QStringLiteral("ofx"), QStringLiteral("qfx"), QStringLiteral("qif")},
                              tr("Bank statements"));
    panel.setMessage(tr("Import Statement (CSV, OFX, QFX or QIF)"));
    // Any result other than 1 is taken as a cancel.
    if (panel.runModalForDirectory(QDir::homePath(), QString()) != 1)
        return;
    // The register's month and open edits go back into the model once a statement is chosen:
    // the preview compares the statement with the whole year.
    model.selectBudgetTab();
    importStatement(model, QUrl(filePathToURL(URLToFilePath(panel.URL()))).toLocalFile(), window);
}

void cwImportSheet::importStatement(MyDataSource& model, const QString& path, QWidget* window)
{
    // The model is kept for the table callbacks and for planning, which run after this method has
    // returned control to the sheet.
    _model = &model;
    _path = path;
    _isCsv = statementKind(path) == cwStatementKind::Csv;
    _isQif = statementKind(path) == cwStatementKind::Qif;
    // A CSV file is read as text and parsed later under a mapping; any other kind is parsed at
    // once. A null text marks a CSV file that could not be read.
    _text = _isCsv ? readStatementText(path) : QString();
    _statement = _isCsv ? cwStatement() : readStatementFile(path);
    if (_isCsv && _text.isNull())
        _statement.error = tr("The file cannot be read.");
    // A CSV statement that does not read under the mapping found shows why in the preview,
    // where the mapping can be changed; any other is refused here.
    if (!_statement.ok()) {
        model.modalAlertMessage(tr("The statement %1 cannot be imported:\n%2")
                                    .arg(QFileInfo(path).fileName(), _statement.error),
                                tr("Error"), false, window);
        return;
    }
    if (_isCsv) {
        _mapping = guessCsvMapping(_text);
        _mapping.skipBadRows = true;  // shown, for the user to leave out
    }

    // While _filling is set, the controls filled below do not trigger re-reads. readStatement then
    // runs once, after all of them hold their values.
    _filling = true;
    QStringList heading{QFileInfo(path).fileName()};
    for (const QString& section : _statement.skippedSections)
        heading.append(tr("Left out: %1").arg(section));
    _message->setText(heading.join(u'\n'));
    _csvBox->setVisible(_isCsv);
    _qifDayFirst->setVisible(_isQif);
    _qifDayFirst->setChecked(false);
    _firstLine->setMaximum(std::max<int>(1, int(_text.count(u'\n')) + 1));
    _firstLine->setValue(1);
    if (_isCsv) {
        showMapping();
        // showMapping runs first because it can change the date format to one the chooser lists,
        // and the parse below must use that format.
        _statement = csvStatement(_text, _mapping);
    }
    const int year = defaultImportYear(model.getFileName(), _statement.rows);
    // When defaultImportYear finds no year (0), the current year is used.
    _year->setValue(year > 0 ? year : QDate::currentDate().year());
    const QStringList categories = importCategories(model.year());
    _fallbackCategory->clear();
    // The "Choose…" entry carries an empty string, so rows that fall back to it count as
    // uncategorised, and that keeps Import disabled.
    _fallbackCategory->addItem(tr("Choose…"), QString());
    for (const QString& name : categories)
        _fallbackCategory->addItem(name, name);
    _rows->setComboItems(cwColumnIds::category, categories, int(categories.size()));
    _filling = false;
    readStatement();

    // openModalSheet returns once the sheet is closed. Only btnImport sets _import before the
    // sheet closes.
    _import = false;
    openModalSheet(window);
    if (!_import)
        return;
    QList<cwImportRow> imported;
    for (int row = 0; row < _shown.size(); ++row) {
        // Duplicates are still collected here, but importedEntries keeps only the New rows. Each
        // kept row takes its own choice or the fallback, so the empty fallback passed below drops
        // nothing while Import is enabled.
        if (isUnread(row) || _leftOut[row])
            continue;
        imported.append(shownRow(row));
        imported.last().category = rowCategory(row);
    }
    const QList<cwFiledEntry> entries = importedEntries(imported, QString());
    // One call for the whole statement: the import is one change of the year.
    model.addEntries(entries);
    emit model.statusMessage(QString());
    emit model.statusMessage(tr("Imported %1 transactions from %2").arg(entries.size()).arg(QFileInfo(path).fileName()));
}

void cwImportSheet::showMapping()
{
    // The previous _filling value is restored at the end rather than cleared. This way, a call
    // made during importStatement's filling does not end that filling early.
    const bool filling = _filling;
    _filling = true;
    // A delimiter that is not listed shows the first entry, Comma.
    _delimiter->setCurrentIndex(std::max(0, _delimiter->findData(_mapping.delimiter)));
    _headerRow->setChecked(_mapping.headerRow);
    const QStringList titles = csvColumnTitles(_text, _mapping);
    fillColumns(_dateColumn, titles, _mapping.date);
    fillColumns(_amountColumn, titles, _mapping.amount);
    fillColumns(_debitColumn, titles, _mapping.debit);
    fillColumns(_creditColumn, titles, _mapping.credit);
    fillColumns(_typeColumn, titles, _mapping.type);
    fillColumns(_descColumn, titles, _mapping.desc);
    fillColumns(_noteColumn, titles, _mapping.note);
    // A date format that is not listed shows the first format, and the mapping takes that format
    // so that it matches what the chooser shows.
    _dateFormat->setCurrentIndex(std::max(0, _dateFormat->findText(_mapping.dateFormat)));
    _mapping.dateFormat = _dateFormat->currentText();
    _decimalComma->setChecked(_mapping.decimalComma);
    _flipSign->setChecked(_mapping.flipSign);
    _filling = filling;
}

void cwImportSheet::mappingChanged()
{
    if (_filling)
        return;
    // The mapping before the change is kept only to see whether the delimiter or the header row
    // changed.
    const cwCsvMapping before = _mapping;
    _mapping.delimiter = _delimiter->currentData().toChar();
    _mapping.headerRow = _headerRow->isChecked();
    _mapping.date = _dateColumn->currentData().toInt();
    _mapping.amount = _amountColumn->currentData().toInt();
    _mapping.debit = _debitColumn->currentData().toInt();
    _mapping.credit = _creditColumn->currentData().toInt();
    _mapping.type = _typeColumn->currentData().toInt();
    _mapping.desc = _descColumn->currentData().toInt();
    _mapping.note = _noteColumn->currentData().toInt();
    _mapping.dateFormat = _dateFormat->currentText();
    _mapping.decimalComma = _decimalComma->isChecked();
    _mapping.flipSign = _flipSign->isChecked();
    // Another delimiter or header row names other columns.
    if (_mapping.delimiter != before.delimiter || _mapping.headerRow != before.headerRow)
        showMapping();
    _statement = csvStatement(_text, _mapping);
    readStatement();
}

void cwImportSheet::firstLineChanged()
{
    if (_filling)
        return;
    // The header and the columns may begin on the line chosen: found again from there.
    _mapping = guessCsvMapping(_text, _firstLine->value() - 1);
    _mapping.skipBadRows = true;
    showMapping();
    _statement = csvStatement(_text, _mapping);
    readStatement();
}

void cwImportSheet::readStatement()
{
    // The plan is empty while the statement fails to read, and showState then shows the
    // statement's error.
    _plan = _statement.ok() ? planImport(*_model, _statement.rows, _year->value()) : QList<cwImportRow>();
    _shown.clear();
    _chosen.clear();
    if (_statement.ok()) {
        // Lines that did not read take the first rows of the table, one for each skipped line. So
        // table row i, for i below skipped.size(), is _statement.skipped[i], which
        // objectValueForTableColumn and toolTipForTableColumn rely on.
        for (qsizetype i = 0; i < _statement.skipped.size(); ++i) {
            _shown.append(-1);
            _chosen.append(QString());
        }
    }
    // Rows of other years are only counted.
    for (int i = 0; i < _plan.size(); ++i) {
        if (_plan[i].status != cwImportStatus::OtherYear) {
            _shown.append(i);
            // Each shown row starts from the plan's category. The user's category choices and
            // leave-outs are lost on every re-read.
            _chosen.append(_plan[i].category);
        }
    }
    _leftOut = QList<bool>(_shown.size(), false);
    _rows->reloadEveryRow();

    const QString ambiguous = _statement.ok() ? _statement.ambiguousDateFormat : QString();
    const QString other = otherDateOrder(ambiguous);
    // When the other date order begins with the month, the note tells the user how to switch to
    // month first; otherwise it tells how to switch to day first.
    const bool monthFirst = other.startsWith(u'M');
    _dateNote->setVisible(!ambiguous.isEmpty());
    // A QIF statement switches its date order with the day-first box, while a CSV statement
    // switches it by choosing the other format in the date chooser.
    if (_isQif)
        _dateNote->setText((monthFirst ? tr("Every date reads day first and month first alike: read as %1. If the "
                                            "statement writes the month first, untick “Dates are written day first”.")
                                       : tr("Every date reads day first and month first alike: read as %1. If the "
                                            "statement writes the day first, tick “Dates are written day first”."))
                               .arg(ambiguous));
    else
        _dateNote->setText((monthFirst ? tr("Every date reads day first and month first alike: read as %1. If the "
                                            "statement writes the month first, choose %2 above.")
                                       : tr("Every date reads day first and month first alike: read as %1. If the "
                                            "statement writes the day first, choose %2 above."))
                               .arg(ambiguous, other));
    showState();
}

bool cwImportSheet::isUnread(int row) const
{
    return _shown[row] < 0;
}

const cwImportRow& cwImportSheet::shownRow(int row) const
{
    return _plan[_shown[row]];
}

QString cwImportSheet::rowCategory(int row) const
{
    const QString& chosen = _chosen[row];
    // A row with no choice of its own shows the fallback's item data, which is empty while
    // "Choose…" is selected.
    return chosen.isEmpty() ? _fallbackCategory->currentData().toString() : chosen;
}

int cwImportSheet::numberOfRowsInTableView()
{
    return int(_shown.size());
}

QVariant cwImportSheet::objectValueForTableColumn(const QString& column, int row)
{
    if (row < 0 || row >= _shown.size())
        return QVariant();
    if (column == kLeaveOutColumn)
        return _leftOut[row] ? 1 : 0;
    if (isUnread(row)) {
        // row can index skipped directly because the unread lines are the table's first rows.
        const cwSkippedRow& unread = _statement.skipped[row];
        if (column == cwColumnIds::desc)
            return unread.text;
        if (column == kStatusColumn)
            return tr("Line %1 does not read").arg(unread.line);
        return QVariant();
    }
    const cwImportRow& planned = shownRow(row);
    const cwStatementRow& line = planned.row;
    if (column == kMonthColumn)
        return cwMonths::displayShortName(line.date.month() - 1);
    if (column == cwColumnIds::day)
        return QString::number(line.date.day());
    if (column == cwColumnIds::amount)
        return line.amount;
    if (column == cwColumnIds::desc)
        return line.desc;
    if (column == cwColumnIds::note)
        return line.note;
    if (column == cwColumnIds::category)
        return planned.status == cwImportStatus::New ? rowCategory(row) : planned.category;
    if (column == kStatusColumn)
        return planned.status == cwImportStatus::New ? tr("New") : tr("Already in the year");
    return QVariant();
}

void cwImportSheet::setObjectValue(const QVariant& value, const QString& column, int row)
{
    if (column == kLeaveOutColumn && row >= 0 && row < _shown.size()) {
        // Leaving a row out changes the counts and may enable Import, so showState runs before the
        // cell is redrawn.
        _leftOut[row] = value.toInt() != 0;
        showState();
        _rows->reloadDataForRowIndexes({row}, {_rows->columnWithIdentifier(column)});
        return;
    }
    // shouldEditTableColumn refuses category edits on unread, duplicate and left-out rows, and
    // these edits are dropped without a message.
    if (column != cwColumnIds::category || !shouldEditTableColumn(column, row))
        return;
    const QString name = value.toString();
    // Only one of the year's user categories is accepted, checked against the current list, not
    // the list the table's combo was given.
    if (importCategories(_model->year()).contains(name)) {
        _chosen[row] = name;
        showState();
    } else {
        _model->modalAlertMessage(tr("Please choose one of the listed categories."),
                                  tr("Invalid Category"), false, _myCustomSheet);
    }
    // Refused, the name typed gives way to the row's choice.
    _rows->reloadDataForRowIndexes({row}, {_rows->columnWithIdentifier(column)});
}

bool cwImportSheet::shouldEditTableColumn(const QString& column, int row)
{
    if (row < 0 || row >= _shown.size())
        return false;
    if (column == kLeaveOutColumn)
        return true;
    return column == cwColumnIds::category && !isUnread(row) && shownRow(row).status == cwImportStatus::New
        && !_leftOut[row];
}

QString cwImportSheet::toolTipForTableColumn(const QString& column, int row)
{
    // Only the status cell of a line that did not read has a tooltip, which holds the reason the
    // parse gave.
    if (row < 0 || row >= _shown.size() || !isUnread(row) || column != kStatusColumn)
        return QString();
    return _statement.skipped[row].reason;
}

void cwImportSheet::showState()
{
    // While the statement does not read, its error replaces the summary and Import stays disabled
    // whatever the rows hold.
    if (!_statement.ok()) {
        _summary->setText(_statement.error);
        _summary->setStyleSheet(QStringLiteral("color: palette(bright-text); background: %1; padding: 3px;")
                                    .arg(errorBannerColor().name()));
        _importButton->setEnabled(false);
        return;
    }
    _summary->setStyleSheet(QString());
    int added = 0;
    int held = 0;
    int otherYears = 0;
    int uncategorised = 0;
    int unread = 0;
    int leftOut = 0;
    for (const cwImportRow& planned : std::as_const(_plan))
        otherYears += planned.status == cwImportStatus::OtherYear ? 1 : 0;
    for (int row = 0; row < _shown.size(); ++row) {
        // Left-out rows are counted before anything else, so a left-out line that did not read no
        // longer blocks the import, and a left-out new row is not counted as new.
        if (_leftOut[row]) {
            ++leftOut;
            continue;
        }
        if (isUnread(row)) {
            ++unread;
            continue;
        }
        const cwImportStatus status = shownRow(row).status;
        added += status == cwImportStatus::New ? 1 : 0;
        held += status == cwImportStatus::Duplicate ? 1 : 0;
        if (status == cwImportStatus::New && rowCategory(row).isEmpty())
            ++uncategorised;
    }
    QString summary = tr("%1 new, %2 already in the year, %3 of other years left out.")
                          .arg(added).arg(held).arg(otherYears);
    if (leftOut > 0)
        summary += tr(" %1 left out by hand.").arg(leftOut);
    if (unread > 0)
        summary += tr(" %1 that do not read: leave them out, or change the columns or the first line.")
                       .arg(unread);
    if (uncategorised > 0)
        summary += tr(" %1 without a category: choose one.").arg(uncategorised);
    _summary->setText(summary);
    // Import needs at least one new row, every new row with a category, and no unread line still
    // kept. For example, 3 new rows with categories, 1 duplicate and 1 unread line left out enable
    // it.
    _importButton->setEnabled(added > 0 && uncategorised == 0 && unread == 0);
}

void cwImportSheet::btnImport()
{
    // A category still being typed counts, and may leave a row without one.
    _rows->commitEditing();
    if (!_importButton->isEnabled())
        return;
    _import = true;
    closeModalSheet();
}

void cwImportSheet::btnCancel()
{
    // Clearing _import makes importStatement return without adding anything once the sheet closes.
    _import = false;
    closeModalSheet();
}
