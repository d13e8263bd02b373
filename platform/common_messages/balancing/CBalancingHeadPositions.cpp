/*
 * Makes the position record copyable by value on top of a QObject: a copy starts without a parent
 * and with the defaults, then takes the validity flag together with both positions, so the numbers
 * keep their meaning.
 */
#include "platform/common_messages/balancing/CBalancingHeadPositions.h"

namespace common_messages::balancing {

CBalancingHeadPositions::CBalancingHeadPositions(QObject* parent) : Reflectable(parent)
{
}

CBalancingHeadPositions::CBalancingHeadPositions(const CBalancingHeadPositions& other) : CBalancingHeadPositions()
{
    *this = other;
}

CBalancingHeadPositions& CBalancingHeadPositions::operator=(const CBalancingHeadPositions& other)
{
    if (this == &other)
        return *this;
    m_valid = other.m_valid;
    m_weight1Position = other.m_weight1Position;
    m_weight2Position = other.m_weight2Position;
    return *this;
}

CBalancingHeadPositions::~CBalancingHeadPositions() = default;

} // namespace common_messages::balancing
