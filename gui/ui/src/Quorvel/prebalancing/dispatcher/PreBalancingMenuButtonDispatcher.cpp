/*
 * Keeps up to three receivers, one per level, and routes key events to them through a separate
 * pair of signals for each level. The three setters go through replace(), which lets the old
 * receiver go before it connects the new one, then compare effectiveReceiver() before and after to
 * decide whether to emit dispatcheeChanged(). menuButtonPress() and isMenuActionDisabled() emit
 * only the signals of levels that hold a receiver. objectDestroyed() empties a level whose object
 * dies without having been cleared, so no level keeps a dangling pointer to it.
 */
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcher.h"

#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing::dispatcher {

namespace {

// These strings have the form SIGNAL() produces: the leading 2 marks a signal, the rest is its
// signature. String-based connections compare type names as text, so the names must stay fully
// qualified like the declarations in the header; a renamed signal or type still compiles here and
// fails only when connected.
const char* const basePressedSignal = "2menuButtonBasePressed(bool,tovren::Quorvel::menu::CMenuActions::MenuAction)";
const char* const baseDisabledSignal =
    "2isMenuActionBaseDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&)";
const char* const editorPressedSignal =
    "2menuButtonEditorPressed(bool,tovren::Quorvel::menu::CMenuActions::MenuAction)";
const char* const editorDisabledSignal =
    "2isMenuActionEditorDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction,bool&,bool&)";
const char* const popupPressedSignal = "2menuButtonPopupPressed(bool,tovren::Quorvel::menu::CMenuActions::MenuAction)";
const char* const popupDisabledSignal =
    "2isMenuActionPopupDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction,bool&,bool&)";

} // namespace

PreBalancingMenuButtonDispatcher::PreBalancingMenuButtonDispatcher(QObject* parent)
    : QObject(parent)
{
    // Users that hold only the QObject can look the dispatcher up by this name.
    setObjectName(QStringLiteral("menuButtonDispatcher"));
    if (replacedAnotherInstance())
        QUORVEL_WARN_FAILED_CHECK();
}

PreBalancingMenuButtonDispatcher::~PreBalancingMenuButtonDispatcher() = default;

void PreBalancingMenuButtonDispatcher::setMenuButtonsConnected(int buttons)
{
    // An unchanged value returns early, so the notify signal is emitted for real changes only.
    if (buttons == m_menuButtonsConnected)
        return;
    m_menuButtonsConnected = buttons;
    emit menuButtonsConnectedChanged();
}

void PreBalancingMenuButtonDispatcher::setMenuButtonsDataConnected(int buttons)
{
    if (buttons == m_menuButtonsDataConnected)
        return;
    m_menuButtonsDataConnected = buttons;
    emit menuButtonsDataConnectedChanged();
}

PreBalancingMenuButtonDispatcher::Receiver* PreBalancingMenuButtonDispatcher::effectiveReceiver() const
{
    // The base receiver is the switch for the whole dispatcher: with an editor and a pop-up set
    // but no base, the result is still null.
    if (!m_base.receiver)
        return nullptr;
    if (m_popup.receiver)
        return m_popup.receiver;
    return m_editor.receiver ? m_editor.receiver : m_base.receiver;
}

bool PreBalancingMenuButtonDispatcher::replace(Level& level, Receiver* receiver, const char* pressedSignal,
                                               const char* disabledSignal)
{
    // Setting the receiver that is already there also takes this path: it is disconnected and
    // connected afresh, so its connections do not pile up.
    if (level.receiver) {
        level.receiver->disconnectMenuButtonDispatch(this);
        disconnect(level.object, &QObject::destroyed, this, &PreBalancingMenuButtonDispatcher::objectDestroyed);
        level = Level();
    }
    if (!receiver)
        return false;
    QObject* object = receiver->dispatchReceiver();
    // A receiver without object could not be followed to its end.
    if (!object) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    // The receiver makes the connections itself from the two signal names. The level is filled
    // only after it agrees, so a refusal leaves no half-set level behind.
    if (!receiver->connectMenuButtonDispatch(this, pressedSignal, disabledSignal))
        return false;
    connect(object, &QObject::destroyed, this, &PreBalancingMenuButtonDispatcher::objectDestroyed);
    level.receiver = receiver;
    level.object = object;
    return true;
}

void PreBalancingMenuButtonDispatcher::setBaseDispatchee(Receiver* receiver)
{
    Receiver* const before = effectiveReceiver();
    // Without a base receiver nothing is in front, so null is reported even if it was null before.
    // The editor and pop-up levels keep their receivers: with editor E set, clearing the base
    // reports null, and setting a new base reports E, not the base.
    if (!replace(m_base, receiver, basePressedSignal, baseDisabledSignal)) {
        emit dispatcheeChanged(nullptr);
        return;
    }
    if (effectiveReceiver() != before)
        emit dispatcheeChanged(effectiveReceiver());
}

void PreBalancingMenuButtonDispatcher::setEditorDispatchee(Receiver* receiver)
{
    Receiver* const before = effectiveReceiver();
    // The result of replace() can be ignored, since the comparison covers it: while a pop-up is
    // open or the base is missing, a new editor changes nothing in front and nothing is reported.
    replace(m_editor, receiver, editorPressedSignal, editorDisabledSignal);
    if (effectiveReceiver() != before)
        emit dispatcheeChanged(effectiveReceiver());
}

void PreBalancingMenuButtonDispatcher::setPopupDispatchee(Receiver* receiver)
{
    Receiver* const before = effectiveReceiver();
    replace(m_popup, receiver, popupPressedSignal, popupDisabledSignal);
    if (effectiveReceiver() != before)
        emit dispatcheeChanged(effectiveReceiver());
}

void PreBalancingMenuButtonDispatcher::menuButtonPress(bool down, menu::CMenuActions::MenuAction action)
{
    // Only the receiver in front is connected to its level's signal, so only it acts.
    if (!m_base.receiver)
        return;
    if (m_popup.receiver)
        emit menuButtonPopupPressed(down, action);
    else if (m_editor.receiver)
        emit menuButtonEditorPressed(down, action);
    else
        emit menuButtonBasePressed(down, action);
}

bool PreBalancingMenuButtonDispatcher::isMenuActionDisabled(menu::CMenuActions::MenuAction action, bool& disabled)
{
    // Unlike a press, a question the front receiver leaves open goes on to the ones behind it.
    bool handled = false;
    // The receivers answer through the references, so handled is valid right after each emit only
    // with direct connections. If no receiver handles the question, disabled is not set here and
    // the caller must not rely on it.
    if (m_popup.receiver) {
        emit isMenuActionPopupDisabled(action, disabled, handled);
        if (handled)
            return true;
    }
    if (m_editor.receiver) {
        emit isMenuActionEditorDisabled(action, disabled, handled);
        if (handled)
            return true;
    }
    if (m_base.receiver)
        emit isMenuActionBaseDisabled(action, disabled, handled);
    return handled;
}

void PreBalancingMenuButtonDispatcher::objectDestroyed(QObject* obj)
{
    // A destroyed receiver is only forgotten: it cannot be asked to disconnect any more.
    if (m_base.receiver && obj == m_base.object) {
        // The destroyed signal comes from the QObject destructor, when the derived parts of the
        // receiver are already gone; therefore only addresses are compared and the pointers
        // dropped.
        m_base = Level();
        emit dispatcheeChanged(nullptr);
    } else if (m_editor.receiver && obj == m_editor.object) {
        // Reported without a comparison: if an editor dies behind an open pop-up, the pop-up's
        // receiver is sent once more.
        m_editor = Level();
        emit dispatcheeChanged(effectiveReceiver());
    } else if (m_popup.receiver && obj == m_popup.object) {
        m_popup = Level();
        emit dispatcheeChanged(effectiveReceiver());
    }
}

} // namespace tovren::Quorvel::prebalancing::dispatcher
