#include "host/DemoTour.h"

#include "core/BaseWidget.h"
#include "core/GuiController.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/RightsManager.h"
#include "platform/sim/SimDeviceManager.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

#include <memory>

namespace tovren::Oxma {

namespace {

// The page after the head control's, which the control fills at its designed width.
constexpr int BalancingTestsPage = 10;

} // namespace

void DemoTour::addBalancingTests()
{
    // Page 10: the balancing tests view on the simulated KTR410, a Developer-level view reached with
    // the demo's password. It starts a circle test on plane II in steps of 4, is shot
    // while the test runs, and waits for the device's answer before the tour returns to the page
    // and level it came from, so that no test runs on into the later steps.
    if (m_password.isEmpty())
        return;
    auto previousPage = std::make_shared<int>(0);
    add(300, [this, previousPage] {
        Quorvel::OXMAWidget* current = page();
        if (!current)
            return false;
        if (!enterServicePage(BalancingTestsPage, *previousPage, tovren::Application::RightsManager::DEVELOPER))
            return false;
        Quorvel::BaseWidget* view = dropView(Quorvel::ViewHelpers::VIEW_BALANCING_TESTS, QRect(10, 10, 440, 420),
                                             tovren::Application::sim::SimDeviceManager::LiveKtr410Id);
        if (!view)
            return false;
        return true;
    });
    // A test starts only from idle, and the head control's steps may have left the module in head
    // diagnosis: the walk ends it, as the operator would from the head control.
    add(300, [this] {
        auto* view = qobject_cast<Quorvel::balancing::BalancingBaseWidget*>(
            viewOfType(Quorvel::ViewHelpers::VIEW_BALANCING_TESTS));
        if (!view || !view->balancing())
            return false;
        if (view->balancing()->getCachedModuleState().isNotIdle())
            view->balancing()->switchModuleState(common_messages::balancing::CModuleState());
        return true;
    });
    add(1000, [this] {
        Quorvel::BaseWidget* view = viewOfType(Quorvel::ViewHelpers::VIEW_BALANCING_TESTS);
        auto* tests = view ? view->findChild<QComboBox*>(QStringLiteral("testTypeComboBox")) : nullptr;
        auto* steps = view ? view->findChild<QComboBox*>(QStringLiteral("parametersResolutionStepsToMoveComboBox")) : nullptr;
        auto* plane2 = view ? view->findChild<QRadioButton*>(QStringLiteral("parametersPlane2RadioButton")) : nullptr;
        auto* start = view ? view->findChild<QPushButton*>(QStringLiteral("startPushButton")) : nullptr;
        if (!tests || !steps || !plane2 || !start || !start->isEnabled())
            return false;
        tests->setCurrentIndex(0);
        steps->setCurrentText(QStringLiteral("4"));
        plane2->setChecked(true);
        start->click();
        return true;
    });
    add(1000, [this] { return shoot(QStringLiteral("baltests-circle")); });
    // The simulated head needs a few seconds for the circle; its answer stays on the form.
    add(3000, [this] { return shoot(QStringLiteral("baltests-result")); });
    add(300, [this, previousPage] { return leaveServicePage(*previousPage); });
}

} // namespace tovren::Oxma
