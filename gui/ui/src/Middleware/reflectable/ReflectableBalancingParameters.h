#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectableParameters.h"
#include "platform/application/BalancingApplication.h"

#include <QPointer>

namespace tovren::Quorvel::reflectable {

// The sources of the records of a device's balancing block.
class ReflectableBalancingParameters : public ReflectableParameters
{
    Q_OBJECT

public:
    explicit ReflectableBalancingParameters(QObject* parent);
    ~ReflectableBalancingParameters() override;

    bool hasApplication() const override { return m_pApplication; }
    // Copies the record from the application, or takes a default record without one, and builds the
    // tree anew.
    virtual void reloadRecord() = 0;

public slots:
    void changeBalancing(tovren::Application::BalancingApplication* application);

protected:
    // Held weakly: the application object goes with its device.
    QPointer<tovren::Application::BalancingApplication> m_pApplication;
};

} // namespace tovren::Quorvel::reflectable
