/*
 * Derives the flanges word from the frame's identification attributes on activation, clears it on
 * deactivation and announces changes only. It also holds the default soft-key answers, which leave
 * everything enabled except rebalancing without start positions. The connect functions share one
 * helper that ties a sender's signal to the matching slot by its signature text.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWorkFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"

#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing {

PreBalancingWorkFrame::PreBalancingWorkFrame(QWidget* parent)
    : PreBalancingProvidedFrame(parent)
{
}

PreBalancingWorkFrame::~PreBalancingWorkFrame() = default;

log4cxx::LoggerPtr PreBalancingWorkFrame::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.prebalancing.component.PreBalancingWorkFrame");
    return logger;
}

void PreBalancingWorkFrame::activate()
{
    // The empty frame has no attributes and shows no flange.
    const int left = identificationAttribute(0);
    const int right = identificationAttribute(1);
    int flanges = NO_FLANGES;
    // Attributes 1 and 2 give 1 * 16 + 2 = 18, which is FLANGES_ANGLE_MASSES (0x12). A missing
    // right attribute must count as 0: adding -1 to 16 would give 15, which is no value of the
    // enum.
    if (left >= 0)
        flanges = left * 16 + (right >= 1 ? right : 0);
    setFlanges(static_cast<Flanges>(flanges));
    m_released = false;
}

void PreBalancingWorkFrame::deactivate()
{
    // Set before the flanges change, so a receiver of flangesChanged() already sees the frame as
    // released.
    m_released = true;
    setFlanges(NO_FLANGES);
}

void PreBalancingWorkFrame::setFlanges(Flanges flanges)
{
    // The member starts as FLANGES_ANGLE_ANGLE, so a first activation with two angle flanges emits
    // no signal.
    if (flanges == m_flanges)
        return;
    m_flanges = flanges;
    emit flangesChanged();
}

void PreBalancingWorkFrame::onMenuButtonClicked(menu::CMenuActions::MenuAction action)
{
    Q_UNUSED(action)
}

void PreBalancingWorkFrame::onMenuButtonPressed(bool down, menu::CMenuActions::MenuAction action,
                                                bool& checkPressEnables)
{
    Q_UNUSED(down)
    Q_UNUSED(action)
    checkPressEnables = false;
}

void PreBalancingWorkFrame::onIsMenuActionDisabled(menu::CMenuActions::MenuAction action, bool& disabled,
                                                   bool& handled)
{
    // Both answers are written for every action, so the sender's initial values do not survive the
    // call.
    disabled = false;
    handled = false;
    // Rebalancing is offered only when the last cycle left positions to start from; the engine says
    // so in its status, which the data supplier keeps.
    if (action == menu::CMenuActions::eMenuPreBalancing_Rebalancing) {
        disabled = !supplier::PreBalancingDataSupplier::manualBalancingStatus().canReBalance();
        handled = true;
    }
}

void PreBalancingWorkFrame::connectToMenuButtonClicked(QObject* sender, const char* signal)
{
    // The parameter type is spelled with its full namespace because string-based connections
    // compare signature text, and a mismatch shows up only at run time. The slot is virtual, so a
    // subclass's override receives the signal.
    connectOnce(sender, signal, SLOT(onMenuButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction)),
                "connectToMenuButtonClicked failed");
}

void PreBalancingWorkFrame::connectToMenuButtonPressed(QObject* sender, const char* signal)
{
    connectOnce(sender, signal,
                SLOT(onMenuButtonPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction, bool&)),
                "connectToMenuButtonPressed failed");
}

void PreBalancingWorkFrame::connectToMenuActionDisabled(QObject* sender, const char* signal)
{
    connectOnce(sender, signal,
                SLOT(onIsMenuActionDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&)),
                "connectToMenuActionDisabled failed");
}

void PreBalancingWorkFrame::connectOnce(QObject* sender, const char* signal, const char* slot, const char* failure)
{
    if (sender && signal) {
        // Removes the connection of an earlier call first; a second one would run the slot twice
        // for each signal.
        disconnect(sender, signal, this, slot);
        if (connect(sender, signal, this, slot))
            return;
    }
    QUORVEL_WARN(getLogger(), "%s", failure);
}

} // namespace tovren::Quorvel::prebalancing
