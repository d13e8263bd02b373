/*
 * Implements copying for the fine-tuning values. Assignment transfers the strategy and step width
 * and leaves the QObject side of the target, such as its parent, alone; the copy constructor
 * reuses it on a parentless object.
 */
#include "platform/common_messages/balancing/CSinglePlaneMinimizationParameters.h"

namespace common_messages::balancing {

CSinglePlaneMinimizationParameters::CSinglePlaneMinimizationParameters(QObject* parent) : Reflectable(parent)
{
}

CSinglePlaneMinimizationParameters::CSinglePlaneMinimizationParameters(const CSinglePlaneMinimizationParameters& other) : CSinglePlaneMinimizationParameters()
{
    *this = other;
}

CSinglePlaneMinimizationParameters& CSinglePlaneMinimizationParameters::operator=(const CSinglePlaneMinimizationParameters& other)
{
    if (this == &other)
        return *this;
    m_minimizationStrategy = other.m_minimizationStrategy;
    m_stepWidth = other.m_stepWidth;
    return *this;
}

CSinglePlaneMinimizationParameters::~CSinglePlaneMinimizationParameters() = default;

} // namespace common_messages::balancing
