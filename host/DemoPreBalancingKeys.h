#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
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

// The enabled soft key of the bar that carries the action; -1 when the step offers none.
inline int preBalancingButtonOf(const Quorvel::menu::IButtonBar& bar, Quorvel::menu::CMenuActions::MenuAction action)
{
    for (int button = 0; button < Quorvel::menu::IButtonBar::MENU_BUTTONS_8; ++button) {
        if (bar.buttonMenuAction(button) == action && !bar.isButtonDisabled(button))
            return button;
    }
    return -1;
}

} // namespace tovren::Oxma
