/*
 * Runs the New Year command. A modal sheet offers three options, and its Cancel and Continue
 * buttons set `_continue` and close the sheet. menuNewYear() fills in and shows the options, then
 * asks where to save: by default beside the current file, under nextYearFileName(). It refuses the
 * current file's own name, and lets saveBeforeFileCommand() decide whether to go on. Only then
 * does it turn the model's year into the next, carry repeating entries if asked, and save under
 * the new name, linking the new file to the old one.
 */
#include "overview/cwNewYearSheet.h"

#include <QCheckBox>
#include <QDialog>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "budget/MyDataSource.h"
#include "core/cwRepeatEntries.h"
#include "datafile/cwFileYear.h"
#include "datafile/cwURLFormat.h"
#include "platform/cwLastYearFiles.h"
#include "overview/cwNewYear.h"
#include "platform/cwSavePanel.h"

cwNewYearSheet::cwNewYearSheet()
    : _carryUnreconciled(new QCheckBox(tr("Copy December's unreconciled entries into January"),
                                       _myCustomSheet))
    , _carryRepeating(new QCheckBox(_myCustomSheet))
    , _addLeftOvers(new QCheckBox(tr("Add December's left-overs to January's envelopes"), _myCustomSheet))
{
    _myCustomSheet->setWindowTitle(tr("New Year from This One"));
    QLabel* title = makeTitleLabel(tr("New Year from This One"));
    auto* message = new QLabel(tr("The new year keeps this year's categories, budgets and envelopes,\n"
                                              "without register entries."),
                               _myCustomSheet);
    message->setObjectName(QStringLiteral("_windowMessage"));
    _carryUnreconciled->setObjectName(QStringLiteral("_carryUnreconciled"));
    _carryRepeating->setObjectName(QStringLiteral("_carryRepeating"));
    _carryRepeating->setAccessibleName(tr("Carry repeating entries"));
    _addLeftOvers->setObjectName(QStringLiteral("_addLeftOvers"));

    auto* cancel = new QPushButton(tr("Cancel"), _myCustomSheet);
    auto* next = new QPushButton(tr("Continue…"), _myCustomSheet);
    next->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(next);

    auto* layout = new QVBoxLayout(_myCustomSheet);
    layout->addWidget(title);
    layout->addWidget(message);
    layout->addWidget(_carryUnreconciled);
    layout->addWidget(_carryRepeating);
    layout->addWidget(_addLeftOvers);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &cwNewYearSheet::btnCancel);
    connect(next, &QPushButton::clicked, this, &cwNewYearSheet::btnContinue);
}

void cwNewYearSheet::btnContinue()
{
    _continue = true;
    closeModalSheet();
}

void cwNewYearSheet::btnCancel()
{
    _continue = false;
    closeModalSheet();
}

void cwNewYearSheet::menuNewYear(MyDataSource& model, QWidget* window)
{
    // The sheet is reused, so `_continue` is reset; closing the sheet any way but Continue leaves
    // it false.
    _continue = false;
    _addLeftOvers->setVisible(model.carriesEnvelopesOver());
    // The repeating entries are collected before turnIntoNextYear() clears the register they come
    // from.
    const QList<cwFiledEntry> repeating = entriesRepeatingEveryMonth(model.year());
    _carryRepeating->setText(repeating.size() == 1
                                 ? tr("Carry the entry that repeats every month into every month")
                                 : tr("Carry the %1 entries that repeat every month into every month")
                                       .arg(repeating.size()));
    _carryRepeating->setVisible(!repeating.isEmpty());
    openModalSheet(window);
    if (!_continue)
        return;

    cwSavePanel panel;
    panel.setAllowedFileTypes({QStringLiteral("txt")});
    panel.setMessage(tr("Save New Year AS"));
    // Beside the year it comes from, under that year's name with the next year in it.
    const QString current = model.getFilePath();
    const QString folder = current.isEmpty() ? QDir::homePath() : QFileInfo(current).absolutePath();
    // Anything but 1 counts as cancelled. For example, "/home/u/household-2026.txt" offers folder
    // /home/u and the name household-2027.txt; an untitled year offers the home folder and
    // "budget-" with next year.
    if (panel.runModalForDirectory(folder, nextYearFileName(QFileInfo(current).fileName(),
                                                            QDate::currentDate().year())) != 1)
        return;
    const QString name = URLToFilePath(panel.URL());
    // Written over the year it comes from, the new year would take that year's entries with it.
    if (!model.getFileName().isEmpty() && name == model.getFileName()) {
        model.modalAlertMessage(tr("The new year needs a file of its own:\nchoose another name."),
                                tr("WARNING"), false, window);
        return;
    }
    // The year is changed in memory only after this succeeds; a false answer leaves it as it was.
    if (!model.saveBeforeFileCommand())
        return;
    // The old path is read before setFileName() replaces it.
    const QString lastYearPath = model.getFilePath();
    const int copied = turnIntoNextYear(model.year(), _carryUnreconciled->isChecked(),
                                        model.carriesEnvelopesOver() && _addLeftOvers->isChecked());
    if (!repeating.isEmpty() && _carryRepeating->isChecked()) {
        // A file name with no calendar year in it (0 or less) takes next calendar year.
        const int named = calendarYearOfFile(name);
        carryRepeatingEntries(model.year(), repeating, named > 0 ? named : QDate::currentDate().year() + 1);
    }
    model.yearReplaced(false);
    model.setFileName(name);
    // If the save fails, the file name is cleared, so the new year is not left tied to a name it
    // was not written under.
    if (!model.saveToFileWithSync(false, false))
        model.setFileName(QString());
    else if (!lastYearPath.isEmpty())
        cwLastYearFiles::setLastYearFileOf(model.getFilePath(), lastYearPath);
    // The count is reported only when copying was asked for; the sentence is singular for exactly
    // one entry.
    if (_carryUnreconciled->isChecked())
        emit model.statusMessage(copied == 1 ? tr("Copied 1 entry into January")
                                             : tr("Copied %1 entries into January").arg(copied));
}
