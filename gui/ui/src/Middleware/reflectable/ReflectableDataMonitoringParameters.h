#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectableParameters.h"
#include "platform/application/DataMonitoringApplication.h"

#include <QPointer>

namespace tovren::Quorvel::reflectable {

// The sources of the records of a device's AE monitoring block.
class ReflectableDataMonitoringParameters : public ReflectableParameters
{
    Q_OBJECT

public:
    explicit ReflectableDataMonitoringParameters(QObject* parent);
    ~ReflectableDataMonitoringParameters() override;

    bool hasApplication() const override { return m_pApplication; }
    // Copies the record from the application, or takes a default record without one, and builds the
    // tree anew.
    virtual void reloadRecord() = 0;

public slots:
    void changeDataMonitoring(tovren::Application::DataMonitoringApplication* application);

protected:
    // Held weakly: the application object goes with its device.
    QPointer<tovren::Application::DataMonitoringApplication> m_pApplication;
};

} // namespace tovren::Quorvel::reflectable
