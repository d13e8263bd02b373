/*
 * Shows the rows of a pop-up and lets the current row rest and move only where a row can be
 * chosen. Keys are sorted in event() first: function keys are refused, navigation keys go on to
 * the base list and through moveCursor(), and other keys end here. Each change of the current row
 * while the list is visible sends out which ends it has reached, so that up and down keys
 * elsewhere can follow. While the list is hidden, the same change is used to correct the row
 * instead.
 */
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpListView.h"

#include "gui/ui/src/Middleware/controls/PopUpItemPickerRowKinds.h"

#include <QItemSelectionModel>
#include <QKeyEvent>

namespace tovren::Quorvel::controls {

namespace {

bool isPopUpFunctionKey(int key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F8;
}

bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

ItemPickerPopUpListView::ItemPickerPopUpListView(QWidget* parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("ItemPickerPopUpListView"));
    setWindowTitle(QStringLiteral("ItemPickerPopUpListView"));
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);
    setLineWidth(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

ItemPickerPopUpListView::~ItemPickerPopUpListView() = default;

QModelIndexList ItemPickerPopUpListView::selectableIndexes() const
{
    QModelIndexList indexes;
    if (!model())
        return indexes;
    const int rows = model()->rowCount(rootIndex());
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        if (PopUpItemPickerRowKinds::isSelectable(index))
            indexes.append(index);
    }
    return indexes;
}

void ItemPickerPopUpListView::requestCrementableData(bool& isCrementable, bool& atMin, bool& atMax)
{
    // These first values are the answer for zero or one choosable row; isCrementable stays true on
    // every path, and a blocked move shows in the two end flags.
    isCrementable = true;
    atMin = true;
    atMax = true;
    const QModelIndexList selectable = selectableIndexes();
    // Nothing to move to, or a single row to stay on: neither key can move.
    if (selectable.size() <= 1)
        return;
    atMin = false;
    atMax = false;
    // With wrapping on there is no end to stop at, so both flags stay false.
    if (m_keyRotate)
        return;
    const int row = currentIndex().row();
    // Compared with the choosable rows, not with the whole model: if rows 1, 3 and 4 can be chosen
    // and row 4 is current, atMin is false and atMax is true.
    atMin = row == selectable.first().row();
    atMax = row == selectable.last().row();
}

void ItemPickerPopUpListView::reportCurrentMenuState()
{
    bool isCrementable = true;
    bool atMin = true;
    bool atMax = true;
    requestCrementableData(isCrementable, atMin, atMax);
    emit crementableDataSet(atMin, atMax);
}

bool ItemPickerPopUpListView::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The pop-up hands the function keys on to the page's soft-key bar.
        if (isPopUpFunctionKey(key)) {
            event->ignore();
            return false;
        }
        // Letters and the like are claimed here, so they neither start the base list's keyboard
        // search nor travel on to the parent.
        if (!isNavigationKey(key)) {
            event->accept();
            return true;
        }
    }
    return QListView::event(event);
}

QModelIndex ItemPickerPopUpListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex moved = QListView::moveCursor(cursorAction, modifiers);
    // Wrapping steps in only when the base list found no other row to go to; any real move is kept
    // as it is.
    if (!m_keyRotate || (cursorAction != MoveUp && cursorAction != MoveDown)
        || (moved.isValid() && moved != currentIndex()))
        return moved;
    const QModelIndexList selectable = selectableIndexes();
    if (selectable.isEmpty())
        return QModelIndex();
    // The choosable rows are listed by column 0, so the current index is brought to that column
    // before the search.
    const int position = selectable.indexOf(currentIndex().sibling(currentIndex().row(), 0));
    const int count = selectable.size();
    if (position < 0)
        return cursorAction == MoveUp ? selectable.last() : selectable.first();
    // Adding count keeps the left side from going negative: with 4 rows, up from position 0 gives
    // (0 + 3) % 4 = 3, and down from position 3 gives 4 % 4 = 0.
    const int next = cursorAction == MoveUp ? (position + count - 1) % count : (position + 1) % count;
    return selectable.at(next);
}

void ItemPickerPopUpListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    if (isVisible()) {
        reportCurrentMenuState();
        return;
    }
    // While the picker prepares the hidden list, the list never rests on a row that cannot be chosen.
    if (PopUpItemPickerRowKinds::isSelectable(current) || !selectionModel())
        return;
    const QModelIndexList selectable = selectableIndexes();
    // This calls currentChanged() again, but the new row is choosable or the index invalid, so the
    // second call returns early.
    selectionModel()->setCurrentIndex(selectable.isEmpty() ? QModelIndex() : selectable.first(),
                                      QItemSelectionModel::ClearAndSelect);
}

void ItemPickerPopUpListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    resizeContents(viewport()->width(), contentsSize().height());
}

QStyleOptionViewItem ItemPickerPopUpListView::viewOptions() const
{
    QStyleOptionViewItem options = QListView::viewOptions();
    options.showDecorationSelected = true;
    return options;
}

} // namespace tovren::Quorvel::controls
