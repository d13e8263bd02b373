#include "host/DemoTour.h"

#include "core/BaseWidget.h"
#include "core/GuiController.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"
#include "platform/application/Plane.h"
#include "platform/application/RightsManager.h"
#include "platform/common_messages/balancing/CModuleState.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDeviceManager.h"

#include <QRect>
#include <QVariant>

namespace tovren::Oxma {

namespace {

tovren::Application::sim::SimBalancingApplication* boundBalancing(Quorvel::BaseWidget* view)
{
    auto* balancingView = qobject_cast<Quorvel::balancing::BalancingBaseWidget*>(view);
    return balancingView ? qobject_cast<tovren::Application::sim::SimBalancingApplication*>(balancingView->balancing())
                         : nullptr;
}

} // namespace

void DemoTour::addBalancingXYViews()
{
    // The XY diagram, the compensatory weights and the weight positions of plane I, below the state
    // and status views, placed before the automatic balancing so that the diagram draws its trace.
    add(300, [this] {
        Quorvel::OXMAWidget* current = page();
        if (!current)
            return false;
        const struct
        {
            Quorvel::ViewHelpers::Views id;
            QRect geometry;
        } views[] = {{Quorvel::ViewHelpers::VIEW_BAL_XY, QRect(20, 200, 250, 250)},
                     {Quorvel::ViewHelpers::VIEW_COMPENSATORY_WEIGHT_INFO, QRect(290, 200, 260, 220)},
                     {Quorvel::ViewHelpers::VIEW_BALANCING_WEIGHT_POSITIONS, QRect(570, 200, 220, 97)}};
        for (const auto& entry : views) {
            Quorvel::BaseWidget* view = dropView(
                entry.id, entry.geometry, tovren::Application::sim::SimDeviceManager::LiveKtr410Id,
                {{QStringLiteral("tovrenPropertyPlane"),
                  QVariant::fromValue(tovren::Application::Plane(tovren::Application::Plane::Plane1))}});
            if (!view)
                return false;
        }
        return true;
    });
}

void DemoTour::addBalancingXY()
{
    // After the automatic balancing the operator takes manual control: the diagram shows the
    // unbalance as it moves, the weights the run found stay listed, and the head tells where its
    // weights stand.
    add(800, [this] {
        tovren::Application::sim::SimBalancingApplication* balancing =
            boundBalancing(viewOfType(Quorvel::ViewHelpers::VIEW_BAL_XY));
        if (!balancing)
            return false;
        balancing->rotor()->setNoise(25.0, 40.0);
        balancing->rotor()->setUnbalance(tovren::Application::Plane::Plane2, 60.0, 200.0);
        balancing->requestBalancingHeadPositions(tovren::Application::Plane::Unknown);
        return balancing->switchModuleState(
            common_messages::balancing::CModuleState(common_messages::balancing::CModuleState::STATE_MANUAL_CONTROL));
    });
    add(3000, [this] { return shoot(QStringLiteral("balancing-xy-manual")); });
    // Back to idle, out of service or developer mode and to the first page, where the walk found them.
    add(0, [this] {
        tovren::Application::sim::SimBalancingApplication* balancing =
            boundBalancing(viewOfType(Quorvel::ViewHelpers::VIEW_BAL_XY));
        if (!balancing
            || !balancing->switchModuleState(
                common_messages::balancing::CModuleState(common_messages::balancing::CModuleState::STATE_IDLE)))
            return false;
        if (tovren::Application::RightsManager* rights = Quorvel::GuiController::rightsManagerFromObject(page()))
            rights->resetToLastUserAccessLevel();
        page()->switchPage(1);
        return true;
    });
}

} // namespace tovren::Oxma
