#include "host/DemoTour.h"

#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/calibration/BalancingSettingsWidget.h"
#include "platform/application/Enums.h"
#include "platform/application/RightsManager.h"
#include "platform/sim/SimAnswerScript.h"
#include "platform/sim/SimDevice.h"
#include "platform/sim/SimDeviceManager.h"

#include <QTabWidget>

namespace tovren::Oxma {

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
            // The AE settings view shows the first monitoring module, as the operator chose it.
            if (entry.id == Quorvel::ViewHelpers::VIEW_DATA_MONITORING_SETTINGS)
                view->setProperty("tovrenPropertyMonitoringModule",
                                  QVariant::fromValue(tovren::Application::Enums::MonitoringModule1));
            view->finalizeLoad(Quorvel::BaseWidget::FINALIZE_DROPPED, nullptr);
        }
        return true;
    });
    // The soft keys go to the balancing settings view; its set page gives the set selector the
    // focus. Its keys: down, up, minus, plus, the other tab.
    add(1500, [this] {
        Quorvel::calibration::BalancingSettingsWidget* settings = qobject_cast<Quorvel::calibration::BalancingSettingsWidget*>(
            viewOfType(Quorvel::ViewHelpers::VIEW_BALANCING_SETTINGS));
        return settings && (page()->selectPageWidget(settings), true);
    });
    add(600, [this] { return shoot(QStringLiteral("setpages-selector")); });
    // Down from the selector into the tree, where each item's editor opens as the keys reach it.
    add(0, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return shoot(QStringLiteral("setpages-walk")); });
    // The list key on a choice opens its list over the page, which then takes the soft keys: down,
    // then OK picks the next strategy, and the choice's editor closes. Down and up again open it, and
    // its list goes back up to the stored strategy.
    add(0, [this] { return pressKey(Qt::Key_F4); });
    add(600, [this] { return shoot(QStringLiteral("picker")); });
    add(0, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return shoot(QStringLiteral("picker-moved")); });
    add(0, [this] { return pressKey(Qt::Key_F4); });
    add(600, [this] { return shoot(QStringLiteral("picked")); });
    add(0, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return pressKey(Qt::Key_F2); });
    add(300, [this] { return pressKey(Qt::Key_F4); });
    add(600, [this] { return pressKey(Qt::Key_F2); });
    add(300, [this] { return pressKey(Qt::Key_F4); });
    add(300, [this] { return shoot(QStringLiteral("setpages-picked-back")); });
    // Down to the target unbalance, which "+" steps in its editor; moving on enters the value, which
    // then shows red as modified.
    for (int step = 0; step < 3; ++step)
        add(300, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return pressKey(Qt::Key_F4); });
    add(300, [this] { return pressKey(Qt::Key_F1); });
    add(0, [this] {
        // The device's confirmation comes after a delay made long enough for the wait to be seen.
        Quorvel::calibration::BalancingSettingsWidget* settings = qobject_cast<Quorvel::calibration::BalancingSettingsWidget*>(
            viewOfType(Quorvel::ViewHelpers::VIEW_BALANCING_SETTINGS));
        const tovren::Application::DevicePtr device = settings ? settings->connectionManager()->device() : nullptr;
        auto* simulated = dynamic_cast<tovren::Application::sim::SimDevice*>(device.data());
        if (!simulated)
            return false;
        simulated->answerScript()->setDelay(1500);
        return true;
    });
    add(300, [this] { return shoot(QStringLiteral("setpages-modified")); });
    // The view's commit beat sends the modified set by itself; the header waits for the device.
    add(1200, [this] { return shoot(QStringLiteral("setpages-waiting")); });
    add(2500, [this] { return shoot(QStringLiteral("setpages-sent")); });
    // Up past the first item back to the selector and "+" to set 2: the device switches sets.
    for (int step = 0; step < 6; ++step)
        add(300, [this] { return pressKey(Qt::Key_F2); });
    add(300, [this] { return pressKey(Qt::Key_F4); });
    add(300, [this] { return shoot(QStringLiteral("setpages-set-typed")); });
    add(3000, [this] { return shoot(QStringLiteral("setpages-set-switched")); });
    // The other tab: the module parameters, where "+" steps the first value (down and up again opens
    // its editor).
    add(0, [this] { return pressKey(Qt::Key_F5); });
    add(300, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return pressKey(Qt::Key_F2); });
    add(300, [this] { return pressKey(Qt::Key_F4); });
    add(600, [this] { return shoot(QStringLiteral("setpages-module")); });
    // The KTR520's AE settings view, which starts on its AE parameters: F5 shows the set
    // configuration with its selector; F1 walks down into the tree to the first channel's gain,
    // which F4 steps; F5 back to the AE parameters, where F4 steps the gain of the sensors.
    add(0, [this] {
        Quorvel::BaseWidget* view = viewOfType(Quorvel::ViewHelpers::VIEW_DATA_MONITORING_SETTINGS);
        return view && (page()->selectPageWidget(view), true);
    });
    add(600, [this] { return pressKey(Qt::Key_F5); });
    add(600, [this] { return shoot(QStringLiteral("setpages-monitoring-selector")); });
    for (int step = 0; step < 5; ++step)
        add(300, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return pressKey(Qt::Key_F4); });
    add(600, [this] { return shoot(QStringLiteral("setpages-monitoring")); });
    add(0, [this] { return pressKey(Qt::Key_F5); });
    add(300, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return pressKey(Qt::Key_F4); });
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
