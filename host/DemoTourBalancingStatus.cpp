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

// The page the balancing displays of the walk share.
constexpr int BalancingPage = 4;

// The balancing block of the live KTR410 behind a bound view of this page; null before it is bound.
tovren::Application::sim::SimBalancingApplication* liveBalancing(Quorvel::OXMAWidget* page)
{
    if (!page)
        return nullptr;
    for (Quorvel::BaseWidget* view : page->pageWidgets()) {
        if (auto* balancingView = qobject_cast<Quorvel::balancing::BalancingBaseWidget*>(view)) {
            if (auto* sim = qobject_cast<tovren::Application::sim::SimBalancingApplication*>(balancingView->balancing()))
                return sim;
        }
    }
    return nullptr;
}

} // namespace

void DemoTour::addBalancingStatus()
{
    // Page 4: the state, the status of plane I and the matrix command of the live KTR410, placed as
    // the page editor places views, in service (here developer) mode, where the XY diagram also shows the
    // unbalance while automatic balancing runs.
    add(300, [this] {
        Quorvel::OXMAWidget* current = page();
        if (!current)
            return false;
        tovren::Application::RightsManager* rights = Quorvel::GuiController::rightsManagerFromObject(current);
        if (rights && !m_password.isEmpty())
            rights->loginAsServiceOrDeveloper(m_password);
        current->switchPage(BalancingPage);
        const struct
        {
            Quorvel::ViewHelpers::Views id;
            QRect geometry;
        } views[] = {{Quorvel::ViewHelpers::VIEW_BALANCING_STATE, QRect(20, 20, 160, 160)},
                     {Quorvel::ViewHelpers::VIEW_BALANCING_STATUS, QRect(200, 20, 320, 160)},
                     {Quorvel::ViewHelpers::VIEW_AUTOMATIC_BALANCING_MATRICES, QRect(540, 20, 270, 100)}};
        for (const auto& entry : views) {
            Quorvel::BaseWidget* view = page()->addBaseWidget(entry.id);
            if (!view)
                return false;
            view->setGeometry(entry.geometry);
            view->setProperty("tovrenPropertyPlane", QVariant::fromValue(tovren::Application::Plane(tovren::Application::Plane::Plane1)));
            view->setTovrenCommunication(tovren::Application::sim::SimDeviceManager::LiveKtr410Id);
            view->finalizeLoad(Quorvel::BaseWidget::FINALIZE_DROPPED, nullptr);
        }
        return true;
    });
    addBalancingXYViews();
    // The rotor gets a heavy unbalance on plane I and is slowed down, then automatic balancing
    // starts: the status shows limit 2 exceeded and the speed out of lock while it ramps down, the
    // state picture blinks.
    add(1200, [this] {
        tovren::Application::sim::SimBalancingApplication* balancing = liveBalancing(page());
        if (!balancing)
            return false;
        balancing->rotor()->setUnbalance(tovren::Application::Plane::Plane1, 900.0, 30.0);
        balancing->rotor()->setTargetRotationSpeed(600);
        return balancing->switchModuleState(
            common_messages::balancing::CModuleState(common_messages::balancing::CModuleState::STATE_AUTOMATIC_BALANCING));
    });
    add(1500, [this] { return shoot(QStringLiteral("balancing-status-auto")); });
    // The run ends when both planes are below the target; the state shows its outcome.
    add(6000, [this] { return shoot(QStringLiteral("balancing-status-done")); });
}

} // namespace tovren::Oxma
