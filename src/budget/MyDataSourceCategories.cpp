/*
 * Forwards category creation, renaming, deletion and unique naming to the year held in _year. It
 * adds a checked rename, which the grid's name-column edits go through. The checked rename refuses
 * empty names, names the data file cannot store and names already in the category dictionary, and
 * alerts the user for the last two.
 */
#include "budget/MyDataSource.h"

#include "text/cwStorableText.h"

int MyDataSource::createCategory(const QString& name, const QString& value)
{
    return _year.createCategory(name, value);
}

void MyDataSource::renameCategory(int index, const QString& newName)
{
    _year.renameCategory(index, newName);
}

void MyDataSource::deleteCategoryByIndex(int index)
{
    _year.deleteCategoryByIndex(index);
}

QString MyDataSource::uniqueCategoryName(const QString& base, QHash<QString, int>* nextNumbers) const
{
    return _year.uniqueCategoryName(base, nextNumbers);
}

bool MyDataSource::renameCategoryChecked(int index, const QString& newName, QWidget* window)
{
    // The old name is read before any check, so index must already be a valid row of the category
    // array.
    const QString oldName = _year.getCatArray()[index].desc;
    if (newName.isEmpty())
        return false;
    // An unchanged name counts as success with nothing written, so the category's own name never
    // trips the duplicate alert below.
    if (newName == oldName)
        return true;
    // The data file marks its structure with lines that begin with ";" and holds one value a line.
    if (!isStorableText(newName, true)) {
        modalAlertMessage(tr("Category names cannot begin with \";\" or contain line breaks."),
                          tr("Invalid Name"), false, window);
        return false;
    }
    if (_year.getCatDataDictionary().contains(newName)) {
        modalAlertMessage(tr("A category named <%1> already exists.\nPlease choose another name.").arg(newName),
                          tr("Duplicate Category"), false, window);
        return false;
    }
    renameCategory(index, newName);
    return true;
}
