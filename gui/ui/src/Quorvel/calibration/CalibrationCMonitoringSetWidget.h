#pragma once

#include "gui/ui/src/Quorvel/calibration/CalibrationSetPage.h"
#include "platform/application/Enums.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"

namespace tovren::Application {
class DataMonitoringApplication;
}

namespace tovren::Quorvel::calibration {

// The monitoring set page, first tab of the AE monitoring settings view: the set number and the
// values of the monitoring set a module runs, with the module chosen on the settings view.
class CalibrationCMonitoringSetWidget : public CalibrationSetPage
{
    Q_OBJECT

public:
    explicit CalibrationCMonitoringSetWidget(QWidget* parent = nullptr);
    ~CalibrationCMonitoringSetWidget() override;

signals:
    void parameterChanged(tovren::Application::DataMonitoringApplication* app, bool onlyRefresh);
    void monitoringSetChanged();
    void assignedMonitoringModuleChanged(Application::Enums::MonitoringModule module);

private slots:
    void changeTopOwnerParameter(tovren::Application::DataMonitoringApplication* app, bool onlyRefresh);
    void monitoringTopOwnerSetChanged();

protected:
    QVector<Relay> parameterRelays(const QWidget* topOwner) const override;
    QVector<Relay> setChangeRelays(const QWidget* topOwner) const override;

private:
    // Only its set-number limits are read.
    common_messages::monitoring::CMonitoringSet m_record{this};
};

} // namespace tovren::Quorvel::calibration
