#pragma once

#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphWidget.h"
#include "platform/application/RightsManager.h"
#include "platform/common_messages/monitoring/CMonitoringStatus.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "platform/sim/SimDevice.h"
#include "platform/sim/SimMonitoringStream.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TimerProbe.h"

#include <QCoreApplication>
#include <QTest>
#include <QVariantMap>

#include <atomic>

namespace tovren::test {

// A page holding one AE graph view, saved with the id of a simulated device and loaded by the page,
// so that the view is made by the factory, bound by its own connection manager and given the
// soft-key bar. The device's packet stream runs on a clock the test moves.
struct AEGraphPage
{
    static constexpr quint32 DeviceId = 0x520;

    explicit AEGraphPage(tovren::Application::RightsManager::AccessLevel level
                         = tovren::Application::RightsManager::OPERATOR,
                         const QVariantMap& options = {{QStringLiteral("tovrenPropertyMonitoringModule"), 0}},
                         const QString& family = QStringLiteral("KTR520"))
        : f(level)
    {
        device = f.fake.addDevice(DeviceId, family);
        if (monitoring())
            monitoring()->stream()->setClock([this] { return clockMs.load(); });
        device->connectDevice();
        QVariantMap keys = options;
        keys.insert(QStringLiteral("tovrenCommunication"), quint64(DeviceId));
        f.storeView(1, 0, tovren::Quorvel::ViewHelpers::VIEW_AE_GRAPH, QRect(10, 10, 420, 300), keys);
        f.start();
        QCoreApplication::processEvents();
        view = qobject_cast<tovren::Quorvel::monitoring::AEGraphWidget*>(f.page->pageWidgets().value(0));
    }
    ~AEGraphPage()
    {
        if (monitoring())
            monitoring()->stream()->stop();
        f.destroyPage();
    }

    tovren::Application::sim::SimDataMonitoringApplication* monitoring() const
    {
        return device ? device->simDataMonitoring() : nullptr;
    }
    // The device reports a status by itself: supervision possible, the module started or not.
    void holdStatus(bool possible, bool started = false, int module = 0) const
    {
        common_messages::monitoring::CMonitoringStatus status;
        status.setSupervisionPossible(possible);
        status.setStarted(tovren::Application::Enums::MonitoringModule(module), started);
        monitoring()->holdStatus(status);
    }
    // Runs every answer the device still owes.
    void answerAll() const
    {
        while (TimerProbe::fire(device->answerScript()->answerTimer())) {
        }
    }
    // Moves device time on and lets the stream catch up; the packets reach the view's collector
    // from the stream's thread, the first one queued to the GUI thread.
    void advance(qint64 ms)
    {
        clockMs += ms;
        monitoring()->stream()->kick();
    }

    // Presses play and lets packets flow until the graph holds its first block: the first packet
    // attaches the collector, which holds a few packets back before it converts. False on timeout.
    bool playUntilRecording()
    {
        QMetaObject::invokeMethod(view, "startPlay");
        answerAll();
        advance(200);
        if (!QTest::qWaitFor([this] { return view->isPlaying(); }, 30000))
            return false;
        advance(200);
        return QTest::qWaitFor([this] { return view->graphWidget()->isStarted(); }, 30000);
    }

    // The time of the graph's newest block, read as the graph reads it: the stream's thread appends
    // to the time buffer under the paint processor's lock.
    double lastRecordedTime() const
    {
        tovren::Quorvel::data::StandardDataDisplayGraphPaintProcessor* painting
            = view->graphWidget()->paintProcessor();
        painting->lock();
        const double last = painting->valueProcessor()->lastTime();
        painting->unlock();
        return last;
    }

    std::atomic<qint64> clockMs{0};
    PageFixture f;
    tovren::Application::sim::SimDevicePtr device;
    tovren::Quorvel::monitoring::AEGraphWidget* view = nullptr;
};

} // namespace tovren::test
