/*
 * Moves the keyboard focus round selector, table and picker. There are two ways in: a part reports
 * that it was left at one end, or takeTabKey catches Tab and Backtab from the page's event filter.
 * The remembered part serves restore() alone; key handling asks the widgets themselves where the
 * focus is. setParts must come before any call that moves the focus, since the pointers are used
 * unchecked.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListFocusRing.h"

#include "gui/ui/src/Middleware/general/GeneralUiEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingListView.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingMetaDataSelector.h"

#include <QKeyEvent>

namespace tovren::Quorvel::prebalancing::element {

// The pointers are only borrowed; the ring deletes none of them.
void PreBalancingListFocusRing::setParts(QWidget* page, part::PreBalancingMetaDataSelector* selector,
                                         part::PreBalancingListView* table,
                                         general::GeneralUiEnumItemDelegateItemPicker* picker)
{
    m_pPage = page;
    m_pSelector = selector;
    m_pTable = table;
    m_pPicker = picker;
}

void PreBalancingListFocusRing::focusSelector()
{
    m_pSelector->setPickerFocus(Qt::TabFocusReason);
}

void PreBalancingListFocusRing::focusTable()
{
    m_pTable->setFocus(Qt::TabFocusReason);
}

void PreBalancingListFocusRing::focusPicker()
{
    m_pPicker->setFocus(Qt::TabFocusReason);
}

void PreBalancingListFocusRing::moveOffSelector(bool down)
{
    if (down) {
        focusTable();
        // Entering from above asks for the first cell; moveOffPicker passes false, because it
        // enters from below.
        m_pTable->selectFirstOrLastCell(true, true);
    } else {
        focusPicker();
    }
}

void PreBalancingListFocusRing::moveOffTable(bool down)
{
    if (down)
        focusPicker();
    else
        focusSelector();
}

void PreBalancingListFocusRing::moveOffPicker(bool down)
{
    if (down) {
        focusSelector();
    } else {
        focusTable();
        m_pTable->selectFirstOrLastCell(false, true);
    }
}

void PreBalancingListFocusRing::restore()
{
    switch (m_part) {
    case Table:
        focusTable();
        break;
    case Picker:
        focusPicker();
        break;
    // Covers None as well, the state before any part has reported the focus.
    default:
        focusSelector();
        break;
    }
}

void PreBalancingListFocusRing::start()
{
    m_part = Selector;
    focusSelector();
}

bool PreBalancingListFocusRing::takeTabKey(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    // Releases are taken along with presses, so that no widget sees half of a key stroke; only the
    // press moves the focus.
    if (!press && event->type() != QEvent::KeyRelease)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!isSelfOrAncestorWidget(m_pPage, widget))
        return false;
    event->accept();
    if (!press)
        return true;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // Tab with a modifier such as Ctrl is swallowed without a move. The keypad flag was masked out
    // above and does not count.
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        return true;
    // All three are read before the first move, because moving the focus changes the answers.
    const bool pickerHasFocus = m_pPicker->hasFocus();
    const bool inSelector = m_pSelector->hasFocusWidget();
    const bool inTable = m_pTable->hasFocusWidget();
    if (key->key() == Qt::Key_Tab) {
        if (pickerHasFocus)
            focusSelector();
        else if (inSelector)
            focusTable();
        else if (!inTable)
            focusSelector();
        else
            focusPicker();
    } else {
        // The final branch serves both the table, whose predecessor is the selector, and a focus
        // outside the parts.
        if (pickerHasFocus)
            focusTable();
        else if (inSelector)
            focusPicker();
        else
            focusSelector();
    }
    return true;
}

} // namespace tovren::Quorvel::prebalancing::element
