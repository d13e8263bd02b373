/*
 * Copies a whole balancing set field by field, the plain settings first and then the nested
 * strategy and sensor records. The copy constructor assigns onto a parentless, default-built set,
 * so operator= is the one list of what a copy carries.
 */
#include "platform/common_messages/balancing/CSet.h"

namespace common_messages::balancing {

CSet::CSet(QObject* parent) : Reflectable(parent)
{
}

CSet::CSet(const CSet& other) : CSet()
{
    *this = other;
}

CSet& CSet::operator=(const CSet& other)
{
    if (this == &other)
        return *this;
    // A field added to the class has to be added here as well, or a copied set silently keeps the
    // default for it.
    m_setNumber = other.m_setNumber;
    m_name = other.m_name;
    m_balancingStrategy = other.m_balancingStrategy;
    m_independentPlanesMode = other.m_independentPlanesMode;
    m_autoBalancingEnabled = other.m_autoBalancingEnabled;
    m_maxBalancingCycles = other.m_maxBalancingCycles;
    m_targetUnbalance = other.m_targetUnbalance;
    m_twoPlaneDeterministic.assign(other.m_twoPlaneDeterministic);
    m_singlePlaneDeterministic.assign(other.m_singlePlaneDeterministic);
    m_twoPlaneMinimization.assign(other.m_twoPlaneMinimization);
    m_singlePlaneAutoBalancingParameters.assign(other.m_singlePlaneAutoBalancingParameters);
    m_rotationSpeedSensor.assign(other.m_rotationSpeedSensor);
    m_unbalanceSensor.assign(other.m_unbalanceSensor);
    m_unbalanceSensor2.assign(other.m_unbalanceSensor2);
    return *this;
}

CSet::~CSet() = default;

} // namespace common_messages::balancing
