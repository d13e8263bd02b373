/*
 * Plays a soft-key bar without widgets: setters and function keys log a Call first and take effect
 * only if the bar accepts it. Plain setters need an unlocked bar and one of the twelve buttons,
 * while connections, button types and function keys need a button within the visible count that
 * init() sets. Tests operate buttons with press() and release(), which trigger the bound actions
 * and report to the owner given to setInterface(). Queries such as isButtonDisabled() leave no
 * entry in the log.
 */
#include "tests/support/RecordingButtonBar.h"

#include "gui/ui/src/Quorvel/menu/IButtonBarCallback.h"

#include <QAction>

namespace tovren::test {

using tovren::Quorvel::menu::CMenuActions;
using tovren::Quorvel::menu::IButtonBarCallback;

namespace {

// An action without a key is logged by its number, so the entry still tells which one it was.
QString actionName(CMenuActions::MenuAction action)
{
    const QString key = CMenuActions::menuActionKey(action);
    return key.isEmpty() ? QString::number(action) : key;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Refused calls are logged too, marked as ignored. Handing the verdict back lets a setter log and
// decide in one condition.
bool RecordingButtonBar::record(const QString& operation, int button, const QString& arguments, bool accepted)
{
    m_calls.append(Call{operation, button, arguments, !accepted});
    return accepted;
}

// Checks against all twelve buttons, not the visible ones: with 8 visible, text for button 9 is
// still stored, whereas a connection for it is ignored.
bool RecordingButtonBar::recordSetter(const QString& operation, int button, const QString& arguments)
{
    return record(operation, button, arguments, !m_locked && isButton(button));
}

// A partial clear keeps only the button type, which has to be saved before the whole state is
// overwritten.
void RecordingButtonBar::clearState(Button& state, bool full)
{
    const MenuButtonType type = state.type;
    state = Button();
    if (!full)
        state.type = type;
}

const RecordingButtonBar::Button& RecordingButtonBar::button(int index) const
{
    // An index out of range yields a shared blank button, so the returned reference is valid for
    // any index.
    static const Button none;
    return isButton(index) ? m_buttons[index] : none;
}

QStringList RecordingButtonBar::commandKeys() const
{
    QStringList keys;
    for (int i = 0; i <= 5; ++i) {
        const Button& state = m_buttons[i];
        // Text "Start" with action number 7 on an enabled button gives "Start|7|on". Text or an
        // action alone is enough for an entry; an icon alone still gives the empty string.
        keys << (state.text.isEmpty() && state.action == eNoAction
                     ? QString()
                     : QStringLiteral("%1|%2|%3")
                           .arg(state.text)
                           .arg(int(state.action))
                           .arg(state.disabled ? QStringLiteral("off") : QStringLiteral("on")));
    }
    return keys;
}

QList<RecordingButtonBar::Call> RecordingButtonBar::callsOf(const QString& operation, bool includeIgnored) const
{
    QList<Call> result;
    for (const Call& call : m_calls) {
        if ((operation.isEmpty() || call.operation == operation) && (includeIgnored || !call.ignored))
            result.append(call);
    }
    return result;
}

void RecordingButtonBar::init(MenuButtons count)
{
    // Any other count is logged as ignored and leaves the visible range as it was. Button state is
    // kept either way, and the lock plays no part.
    const bool valid = count == MENU_BUTTONS_8 || count == MENU_BUTTONS_10 || count == MENU_BUTTONS_12;
    if (record(QStringLiteral("init"), -1, QString::number(count), valid))
        m_visibleCount = count;
}

void RecordingButtonBar::setInterface(IButtonBarCallback* owner)
{
    record(QStringLiteral("setInterface"), -1, owner ? QStringLiteral("owner") : QStringLiteral("null"), true);
    // The owner is a plain pointer that the bar neither owns nor tracks. It must be replaced or
    // set to null before the owner dies, because press() and release() call through it.
    m_pOwner = owner;
}

void RecordingButtonBar::clearButtons()
{
    if (!record(QStringLiteral("clearButtons"), -1, QString(), !m_locked))
        return;
    for (Button& state : m_buttons)
        clearState(state, true);
    // Clearing also drops the owner, so setInterface() has to follow before presses are reported
    // again. A locked bar returns earlier and keeps its owner.
    m_pOwner = nullptr;
}

void RecordingButtonBar::clearButton(int button, bool full)
{
    if (recordSetter(QStringLiteral("clearButton"), button, boolText(full)))
        clearState(m_buttons[button], full);
}

bool RecordingButtonBar::isButtonCleared(int button) const
{
    // A button out of range counts as not cleared. Action, type and the disabled flag are not
    // looked at, and a receiver or action that has been destroyed counts as gone because QPointer
    // turns null.
    if (!isButton(button))
        return false;
    const Button& state = m_buttons[button];
    return state.text.isEmpty() && state.icon.isNull() && !state.pressReceiver && !state.clickReceiver
        && !state.pressedAction && !state.clickedAction;
}

void RecordingButtonBar::setButtonText(int button, const QString& text)
{
    if (recordSetter(QStringLiteral("setButtonText"), button, quoted(text)))
        m_buttons[button].text = text;
}

void RecordingButtonBar::setButtonText(int button, MenuAction action, const QString& text, int disabled)
{
    const QString arguments = actionName(action) + QStringLiteral(", ") + quoted(text) + QStringLiteral(", ")
        + QString::number(disabled);
    if (!recordSetter(QStringLiteral("setButtonText"), button, arguments))
        return;
    // Unlike the overload that takes only a text, this one starts the button afresh: icon,
    // payload, bound actions and receivers are dropped, and only the type survives.
    Button& state = m_buttons[button];
    const MenuButtonType type = state.type;
    state = Button();
    state.type = type;
    state.text = text;
    state.action = action;
    state.disabled = disabled != 0;
}

void RecordingButtonBar::setButtonIcon(int button, const QIcon& icon)
{
    if (recordSetter(QStringLiteral("setButtonIcon"), button, icon.isNull() ? QStringLiteral("null icon")
                                                                            : QStringLiteral("icon")))
        m_buttons[button].icon = icon;
}

void RecordingButtonBar::setButtonIcon(int button, MenuAction action, const QIcon& icon, int disabled)
{
    const QString arguments = actionName(action) + (icon.isNull() ? QStringLiteral(", null icon, ")
                                                                  : QStringLiteral(", icon, "))
        + QString::number(disabled);
    if (!recordSetter(QStringLiteral("setButtonIcon"), button, arguments))
        return;
    // The same fresh start as for a text with an action, so a text set earlier is gone afterwards.
    Button& state = m_buttons[button];
    const MenuButtonType type = state.type;
    state = Button();
    state.type = type;
    state.icon = icon;
    state.action = action;
    state.disabled = disabled != 0;
}

void RecordingButtonBar::setButtonDisabled(int button, int disabled)
{
    if (recordSetter(QStringLiteral("setButtonDisabled"), button, QString::number(disabled)))
        m_buttons[button].disabled = disabled != 0;
}

bool RecordingButtonBar::isButtonDisabled(int button) const
{
    return isButton(button) && m_buttons[button].disabled;
}

void RecordingButtonBar::setButtonActionPressed(int button, QAction* action)
{
    setAction(QStringLiteral("setButtonActionPressed"), true, button, action);
}

void RecordingButtonBar::allowButtonActionPressedRepeat(int button, bool allow)
{
    if (recordSetter(QStringLiteral("allowButtonActionPressedRepeat"), button, boolText(allow)))
        m_buttons[button].type = allow ? MENU_BUTTON_REPEAT : MENU_BUTTON_SINGLE;
}

bool RecordingButtonBar::isButtonRepetitionActive(int* button) const
{
    // With nothing held the index is -1, which is never visible, so no array access happens.
    // Holding button 3 with the repeat type returns true and writes 3; the output pointer may be
    // null.
    const bool active = isVisible(m_heldButton) && m_buttons[m_heldButton].type != MENU_BUTTON_SINGLE;
    if (button)
        *button = active ? m_heldButton : -1;
    return active;
}

bool RecordingButtonBar::isAnyButtonPressed(int* button) const
{
    const bool held = isVisible(m_heldButton);
    if (button)
        *button = held ? m_heldButton : -1;
    return held;
}

void RecordingButtonBar::setButtonActionClicked(int button, QAction* action)
{
    setAction(QStringLiteral("setButtonActionClicked"), false, button, action);
}

void RecordingButtonBar::setButtonPressedConnection(int button, QObject* receiver, MenuAction action,
                                                    const char* slot, const QString& text, bool disabled,
                                                    const QIcon& icon, const QVariant& payload)
{
    setConnection(QStringLiteral("setButtonPressedConnection"), true, button, receiver, action, slot, text,
                  disabled, icon, payload);
}

void RecordingButtonBar::setButtonClickedConnection(int button, QObject* receiver, MenuAction action,
                                                    const char* slot, const QString& text, bool disabled,
                                                    const QIcon& icon, const QVariant& payload)
{
    setConnection(QStringLiteral("setButtonClickedConnection"), false, button, receiver, action, slot, text,
                  disabled, icon, payload);
}

void RecordingButtonBar::setAction(const QString& operation, bool press, int button, QAction* action)
{
    if (!recordSetter(operation, button, action ? quoted(action->text()) : QStringLiteral("null")))
        return;
    Button& state = m_buttons[button];
    state.pressedAction = press ? action : nullptr;
    state.clickedAction = press ? nullptr : action;
    // Receivers left from a connection must go, since a remaining press receiver would keep
    // press() from telling the owner.
    state.pressReceiver = nullptr;
    state.clickReceiver = nullptr;
    // Text, icon and enabled state are copied once, so later changes to the QAction do not reach
    // the button. A null action only unbinds and leaves these three as they were.
    if (action) {
        state.text = action->text();
        state.icon = action->icon();
        state.disabled = !action->isEnabled();
    }
}

void RecordingButtonBar::setConnection(const QString& operation, bool press, int button, QObject* receiver,
                                       MenuAction action, const char* slot, const QString& text, bool disabled,
                                       const QIcon& icon, const QVariant& payload)
{
    const QString arguments = actionName(action) + QStringLiteral(", ") + QString::fromLatin1(slot)
        + QStringLiteral(", ") + quoted(text) + QStringLiteral(", ") + boolText(disabled);
    if (!record(operation, button, arguments, !m_locked && isVisible(button)))
        return;
    Button& state = m_buttons[button];
    // Only the receiver and slot of the chosen side change, so a press and a click connection can
    // stand side by side. Action, text, icon, disabled flag and payload are shared, and the later
    // call wins.
    if (press) {
        state.pressReceiver = receiver;
        state.pressSlot = slot;
    } else {
        state.clickReceiver = receiver;
        state.clickSlot = slot;
    }
    state.action = action;
    state.text = text;
    state.disabled = disabled;
    state.icon = icon;
    state.payload = payload;
}

void RecordingButtonBar::pressFunctionKey(int key, bool autoRepeat)
{
    // F1 is button 0, so F3 operates button 2. Keys below F1 give a negative index and are
    // ignored, as are auto-repeats.
    const int index = key - Qt::Key_F1;
    record(QStringLiteral("pressFunctionKey"), index, boolText(autoRepeat), isVisible(index) && !autoRepeat);
    if (isVisible(index) && !autoRepeat)
        press(index);
}

void RecordingButtonBar::releaseFunctionKey(int key, bool autoRepeat)
{
    const int index = key - Qt::Key_F1;
    // The key event is logged before the button acts, so calls made by the owner in response come
    // after it in the log.
    record(QStringLiteral("releaseFunctionKey"), index, boolText(autoRepeat), isVisible(index) && !autoRepeat);
    if (isVisible(index) && !autoRepeat)
        release(index);
}

void RecordingButtonBar::enableSelf(bool enable)
{
    record(QStringLiteral("enableSelf"), -1, boolText(enable), true);
    m_enabled = enable;
}

bool RecordingButtonBar::lockChange(bool lock)
{
    record(QStringLiteral("lockChange"), -1, boolText(lock), true);
    // The previous state goes back to the caller, so a nested lock can restore it: on a bar
    // already locked, lockChange(true) returns true, and passing that value back later leaves the
    // outer lock in force.
    const bool previous = m_locked;
    m_locked = lock;
    return previous;
}

RecordingButtonBar::MenuButtonType RecordingButtonBar::getButtonType(int button) const
{
    return isVisible(button) ? m_buttons[button].type : MENU_BUTTON_SINGLE;
}

void RecordingButtonBar::setButtonType(int button, MenuButtonType type)
{
    // The range test relies on the enumerators between single and clear being the accepted ones.
    // The lock is not consulted here.
    const bool accepted = isVisible(button) && type >= MENU_BUTTON_SINGLE && type <= MENU_BUTTON_CLEAR;
    if (!record(QStringLiteral("setButtonType"), button, QString::number(type), accepted))
        return;
    Button& state = m_buttons[button];
    // Clear works as a command, not as a lasting type: it drops both receivers and leaves the
    // button a single one. Bound actions stay.
    if (type == MENU_BUTTON_CLEAR) {
        state.pressReceiver = nullptr;
        state.clickReceiver = nullptr;
        state.type = MENU_BUTTON_SINGLE;
    } else {
        state.type = type;
    }
}

RecordingButtonBar::MenuAction RecordingButtonBar::buttonMenuAction(int button) const
{
    return isVisible(button) ? m_buttons[button].action : eNoAction;
}

void RecordingButtonBar::press(int button)
{
    if (!isVisible(button) || m_buttons[button].disabled)
        return;
    // Set before any callback runs, so isAnyButtonPressed() already reports this button to the
    // action and the owner.
    m_heldButton = button;
    const Button& state = m_buttons[button];
    if (state.pressedAction)
        state.pressedAction->trigger();
    // A button with a press receiver does not report its press to the owner. The state is read by
    // reference after the trigger, so if the action rebinds the button, the owner gets the new
    // menu action.
    if (!state.pressReceiver && m_pOwner)
        m_pOwner->onButtonMenuPressed(button, state.action);
}

void RecordingButtonBar::release(int button)
{
    // Only the held button can be released: after press(2), release(3) does nothing and 2 stays
    // held. The disabled flag is not checked, so a button disabled during its press still gets its
    // release.
    if (!isVisible(button) || m_heldButton != button)
        return;
    m_heldButton = -1;
    const Button& state = m_buttons[button];
    if (state.clickedAction)
        state.clickedAction->trigger();
    // The owner hears of the release even when a click receiver is set, unlike the press.
    if (m_pOwner)
        m_pOwner->onButtonMenuReleased(button, state.action);
}

} // namespace tovren::test
