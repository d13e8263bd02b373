#pragma once

#include <QtGlobal>

namespace tovren::DeviceFinder {

// The identity of a found device as it travels in signals and variants: its unique id, unsigned 32 bits.
using DeviceIdentification = quint32;

// Makes the name "tovren::DeviceFinder::DeviceIdentification" known to the meta-type system (as an
// alias of the unsigned 32-bit integer), so that it can travel in queued signals. Safe to call often.
void registerDeviceIdentificationMetaType();

} // namespace tovren::DeviceFinder
