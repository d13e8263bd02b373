#include "host/DemoTour.h"

#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "host/DemoAEPanel.h"
#include "platform/sim/SimDeviceManager.h"

namespace tovren::Oxma {

void DemoTour::addAELive()
{
    // Page 6 shows the live AE of the simulated KTR520's first module, fed through the measurement
    // collector; afterwards the panel goes and the tour returns to the page it came from.
    auto previousPage = std::make_shared<int>(0);
    add(300, [this, previousPage] {
        Quorvel::OXMAWidget* current = page();
        const tovren::Application::DevicePtr device = this->device(tovren::Application::sim::SimDeviceManager::LiveKtr520Id);
        if (!current || !device || !device->dataMonitoring())
            return false;
        *previousPage = current->getPageNumber();
        current->switchPage(6);
        auto* panel = new DemoAEPanel(device->dataMonitoring(), tovren::Application::Enums::MonitoringModule1, current);
        panel->setGeometry(20, 20, 760, 380);
        panel->show();
        return panel->start();
    });
    // Three seconds of data: about ninety packets.
    add(3000, [this] {
        auto* panel = m_pWindow->findChild<DemoAEPanel*>();
        return panel && panel->blockCount() > 0 && shoot(QStringLiteral("ae-live"));
    });
    add(0, [this, previousPage] {
        delete m_pWindow->findChild<DemoAEPanel*>();
        page()->switchPage(*previousPage);
        return true;
    });
}

} // namespace tovren::Oxma
