#include "host/DemoTour.h"

#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "host/DemoPreBalancingGallery.h"
#include "host/DemoPreBalancingOperator.h"
#include "platform/application/RightsManager.h"
#include "platform/sim/SimBalancingApplication.h"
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

void DemoTour::addPreBalancingCycles()
{
    // In developer mode (privilege 16) the logarithmic bar view's "Manual Balancing" key opens the
    // pre-balancing page over the balancing page. The demo's operator then runs a one-plane cycle with
    // angle weights (stored settings 1) and, opened again, a two-plane cycle with screws (settings 4)
    // on the simulated rotor; saving each result leaves the page, and the bar view rebuilds its keys.
    struct Cycle
    {
        int settingsId;
        bool onePlane;
        QString name;
    };
    const Cycle cycles[] = {{1, true, QStringLiteral("angle")}, {4, false, QStringLiteral("screws")}};
    auto previousPage = std::make_shared<int>(0);
    add(300, [this, previousPage] {
        Quorvel::OXMAWidget* current = page();
        Quorvel::BaseWidget* view = viewOfType(Quorvel::ViewHelpers::VIEW_LOGARITHMIC_BALANCING);
        if (!current || !view
            || !enterServicePage(current->getPageNumber(), *previousPage, tovren::Application::RightsManager::DEVELOPER))
            return false;
        current->selectPageWidget(view);
        return true;
    });
    for (const Cycle& cycle : cycles) {
        add(600, [this] { return pressKey(Qt::Key_F4); });
        add(1000, [this, cycle] {
            auto* container = m_pWindow->findChild<Quorvel::prebalancing::PreBalancingContainer*>();
            return container && shoot(QStringLiteral("prebalancing-open-") + cycle.name);
        });
        add(0, [this, cycle] {
            auto* container = m_pWindow->findChild<Quorvel::prebalancing::PreBalancingContainer*>();
            const tovren::Application::DevicePtr device =
                this->device(tovren::Application::sim::SimDeviceManager::LiveKtr410Id);
            auto* block = device ? qobject_cast<tovren::Application::sim::SimBalancingApplication*>(device->balancing())
                                 : nullptr;
            if (!container || !block)
                return false;
            delete findChild<DemoPreBalancingOperator*>();
            auto* player = new DemoPreBalancingOperator(container, block, this);
            return player->runCycle(cycle.settingsId, cycle.onePlane);
        });
        addWait(
            [this] {
                auto* player = findChild<DemoPreBalancingOperator*>();
                return !player || player->outcome() != DemoPreBalancingOperator::Running;
            },
            120000);
        add(1000, [this, cycle] {
            auto* player = findChild<DemoPreBalancingOperator*>();
            return player && player->outcome() == DemoPreBalancingOperator::Saved
                && !m_pWindow->findChild<Quorvel::prebalancing::PreBalancingContainer*>()
                && shoot(QStringLiteral("prebalancing-left-") + cycle.name);
        });
    }
    add(0, [this, previousPage] {
        delete findChild<DemoPreBalancingOperator*>();
        return leaveServicePage(*previousPage);
    });
}

} // namespace tovren::Oxma
