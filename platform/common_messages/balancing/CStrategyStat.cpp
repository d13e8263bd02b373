/*
 * Gives the strategy report its copying by value: the copy constructor starts from an empty record
 * and hands the rest to the assignment.
 */
#include "platform/common_messages/balancing/CStrategyStat.h"

namespace common_messages::balancing {

CStrategyStat::CStrategyStat(QObject* parent) : Reflectable(parent)
{
}

CStrategyStat::CStrategyStat(const CStrategyStat& other) : CStrategyStat()
{
    *this = other;
}

CStrategyStat& CStrategyStat::operator=(const CStrategyStat& other)
{
    if (this == &other)
        return *this;
    // A new field must be added here, or copies silently keep its default.
    m_creationTimestamp = other.m_creationTimestamp;
    m_plane1.assign(other.m_plane1);
    m_plane2.assign(other.m_plane2);
    return *this;
}

CStrategyStat::~CStrategyStat() = default;

} // namespace common_messages::balancing
