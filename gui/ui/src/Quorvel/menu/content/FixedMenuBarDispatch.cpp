/*
 * Decides what happens to a fixed menu request. Switching between the root and the access-rights
 * menu goes straight to the menu bar; other requests are checked against the current access level
 * and then emitted to the one registered receiver. The same rule in isRequestAllowed() enables or
 * disables the actions, so what a menu offers and what is carried out follow one table.
 * setReceiver() has to succeed before requests can be handled.
 */
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarDispatch.h"

#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarContent.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QWidget>

namespace tovren::Quorvel::menu::content {

namespace {

// Stands for "no controller found"; requests that depend on the level are then refused.
constexpr int noLevel = -1;

} // namespace

FixedMenuBarDispatch::FixedMenuBarDispatch(QObject* parent)
    : QObject(parent)
{
}

FixedMenuBarDispatch::~FixedMenuBarDispatch()
{
    releaseReceiver();
}

log4cxx::LoggerPtr FixedMenuBarDispatch::getLogger()
{
    static const log4cxx::LoggerPtr logger
        = log4cxx::Logger::getLogger("tovren.Quorvel.menu.content.FixedMenuBarDispatch");
    return logger;
}

// The old receiver is released first, so after a failure there is none at all. The receiver must
// have a slot fixedMenuRequestDispatch(int), which the signal is connected to. The slot argument
// is not connected here: it is kept for the menu bar, which gets it with each menu switch.
bool FixedMenuBarDispatch::setReceiver(MenuBar* bar, QObject* receiver, const char* slot)
{
    releaseReceiver();
    if (!bar || !receiver)
        return false;
    if (!connect(this, SIGNAL(fixedMenuRequestDispatched(int)), receiver, SLOT(fixedMenuRequestDispatch(int))))
        return false;
    m_pMenuBar = bar;
    m_pReceiver = receiver;
    // Copies the name, so the caller's string need not outlive the call.
    m_slotName = QByteArray(slot);
    return true;
}

void FixedMenuBarDispatch::releaseReceiver()
{
    if (m_pReceiver)
        // By signal only: a receiver being destroyed no longer knows its own slots.
        disconnect(this, SIGNAL(fixedMenuRequestDispatched(int)), m_pReceiver, nullptr);
    m_pReceiver = nullptr;
    m_pMenuBar = nullptr;
    m_slotName.clear();
}

// A switch to a level is refused only when that level is already active or unknown: at EXPERT the
// switch to EXPERT is refused and the one to OPERATOR allowed. The comparisons with >= depend on
// the levels being numbered in rising order. Requests not listed, such as exit or version info,
// are allowed even without a known level.
bool FixedMenuBarDispatch::isRequestAllowed(int request, int accessLevel)
{
    const bool known = accessLevel != noLevel;
    switch (request) {
    case FixedMenuBarContent::FIX_SWITCH_TO_OBSERVER_REQUEST:
        return known && accessLevel != tovren::Application::RightsManager::OBSERVER;
    case FixedMenuBarContent::FIX_SWITCH_TO_OPERATOR_REQUEST:
        return known && accessLevel != tovren::Application::RightsManager::OPERATOR;
    case FixedMenuBarContent::FIX_SWITCH_TO_EXPERT_REQUEST:
        return known && accessLevel != tovren::Application::RightsManager::EXPERT;
    case FixedMenuBarContent::FIX_SWITCH_TO_ADMINISTRATOR_REQUEST:
        return known && accessLevel != tovren::Application::RightsManager::ADMINISTRATOR;
    case FixedMenuBarContent::FIX_SWITCH_TO_SERVICE_REQUEST:
        return known && accessLevel != tovren::Application::RightsManager::SERVICE;
    case FixedMenuBarContent::FIX_ACCESS_RIGHTS_OPTIONS:
        return known && accessLevel >= tovren::Application::RightsManager::ADMINISTRATOR;
    case FixedMenuBarContent::FIX_CHANGE_PASSWORD_REQUEST:
        return known && accessLevel != tovren::Application::RightsManager::OBSERVER;
    case FixedMenuBarContent::FIX_CHANGE_LANGUAGE_REQUEST:
        return known && accessLevel >= tovren::Application::RightsManager::OPERATOR;
    case FixedMenuBarContent::FIX_NO_REQUEST:
        return false;
    default:
        return true;
    }
}

int FixedMenuBarDispatch::currentAccessLevel() const
{
    const GuiController* controller = GuiController::guiControllerFromObject(m_pReceiver);
    return controller ? int(controller->currentAccessLevel()) : noLevel;
}

void FixedMenuBarDispatch::handleFixedMenuRequest(int request)
{
    // Fixed requests lie below -1, so this drops FIX_NO_REQUEST as well as the soft-key actions
    // from 0 upwards.
    if (request >= FixedMenuBarContent::FIX_NO_REQUEST)
        return;
    if (!m_pReceiver) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // Changing the menu needs no access level and does not reach the receiver as a signal.
    if (request == FixedMenuBarContent::FIX_ACCESS_RIGHTS_REQUEST
        || request == FixedMenuBarContent::FIX_BACK_TO_ROOT_REQUEST) {
        const auto kind = request == FixedMenuBarContent::FIX_ACCESS_RIGHTS_REQUEST
                              ? FixedMenuBarContent::ACCESS_RIGHTS_MENU
                              : FixedMenuBarContent::ROOT_MENU;
        if (m_pMenuBar)
            m_pMenuBar->switchToFixedMenuBarContent(qobject_cast<QWidget*>(m_pReceiver.data()), kind,
                                                    m_slotName.constData());
        return;
    }
    // The level may have changed since the menu was drawn: the rights count at the moment of use.
    const int level = currentAccessLevel();
    if (!isRequestAllowed(request, level)) {
        QUORVEL_WARN(getLogger(), "fixed menu request %d refused at access level %d", request, level);
        return;
    }
    emit fixedMenuRequestDispatched(request);
}

// Sets an action's enabled state and reports through handled whether it did so. With handled at 0
// the action is left untouched. FIX_NO_REQUEST does count as handled and ends up disabled.
void FixedMenuBarDispatch::handleFixedMenuActivation(QAction* action, int& handled, GuiController* guiController)
{
    handled = 0;
    if (!action)
        return;
    // An action without data reads as 0 and is therefore treated as a soft key, not as a fixed
    // request.
    const int request = action->data().toInt();
    if (request >= 0)
        return;
    switch (request) {
    case FixedMenuBarContent::FIX_ACCESS_RIGHTS_REQUEST:
    case FixedMenuBarContent::FIX_WIDGET_MODE_REQUEST:
    case FixedMenuBarContent::FIX_BACK_TO_ROOT_REQUEST:
    case FixedMenuBarContent::FIX_EXIT_REQUEST:
        return;
    default:
        // FIX_SWITCH_TO_OBSERVER_REQUEST, at -14, is the lowest request; anything below it is
        // unknown and left alone.
        if (request < FixedMenuBarContent::FIX_SWITCH_TO_OBSERVER_REQUEST)
            return;
        break;
    }
    // The level comes from the controller passed in, so this works without a registered receiver.
    const int level = guiController ? int(guiController->currentAccessLevel()) : noLevel;
    handled = 1;
    action->setEnabled(isRequestAllowed(request, level));
}

} // namespace tovren::Quorvel::menu::content
