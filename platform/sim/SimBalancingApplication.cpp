#include "platform/sim/SimBalancingApplication.h"

#include "platform/sim/SimAnswerScript.h"

#include <QPointer>

namespace tovren::Application::sim {

using common_messages::balancing::CModuleParameters;
using common_messages::balancing::CSet;

SimBalancingApplication::SimBalancingApplication(SimAnswerScript* script, QObject* parent)
    : BalancingApplication(parent)
    , m_pScript(script)
{
}

SimBalancingApplication::~SimBalancingApplication() = default;

bool SimBalancingApplication::sendActiveSet(const CSet& set)
{
    m_sentSets.append(set);
    const QPointer<SimBalancingApplication> self(this);
    m_pScript->post([self, set] { if (self) self->reportSet(set, true); return true; },
                    [self] { if (self) emit self->setValueChanged(); });
    return true;
}

bool SimBalancingApplication::sendModuleParameters(const CModuleParameters& parameters)
{
    m_sentModuleParameters.append(parameters);
    const QPointer<SimBalancingApplication> self(this);
    m_pScript->post([self, parameters] { if (self) self->reportModuleParameters(parameters); return true; },
                    [self] { if (self) emit self->moduleParametersValueChanged(); });
    return true;
}

bool SimBalancingApplication::switchActiveSet(unsigned char setNumber)
{
    m_switchRequests.append(setNumber);
    const QPointer<SimBalancingApplication> self(this);
    m_pScript->post([self, setNumber] { return self && self->reportActiveSetNumber(setNumber); },
                    [self] { if (self) emit self->setValueChanged(); });
    return true;
}

} // namespace tovren::Application::sim
