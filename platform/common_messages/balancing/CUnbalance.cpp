/*
 * Copies the four readings together, so a copy holds the filtered and raw values of the same
 * source record.
 */
#include "platform/common_messages/balancing/CUnbalance.h"

namespace common_messages::balancing {

CUnbalance::CUnbalance(QObject* parent) : Reflectable(parent)
{
}

CUnbalance::CUnbalance(const CUnbalance& other) : CUnbalance()
{
    *this = other;
}

CUnbalance& CUnbalance::operator=(const CUnbalance& other)
{
    if (this == &other)
        return *this;
    // Plain numbers, so later changes to the source do not reach this record.
    m_unbalancePlane1 = other.m_unbalancePlane1;
    m_unbalancePlane2 = other.m_unbalancePlane2;
    m_rawUnbalancePlane1 = other.m_rawUnbalancePlane1;
    m_rawUnbalancePlane2 = other.m_rawUnbalancePlane2;
    return *this;
}

CUnbalance::~CUnbalance() = default;

} // namespace common_messages::balancing
