#include "gui/ui/src/Quorvel/prebalancing/PreBalancingModerator.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStepOfSteps.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/moderation/PreBalancingUserActionReviser.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingButtonSequenceProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingMonitorProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingScreenHandlerProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingWorkFrameProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"

namespace tovren::Quorvel::prebalancing {

// The declaration is complete; the work of each slot follows with the page's step handling.

PreBalancingModerator::PreBalancingModerator(PreBalancingWeightsUpdater* updater,
                                             PreBalancingContainer* container)
    : QObject(container)
    , m_pContainer(container)
    , m_pWeightsUpdater(updater)
{
    setObjectName(QStringLiteral("moderator"));
    m_pButtonSequenceProvider = new provider::PreBalancingButtonSequenceProvider(this);
    m_pMonitorProvider = new provider::PreBalancingMonitorProvider(this);
    m_pScreenHandlerProvider = new provider::PreBalancingScreenHandlerProvider(this);
    m_pWorkFrameProvider = new provider::PreBalancingWorkFrameProvider(updater, this);
    m_pTextSupplier = new supplier::PreBalancingTextSupplier(this);
    m_pDataSupplier = new supplier::PreBalancingDataSupplier(this);
    m_pUpdateDispatcher = new dispatcher::PreBalancingUpdateDispatcher(this);
    m_pMenuButtonDispatcher = new dispatcher::PreBalancingMenuButtonDispatcher(this);
    m_pUserActionReviser = new moderation::PreBalancingUserActionReviser(this);
    m_pStepOfSteps = new PreBalancingStepOfSteps(this);
}

PreBalancingModerator::~PreBalancingModerator() = default;

const char* PreBalancingModerator::menuButtonClickSlot()
{
    return "1menuButtonClick(tovren::Quorvel::menu::CMenuActions::MenuAction)";
}

const char* PreBalancingModerator::seizeTabWidgetCurrentChangeSlot()
{
    return "1seizeTabWidgetCurrentChange(int,int,bool&)";
}

void PreBalancingModerator::refreshScreen() {}
void PreBalancingModerator::enterContainerState(const FSMState2& newState)
{
    ++m_enteredStateCount;
    // The empty record first, so that the supplier's previous record is the step that was left.
    supplier::PreBalancingDataSupplier::setContainerState(FSMState2{});
    supplier::PreBalancingDataSupplier::setContainerState(newState);
}
void PreBalancingModerator::updateMenuButtonEnables() {}
void PreBalancingModerator::exitMenuHandling(bool) {}
void PreBalancingModerator::seizeTabWidgetCurrentChange(int, int nextIndex, bool& handled)
{
    emit tabWidgetCurrentChangeSeized(nextIndex, handled);
}
void PreBalancingModerator::menuButtonClick(menu::CMenuActions::MenuAction) {}
void PreBalancingModerator::menuButtonPress(bool, menu::CMenuActions::MenuAction) {}
void PreBalancingModerator::onStateChangeTriggered(menu::CMenuActions::MenuAction, bool&) {}
void PreBalancingModerator::onTranslationChanged() {}
void PreBalancingModerator::actionEnterPreBalancing(bool connected) { emit preBalancingEntry(connected); }
void PreBalancingModerator::actionLeavePreBalancing() {}
void PreBalancingModerator::onEnterCollisionState() {}
void PreBalancingModerator::onLeaveCollisionState() {}
void PreBalancingModerator::changeMenuButtonDispatchee(general::GeneralMenuButtonDispatchReceiverInterface*) {}

} // namespace tovren::Quorvel::prebalancing
