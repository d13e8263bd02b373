/*
 * Defines the virtual destructor that lets an implementation be destroyed through a
 * DeviceInterface pointer.
 */
#include "platform/application/DeviceInterface.h"

namespace tovren::Application {

DeviceInterface::~DeviceInterface() = default;

} // namespace tovren::Application
