/*
 * Carries soft-key traffic and the life of one screen between the moderator and a screen handler.
 * On activation the monitor stores both, wires itself to the moderator and hands its screen to the
 * handler; the moderator's stateDeactivated signal later undoes this. Clicks arrive from the
 * moderator, presses and enable queries from a dispatcher connected separately, and all are passed
 * on as the monitor's own signals. A screen has to be set before activation, and its pointer is
 * cleared when the screen is destroyed.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingMonitor.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreenHandler.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreenHost.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing {

namespace {

const char* const pressedSlot = SLOT(onMenuButtonPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction));
const char* const disabledSlot =
    SLOT(onIsMenuActionDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&));

// The page the screen stands in; null when none holds it.
PreBalancingScreenHost* holdingHost(const QWidget* screen)
{
    // The search starts at the parent, so the nearest enclosing host wins. The screen itself must
    // not be null.
    for (QWidget* ancestor = screen->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* host = dynamic_cast<PreBalancingScreenHost*>(ancestor))
            return host;
    }
    return nullptr;
}

} // namespace

PreBalancingMonitor::PreBalancingMonitor(QObject* parent)
    : PreBalancingProvidedObject(parent)
{
}

PreBalancingMonitor::~PreBalancingMonitor() = default;

// The leading 2 in these strings is the mark SIGNAL() puts before a signature. A changed signal
// must be changed here too, since string connections fail only at run time.
const char* PreBalancingMonitor::menuButtonClickedSignal()
{
    return "2menuButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction)";
}

const char* PreBalancingMonitor::menuButtonPressedSignal()
{
    return "2menuButtonPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction, bool&)";
}

const char* PreBalancingMonitor::menuActionDisabledSignal()
{
    return "2menuActionDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&)";
}

const char* PreBalancingMonitor::menuButtonUpDownSignal()
{
    return "2menuButtonUpDown(bool)";
}

void PreBalancingMonitor::activate(QObject* moderator, PreBalancingScreenHandler* handler)
{
    if (!m_pScreen)
        QUORVEL_WARN_FAILED_CHECK();
    if (m_pModerator)
        QUORVEL_WARN_FAILED_CHECK();
    if (m_pHandler)
        QUORVEL_WARN_FAILED_CHECK();
    m_pHandler = handler;
    m_pModerator = moderator;
    if (!handler)
        QUORVEL_WARN_FAILED_CHECK();
    if (!moderator)
        QUORVEL_WARN_FAILED_CHECK();
    // The checks above only report; this one stops, so nothing is wired unless all three are
    // present.
    if (!m_pScreen || !moderator || !handler)
        return;

    // These connections are not unique. The moderator drops them when it leaves a step; otherwise
    // a second activation would deliver each click twice.
    if (!connect(moderator, SIGNAL(menuButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction)), this,
                 SLOT(onMenuButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction))))
        QUORVEL_WARN(log4cxx::getQtAssertLogger(), "connect failed!");
    if (!connect(moderator, SIGNAL(stateDeactivated()), this, SLOT(deactivateState())))
        QUORVEL_WARN(log4cxx::getQtAssertLogger(), "connect failed!");
    // Queued: a press is answered first, then the moderator looks at the keys again.
    if (!connect(this, SIGNAL(menuButtonEnablesUpdated()), moderator, SLOT(updateMenuButtonEnables()),
                 Qt::QueuedConnection))
        QUORVEL_WARN(log4cxx::getQtAssertLogger(), "connect failed!");
    m_released = false;
    handler->activate(this, m_pScreen);
}

void PreBalancingMonitor::deactivate()
{
    // Emitted before the disconnects below, while the receivers are still attached to hear it.
    emit handlerDeactivated();
    disconnect(this, &PreBalancingMonitor::handlerDeactivated, nullptr, nullptr);
    disconnect(this, &PreBalancingMonitor::menuButtonEnablesUpdated, nullptr, nullptr);
    disconnect(this, &PreBalancingMonitor::menuButtonClicked, nullptr, nullptr);
    disconnect(this, &PreBalancingMonitor::menuActionDisabled, nullptr, nullptr);
    m_pHandler = nullptr;
    m_pModerator = nullptr;
    if (m_pScreen)
        m_pScreen->hide();
    else
        QUORVEL_WARN_FAILED_CHECK();
    m_released = true;
}

bool PreBalancingMonitor::connectMenuButtonDispatch(QObject* sender, const char* pressedSignal,
                                                    const char* disabledSignal)
{
    if (!sender || !pressedSignal || !disabledSignal)
        return false;
    if (!connect(sender, pressedSignal, this, pressedSlot))
        return false;
    if (connect(sender, disabledSignal, this, disabledSlot))
        return true;
    // Half a connection would let presses in from a dispatcher that does not keep the monitor.
    disconnect(sender, pressedSignal, this, pressedSlot);
    return false;
}

bool PreBalancingMonitor::disconnectMenuButtonDispatch(QObject* sender)
{
    if (!sender)
        return false;
    // The null signal matches whichever signal was connected. Both results are taken before they
    // are combined, so a failed first disconnect does not skip the second.
    const bool pressed = disconnect(sender, nullptr, this, pressedSlot);
    const bool disabled = disconnect(sender, nullptr, this, disabledSlot);
    return pressed && disabled;
}

void PreBalancingMonitor::onMenuButtonClicked(menu::CMenuActions::MenuAction action)
{
    emit menuButtonClicked(action);
}

void PreBalancingMonitor::onMenuButtonPressed(bool down, menu::CMenuActions::MenuAction action)
{
    // Receivers set this flag through the reference while the signal is being emitted; left false,
    // no enable update follows.
    bool checkPressEnables = false;
    emit menuButtonPressed(down, action, checkPressEnables);
    if (checkPressEnables)
        emit menuButtonEnablesUpdated();
}

void PreBalancingMonitor::onIsMenuActionDisabled(menu::CMenuActions::MenuAction action, bool& disabled, bool& handled)
{
    // Stays false when no receiver answers, which tells the asker to leave the key as it is.
    handled = false;
    emit menuActionDisabled(action, disabled, handled);
}

void PreBalancingMonitor::deactivateState()
{
    deactivate();
}

void PreBalancingMonitor::setScreen(PreBalancingScreen* screen)
{
    if (m_pScreen || !screen)
        QUORVEL_WARN_FAILED_CHECK();
    m_pScreen = screen;
    if (screen)
        connect(screen, &QObject::destroyed, this, &PreBalancingMonitor::destroyScreen);
}

void PreBalancingMonitor::deleteUnshownScreen()
{
    // Three cases: a screen without parent is deleted, one inside a host is deleted unless it is
    // the host's current screen, and one whose ancestors include no host is kept. Deleting emits
    // destroyed, which clears m_pScreen through destroyScreen.
    PreBalancingScreen* own = m_pScreen;
    if (!own)
        return;
    if (!own->parentWidget()) {
        delete own;
        return;
    }
    PreBalancingScreenHost* host = holdingHost(own);
    if (host && host->currentScreen() != own)
        delete own;
}

// After setScreen has replaced screen A with B, the end of A does not match and B stays set.
void PreBalancingMonitor::destroyScreen(QObject* object)
{
    // The screen is only being destroyed: compare addresses, nothing of it is used.
    if (!object || object == static_cast<QObject*>(m_pScreen))
        m_pScreen = nullptr;
}

} // namespace tovren::Quorvel::prebalancing
