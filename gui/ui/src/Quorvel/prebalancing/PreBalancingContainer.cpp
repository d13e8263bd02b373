#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"

#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/application/DeviceInterface.h"
#include "platform/devicefinder/DeviceInfo.h"

namespace tovren::Quorvel::prebalancing {

namespace {
constexpr int kBackButton = 7;
}

PreBalancingContainer::PreBalancingContainer(GuiController* controller, QWidget* parent)
    : TemporaryPageWidget(controller, parent, DISPLAY_FULL, INCORPORATE_EXCLUSIVE)
{
    setConnectionManager(DeviceConnectionManager::createForView(this));
    setMinimumSize(minimumWidgetSize());
}

PreBalancingContainer::~PreBalancingContainer() = default;

int PreBalancingContainer::getTovrenViewType() const
{
    return ViewHelpers::VIEW_PRE_BALANCING_CONTAINER;
}

int PreBalancingContainer::getTovrenViewProtocol() const
{
    return tovren::DeviceFinder::DeviceInfo::PROTOCOL_BALANCING;
}

quint64 PreBalancingContainer::getTovrenCommunication() const
{
    return connectionManager()->deviceId();
}

void PreBalancingContainer::setTovrenCommunication(quint64 deviceId)
{
    connectionManager()->setDeviceId(deviceId);
}

bool PreBalancingContainer::getTovrenMenuAvailable() const
{
    return true;
}

bool PreBalancingContainer::setTemporaryPageOwner(BaseWidget* owner)
{
    m_pOwner = owner;
    return true;
}

void PreBalancingContainer::setButtonBarMenu(menu::IButtonBar* bar)
{
    m_pButtonBar = bar;
    if (!bar)
        return;
    bar->setButtonText(kBackButton, eMenuBack, tr("Back"), 0);
}

void PreBalancingContainer::onButtonMenuReleased(int index, menu::CMenuActions::MenuAction action)
{
    // Left from the event loop: the key's click is still to come, and it must not reach the key
    // that the next owner of the bar puts in its place.
    if (index == kBackButton && action == eMenuBack)
        QMetaObject::invokeMethod(this, &PreBalancingContainer::exitPreBalancing, Qt::QueuedConnection);
}

void PreBalancingContainer::exitPreBalancing()
{
    emit preBalancingLeft(this);
    if (OXMAWidget* page = GuiController::oxmaWidgetFromObject(this))
        page->removeTemporaryPageWidget(this, m_pOwner);
}

void PreBalancingContainer::mousePressEvent(QMouseEvent*) {}

} // namespace tovren::Quorvel::prebalancing
