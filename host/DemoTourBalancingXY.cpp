#include "host/DemoTour.h"

#include "core/BaseWidget.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"
#include "platform/application/Plane.h"
#include "platform/common_messages/balancing/CModuleState.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDeviceManager.h"

#include <QRect>
#include <QVariant>

#include <memory>

namespace tovren::Oxma {

namespace {

// The page the balancing displays of the walk share.
constexpr int BalancingPage = 4;

tovren::Application::sim::SimBalancingApplication* boundBalancing(Quorvel::BaseWidget* view)
{
    auto* balancingView = qobject_cast<Quorvel::balancing::BalancingBaseWidget*>(view);
    return balancingView ? qobject_cast<tovren::Application::sim::SimBalancingApplication*>(balancingView->balancing())
                         : nullptr;
}

} // namespace

void DemoTour::addBalancingXY()
{
    // Page 4 after the automatic balancing: the XY diagram, the compensatory weights the run found
    // and the weight positions of plane I, below the state and status views.
    auto xyView = std::make_shared<Quorvel::BaseWidget*>(nullptr);
    add(300, [this, xyView] {
        Quorvel::OXMAWidget* current = page();
        if (!current)
            return false;
        current->switchPage(BalancingPage);
        const struct
        {
            Quorvel::ViewHelpers::Views id;
            QRect geometry;
        } views[] = {{Quorvel::ViewHelpers::VIEW_BAL_XY, QRect(20, 200, 250, 250)},
                     {Quorvel::ViewHelpers::VIEW_COMPENSATORY_WEIGHT_INFO, QRect(290, 200, 260, 220)},
                     {Quorvel::ViewHelpers::VIEW_BALANCING_WEIGHT_POSITIONS, QRect(570, 200, 220, 97)}};
        for (const auto& entry : views) {
            Quorvel::BaseWidget* view = page()->addBaseWidget(entry.id);
            if (!view)
                return false;
            view->setGeometry(entry.geometry);
            view->setProperty("tovrenPropertyPlane", QVariant::fromValue(tovren::Application::Plane(tovren::Application::Plane::Plane1)));
            view->setTovrenCommunication(tovren::Application::sim::SimDeviceManager::LiveKtr410Id);
            view->finalizeLoad(Quorvel::BaseWidget::FINALIZE_DROPPED, nullptr);
            if (entry.id == Quorvel::ViewHelpers::VIEW_BAL_XY)
                *xyView = view;
        }
        return true;
    });
    // The operator takes manual control: the diagram shows the unbalance as it moves, and the head
    // tells where its weights stand.
    add(800, [xyView] {
        tovren::Application::sim::SimBalancingApplication* balancing = boundBalancing(*xyView);
        if (!balancing)
            return false;
        balancing->rotor()->setNoise(25.0, 40.0);
        balancing->rotor()->setUnbalance(tovren::Application::Plane::Plane2, 60.0, 200.0);
        balancing->requestBalancingHeadPositions(tovren::Application::Plane::Unknown);
        return balancing->switchModuleState(
            common_messages::balancing::CModuleState(common_messages::balancing::CModuleState::STATE_MANUAL_CONTROL));
    });
    add(3000, [this] { return shoot(QStringLiteral("balancing-xy-manual")); });
    add(0, [xyView] {
        tovren::Application::sim::SimBalancingApplication* balancing = boundBalancing(*xyView);
        return balancing
            && balancing->switchModuleState(
                common_messages::balancing::CModuleState(common_messages::balancing::CModuleState::STATE_IDLE));
    });
    add(0, [this] { return page() && (page()->switchPage(1), true); });
}

} // namespace tovren::Oxma
