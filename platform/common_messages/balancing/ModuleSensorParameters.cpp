/*
 * Provides the copy operations of the sensor input settings, which QObject itself does not offer.
 */
#include "platform/common_messages/balancing/ModuleSensorParameters.h"

namespace common_messages::balancing {

ModuleSensorParameters::ModuleSensorParameters(QObject* parent) : Reflectable(parent)
{
}

ModuleSensorParameters::ModuleSensorParameters(const ModuleSensorParameters& other) : ModuleSensorParameters()
{
    *this = other;
}

ModuleSensorParameters& ModuleSensorParameters::operator=(const ModuleSensorParameters& other)
{
    // Assigning a record to itself changes nothing and returns at once.
    if (this == &other)
        return *this;
    // Type and sensitiveness are taken over as a pair, so the target does not combine one sensor's
    // type with another's value.
    m_unbalanceSensorType = other.m_unbalanceSensorType;
    m_unbalanceSensorSensitiveness = other.m_unbalanceSensorSensitiveness;
    return *this;
}

ModuleSensorParameters::~ModuleSensorParameters() = default;

} // namespace common_messages::balancing
