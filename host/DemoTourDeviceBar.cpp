#include "host/DemoTour.h"

#include "core/BaseWidget.h"
#include "core/GuiController.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/info/DeviceIndicatorWidget.h"
#include "gui/ui/src/Quorvel/info/DeviceSelectionBar.h"
#include "platform/application/DeviceInterface.h"
#include "platform/application/RightsManager.h"
#include "platform/sim/SimDeviceManager.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QRect>

#include <memory>

namespace tovren::Oxma {

namespace {

using tovren::Application::sim::SimDeviceManager;

// A third device on the simulated network that never finishes connecting while the walk looks.
constexpr quint32 ConnectingDeviceId = 0x0A410002;

SimDeviceManager* simulatedNetwork(Quorvel::OXMAWidget* page)
{
    Quorvel::GuiController* controller = Quorvel::GuiController::guiControllerFromObject(page);
    tovren::Application::DeviceInterface* devices = controller ? controller->deviceInterface() : nullptr;
    return devices ? qobject_cast<SimDeviceManager*>(devices->deviceManager()) : nullptr;
}

Quorvel::info::DeviceIndicatorWidget* indicatorOf(Quorvel::OXMAWidget* page, quint32 id)
{
    auto* bar = page ? page->findChild<Quorvel::info::DeviceSelectionBar*>() : nullptr;
    if (!bar)
        return nullptr;
    for (Quorvel::info::DeviceIndicatorWidget* indicator : bar->indicators()) {
        if (indicator->getTovrenCommunication() == id)
            return indicator;
    }
    return nullptr;
}

} // namespace

void DemoTour::addDeviceBar()
{
    // Page 11: the selection bar docked along the top with a box per device, and a connection-state
    // view per device below it: the KTR410 connected, the KTR520 connected with its operator panel
    // locked, a second KTR410 still connecting. Connecting by hand from a box's menu needs more than
    // the operator's level; the walk logs in with the demo's password and leaves at Operator again.
    if (m_password.isEmpty())
        return;
    auto previousPage = std::make_shared<int>(0);
    add(300, [this, previousPage] {
        Quorvel::OXMAWidget* current = page();
        SimDeviceManager* network = simulatedNetwork(current);
        tovren::Application::RightsManager* rights = Quorvel::GuiController::rightsManagerFromObject(current);
        if (!network || !rights || !rights->loginAsServiceOrDeveloper(m_password))
            return false;
        *previousPage = current->getPageNumber();
        current->switchPage(11);
        const auto connecting = network->addDevice(ConnectingDeviceId, QStringLiteral("KTR410"),
                                                   SimDeviceManager::protocolsOfFamily(QStringLiteral("KTR410")),
                                                   QStringLiteral("KTR410 Line B"));
        if (!connecting)
            return false;
        connecting->setConnectDelay(tovren::Application::sim::SimDevice::ConnectByScript);
        connecting->connectDevice();

        Quorvel::BaseWidget* bar = current->addBaseWidget(Quorvel::ViewHelpers::VIEW_DEVICE_SELECTION_BAR);
        if (!bar)
            return false;
        // Dropped as the page drops it: at its fixed place, then docked by the first report.
        bar->move(bar->property("leftTopPosition").toPoint());
        bar->resize(bar->sizeHint());
        bar->finalizeLoad(Quorvel::BaseWidget::FINALIZE_DROPPED, nullptr);
        bar->handleDocking(QPoint(0, 0), false);
        int column = 0;
        for (const tovren::Application::DevicePtr& device : network->deviceList()) {
            Quorvel::BaseWidget* view = dropView(Quorvel::ViewHelpers::VIEW_CONNECTION_STATE,
                                                 QRect(30 + column++ * 150, 80, 120, 120), device->deviceId());
            if (!view)
                return false;
        }
        return bar->isDocked() && column == 3;
    });
    add(600, [this] {
        SimDeviceManager* network = simulatedNetwork(page());
        const auto locked = network ? network->simDevice(SimDeviceManager::LiveKtr520Id) : nullptr;
        return locked && (locked->lockHMI(true), true);
    });
    add(400, [this] { return shoot(QStringLiteral("devbar-states")); });
    // The menu of the connected KTR410's box; it runs until Escape closes it.
    add(0, [this] {
        Quorvel::info::DeviceIndicatorWidget* indicator = indicatorOf(page(), SimDeviceManager::LiveKtr410Id);
        if (!indicator)
            return false;
        const QPoint at(indicator->width() / 2, 11);
        QMouseEvent press(QEvent::MouseButtonPress, at, indicator->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(indicator, &press);
        return true;
    });
    add(300, [this] { return shootScreen(QStringLiteral("devbar-menu")); });
    add(0, [this] { return pressKey(Qt::Key_Escape); });
    add(300, [this, previousPage] {
        Quorvel::OXMAWidget* current = page();
        SimDeviceManager* network = simulatedNetwork(current);
        if (!network)
            return false;
        if (const auto locked = network->simDevice(SimDeviceManager::LiveKtr520Id))
            locked->lockHMI(false);
        network->removeDevice(ConnectingDeviceId);
        if (tovren::Application::RightsManager* rights = Quorvel::GuiController::rightsManagerFromObject(current))
            rights->setAccessLevel(tovren::Application::RightsManager::OPERATOR);
        current->switchPage(*previousPage);
        return true;
    });
}

} // namespace tovren::Oxma
