#include "host/DemoTour.h"

#include "core/BaseWidget.h"
#include "core/GuiController.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Middleware/controls/HorizontalScrollBox.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/monitoring/AEDataDisplayGraphWidget.h"
#include "host/CpuShareMeter.h"
#include "platform/application/DeviceInterface.h"
#include "platform/application/DeviceManager.h"
#include "platform/application/RightsManager.h"
#include "platform/common_messages/monitoring/CLimitConfiguration.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/CMonitoringStatus.h"
#include "platform/common_messages/monitoring/CSingleLimitConfiguration.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "platform/sim/SimDataMonitoringModule.h"
#include "platform/sim/SimDeviceManager.h"

#include <QRect>
#include <QTextStream>

#include <memory>

namespace tovren::Oxma {

namespace {

using tovren::Application::Enums;

constexpr int kAEGraphPage = 14;

// The simulated KTR520 holds, for each module, a set with a warning limit on its AE input, an alarm
// limit on its first voltage input and crash thresholds, and reports that it can supervise.
bool prepareKtr520(Quorvel::OXMAWidget* page)
{
    Quorvel::GuiController* controller = page ? page->guiController() : nullptr;
    tovren::Application::DeviceInterface* devices = controller ? controller->deviceInterface() : nullptr;
    tovren::Application::DeviceManager* manager = devices ? devices->deviceManager() : nullptr;
    const tovren::Application::DevicePtr device =
        manager ? manager->device(tovren::Application::sim::SimDeviceManager::LiveKtr520Id)
                : tovren::Application::DevicePtr();
    auto* monitoring = device ? qobject_cast<tovren::Application::sim::SimDataMonitoringApplication*>(
                                    device->dataMonitoring())
                              : nullptr;
    if (!monitoring)
        return false;
    for (const Enums::MonitoringModule module : {Enums::MonitoringModule1, Enums::MonitoringModule2}) {
        common_messages::monitoring::CMonitoringSet set;
        set.setSetNumber(1);
        set.setName(module == Enums::MonitoringModule1 ? QStringLiteral("Spindle") : QStringLiteral("Dresser"));
        set.setAssignedAEChannelCount(2);
        set.setAssignedVoltageChannelCount(2);
        set.setVoltageChannelPresent(true);
        set.setViewTimeSpanInSeconds(10.0);
        set.aeChannel1()->setChannelAssignment(0);
        set.aeChannel1()->setCrashLimitThreshold(80);
        set.aeChannel2()->setChannelAssignment(1);
        set.aeChannel2()->setCrashLimitThreshold(80);
        auto* limits = set.internalGetLimits();
        limits->setSupervisionType(0);
        const bool first = module == Enums::MonitoringModule1;
        limits->warningLimit()->setGraphChannel(first ? 0 : 1);
        limits->warningLimit()->setIndex(1);
        limits->warningLimit()->setLimitValue(0.6);
        limits->alarmLimit()->setGraphChannel(first ? 4 : 6);
        limits->alarmLimit()->setIndex(2);
        limits->alarmLimit()->setLimitValue(0.9);
        monitoring->simModule(module)->holdSet(set, true);
    }
    common_messages::monitoring::CMonitoringStatus status = monitoring->getCachedStatus();
    status.setSupervisionPossible(true);
    monitoring->holdStatus(status);
    return true;
}

Quorvel::monitoring::AEDataDisplayGraphWidget* graphOf(Quorvel::BaseWidget* view)
{
    return view ? view->findChild<Quorvel::monitoring::AEDataDisplayGraphWidget*>() : nullptr;
}

} // namespace

void DemoTour::addAEGraph()
{
    // Page 14: an AE graph on each module of the simulated KTR520, started from the play key; the
    // view menu, a stopped recording scrolled back with the quick info, the context menu, and the
    // network monitoring that developer mode offers. The context menu's view options need
    // developer mode, which the demo's password opens.
    if (m_password.isEmpty())
        return;
    auto previousPage = std::make_shared<int>(0);
    auto views = std::make_shared<QVector<Quorvel::BaseWidget*>>();
    addAEGraphsPlaying(views, previousPage);
    add(3500, [this] { return shoot(QStringLiteral("aegraph-live")); });
    // The view menu of the first view: zoom, scroll, grid and back.
    add(0, [this, views] { return (page()->selectPageWidget(views->at(0)), true); });
    add(300, [this] { return pressKey(Qt::Key_F2); });
    add(300, [this] { return shoot(QStringLiteral("aegraph-menu")); });
    // Back, stop, zoomed in twice from the view menu, then scrolled back to a third of the
    // recording with the quick info on a sample.
    add(0, [this] { return pressKey(Qt::Key_F6); });
    add(300, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return pressKey(Qt::Key_F2); });
    add(300, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this, views] {
        auto* box = views->at(0)->findChild<Quorvel::controls::HorizontalScrollBox*>();
        Quorvel::monitoring::AEDataDisplayGraphWidget* graph = graphOf(views->at(0));
        if (!box || !graph)
            return false;
        box->setValue(box->maximum() / 3);
        graph->showQuickInfo(QPoint(graph->width() / 2, graph->height() / 2));
        return true;
    });
    add(300, [this] { return shoot(QStringLiteral("aegraph-scrolled")); });
    add(0, [this] { return pressKey(Qt::Key_F6); });
    add(0, [this, views] {
        Quorvel::monitoring::AEDataDisplayGraphWidget* graph = graphOf(views->at(0));
        return graph && openContextMenu(graph, QPoint(graph->width() / 3, graph->height() / 3));
    });
    add(300, [this] { return shootScreen(QStringLiteral("aegraph-context")); });
    add(0, [this] { return pressKey(Qt::Key_Escape); });
    // Network monitoring on the first view, played again to show the reception statistics.
    add(300, [this, views] { return views->at(0)->setProperty("tovrenProperty_serviceOutput", true); });
    add(0, [this] { return pressKey(Qt::Key_F1); });
    add(2500, [this] { return shoot(QStringLiteral("aegraph-service")); });
    // Both stopped; the tour goes on at the level and page it came from.
    add(0, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this, views] { return (page()->selectPageWidget(views->at(1)), true); });
    add(300, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this, previousPage] { return leaveServicePage(*previousPage); });
}

void DemoTour::addAEGraphsPlaying(const std::shared_ptr<QVector<Quorvel::BaseWidget*>>& views,
                                  const std::shared_ptr<int>& previousPage)
{
    add(300, [this, views, previousPage] {
        Quorvel::OXMAWidget* current = page();
        if (!current || !prepareKtr520(current) || !enterServicePage(kAEGraphPage, *previousPage))
            return false;
        for (int module = 0; module < 2; ++module) {
            Quorvel::BaseWidget* view = dropView(Quorvel::ViewHelpers::VIEW_AE_GRAPH,
                                                 QRect(10 + module * 495, 10, 485, 420),
                                                 tovren::Application::sim::SimDeviceManager::LiveKtr520Id,
                                                 {{QStringLiteral("tovrenPropertyMonitoringModule"), module}});
            if (!view)
                return false;
            views->append(view);
        }
        return true;
    });
    // Play on each view: soft key 1 is the play key while the view stands by.
    for (int index = 0; index < 2; ++index) {
        add(600, [this, views, index] { return views->size() == 2 && (page()->selectPageWidget(views->at(index)), true); });
        add(300, [this] { return pressKey(Qt::Key_F1); });
    }
}

void DemoTour::addAELiveCpu()
{
    m_password = qEnvironmentVariable("QUORVEL_DEMO_PASSWORD");
    // Page 14 with nothing but the two playing graphs; the soft keys stay with the second one, as the
    // walk leaves them. After the recordings have settled, the process's CPU time over 30 s of wall
    // time is printed as a share of one core, and then where the graphs lie.
    auto views = std::make_shared<QVector<Quorvel::BaseWidget*>>();
    auto previousPage = std::make_shared<int>(0);
    addAEGraphsPlaying(views, previousPage);
    auto meter = std::make_shared<CpuShareMeter>();
    add(CpuShareMeter::kSettleMs, [meter] { return (meter->start(), true); });
    add(CpuShareMeter::kMeasureMs, [meter, views] {
        QTextStream out(stdout);
        out << "ae-live-cpu: " << meter->report() << Qt::endl;
        // The window's size and where the graphs lie in it, for the plain widgets the page is
        // compared with.
        if (views->isEmpty())
            return false;
        const QWidget* window = views->at(0)->window();
        out << "ae-live-geometry: " << window->width() << ',' << window->height();
        for (Quorvel::BaseWidget* view : *views) {
            Quorvel::monitoring::AEDataDisplayGraphWidget* graph = graphOf(view);
            if (!graph)
                return false;
            const QPoint at = graph->mapTo(graph->window(), QPoint(0, 0));
            out << ' ' << at.x() << ',' << at.y() << ',' << graph->width() << ',' << graph->height();
        }
        out << Qt::endl;
        return true;
    });
    // What was measured.
    add(0, [this] { return shoot(QStringLiteral("ae-live-cpu")); });
}

} // namespace tovren::Oxma
