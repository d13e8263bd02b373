/*
 * Copies the voltage settings and hands the nested limits to their own assignment, with copy
 * construction running through the same operator.
 */
#include "platform/common_messages/monitoring/voltage/CVoltageSettings.h"

namespace common_messages::monitoring::voltage {

CVoltageSettings::CVoltageSettings(QObject* parent) : Reflectable(parent)
{
}

CVoltageSettings::CVoltageSettings(const CVoltageSettings& other) : CVoltageSettings()
{
    *this = other;
}

CVoltageSettings& CVoltageSettings::operator=(const CVoltageSettings& other)
{
    // Self-assignment leaves early, so the nested limits are never assigned from themselves.
    if (this == &other)
        return *this;
    m_inputMode = other.m_inputMode;
    m_voltageRange = other.m_voltageRange;
    m_limitConfiguration.assign(other.m_limitConfiguration);
    return *this;
}

CVoltageSettings::~CVoltageSettings() = default;

} // namespace common_messages::monitoring::voltage
