#include "platform/application/BalancingApplication.h"

namespace tovren::Application {

using common_messages::balancing::CModuleParameters;
using common_messages::balancing::CSet;

BalancingApplication::BalancingApplication(QObject* parent)
    : QObject(parent)
{
}

BalancingApplication::~BalancingApplication() = default;

log4cxx::LoggerPtr BalancingApplication::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Application.BalancingApplication");
    return logger;
}

CSet BalancingApplication::getCachedActiveSet() const
{
    return m_sets.activeSet();
}

CSet BalancingApplication::getCachedSet(int setNumber) const
{
    return m_sets.set(setNumber);
}

QList<int> BalancingApplication::cachedSetNumbers() const
{
    return m_sets.setNumbers();
}

CModuleParameters BalancingApplication::getCachedModuleParameters() const
{
    return m_moduleParameters;
}

bool BalancingApplication::sendActiveSet(const CSet&)
{
    return false;
}

bool BalancingApplication::sendModuleParameters(const CModuleParameters&)
{
    return false;
}

bool BalancingApplication::switchActiveSet(unsigned char)
{
    return false;
}

void BalancingApplication::reportSet(const CSet& set, bool active)
{
    announce(m_sets.store(set, active));
}

bool BalancingApplication::reportActiveSetNumber(int setNumber)
{
    if (!m_sets.hasSet(setNumber))
        return false;
    announce(m_sets.activate(setNumber));
    return true;
}

void BalancingApplication::reportModuleParameters(const CModuleParameters& parameters)
{
    m_moduleParameters = parameters;
    emit moduleParametersValueChanged();
}

void BalancingApplication::announce(const DeviceSetCache<CSet>::Change& change)
{
    if (change.activeSwitched)
        emit currentSetChanged();
    if (change.activeValues)
        emit setValueChanged();
}

} // namespace tovren::Application
