#pragma once

#include "platform/sim/SimDeviceManager.h"
#include "tests/support/TimerProbe.h"

namespace tovren::test {

// A connected simulated KTR410 with the given id, outside any page; with a store folder its
// manual-balancing store keeps a file there, written after every change it accepts.
inline tovren::Application::sim::SimDevicePtr connectedSimDevice(quint32 id = 7, const QString& storeFolder = QString())
{
    using tovren::Application::sim::SimDeviceManager;
    const auto device = SimDeviceManager::createDevice(id, QStringLiteral("KTR410"),
                                                       SimDeviceManager::protocolsOfFamily("KTR410"), QString(),
                                                       QHostAddress(), 0, storeFolder);
    device->connectDevice();
    return device;
}

// Runs every answer the device still owes.
inline void answerAll(const tovren::Application::sim::SimDevicePtr& device)
{
    while (TimerProbe::fire(device->answerScript()->answerTimer())) {
    }
}

} // namespace tovren::test
