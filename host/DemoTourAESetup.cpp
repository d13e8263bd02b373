#include "host/DemoTour.h"

#include "core/BaseWidget.h"
#include "core/GuiController.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupWidget.h"
#include "platform/application/RightsManager.h"
#include "platform/sim/SimDeviceManager.h"

#include <QRect>

#include <memory>

namespace tovren::Oxma {

namespace {

Quorvel::monitoring::AESetupWidget* setupPageOf(QWidget* window)
{
    return window ? window->findChild<Quorvel::monitoring::AESetupWidget*>() : nullptr;
}

} // namespace

void DemoTour::addAESetup()
{
    // Page 14: "AE Setup" from an AE graph on the simulated KTR520. The setup page puts the device
    // into its setup state and plays its six band signals, in both layouts; stopped, the direct
    // settings mark the recording and an edited, sent value marks it again; leaving puts the graph
    // back in stand-by. The plus key of the direct settings needs the Expert level, so the walk
    // logs in with the demo's password and goes back to the Operator level at the end.
    if (m_password.isEmpty())
        return;
    auto previousPage = std::make_shared<int>(0);
    add(300, [this, previousPage] {
        Quorvel::OXMAWidget* current = page();
        if (!current)
            return false;
        if (!enterServicePage(14, *previousPage))
            return false;
        if (viewOfType(Quorvel::ViewHelpers::VIEW_AE_GRAPH))
            return true;
        Quorvel::BaseWidget* graph = dropView(Quorvel::ViewHelpers::VIEW_AE_GRAPH, QRect(10, 10, 760, 440),
                                              tovren::Application::sim::SimDeviceManager::LiveKtr520Id,
                                              {{QStringLiteral("tovrenPropertyMonitoringModule"), 0}});
        if (!graph)
            return false;
        return true;
    });
    add(1200, [this] {
        Quorvel::BaseWidget* graph = viewOfType(Quorvel::ViewHelpers::VIEW_AE_GRAPH);
        return graph && (page()->selectPageWidget(graph), true);
    });
    // "AE Setup".
    add(300, [this] { return pressKey(Qt::Key_F3); });
    // The device answers with its setup state; then play.
    add(800, [this] { return setupPageOf(m_pWindow) && pressKey(Qt::Key_F1); });
    add(2500, [this] {
        auto* setup = setupPageOf(m_pWindow);
        return setup && setup->isPlaying() && shoot(QStringLiteral("aesetup-bands"));
    });
    // The slash key's layout: two rows of three.
    add(0, [this] {
        auto* setup = setupPageOf(m_pWindow);
        return setup && QMetaObject::invokeMethod(setup, "toggleLayout");
    });
    add(1000, [this] { return shoot(QStringLiteral("aesetup-bands-alt")); });
    // Stop, then "Direct Settings": the stopped recording is drawn faded and dotted.
    add(0, [this] { return pressKey(Qt::Key_F1); });
    add(500, [this] { return pressKey(Qt::Key_F3); });
    add(500, [this] { return shoot(QStringLiteral("aesetup-style1")); });
    // Up to the band pass (the view time span before it goes to the device unannounced), then plus:
    // the value shown is stepped and the set sent; the recording now shows the old settings.
    add(0, [this] { return pressKey(Qt::Key_F2); });
    add(300, [this] { return pressKey(Qt::Key_F4); });
    add(800, [this] {
        return shoot(QStringLiteral("aesetup-direct")) && shoot(QStringLiteral("aesetup-style2"));
    });
    // "Back", "Exit Setup": the graph view is back, in stand-by.
    add(0, [this] { return pressKey(Qt::Key_F6); });
    add(300, [this] { return pressKey(Qt::Key_F6); });
    add(1000, [this] { return !setupPageOf(m_pWindow) && shoot(QStringLiteral("aesetup-left")); });
    add(0, [this, previousPage] { return leaveServicePage(*previousPage); });
}

} // namespace tovren::Oxma
