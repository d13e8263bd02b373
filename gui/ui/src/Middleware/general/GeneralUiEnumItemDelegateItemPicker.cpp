/*
 * Lets soft keys drive an enum picker while it has the focus. Gaining the focus registers the
 * picker with the menu button dispatcher and links the up and down signal; losing it undoes both.
 * Key events are handled in onMenuButtonPressed, and isMenuButtonDisabled answers which keys are
 * dead. Both depend on the stepping flag, which a released decrement key sets and the loss of
 * focus clears, and which also decides the receiver type reported to the dispatcher.
 */
#include "gui/ui/src/Middleware/general/GeneralUiEnumItemDelegateItemPicker.h"

#include "gui/ui/src/Middleware/general/MenuButtonDispatchSlots.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcherInterface.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace tovren::Quorvel::general {

using menu::CMenuActions;
using prebalancing::dispatcher::PreBalancingMenuButtonDispatcherInterface;

GeneralUiEnumItemDelegateItemPicker::GeneralUiEnumItemDelegateItemPicker(QWidget* parent)
    : GeneralEnumItemDelegateItemPicker(parent)
{
    // The base class decides when the focus counts as lost; stepping mode ends through this signal
    // alone.
    connect(this, &GeneralEnumItemDelegateItemPicker::lostFocus, this,
            &GeneralUiEnumItemDelegateItemPicker::onFocusLost);
}

GeneralUiEnumItemDelegateItemPicker::~GeneralUiEnumItemDelegateItemPicker() = default;

void GeneralUiEnumItemDelegateItemPicker::setNotSwitchable(bool notSwitchable)
{
    // Setting the same value again emits nothing, so listeners hear of real changes only.
    if (notSwitchable == m_notSwitchable)
        return;
    m_notSwitchable = notSwitchable;
    emit notSwitchableChanged();
}

void GeneralUiEnumItemDelegateItemPicker::setNoUIFrame(bool noUIFrame)
{
    if (noUIFrame == m_noUIFrame)
        return;
    m_noUIFrame = noUIFrame;
    emit noUIFrameChanged();
}

bool GeneralUiEnumItemDelegateItemPicker::connectMenuButtonDispatch(QObject* sender, const char* pressedSignal,
                                                                     const char* disabledSignal)
{
    return MenuButtonDispatchSlots::connectTo(this, sender, pressedSignal, disabledSignal);
}

bool GeneralUiEnumItemDelegateItemPicker::disconnectMenuButtonDispatch(QObject* sender)
{
    return MenuButtonDispatchSlots::disconnectFrom(this, sender);
}

int GeneralUiEnumItemDelegateItemPicker::dispatchReceiverType()
{
    // Answers for the moment of the call, so the flag must be changed before the dispatcher is
    // given the receiver.
    return m_steppingMode ? RECEIVER_SPIN_BOX : RECEIVER_PICKER;
}

void GeneralUiEnumItemDelegateItemPicker::onMenuButtonPressed(bool down, CMenuActions::MenuAction action)
{
    // These signals go out before the m_notSwitchable test, so a picker that cannot be switched
    // still lets the focus move on and its list be asked for. Up and down act on the press, the
    // list on the release, and not while stepping, when the same key changes the row.
    if (down && action == CMenuActions::eMenuUp)
        emit menuButtonUpDown(false);
    else if (down && action == CMenuActions::eMenuDown)
        emit menuButtonUpDown(true);
    else if (!down && action == CMenuActions::eMenuInc && !m_steppingMode)
        emit popupOpened();

    if (m_notSwitchable)
        return;

    if (down) {
        // The first press of decrement does nothing here, as the mode starts only with its
        // release; the second press steps back one row. A single row would only wrap onto itself.
        if (m_steppingMode && count() > 1) {
            if (action == CMenuActions::eMenuInc)
                stepRow(1);
            else if (action == CMenuActions::eMenuDec)
                stepRow(-1);
        }
        return;
    }
    if (action != CMenuActions::eMenuDec)
        return;
    m_steppingMode = true;
    // The dispatcher reads the receiver type only when a receiver is set: set again, it labels the
    // soft keys for stepping.
    if (PreBalancingMenuButtonDispatcherInterface* dispatcher = PreBalancingMenuButtonDispatcherInterface::instance()) {
        // The link is taken off during the exchange, so no up or down signal sent meanwhile can
        // move the focus away.
        connectUpDown(false);
        dispatcher->setEditorDispatchee(nullptr);
        dispatcher->setEditorDispatchee(this);
        connectUpDown(true);
    }
}

void GeneralUiEnumItemDelegateItemPicker::stepRow(int step)
{
    const int rows = count();
    const int current = currentIndex();
    int row = current + step;
    // Without a current row a forward step starts at the first row and a backward step at the
    // last. Otherwise, with 4 rows, 3 + 1 = 4 wraps to 0 and 0 - 1 = -1 wraps to 3. The caller
    // makes sure there are at least two rows.
    if (current < 0)
        row = step > 0 ? 0 : rows - 1;
    else if (row >= rows)
        row = 0;
    else if (row < 0)
        row = rows - 1;
    setUserValue(itemData(row, Qt::UserRole));
}

void GeneralUiEnumItemDelegateItemPicker::isMenuButtonDisabled(CMenuActions::MenuAction action, bool& disabled,
                                                               bool& handled)
{
    handled = true;
    disabled = false;
    if (m_notSwitchable) {
        // Stepping is entered only while the picker is switchable, so both flags together are
        // logged as a failed check.
        if (m_steppingMode)
            QUORVEL_WARN_FAILED_CHECK();
        // Decrement would start stepping, so it is the one key disabled; increment can still ask
        // for the list.
        disabled = action == CMenuActions::eMenuDec;
        return;
    }
    // The same limit of two rows as in onMenuButtonPressed, so an enabled key has a row to go to.
    if (m_steppingMode && (action == CMenuActions::eMenuInc || action == CMenuActions::eMenuDec))
        disabled = count() <= 1;
}

void GeneralUiEnumItemDelegateItemPicker::onMenuButtonUpDown(bool down)
{
    emit moveFocusOff(down);
}

void GeneralUiEnumItemDelegateItemPicker::connectUpDown(bool connectIt)
{
    // The focus can arrive repeatedly without a loss in between; a second connection would emit
    // moveFocusOff twice for one key press.
    if (connectIt)
        connect(this, menuButtonUpDownSignal(), this, SLOT(onMenuButtonUpDown(bool)), Qt::UniqueConnection);
    else
        disconnect(this, menuButtonUpDownSignal(), this, SLOT(onMenuButtonUpDown(bool)));
}

void GeneralUiEnumItemDelegateItemPicker::focusInEvent(QFocusEvent* event)
{
    GeneralEnumItemDelegateItemPicker::focusInEvent(event);
    emit focusSet();
    PreBalancingMenuButtonDispatcherInterface* dispatcher = PreBalancingMenuButtonDispatcherInterface::instance();
    // The base class or a slot on focusSet may have hidden the picker or passed the focus on, so
    // both are checked again before it claims the keys.
    if (!dispatcher || !isVisible() || QApplication::focusWidget() != this)
        return;
    dispatcher->setEditorDispatchee(this);
    connectUpDown(true);
}

void GeneralUiEnumItemDelegateItemPicker::onFocusLost()
{
    // Cleared ahead of the early return, so the next focus starts as a plain picker even without a
    // dispatcher.
    m_steppingMode = false;
    PreBalancingMenuButtonDispatcherInterface* dispatcher = PreBalancingMenuButtonDispatcherInterface::instance();
    if (!dispatcher || !isVisible())
        return;
    connectUpDown(false);
    dispatcher->setEditorDispatchee(nullptr);
}

void GeneralUiEnumItemDelegateItemPicker::drawPicker(QStylePainter* painter, QStyleOptionComboBox* option)
{
    if (!m_noUIFrame) {
        GeneralEnumItemDelegateItemPicker::drawPicker(painter, option);
        return;
    }
    // The page marks the focused field itself: the control is drawn unfocused, with a thin outline.
    QStyleOptionComboBox unfocused = *option;
    unfocused.state &= ~QStyle::State_HasFocus;
    painter->drawComplexControl(QStyle::CC_ComboBox, unfocused);
    if (!(option->state & QStyle::State_HasFocus) || lineWidth() <= 0)
        return;
    // The style answers the focus rectangle of buttons only.
    QStyleOptionButton focusOption;
    // Copies just the part common to all style options, such as state, rectangle and palette; the
    // combo box's own fields have no place in a button option.
    focusOption.QStyleOption::operator=(*option);
    focusOption.rect = option->rect.adjusted(-1, -1, 1, 1);
    const QRect focus = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &focusOption, this);
    QPainterPath outline;
    outline.addRect(focus);
    QPainterPath inside;
    // Taking the inner rectangle from the outer leaves a ring one pixel wide: 100 by 20 minus 98
    // by 18. lineWidth() only decides whether the ring is drawn, not how thick it is.
    inside.addRect(focus.adjusted(1, 1, -1, -1));
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->fillPath(outline.subtracted(inside), palette().brush(QPalette::Highlight));
    painter->restore();
}

} // namespace tovren::Quorvel::general
