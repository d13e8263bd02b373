/*
 * Lets the weight record be copied like a value: the copy constructor makes a parentless default
 * object and assigns to it, and the assignment carries the validity flag along with the weight and
 * angle it qualifies.
 */
#include "platform/common_messages/balancing/CCompensatoryWeightStat.h"

namespace common_messages::balancing {

CCompensatoryWeightStat::CCompensatoryWeightStat(QObject* parent) : Reflectable(parent)
{
}

CCompensatoryWeightStat::CCompensatoryWeightStat(const CCompensatoryWeightStat& other) : CCompensatoryWeightStat()
{
    *this = other;
}

CCompensatoryWeightStat& CCompensatoryWeightStat::operator=(const CCompensatoryWeightStat& other)
{
    if (this == &other)
        return *this;
    m_validData = other.m_validData;
    m_normedAbsoluteValue = other.m_normedAbsoluteValue;
    m_centralAngle = other.m_centralAngle;
    return *this;
}

CCompensatoryWeightStat::~CCompensatoryWeightStat() = default;

} // namespace common_messages::balancing
