#pragma once

namespace tovren::Application {

// Registers the application core's types that travel in variants and queued signals: device
// pointers, connect states, device identifications, planes, monitoring modules. Safe to call often.
void registerPlatformMetaTypes();

} // namespace tovren::Application
