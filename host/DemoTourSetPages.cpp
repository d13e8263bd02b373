#include "host/DemoSettingsPanel.h"
#include "host/DemoTour.h"

#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "platform/application/RightsManager.h"
#include "core/DeviceConnectionManager.h"
#include "platform/sim/SimAnswerScript.h"
#include "platform/sim/SimDevice.h"
#include "platform/sim/SimDeviceManager.h"

#include <QTabWidget>

namespace tovren::Oxma {

namespace {

DemoSettingsPanel* settingsPanel(Quorvel::OXMAWidget* page, DemoSettingsPanel::Kind kind)
{
    if (!page)
        return nullptr;
    for (Quorvel::BaseWidget* view : page->pageWidgets()) {
        auto* panel = qobject_cast<DemoSettingsPanel*>(view);
        if (panel && panel->getTovrenViewType() == (kind == DemoSettingsPanel::BalancingSettings
                                                        ? Quorvel::ViewHelpers::VIEW_BALANCING_SETTINGS
                                                        : Quorvel::ViewHelpers::VIEW_DATA_MONITORING_SETTINGS))
            return panel;
    }
    return nullptr;
}

} // namespace

void DemoTour::addSetPages()
{
    // Page 3: the balancing settings of the simulated KTR410 beside the AE monitoring settings of
    // the KTR520, each with its set page as the first tab.
    add(300, [this] {
        Quorvel::OXMAWidget* current = page();
        if (!current)
            return false;
        // The trees let the Expert level edit the sets; without the demo's password they stay read-only.
        tovren::Application::RightsManager* rights = Quorvel::GuiController::rightsManagerFromObject(current);
        if (rights && !m_password.isEmpty())
            rights->setAccessLevel(tovren::Application::RightsManager::EXPERT, m_password);
        current->switchPage(3);
        const struct
        {
            Quorvel::ViewHelpers::Views id;
            quint64 device;
            QRect geometry;
        } panels[] = {{Quorvel::ViewHelpers::VIEW_BALANCING_SETTINGS,
                       tovren::Application::sim::SimDeviceManager::LiveKtr410Id, QRect(10, 10, 500, 520)},
                      {Quorvel::ViewHelpers::VIEW_DATA_MONITORING_SETTINGS,
                       tovren::Application::sim::SimDeviceManager::LiveKtr520Id, QRect(520, 10, 500, 520)}};
        for (const auto& entry : panels) {
            Quorvel::BaseWidget* view = current->addBaseWidget(entry.id);
            if (!view)
                return false;
            view->setGeometry(entry.geometry);
            view->setTovrenCommunication(entry.device);
            view->finalizeLoad(Quorvel::BaseWidget::FINALIZE_DROPPED, nullptr);
        }
        return true;
    });
    // The soft keys go to the balancing panel; its set page gives the set selector the focus.
    add(1500, [this] {
        DemoSettingsPanel* panel = settingsPanel(page(), DemoSettingsPanel::BalancingSettings);
        return panel && (page()->selectPageWidget(panel), true);
    });
    add(600, [this] { return shoot(QStringLiteral("setpages-selector")); });
    // Down from the selector into the tree, where each item's editor opens as the keys reach it.
    add(0, [this] { return pressKey(Qt::Key_F2); });
    add(300, [this] { return pressKey(Qt::Key_F2); });
    add(300, [this] { return shoot(QStringLiteral("setpages-walk")); });
    // "+" on a choice opens its list over the page, which then takes the soft keys; "Cancel" closes it.
    add(0, [this] { return pressKey(Qt::Key_F3); });
    add(600, [this] { return shoot(QStringLiteral("setpages-picker")); });
    add(0, [this] { return pressKey(Qt::Key_F3); });
    // Down to the target unbalance, which "+" steps in its editor; moving on enters the value, which
    // then shows red as modified.
    for (int step = 0; step < 3; ++step)
        add(300, [this] { return pressKey(Qt::Key_F2); });
    add(300, [this] { return pressKey(Qt::Key_F3); });
    add(300, [this] { return pressKey(Qt::Key_F2); });
    add(600, [this] { return shoot(QStringLiteral("setpages-modified")); });
    // "Send": the header waits for the device, whose confirmation follows after its delay, made long
    // enough here for the wait to be seen.
    add(0, [this] {
        DemoSettingsPanel* panel = settingsPanel(page(), DemoSettingsPanel::BalancingSettings);
        const tovren::Application::DevicePtr device = panel ? panel->connectionManager()->device() : nullptr;
        auto* simulated = dynamic_cast<tovren::Application::sim::SimDevice*>(device.data());
        if (!simulated)
            return false;
        simulated->answerScript()->setDelay(1500);
        return pressKey(Qt::Key_F5);
    });
    add(400, [this] { return shoot(QStringLiteral("setpages-waiting")); });
    add(2500, [this] { return shoot(QStringLiteral("setpages-sent")); });
    // Up past the first item back to the selector, "+" to set 2 and "Send": the device switches sets.
    for (int step = 0; step < 6; ++step)
        add(300, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return pressKey(Qt::Key_F3); });
    add(300, [this] { return shoot(QStringLiteral("setpages-set-typed")); });
    add(0, [this] { return pressKey(Qt::Key_F5); });
    add(2500, [this] { return shoot(QStringLiteral("setpages-set-switched")); });
    // "Next tab": the module parameters, where "+" steps the first value (down and up again opens
    // its editor).
    add(0, [this] { return pressKey(Qt::Key_F6); });
    add(300, [this] { return pressKey(Qt::Key_F2); });
    add(300, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return pressKey(Qt::Key_F3); });
    add(600, [this] { return shoot(QStringLiteral("setpages-module")); });
    // The KTR520: its set page gives the focus back to the tree, the child that had it last, and up
    // from the first item reaches the selector. Down to the first channel's gain, which "+" steps;
    // "Next tab" shows the AE parameters, where "+" steps the gain of the sensors.
    add(0, [this] {
        DemoSettingsPanel* panel = settingsPanel(page(), DemoSettingsPanel::MonitoringSettings);
        return panel && (page()->selectPageWidget(panel), true);
    });
    add(600, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return shoot(QStringLiteral("setpages-monitoring-selector")); });
    for (int step = 0; step < 5; ++step)
        add(300, [this] { return pressKey(Qt::Key_F2); });
    add(300, [this] { return pressKey(Qt::Key_F3); });
    add(600, [this] { return shoot(QStringLiteral("setpages-monitoring")); });
    add(0, [this] { return pressKey(Qt::Key_F6); });
    add(300, [this] { return pressKey(Qt::Key_F2); });
    add(300, [this] { return pressKey(Qt::Key_F2); });
    add(300, [this] { return pressKey(Qt::Key_F3); });
    add(600, [this] { return shoot(QStringLiteral("setpages-ae")); });
    // Back on page 1 at the Operator level, where the walk found them.
    add(0, [this] {
        Quorvel::OXMAWidget* current = page();
        if (!current)
            return false;
        if (tovren::Application::RightsManager* rights = Quorvel::GuiController::rightsManagerFromObject(current))
            rights->setAccessLevel(tovren::Application::RightsManager::OPERATOR);
        current->switchPage(1);
        return true;
    });
}

} // namespace tovren::Oxma
