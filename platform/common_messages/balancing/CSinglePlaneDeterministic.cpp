/*
 * Implements copying for the deterministic single-plane parameters, which hold plain values only.
 * The copy constructor delegates to the default constructor, because the QObject base cannot be
 * copied, and then assigns.
 */
#include "platform/common_messages/balancing/CSinglePlaneDeterministic.h"

namespace common_messages::balancing {

CSinglePlaneDeterministic::CSinglePlaneDeterministic(QObject* parent) : Reflectable(parent)
{
}

CSinglePlaneDeterministic::CSinglePlaneDeterministic(const CSinglePlaneDeterministic& other) : CSinglePlaneDeterministic()
{
    *this = other;
}

CSinglePlaneDeterministic& CSinglePlaneDeterministic::operator=(const CSinglePlaneDeterministic& other)
{
    if (this == &other)
        return *this;
    // Each field is named here, so a new one must be added to reach copies.
    m_scalingOfBalancingHead = other.m_scalingOfBalancingHead;
    m_testUnbalanceSelection = other.m_testUnbalanceSelection;
    m_testUnbalance = other.m_testUnbalance;
    m_debugParameter = other.m_debugParameter;
    return *this;
}

CSinglePlaneDeterministic::~CSinglePlaneDeterministic() = default;

} // namespace common_messages::balancing
