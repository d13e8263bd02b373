/*
 * Builds and copies a record of two filter fields; a copy is default-constructed, so it has no
 * parent, and then assigned.
 */
#include "platform/application/types/ModuleChannelParameters.h"

namespace tovren::Application::types {

ModuleChannelParameters::ModuleChannelParameters(QObject* parent) : common_messages::Reflectable(parent)
{
}

ModuleChannelParameters::ModuleChannelParameters(const ModuleChannelParameters& other) : ModuleChannelParameters()
{
    *this = other;
}

ModuleChannelParameters& ModuleChannelParameters::operator=(const ModuleChannelParameters& other)
{
    if (this == &other)
        return *this;
    // Parent and object name stay the target's own; a field not listed here would not be copied.
    m_isXYUnfiltered = other.m_isXYUnfiltered;
    m_filterOrder = other.m_filterOrder;
    return *this;
}

ModuleChannelParameters::~ModuleChannelParameters() = default;

} // namespace tovren::Application::types
