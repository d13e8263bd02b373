/*
 * Fills page 1 on a first start, saves it, and then connects its devices as the search reports
 * them. MainWindow asks isWanted before it builds the controller and calls namePage before it
 * builds the page. The constructor places and saves in one go; connecting is spread over the calls
 * of connectFoundDevices, with m_pending holding what is left to do.
 */
#include "host/FirstStartLayout.h"

#include "core/BaseWidget.h"
#include "core/GuiController.h"
#include "core/PageStore.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Middleware/management/DeviceSelectionManager.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "platform/application/DeviceInterface.h"
#include "platform/application/DeviceManager.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "platform/sim/SimDeviceManager.h"

#include <QColor>
#include <QCoreApplication>
#include <QRect>

namespace tovren::Oxma {

using Quorvel::management::DeviceSelectionManager;
using tovren::Application::sim::SimDeviceManager;

namespace {

constexpr int firstStartPage = 1;
const quint32 firstStartDevices[] = {SimDeviceManager::LiveKtr410Id, SimDeviceManager::LiveKtr520Id};

} // namespace

bool FirstStartLayout::isWanted(const tovren::Application::settings::TovrenSettings& store)
{
    return Quorvel::PageStore::holdsNoPage(store);
}

void FirstStartLayout::namePage(tovren::Application::settings::TovrenSettings& store)
{
    Quorvel::PageStore(store).writeName(firstStartPage,
                                        QCoreApplication::translate("tovren::Oxma::MainWindow", "Devices"));
}

FirstStartLayout::FirstStartLayout(Quorvel::OXMAWidget* page, QObject* parent)
    : QObject(parent)
    , m_pController(page ? page->guiController() : nullptr)
{
    // A refused page leaves an inert object: nothing is placed or saved and no signal is
    // connected, so connectFoundDevices never runs with a null controller.
    if (!page || !m_pController || page->getPageNumber() != firstStartPage || !page->isPageLoaded()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    placeViews(page);
    page->saveActualPage(true);
    QUORVEL_INFO(getLogger(), "default layout written to page %d", firstStartPage);

    // Filled before the slot can run, because an empty list makes it stop listening at once.
    for (const quint32 id : firstStartDevices)
        m_pending.append(id);
    connect(m_pController->deviceSelectionManager(), &DeviceSelectionManager::devicesUpdated, this,
            &FirstStartLayout::connectFoundDevices);
    // Picks up devices found before the connection above was made, without waiting for another
    // update.
    connectFoundDevices();
}

FirstStartLayout::~FirstStartLayout() = default;

log4cxx::LoggerPtr FirstStartLayout::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Oxma.FirstStartLayout");
    return logger;
}

void FirstStartLayout::placeViews(Quorvel::OXMAWidget* page)
{
    // A 2-pixel solid frame in a slate grey.
    const QColor frameColour(0x5a, 0x6b, 0x8a);
    // The first view goes to x = 20, the second to 20 + 1 * 200 = 220, which leaves 20 pixels
    // between squares 180 wide.
    int column = 0;
    for (const quint32 id : firstStartDevices) {
        Quorvel::BaseWidget* view = page->addBaseWidget(Quorvel::ViewHelpers::VIEW_CONNECTION_STATE);
        if (!view) {
            QUORVEL_WARN(getLogger(), "no view for the first-start layout");
            return;
        }
        // Square: the view keeps its aspect ratio, a circle.
        view->setGeometry(QRect(20 + column++ * 200, 20, 180, 180));
        view->setTovrenCommunication(id);
        view->adjustFrame(2, frameColour, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        // Finished as a restored page's views are: the layout stands for a page saved before.
        view->finalizeLoad(Quorvel::BaseWidget::FINALIZE_LOADED, nullptr);
    }
    page->updateWidgetVisibiliyWithRegardToAccessLevel();
    page->selectFirstSuitableWidget();
    page->adjustScroll();
}

void FirstStartLayout::connectFoundDevices()
{
    DeviceSelectionManager* selection = m_pController->deviceSelectionManager();
    tovren::Application::DeviceInterface* devices = m_pController->deviceInterface();
    tovren::Application::DeviceManager* manager = devices ? devices->deviceManager() : nullptr;
    // Marking a device announces the change again: the list is taken before anything is marked.
    const QList<quint32> pending = m_pending;
    for (const quint32 id : pending) {
        if (!selection->isDeviceManaged(id))
            continue;
        // Must come before the marking: the slot can be entered again from there, and a nested run
        // that still found this id would mark it again, without end.
        m_pending.removeOne(id);
        // As the operator does from the device indicator: remembered for the next start, and connected.
        selection->connectDeviceManually(id, true);
        // Without a device interface the device stays null and only the marking is done.
        const tovren::Application::DevicePtr device = manager ? manager->device(id) : tovren::Application::DevicePtr();
        if (device && device->isDisconnected())
            device->connectDevice();
    }
    // Nothing is left to wait for, so updates no longer reach this slot; an id not yet found keeps
    // the connection alive.
    if (m_pending.isEmpty())
        disconnect(selection, &DeviceSelectionManager::devicesUpdated, this, &FirstStartLayout::connectFoundDevices);
}

} // namespace tovren::Oxma
