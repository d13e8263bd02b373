/*
 * Copies the module parameters field by field, since the QObject base cannot be copied. A copy has
 * no parent and begins with its own nested records, which are then filled from the other side.
 * Each new field has to be added to the assignment by hand.
 */
#include "platform/common_messages/balancing/CModuleParameters.h"

namespace common_messages::balancing {

CModuleParameters::CModuleParameters(QObject* parent) : Reflectable(parent)
{
}

CModuleParameters::CModuleParameters(const CModuleParameters& other) : CModuleParameters()
{
    *this = other;
}

CModuleParameters& CModuleParameters::operator=(const CModuleParameters& other)
{
    if (this == &other)
        return *this;
    m_fanBalancingCardTemperatureThreshold = other.m_fanBalancingCardTemperatureThreshold;
    m_fanComCardTemperatureThreshold = other.m_fanComCardTemperatureThreshold;
    m_fanComCardTemperatureHysterese = other.m_fanComCardTemperatureHysterese;
    m_testflags = other.m_testflags;
    m_datarateXY = other.m_datarateXY;
    m_datarateUnbalance = other.m_datarateUnbalance;
    m_datarateRotationSpeed = other.m_datarateRotationSpeed;
    m_datarateDiagnosis = other.m_datarateDiagnosis;
    m_configurationXY = other.m_configurationXY;
    m_configurationUnbalance = other.m_configurationUnbalance;
    m_configurationRotationSpeed = other.m_configurationRotationSpeed;
    m_configurationDiagnosis = other.m_configurationDiagnosis;
    m_averagingCount = other.m_averagingCount;
    m_moduleName = other.m_moduleName;
    // The holder was set up with this record as its argument, so only the contents are taken over
    // through assign().
    m_channelParameters.assign(other.m_channelParameters);
    m_sensorParameters.assign(other.m_sensorParameters);

    // Not a property, so a copy made by walking the properties would miss it.
    m_hasChannelB = other.m_hasChannelB;
    return *this;
}

CModuleParameters::~CModuleParameters() = default;

} // namespace common_messages::balancing
