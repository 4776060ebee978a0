/*
 * Edits and draws the cells of a cwTableView according to the column kind, which it reads from the
 * table on every call. Combo box columns get an editable combo filled with the table's items for
 * that column identifier; it opens with the cell's edit text and stores back whatever text it
 * holds. Check box columns handle clicks and Space themselves and hand the toggle to the table,
 * which asks the data source. Every other case falls through to QStyledItemDelegate. Painting adds
 * a frame around the table's current index.
 */
#include "platform/cwTableCellDelegate.h"

#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "platform/cwTableView.h"

cwTableCellDelegate::cwTableCellDelegate(cwTableView* table)
    : QStyledItemDelegate(table), _table(table)
{
}

QWidget* cwTableCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    if (_table->cellKind(index.column()) != cwTableView::CellKind::ComboBox)
        return QStyledItemDelegate::createEditor(parent, option, index);
    // Any text may be typed; the items are offered and completed, never enforced.
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    const QString identifier = _table->columnIdentifier(index.column());
    combo->addItems(_table->comboItems(identifier));
    // The table answers 0 for an identifier with no count set, so the combo then keeps Qt's
    // default number of visible items.
    if (_table->comboVisibleItems(identifier) > 0)
        combo->setMaxVisibleItems(_table->comboVisibleItems(identifier));
    combo->completer()->setCompletionMode(QCompleter::InlineCompletion);
    combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    return combo;
}

void cwTableCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setEditText(index.data(Qt::EditRole).toString());
        // With the whole text selected, the first key typed replaces the old value instead of
        // adding to it.
        combo->lineEdit()->selectAll();
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void cwTableCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // The text is stored even when it matches no item, because the combo neither inserts nor
        // validates.
        model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

bool cwTableCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                      const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (_table->cellKind(index.column()) != cwTableView::CellKind::CheckBox)
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    bool toggle = false;
    // A release toggles only for the left button and only inside this cell's rect, so a press
    // dragged off the cell and released elsewhere changes nothing.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        toggle = mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // Taking the left press and double click keeps the base class from acting on them, so the
        // release is the single toggle.
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;  // the release toggles
    } else if (event->type() == QEvent::KeyPress) {
        toggle = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    }
    // False whenever nothing was toggled, including when the source refuses the edit, so the event
    // goes on to the view.
    return toggle && _table->toggleCheckBox(index.row());
}

void cwTableCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // The rows are selected whole; the cell the keys act on is framed within its row.
    if (index != _table->currentIndex())
        return;
    const bool selected = option.state & QStyle::State_Selected;
    // On a selected row the highlight colour would vanish into the row background, so the frame
    // uses the highlighted text colour there.
    QColor frame = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Highlight);
    if (!_table->hasFocus())
        frame.setAlphaF(0.5);
    painter->save();
    painter->setPen(QPen(frame, 2));
    painter->setBrush(Qt::NoBrush);
    // The 2 px pen is centred on the path; pulling the rect in by 1 keeps the whole stroke inside
    // the cell.
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}
