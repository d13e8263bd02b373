#pragma once

#include "platform/devicefinder/DeviceInfo.h"

#include <QObject>

namespace tovren::DeviceFinder {

// The device search as a list that stays up to date: the devices found so far by row, and a signal
// whenever a search changed the list or finished.
class StatefulDeviceFinderInterface : public QObject
{
    Q_OBJECT

public:
    explicit StatefulDeviceFinderInterface(QObject* parent = nullptr);
    ~StatefulDeviceFinderInterface() override;

    // Searches again for about the given time in milliseconds; the outcome arrives through
    // foundDevicesChanged().
    virtual void requery(int durationMs) = 0;
    virtual quint16 foundDeviceCount() const = 0;
    // Null for a row out of range; an info found but not yet understood reports valid() false.
    virtual DeviceInfoPtr foundDevice(int row) const = 0;

signals:
    void foundDevicesChanged(const tovren::DeviceFinder::DeviceInfoPtrList addedDevices,
                             const tovren::DeviceFinder::DeviceInfoPtrList removedDevices);
};

} // namespace tovren::DeviceFinder
