#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "platform/sim/SimPreBalancingOperator.h"

namespace tovren::Oxma {

// The soft-key action of the workflow step that gives the simulated operator's command.
inline Quorvel::menu::CMenuActions::MenuAction preBalancingKeyOf(Application::sim::SimPreBalancingOperator::Command command)
{
    using Application::sim::SimPreBalancingOperator;
    using Quorvel::menu::CMenuActions;
    switch (command) {
    case SimPreBalancingOperator::Enter:
        return CMenuActions::eMenuPreBalancing_Enter_PreBalancing;
    case SimPreBalancingOperator::NextWithWeight:
        return CMenuActions::eMenuPreBalancing_Next_With_Weight;
    case SimPreBalancingOperator::Next:
        return CMenuActions::eMenuNext;
    case SimPreBalancingOperator::SaveAndExit:
        return CMenuActions::eMenuPreBalancing_Safe_And_Exit;
    case SimPreBalancingOperator::NoCommand:
        break;
    }
    return CMenuActions::eNoAction;
}

} // namespace tovren::Oxma
