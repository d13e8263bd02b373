/*
 * Defines the interface's virtual destructor, so deleting a filter through a DeviceFilter pointer
 * also runs the derived class's destructor.
 */
#include "platform/application/DeviceFilter.h"

namespace tovren::Application {

DeviceFilter::~DeviceFilter() = default;

} // namespace tovren::Application
