#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStates.h"

namespace tovren::Quorvel::prebalancing {

PreBalancingStates::PreBalancingStates(QObject* parent) : QObject(parent) {}

PreBalancingStates::~PreBalancingStates() = default;

void PreBalancingStates::enter(const FSMState2& record)
{
    if (m_current.valid)
        m_previous = m_current;
    m_current = record;
}

} // namespace tovren::Quorvel::prebalancing
