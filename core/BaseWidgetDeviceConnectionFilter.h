#pragma once

#include "platform/application/DeviceFilter.h"

#include <QObject>

namespace tovren::Quorvel {

class BaseWidget;

// Decides which devices fit a view: those that support the protocols the view declares in its
// property "tovrenViewProtocol". Anything it cannot judge is accepted.
class BaseWidgetDeviceConnectionFilter : public QObject, public tovren::Application::DeviceFilter
{
    Q_OBJECT

public:
    explicit BaseWidgetDeviceConnectionFilter(BaseWidget* owner);
    ~BaseWidgetDeviceConnectionFilter() override;

    bool accept(tovren::Application::Device* device) override;

    BaseWidget* owner() const { return m_pOwner; }

private:
    BaseWidget* m_pOwner = nullptr;
};

} // namespace tovren::Quorvel
