/*
 * Copies the two plain settings directly and the nested fine tuning through its holder, so that
 * one assignment covers the whole record.
 */
#include "platform/common_messages/balancing/CTwoPlaneMinimization.h"

namespace common_messages::balancing {

CTwoPlaneMinimization::CTwoPlaneMinimization(QObject* parent) : Reflectable(parent)
{
}

CTwoPlaneMinimization::CTwoPlaneMinimization(const CTwoPlaneMinimization& other) : CTwoPlaneMinimization()
{
    *this = other;
}

// QObject has no assignment, so the base is left out and the target keeps its own parent.
CTwoPlaneMinimization& CTwoPlaneMinimization::operator=(const CTwoPlaneMinimization& other)
{
    if (this == &other)
        return *this;
    m_iterationCount = other.m_iterationCount;
    m_tolerance = other.m_tolerance;
    m_parameters.assign(other.m_parameters);
    return *this;
}

CTwoPlaneMinimization::~CTwoPlaneMinimization() = default;

} // namespace common_messages::balancing
