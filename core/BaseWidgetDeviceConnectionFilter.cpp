#include "core/BaseWidgetDeviceConnectionFilter.h"

#include "core/BaseWidget.h"
#include "platform/application/Device.h"

#include <QVariant>

namespace tovren::Quorvel {

BaseWidgetDeviceConnectionFilter::BaseWidgetDeviceConnectionFilter(BaseWidget* owner)
    : QObject(owner)
    , m_pOwner(owner)
{
}

BaseWidgetDeviceConnectionFilter::~BaseWidgetDeviceConnectionFilter() = default;

bool BaseWidgetDeviceConnectionFilter::accept(tovren::Application::Device* device)
{
    if (!m_pOwner || !device)
        return true;
    // Read through the meta-object, so a view being torn down (its property already gone) is not
    // called into.
    const QVariant protocol = m_pOwner->property("tovrenViewProtocol");
    bool ok = false;
    const unsigned flags = protocol.toUInt(&ok);
    if (!protocol.isValid() || !ok)
        return true;
    return device->areProtocolsSupported(flags);
}

} // namespace tovren::Quorvel
