/*
 * Runs a bar of twelve function-key buttons, of which 8, 10 or 12 show. Button signals pass
 * through signal mappers that turn the sender into an index; the handlers then trigger the QAction
 * bound to that index, report the index and its action code to the current owner, or both. The
 * keys are filled either by the owner or by a fixed content object. Both modes share the same
 * buttons and per-index arrays, so a switch first clears the bar and drops the old content. While
 * the bar is locked, clearButtons and the connection setters change nothing.
 */
#include "gui/ui/src/Quorvel/menu/MenuBar.h"

#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Quorvel/menu/IButtonBarCallback.h"
#include "gui/ui/src/Quorvel/menu/MenuBarForm.h"
#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QEvent>
#include <QIcon>

#include <algorithm>

namespace tovren::Quorvel::menu {

MenuBar::MenuBar(QWidget* parent, bool functionKeys)
    : QFrame(parent)
    , m_pForm(std::make_unique<MenuBarForm>())
    , m_functionKeys(functionKeys)
{
    m_actions.fill(eNoAction);
    m_pForm->setupUi(this);
    m_buttons = m_pForm->buttons;

    // Buttons 8 to 11 start hidden; init() shows them when a larger count is asked for.
    for (int i = MENU_BUTTONS_8; i < buttonCount; ++i)
        m_buttons[i]->hide();

    // A button has the same index in all four mappers, and that index also selects its entry in
    // m_actions, m_pressedActions and m_clickedActions. Hidden buttons are wired too, so init()
    // only has to change visibility.
    for (int i = 0; i < buttonCount; ++i) {
        MenuBarPushButton* button = m_buttons[i];
        connect(button, &controls::FunctionKeyPushButton::pressPressed, &m_pressMapper,
                qOverload<>(&QSignalMapper::map));
        connect(button, &QAbstractButton::released, &m_releaseMapper, qOverload<>(&QSignalMapper::map));
        connect(button, &controls::FunctionKeyPushButton::clickReleased, &m_clickMapper,
                qOverload<>(&QSignalMapper::map));
        connect(button, &controls::FunctionKeyPushButton::pressReleased, &m_pressReleaseMapper,
                qOverload<>(&QSignalMapper::map));
        m_pressMapper.setMapping(button, i);
        m_releaseMapper.setMapping(button, i);
        m_clickMapper.setMapping(button, i);
        m_pressReleaseMapper.setMapping(button, i);
    }
    connect(&m_pressMapper, &QSignalMapper::mappedInt, this, &MenuBar::buttonPress);
    connect(&m_releaseMapper, &QSignalMapper::mappedInt, this, &MenuBar::buttonRelease);
    connect(&m_clickMapper, &QSignalMapper::mappedInt, this, &MenuBar::buttonClick);
    connect(&m_pressReleaseMapper, &QSignalMapper::mappedInt, this, &MenuBar::pressButtonRelease);

    // The switch is read once, here; a later change needs initFunctionKeyRepresentation().
    if (isVisualKeyToButtonDisplay())
        initFunctionKeyRepresentation();
}

MenuBar::~MenuBar() = default;

log4cxx::LoggerPtr MenuBar::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.menu.MenuBar");
    return logger;
}

MenuBarPushButton* MenuBar::button(int index) const
{
    return isButtonIndex(index) ? m_buttons[index] : nullptr;
}

// Accepts just the three listed counts; another value is logged and leaves the bar as it was. With
// a count of 10, buttons 8 and 9 are shown and 10 and 11 hidden, while 0 to 7 are not touched.
void MenuBar::init(MenuButtons count)
{
    switch (count) {
    case MENU_BUTTONS_8:
    case MENU_BUTTONS_10:
    case MENU_BUTTONS_12:
        break;
    default:
        QUORVEL_ERROR(getLogger(), "impossible");
        return;
    }
    m_visibleCount = count;
    for (int i = MENU_BUTTONS_8; i < buttonCount; ++i)
        m_buttons[i]->setVisible(i < m_visibleCount);
}

// Key numbers start at 1 and indexes at 0, so button 0 is given function key 1.
void MenuBar::initFunctionKeyRepresentation()
{
    for (int i = 0; i < m_visibleCount; ++i)
        m_buttons[i]->setFunctionKey(i + 1);
}

// Neither the old nor the new owner is told of the change. The lifetime token is stored with the
// pointer because the pointer alone cannot show that the owner has been destroyed.
void MenuBar::setInterface(IButtonBarCallback* owner)
{
    m_pOwner = owner;
    m_ownerLifetime = owner ? owner->lifetime() : std::weak_ptr<const void>();
}

// An empty token counts as expired, so this gives null both without an owner and after the owner's
// destruction. Being const, it leaves a stale pointer in place; ownerToCall() is what removes it.
IButtonBarCallback* MenuBar::getInterface() const
{
    return m_ownerLifetime.expired() ? nullptr : m_pOwner;
}

// The handlers fetch the owner through this immediately before calling it. A stale owner is warned
// about once, because it is detached here and later calls find none.
IButtonBarCallback* MenuBar::ownerToCall()
{
    if (m_pOwner && m_ownerLifetime.expired()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("the bar's owner was destroyed without uninstalling itself");
        setInterface(nullptr);
    }
    return m_pOwner;
}

void MenuBar::buttonPress(int index)
{
    if (!isButtonIndex(index))
        return;
    // The bound action runs before the owner is told. The action code is read from m_actions only
    // afterwards, so if the action rebinds this key, the owner receives the new code.
    if (QAction* action = m_pressedActions.at(index))
        action->activate(QAction::Trigger);
    // The triggered action may itself have replaced or destroyed the owner.
    if (IButtonBarCallback* owner = ownerToCall())
        owner->onButtonMenuPressed(index, m_actions[index]);
}

void MenuBar::buttonRelease(int index)
{
    if (!isButtonIndex(index))
        return;
    if (IButtonBarCallback* owner = ownerToCall())
        owner->onButtonMenuReleased(index, m_actions[index]);
}

// Separate from buttonRelease(): it is fed by the button's pressReleased signal and reaches the
// owner through a callback that does nothing unless overridden.
void MenuBar::pressButtonRelease(int index)
{
    if (!isButtonIndex(index))
        return;
    if (IButtonBarCallback* owner = ownerToCall())
        owner->onPressButtonMenuReleased(index, m_actions[index]);
}

// A click is not reported to the owner; it only triggers the action bound for clicks, if there is
// one.
void MenuBar::buttonClick(int index)
{
    if (!isButtonIndex(index))
        return;
    if (QAction* action = m_clickedActions.at(index))
        action->activate(QAction::Trigger);
}

void MenuBar::pressFunctionKey(int key, bool autoRepeat)
{
    if (!m_functionKeys)
        return;
    // Qt numbers its function keys consecutively, so F3 gives index 2. Keys below F1 give a
    // negative index and keys past the last visible button one that is too large; the check below
    // drops both.
    const int index = key - Qt::Key_F1;
    if (isVisibleIndex(index))
        m_buttons[index]->pressFunctionKey(key, autoRepeat);
}

void MenuBar::releaseFunctionKey(int key, bool autoRepeat)
{
    if (!m_functionKeys)
        return;
    const int index = key - Qt::Key_F1;
    if (isVisibleIndex(index))
        m_buttons[index]->releaseFunctionKey(key, autoRepeat);
}

void MenuBar::clearButton(int button, bool full)
{
    if (!canChange(button))
        return;
    // Going through setButtonText() with eNoAction also enables the button and drops its bound
    // actions and consumers, which clearing the text alone would not do.
    setButtonText(button, eNoAction, QString(), 0);
    m_buttons[button]->setContentIcon(QIcon());
    m_buttons[button]->clearButton(full);
    if (full)
        allowButtonActionPressedRepeat(button, false);
}

// Resets the bindings of all twelve buttons, hidden ones included, without looking at the lock;
// clearButtons() has checked it before calling this.
void MenuBar::clearActions()
{
    m_actions.fill(eNoAction);
    m_clickedActions.fill(nullptr);
    m_pressedActions.fill(nullptr);
    for (MenuBarPushButton* button : m_buttons)
        button->setButtonType(MENU_BUTTON_SINGLE);
}

// Refuses any button held in m_buttons, since the rest of the class uses those entries without a
// null check. For another button the caller's pointer is reset to null after the deletion.
void MenuBar::deleteButton(MenuBarPushButton*& button)
{
    if (!button)
        return;
    if (std::find(m_buttons.cbegin(), m_buttons.cend(), button) != m_buttons.cend()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("one of the bar's own buttons is not deleted");
        return;
    }
    // A layout holding it lets go of it as it goes.
    delete button;
    button = nullptr;
}

// Also detaches the owner, so whoever refills the bar must call setInterface() after this and not
// before. On a locked bar nothing happens and the owner stays.
void MenuBar::clearButtons()
{
    if (m_locked)
        return;
    for (int i = 0; i < buttonCount; ++i)
        clearButton(i, true);
    setInterface(nullptr);
    clearActions();
    update();
}

// Cleared means that no consumer, text, icon or bound action is left; type and enabled state are
// not considered. An invalid index answers false, as if the button were in use.
bool MenuBar::isButtonCleared(int button) const
{
    if (!isButtonIndex(button))
        return false;
    const MenuBarPushButton* b = m_buttons[button];
    return !b->hasPressConsumer() && !b->hasClickConsumer() && b->longText().isEmpty() && b->shortText().isEmpty()
        && b->iconImage().isNull() && !m_clickedActions.at(button) && !m_pressedActions.at(button);
}

void MenuBar::setButtonText(int button, const QString& text)
{
    if (canChange(button))
        m_buttons[button]->setContentText(text);
}

void MenuBar::setButtonText(int button, MenuAction action, const QString& text, int disabled)
{
    if (!canChange(button))
        return;
    m_buttons[button]->setContentText(text);
    bindPlainAction(button, action, disabled, true);
}

void MenuBar::setButtonIcon(int button, const QIcon& icon)
{
    if (canChange(button))
        m_buttons[button]->setContentIcon(icon);
}

void MenuBar::setButtonIcon(int button, MenuAction action, const QIcon& icon, int disabled)
{
    if (!canChange(button))
        return;
    m_buttons[button]->setContentIcon(icon);
    bindPlainAction(button, action, disabled, false);
}

// Shared end of the text and icon setters: the key now carries only an action code that is
// reported to the owner. Old QActions and consumers must go, or a press would still trigger the
// previous binding as well.
void MenuBar::bindPlainAction(int button, MenuAction action, int disabled, bool alsoDispatcher)
{
    MenuBarPushButton* b = m_buttons[button];
    b->setDisabled(disabled != 0);
    m_actions[button] = action;
    m_clickedActions[button] = nullptr;
    m_pressedActions[button] = nullptr;
    b->disconnectPressConsumer(alsoDispatcher);
    b->disconnectClickConsumer();
}

void MenuBar::setButtonDisabled(int button, int disabled)
{
    if (canChange(button))
        m_buttons[button]->setDisabled(disabled != 0);
}

// Qt's isEnabled() includes the parents, so a button also counts as disabled while the whole bar
// is. An invalid index answers false.
bool MenuBar::isButtonDisabled(int button) const
{
    return isButtonIndex(button) && !m_buttons[button]->isEnabled();
}

// Copies text, icon and enabled state once. Later changes to the action do not reach the button
// until it is bound again, which is why refreshFixedMenuBarContent() shows the actions anew.
void MenuBar::takeActionAppearance(int index, QAction* action)
{
    MenuBarPushButton* b = m_buttons[index];
    b->setContentText(action->text());
    b->setContentIcon(action->icon());
    b->setDisabled(!action->isEnabled());
    b->disconnectPressConsumer(false);
    b->disconnectClickConsumer();
}

// A button holds a pressed or a clicked action, not both, so the other entry is emptied. m_actions
// stays as it is: the owner still hears the code set earlier for this key. A null action is warned
// about and keeps the existing binding.
void MenuBar::setButtonActionPressed(int button, QAction* action)
{
    if (!canChange(button))
        return;
    if (!action) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    m_clickedActions[button] = nullptr;
    m_pressedActions[button] = action;
    takeActionAppearance(button, action);
}

// Does no checks of its own. The two callers test the index, the action and the mode, so that free
// and fixed content cannot write over each other's keys.
void MenuBar::applyButtonActionClicked(int index, QAction* action)
{
    m_pressedActions[index] = nullptr;
    m_clickedActions[index] = action;
    takeActionAppearance(index, action);
}

void MenuBar::setButtonActionClicked(int button, QAction* action)
{
    // The fixed menus keep their own clicked actions.
    if (!canChange(button) || m_pFixedContent)
        return;
    if (!action) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    applyButtonActionClicked(button, action);
}

void MenuBar::allowButtonActionPressedRepeat(int button, bool allow)
{
    if (canChange(button))
        m_buttons[button]->setButtonType(allow ? MENU_BUTTON_REPEAT : MENU_BUTTON_SINGLE);
}

// Common path of the pressed and clicked connections; the last parameter picks which consumer is
// connected. The QActions are dropped first, so that one event does not serve both them and the
// receiver.
void MenuBar::setButtonConnection(int index, QObject* receiver, MenuAction action, const char* slot,
                                  const QString& text, bool disabled, const QIcon& icon, const QVariant& payload,
                                  bool press)
{
    if (m_locked || !isVisibleIndex(index))
        return;
    m_pressedActions[index] = nullptr;
    m_clickedActions[index] = nullptr;
    MenuBarPushButton* b = m_buttons[index];
    const bool connected = press ? b->connectPressConsumer(receiver, action, slot, payload)
                                 : b->connectClickConsumer(receiver, action, slot, payload);
    // The old binding is already gone at this point, so a failed connection empties the key
    // instead of leaving the former text on a button that does nothing.
    if (!connected) {
        clearButton(index, true);
        return;
    }
    m_actions[index] = action;
    b->setContentText(text);
    b->setContentIcon(icon);
    b->setDisabled(disabled);
}

void MenuBar::setButtonPressedConnection(int button, QObject* receiver, MenuAction action, const char* slot,
                                         const QString& text, bool disabled, const QIcon& icon,
                                         const QVariant& payload)
{
    setButtonConnection(button, receiver, action, slot, text, disabled, icon, payload, true);
}

void MenuBar::setButtonClickedConnection(int button, QObject* receiver, MenuAction action, const char* slot,
                                         const QString& text, bool disabled, const QIcon& icon,
                                         const QVariant& payload)
{
    setButtonConnection(button, receiver, action, slot, text, disabled, icon, payload, false);
}

// Reports the lowest pressed index among the visible buttons. The output is set to -1 first, so it
// is defined when nothing is pressed; a null pointer is allowed if only the answer matters.
bool MenuBar::isAnyButtonPressed(int* button) const
{
    if (button)
        *button = -1;
    for (int i = 0; i < m_visibleCount; ++i) {
        if (m_buttons[i]->isPressing()) {
            if (button)
                *button = i;
            return true;
        }
    }
    return false;
}

bool MenuBar::isButtonRepetitionActive(int* button) const
{
    if (button)
        *button = -1;
    for (int i = 0; i < m_visibleCount; ++i) {
        const MenuBarPushButton* b = m_buttons[i];
        // A button that may repeat is not enough: it must be held down and its repeat timer must
        // be running.
        if (b->autoRepeat() && b->isPressing() && b->isRepeatTimerActive()) {
            if (button)
                *button = i;
            return true;
        }
    }
    return false;
}

void MenuBar::enableSelf(bool enable)
{
    setEnabled(enable);
}

// This is Qt's effective state, so it is also false while a parent widget is disabled, even after
// enableSelf(true).
bool MenuBar::selfEnabled() const
{
    return isEnabled();
}

// Locks do not count up. A caller that locks for a while should pass the returned value back
// afterwards: if the bar was already locked it gets true, and restoring true keeps the outer lock
// in force.
bool MenuBar::lockChange(bool lock)
{
    const bool previous = m_locked;
    m_locked = lock;
    if (lock)
        update();
    return previous;
}

// An index that is not visible is warned about and answered with MENU_BUTTON_SINGLE, so that
// result alone does not prove the button exists.
IButtonBar::MenuButtonType MenuBar::getButtonType(int button) const
{
    if (!isVisibleIndex(button)) {
        QUORVEL_WARN_FAILED_CHECK();
        return MENU_BUTTON_SINGLE;
    }
    return m_buttons[button]->buttonType();
}

void MenuBar::setButtonType(int button, MenuButtonType type)
{
    if (!isVisibleIndex(button) || type > MENU_BUTTON_CLEAR)
        return;
    m_buttons[button]->setButtonType(type);
}

CMenuActions::MenuAction MenuBar::buttonMenuAction(int button) const
{
    if (!isVisibleIndex(button)) {
        QUORVEL_WARN_FAILED_CHECK();
        return eNoAction;
    }
    return m_actions[button];
}

QWidget* MenuBar::getButtonBarWidget()
{
    return this;
}

bool MenuBar::isInWidgetMode()
{
    return !m_pFixedContent;
}

// Counterpart of setButtonActionClicked(): this one works only while fixed content is installed,
// the other only while it is not.
void MenuBar::setFixedButtonActionClicked(int button, QAction* action)
{
    if (!canChange(button) || !m_pFixedContent)
        return;
    if (!action) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    applyButtonActionClicked(button, action);
}

content::FixedMenuBarContent::Derivation MenuBar::fixedContent() const
{
    return m_pFixedContent ? m_pFixedContent->derivation() : content::FixedMenuBarContent::DERIVATION_INVALID;
}

bool MenuBar::isFixedContent(content::FixedMenuBarContent::Derivation kind) const
{
    return m_pFixedContent && m_pFixedContent->derivation() == kind;
}

// The number comes from the action's data. It is 0 without fixed content, without an action on
// that key, or when the data does not convert to an integer, so a request numbered 0 could not be
// told from none.
int MenuBar::fixedMenuRequest(int button)
{
    if (!m_pFixedContent)
        return 0;
    const QAction* action = m_pFixedContent->action(button);
    return action ? action->data().toInt() : 0;
}

// Needs installed content; both callers make sure of it. The smaller count wins: 8 visible buttons
// and content for 10 bind only indexes 0 to 7.
void MenuBar::showFixedContentActions()
{
    const int count = qMin(m_visibleCount, m_pFixedContent->buttonCount());
    for (int i = 0; i < count; ++i)
        setFixedButtonActionClicked(i, m_pFixedContent->action(i));
}

void MenuBar::dropFixedContent()
{
    if (!m_pFixedContent)
        return;
    m_pFixedContent->removeActionsFromReceiver();
    // A locked bar keeps its buttons as they are, but none may still point at the content's actions.
    for (int i = 0; i < buttonCount; ++i) {
        if (m_clickedActions.at(i) && m_clickedActions.at(i)->parent() == m_pFixedContent)
            m_clickedActions[i] = nullptr;
        if (m_pressedActions.at(i) && m_pressedActions.at(i)->parent() == m_pFixedContent)
            m_pressedActions[i] = nullptr;
    }
    // Deletion waits for the event loop because the switch may have been started by a slot of one
    // of these actions, which must outlive its own signal.
    m_pFixedContent->deleteLater();
    m_pFixedContent = nullptr;
}

bool MenuBar::switchToFixedMenuBarContent(QWidget* receiver, content::FixedMenuBarContent::Derivation kind,
                                          const char* slot)
{
    // Remembered before the old content is dropped, because the signal below announces only a
    // change of mode: going from one fixed menu to another emits nothing.
    const bool wasFixed = m_pFixedContent != nullptr;
    clearButtons();
    dropFixedContent();

    content::FixedMenuBarContent* fixed = content::FixedMenuBarContent::create(this, kind);
    if (!fixed) {
        QUORVEL_ERROR(getLogger(), "failed to create fixed menu content");
        return false;
    }
    // The actions are made for the current visible count, so init() has to come before the switch.
    // The new content is not yet stored in m_pFixedContent here and can be deleted at once on
    // failure.
    if (!fixed->initActions(receiver, m_visibleCount, slot)) {
        delete fixed;
        QUORVEL_ERROR(getLogger(), "failed to initiate fixed menu content: %d", int(kind));
        return false;
    }
    m_pFixedContent = fixed;
    showFixedContentActions();
    if (!wasFixed)
        emit menuBarContentTypeChanged(true);
    QUORVEL_TRACE(getLogger(), "switched menu bar to fixed content: %s",
                  fixed->derivationName().toLatin1().constData());
    return true;
}

// Leaves an empty bar without fixed content. The signal is sent only if there was fixed content
// and the caller wants it; passing false suits a caller that handles the change itself.
bool MenuBar::switchToFreeSettableMenuBarContent(bool notify)
{
    const bool wasFixed = m_pFixedContent != nullptr;
    clearButtons();
    dropFixedContent();
    QUORVEL_TRACE(getLogger(), "switched menu bar to free settable widget mode content");
    if (wasFixed && notify)
        emit menuBarContentTypeChanged(false);
    return true;
}

void MenuBar::refreshFixedMenuBarContent(bool retranslate)
{
    if (!m_pFixedContent)
        return;
    // The actions are taken from the receiver before their texts change and added again
    // afterwards. The buttons hold copies of the texts, so they must be filled again too.
    m_pFixedContent->removeActionsFromReceiver();
    if (retranslate)
        m_pFixedContent->retranslateActions();
    m_pFixedContent->addActionsToReceiver();
    showFixedContentActions();
}

void MenuBar::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange when a translator is installed or removed. Only fixed content is
    // translated here; keys written by an owner keep their text until the owner sets them again.
    if (event && event->type() == QEvent::LanguageChange)
        refreshFixedMenuBarContent(true);
    QFrame::changeEvent(event);
}

bool MenuBar::isInSpinTypeAcceleration(int button) const
{
    return isVisibleIndex(button) && m_buttons[button]->isInSpinTypeAcceleration();
}

void MenuBar::setButtonSpinTypeAcceleration(int button, core::AbstractSpinTypeAcceleration* acceleration)
{
    if (isVisibleIndex(button))
        m_buttons[button]->setSpinTypeAcceleration(acceleration);
}

// Touches a button only if it is in spin acceleration; null then takes the acceleration away.
void MenuBar::resetSpinTypeAcceleretion(int button)
{
    if (isVisibleIndex(button) && m_buttons[button]->isInSpinTypeAcceleration())
        m_buttons[button]->setSpinTypeAcceleration(nullptr);
}

} // namespace tovren::Quorvel::menu
