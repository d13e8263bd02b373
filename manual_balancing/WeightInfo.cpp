/*
 * Splits the relative magnitude into used and missing capacity, and compares whole records.
 */
#include "manual_balancing/WeightInfo.h"

namespace manual_balancing {

double WeightInfo::getMissingCapacity() const
{
    // A relative magnitude of 1.25 means 0.25 missing and 1.0 used; 0.8 means 0.0 missing and 0.8
    // used.
    return m_relativeMagnitude > 1.0 ? m_relativeMagnitude - 1.0 : 0.0;
}

double WeightInfo::getUsedCapacity() const
{
    return m_relativeMagnitude >= 1.0 ? 1.0 : m_relativeMagnitude;
}

bool WeightInfo::isConsistent() const
{
    return *this != WeightInfo();
}

void WeightInfo::clear()
{
    *this = WeightInfo();
}

bool WeightInfo::operator==(const WeightInfo& other) const
{
    // Vectors are compared through isEqual, but the relative magnitude must match exactly.
    return m_compensationVector.isEqual(other.m_compensationVector)
        && m_resultingVector.isEqual(other.m_resultingVector) && m_weightPositions == other.m_weightPositions
        && m_relativeMagnitude == other.m_relativeMagnitude;
}

} // namespace manual_balancing
