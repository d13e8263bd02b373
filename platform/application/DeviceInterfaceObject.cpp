/*
 * Announces a search request by a signal of its own and then passes it to the device manager, if
 * that still exists.
 */
#include "platform/application/DeviceInterfaceObject.h"

#include "platform/application/DeviceManager.h"

namespace tovren::Application {

DeviceInterfaceObject::DeviceInterfaceObject(DeviceManager* manager, QObject* parent)
    : QObject(parent)
    , m_pManager(manager)
{
}

DeviceInterfaceObject::~DeviceInterfaceObject() = default;

void DeviceInterfaceObject::startDeviceSearch(int durationMs)
{
    emit deviceSearchStarted(durationMs);
    // The QPointer turns null when the manager is destroyed, so a late request still emits the
    // signal but starts nothing.
    if (m_pManager)
        m_pManager->startDeviceSearch(durationMs);
}

} // namespace tovren::Application
