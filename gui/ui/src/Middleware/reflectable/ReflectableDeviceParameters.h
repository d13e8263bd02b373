#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectableParameters.h"
#include "platform/application/Device.h"

#include <QPointer>

namespace tovren::Quorvel::reflectable {

// The sources of the records a device reports about itself.
class ReflectableDeviceParameters : public ReflectableParameters
{
    Q_OBJECT

public:
    explicit ReflectableDeviceParameters(QObject* parent);
    ~ReflectableDeviceParameters() override;

    bool hasApplication() const override { return m_pApplication; }
    // Copies the record from the application, or takes a default record without one, and builds the
    // tree anew.
    virtual void reloadRecord() = 0;

public slots:
    void changeDevice(tovren::Application::Device* application);

protected:
    // Held weakly: the application object goes with its device.
    QPointer<tovren::Application::Device> m_pApplication;
};

} // namespace tovren::Quorvel::reflectable
