#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DConstantColumnsPointer.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesColors.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesUsage.h"
#include "platform/application/Enums.h"

#include <QFrame>
#include <QMutex>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <memory>

namespace common_messages::monitoring {
class CMeasurementData;
}

namespace tovren::Application {
class DataMonitoringApplication;
}

namespace tovren::Quorvel::monitoring {
class AEDataDisplayGraphWidget;
class MeasurementBlocksCollectorThread;
} // namespace tovren::Quorvel::monitoring

namespace tovren::Oxma {

// The demo's live AE graph of one monitoring module: starts the module's supervision, sets the graph
// up from the first packet and feeds it through the measurement collector, as the AE graph view
// will; a legend of the used channels above it.
class DemoAEPanel : public QFrame
{
    Q_OBJECT

public:
    DemoAEPanel(tovren::Application::DataMonitoringApplication* application,
                tovren::Application::Enums::MonitoringModule module, QWidget* parent = nullptr);
    ~DemoAEPanel() override;

    // Sends the supervision start and waits for the first packet; false without application.
    bool start();
    int blockCount() const { return m_blocks.load(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static void blockAvailable(QObject* owner, const Quorvel::Fixed2DConstantColumnsPointer<short>& block,
                               quint64 time);
    void onFirstPacket(const common_messages::monitoring::CMeasurementData& packet);
    void onRefresh();
    void stop();

    QPointer<tovren::Application::DataMonitoringApplication> m_pApplication;
    tovren::Application::Enums::MonitoringModule m_module;
    Quorvel::monitoring::AEDataDisplayGraphWidget* m_pGraph = nullptr;
    std::unique_ptr<Quorvel::monitoring::MeasurementBlocksCollectorThread> m_pCollector;
    Quorvel::monitoring::MeasurementValuesUsage m_usage;
    Quorvel::monitoring::MeasurementValuesColors m_colours;
    QMetaObject::Connection m_firstPacket;
    // Taken by the collector's thread around every hand-over; the refresh only tries it.
    QMutex m_updateMutex;
    QTimer m_refresh;
    std::atomic<int> m_blocks{0};
};

} // namespace tovren::Oxma
