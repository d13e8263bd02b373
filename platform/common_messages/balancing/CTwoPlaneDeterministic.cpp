/*
 * Makes the record copyable although QObject is not: the fields are transferred one by one, and
 * the QObject identity stays with each instance.
 */
#include "platform/common_messages/balancing/CTwoPlaneDeterministic.h"

namespace common_messages::balancing {

CTwoPlaneDeterministic::CTwoPlaneDeterministic(QObject* parent) : Reflectable(parent)
{
}

// The delegated constructor gets no parent, so the copy belongs to nobody even when the source has
// an owner.
CTwoPlaneDeterministic::CTwoPlaneDeterministic(const CTwoPlaneDeterministic& other) : CTwoPlaneDeterministic()
{
    *this = other;
}

CTwoPlaneDeterministic& CTwoPlaneDeterministic::operator=(const CTwoPlaneDeterministic& other)
{
    if (this == &other)
        return *this;
    m_scalingOfBalancingHead = other.m_scalingOfBalancingHead;
    m_testUnbalanceSelection = other.m_testUnbalanceSelection;
    m_testUnbalance = other.m_testUnbalance;
    m_debugParameter = other.m_debugParameter;
    m_planeDistance = other.m_planeDistance;
    return *this;
}

CTwoPlaneDeterministic::~CTwoPlaneDeterministic() = default;

} // namespace common_messages::balancing
