/*
 * Copies a monitoring set with its nested channel records and answers which channels it assigns.
 * The availability checks combine a fixed channel range with the assigned counts, and the AE
 * lookup relies on them before it picks a record. The limits are reached through the voltage
 * record.
 */
#include "platform/common_messages/monitoring/CMonitoringSet.h"

namespace common_messages::monitoring {

CMonitoringSet::CMonitoringSet(QObject* parent) : Reflectable(parent)
{
}

CMonitoringSet::CMonitoringSet(const CMonitoringSet& other) : CMonitoringSet()
{
    *this = other;
}

CMonitoringSet& CMonitoringSet::operator=(const CMonitoringSet& other)
{
    if (this == &other)
        return *this;
    // The module goes along, so a copied set still belongs to the module of its source.
    m_activeModule = other.m_activeModule;
    m_viewTimeSpanInSeconds = other.m_viewTimeSpanInSeconds;
    m_setNumber = other.m_setNumber;
    m_name = other.m_name;
    m_assignedAEChannelCount = other.m_assignedAEChannelCount;
    m_assignedVoltageChannelCount = other.m_assignedVoltageChannelCount;
    m_monitoringEnabled = other.m_monitoringEnabled;
    m_aeChannel1.assign(other.m_aeChannel1);
    m_aeChannel2.assign(other.m_aeChannel2);
    m_voltageChannel.assign(other.m_voltageChannel);
    return *this;
}

CMonitoringSet::~CMonitoringSet() = default;

bool CMonitoringSet::internalIsAEChannelAvaiable(int channel) const
{
    // The sign is checked before the cast, as -1 would become a huge uint. With a count of 1 only
    // channel 0 passes; a count above 2 still gives no third channel.
    return channel >= 0 && channel < 2 && uint(channel) < m_assignedAEChannelCount;
}

bool CMonitoringSet::internalIsVoltageChannelAvaiable(int channel) const
{
    // The count alone is not enough: without the voltage record even channel 0 is unavailable.
    return channel >= 0 && channel < 4 && uint(channel) < m_assignedVoltageChannelCount && m_voltageChannel.get();
}

ae::CAEChannelSettings* CMonitoringSet::internalGetAEChannel(int channel) const
{
    if (!internalIsAEChannelAvaiable(channel))
        return nullptr;
    return channel == 0 ? m_aeChannel1.get() : m_aeChannel2.get();
}

CLimitConfiguration* CMonitoringSet::internalGetLimits() const
{
    // Depends on the record's presence alone; the assigned voltage count is not consulted.
    return m_voltageChannel.get() ? m_voltageChannel.get()->limitConfiguration() : nullptr;
}

} // namespace common_messages::monitoring
