#include "host/DemoTour.h"

#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "host/DemoPreBalancingOperator.h"
#include "platform/application/RightsManager.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDeviceManager.h"

#include <QCoreApplication>
#include <QEvent>

#include <memory>

namespace tovren::Oxma {

void DemoTour::addPreBalancingCycles()
{
    // In developer mode (privilege 16) the logarithmic bar view's "Manual Balancing" key opens the
    // pre-balancing page over the balancing page. The demo's operator then runs a one-plane cycle with
    // angle weights (stored settings 1) and, opened again, a two-plane cycle with screws (settings 4)
    // on the simulated rotor with the steps' soft keys. Opened the first time, the configuration screen
    // of the settings step is walked through first. Each step is shot once per engine state it
    // shows, before the operator acts on it: header, instruction, error line (a measuring step whose
    // rotor is still at rest), work frame, footer and keys. Once, the window is narrowed so that the
    // two flanges stack. Saving each result leaves the page, and the bar view rebuilds its keys.
    struct Cycle
    {
        int settingsId;
        QString name;
    };
    const Cycle cycles[] = {{1, QStringLiteral("angle")}, {4, QStringLiteral("screws")}};
    auto previousPage = std::make_shared<int>(0);
    add(300, [this, previousPage] { return selectPreBalancingView(*previousPage); });
    for (const Cycle& cycle : cycles) {
        add(600, [this] { return pressKey(Qt::Key_F4); });
        add(1000, [this, cycle] {
            auto* container = m_pWindow->findChild<Quorvel::prebalancing::PreBalancingContainer*>();
            return container && shoot(QStringLiteral("prebalancing-open-") + cycle.name);
        });
        if (&cycle == &cycles[0])
            addPreBalancingConfiguration();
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
            auto narrowShot = std::make_shared<bool>(false);
            player->setStepLook([this, cycle, narrowShot](const DemoPreBalancingOperator::StepLook& look) {
                // Named after the step's number too: the second plane repeats the steps of the first.
                shoot(QStringLiteral("prebalancing-%1-step-%2-of-%3-%4-%5")
                          .arg(cycle.name)
                          .arg(look.number, 2, 10, QLatin1Char('0'))
                          .arg(look.count, 2, 10, QLatin1Char('0'))
                          .arg(look.step.mid(int(qstrlen("SELECTION_"))), look.state)
                          .toLower());
                if (look.step == QLatin1String("SELECTION_DM_SET_WEIGHTS") && !*narrowShot) {
                    *narrowShot = true;
                    shootNarrow(QStringLiteral("prebalancing-narrow"));
                }
            });
            return player->runCycle(cycle.settingsId);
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

bool DemoTour::selectPreBalancingView(int& previousPage)
{
    Quorvel::OXMAWidget* current = page();
    Quorvel::BaseWidget* view = viewOfType(Quorvel::ViewHelpers::VIEW_LOGARITHMIC_BALANCING);
    if (!current || !view
        || !enterServicePage(current->getPageNumber(), previousPage, tovren::Application::RightsManager::DEVELOPER))
        return false;
    current->selectPageWidget(view);
    return true;
}

void DemoTour::shootNarrow(const QString& name)
{
    const QSize wide = m_pWindow->size();
    m_pWindow->resize(560, wide.height());
    // The layouts follow the new size before the picture is taken.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    shoot(name);
    m_pWindow->resize(wide);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace tovren::Oxma
