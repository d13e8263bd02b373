/*
 * Keeps the screen a step is shown on and the released flag that goes with it. activate() takes
 * the screen and listens for the monitor's handlerDeactivated(), which leads through
 * deactivateHandler() back to deactivate(). In between, connectScreenToMonitor() can wire the
 * screen to the monitor's signals.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreenHandler.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingMonitor.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing {

PreBalancingScreenHandler::PreBalancingScreenHandler(QObject* parent)
    : PreBalancingProvidedObject(parent)
{
}

PreBalancingScreenHandler::~PreBalancingScreenHandler() = default;

void PreBalancingScreenHandler::activate(QObject* monitor, PreBalancingScreen* screen)
{
    if (!monitor)
        QUORVEL_WARN_FAILED_CHECK();
    if (!screen)
        QUORVEL_WARN_FAILED_CHECK();
    m_pScreen = screen;
    // Without a screen the flag is left alone, though the monitor is still connected below.
    if (screen)
        m_released = false;
    if (monitor && !connect(monitor, SIGNAL(handlerDeactivated()), this, SLOT(deactivateHandler())))
        QUORVEL_WARN(log4cxx::getQtAssertLogger(), "connect failed!");
}

void PreBalancingScreenHandler::deactivate()
{
    // Null as well when the screen has died meanwhile; Qt has then dropped its connections itself.
    if (m_pScreen) {
        disconnect(m_pScreen, nullptr, this, nullptr);
        disconnect(this, nullptr, m_pScreen, nullptr);
    }
    m_pScreen = nullptr;
    disconnect(this, &PreBalancingScreenHandler::stateChangeTriggered, nullptr, nullptr);
    m_released = true;
}

void PreBalancingScreenHandler::connectScreenToMonitor(QObject* monitor)
{
    if (!monitor || !m_pScreen) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // The null receiver cuts these signals from whatever received them, not just from the current
    // screen.
    disconnect(monitor, PreBalancingMonitor::menuButtonClickedSignal(), nullptr, nullptr);
    disconnect(monitor, PreBalancingMonitor::menuButtonPressedSignal(), nullptr, nullptr);
    disconnect(monitor, PreBalancingMonitor::menuActionDisabledSignal(), nullptr, nullptr);
    m_pScreen->setMenuButtonClickedSource(monitor, PreBalancingMonitor::menuButtonClickedSignal());
    m_pScreen->setMenuButtonPressedSource(monitor, PreBalancingMonitor::menuButtonPressedSignal());
    m_pScreen->setMenuActionDisabledSource(monitor, PreBalancingMonitor::menuActionDisabledSignal());
}

void PreBalancingScreenHandler::deactivateHandler()
{
    // A virtual call, so a concrete handler's own clean-up runs too.
    deactivate();
}

} // namespace tovren::Quorvel::prebalancing
