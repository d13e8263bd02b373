#include "host/DemoTour.h"

#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "host/DemoPreBalancingGallery.h"
#include "platform/sim/SimDeviceManager.h"

#include <memory>

namespace tovren::Oxma {

void DemoTour::addPreBalancingGallery()
{
    // Page 15: the pre-balancing flanges on the simulated KTR410's live unbalance and rotation speed,
    // with their painters added directly: angle weights for both counting directions, the unbalance
    // during a measurement, and screws with a selected hole; then the work frames of the workflow's
    // steps as the providers hand them out and decorate them, one screenshot per step. The gallery
    // then goes and the tour returns to the page it came from.
    auto previousPage = std::make_shared<int>(0);
    add(300, [this, previousPage] {
        Quorvel::OXMAWidget* current = page();
        const tovren::Application::DevicePtr device = this->device(tovren::Application::sim::SimDeviceManager::LiveKtr410Id);
        if (!current || !device || !device->balancing())
            return false;
        *previousPage = current->getPageNumber();
        current->switchPage(15);
        auto* gallery = new DemoPreBalancingGallery(device->balancing(), current);
        gallery->setGeometry(20, 20, 980, 480);
        gallery->showPainters(DemoPreBalancingGallery::ANGLE_WEIGHTS);
        gallery->show();
        return true;
    });
    add(500, [this] { return shoot(QStringLiteral("prebalancing-angle")); });
    add(0, [this] {
        auto* gallery = m_pWindow->findChild<DemoPreBalancingGallery*>();
        return gallery && (gallery->showPainters(DemoPreBalancingGallery::UNBALANCE), true);
    });
    // A second of live unbalance updates.
    add(1000, [this] { return shoot(QStringLiteral("prebalancing-unbalance")); });
    add(0, [this] {
        auto* gallery = m_pWindow->findChild<DemoPreBalancingGallery*>();
        return gallery && (gallery->showPainters(DemoPreBalancingGallery::SCREWS), true);
    });
    add(500, [this] { return shoot(QStringLiteral("prebalancing-screws")); });
    for (const DemoPreBalancingGallery::FrameStep& step : DemoPreBalancingGallery::frameSteps()) {
        add(0, [this, step] {
            auto* gallery = m_pWindow->findChild<DemoPreBalancingGallery*>();
            return gallery && (gallery->showFrames(step), true);
        });
        add(400, [this, step] { return shoot(QStringLiteral("prebalancing-frame-") + step.name); });
    }
    add(0, [this, previousPage] {
        delete m_pWindow->findChild<DemoPreBalancingGallery*>();
        page()->switchPage(*previousPage);
        return true;
    });
}

} // namespace tovren::Oxma
