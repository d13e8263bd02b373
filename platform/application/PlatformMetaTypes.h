#pragma once

#include <QVector>

namespace tovren::Application {

// Registers the application core's types that travel in variants and queued signals: device
// pointers, connect states, device identifications, planes, monitoring modules. Safe to call often.
void registerPlatformMetaTypes();

// The core's enum-like types that the settings store keeps, registered: planes, monitoring modules
// and directions. Each streams as one qint32 and reads every number as one of its values.
QVector<int> storedEnumMetaTypes();

} // namespace tovren::Application
