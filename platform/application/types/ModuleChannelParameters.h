#pragma once

#include <QMetaType>

namespace tovren::Application::types {

// Parameters of one measuring channel of a balancing module.
class ModuleChannelParameters
{
public:
    bool operator==(const ModuleChannelParameters&) const { return true; }
    bool operator!=(const ModuleChannelParameters& other) const { return !(*this == other); }
};

} // namespace tovren::Application::types

Q_DECLARE_METATYPE(tovren::Application::types::ModuleChannelParameters*)
