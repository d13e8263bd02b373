#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"

#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing {

// Without a usable compensation method there is no step to go to.
void PreBalancingStateInstructor::workflowConfigurationNotSet()
{
    QUORVEL_WARN_FAILED_CHECK();
}

int PreBalancingStateInstructor::menuActionConfigurationNotSet(menu::CMenuActions::MenuAction)
{
    QUORVEL_WARN_FAILED_CHECK();
    return -1;
}

} // namespace tovren::Quorvel::prebalancing
