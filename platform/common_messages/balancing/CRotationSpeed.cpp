/*
 * Copies the two plane speeds between records by hand, since a QObject cannot be copied; the copy
 * constructor builds a parentless record and then leans on the assignment operator.
 */
#include "platform/common_messages/balancing/CRotationSpeed.h"

namespace common_messages::balancing {

CRotationSpeed::CRotationSpeed(QObject* parent) : Reflectable(parent)
{
}

CRotationSpeed::CRotationSpeed(const CRotationSpeed& other) : CRotationSpeed()
{
    *this = other;
}

CRotationSpeed& CRotationSpeed::operator=(const CRotationSpeed& other)
{
    if (this == &other)
        return *this;
    m_rotationSpeedPlane1 = other.m_rotationSpeedPlane1;
    m_rotationSpeedPlane2 = other.m_rotationSpeedPlane2;
    return *this;
}

CRotationSpeed::~CRotationSpeed() = default;

} // namespace common_messages::balancing
