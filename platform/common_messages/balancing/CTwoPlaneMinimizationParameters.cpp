/*
 * Supplies the value copying of the fine tuning record, with the assignment as the single place
 * that lists the fields.
 */
#include "platform/common_messages/balancing/CTwoPlaneMinimizationParameters.h"

namespace common_messages::balancing {

CTwoPlaneMinimizationParameters::CTwoPlaneMinimizationParameters(QObject* parent) : Reflectable(parent)
{
}

// Goes through the default constructor so that the members hold their initial values and no parent
// is set before the assignment runs.
CTwoPlaneMinimizationParameters::CTwoPlaneMinimizationParameters(const CTwoPlaneMinimizationParameters& other) : CTwoPlaneMinimizationParameters()
{
    *this = other;
}

CTwoPlaneMinimizationParameters& CTwoPlaneMinimizationParameters::operator=(const CTwoPlaneMinimizationParameters& other)
{
    if (this == &other)
        return *this;
    m_stepWidth = other.m_stepWidth;
    m_maxSteps = other.m_maxSteps;
    return *this;
}

CTwoPlaneMinimizationParameters::~CTwoPlaneMinimizationParameters() = default;

} // namespace common_messages::balancing
