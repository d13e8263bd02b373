#pragma once

#include <QtGlobal>

namespace tovren::Quorvel::info {

// Answers whether the operator connected a device by hand; handed to the device indicator boxes.
// Never deleted through this interface.
class ManualConnectedMaster
{
public:
    virtual bool isManualConnected(quint64 deviceId) = 0;

protected:
    ManualConnectedMaster() = default;
    ManualConnectedMaster(const ManualConnectedMaster&) = default;
    ManualConnectedMaster& operator=(const ManualConnectedMaster&) = default;
    ~ManualConnectedMaster() = default;
};

} // namespace tovren::Quorvel::info
