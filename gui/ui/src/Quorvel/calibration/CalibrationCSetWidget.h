#pragma once

#include "gui/ui/src/Quorvel/calibration/CalibrationSetPage.h"
#include "platform/common_messages/balancing/CSet.h"

namespace tovren::Application {
class BalancingApplication;
}

namespace tovren::Quorvel::calibration {

// The balancing set page, first tab of the balancing settings view: the set number and the values
// of the balancing set the device runs.
class CalibrationCSetWidget : public CalibrationSetPage
{
    Q_OBJECT

public:
    explicit CalibrationCSetWidget(QWidget* parent = nullptr);
    ~CalibrationCSetWidget() override;

signals:
    void parameterChanged(tovren::Application::BalancingApplication* app, bool onlyRefresh);
    void balancingSetChanged();

private slots:
    void changeTopOwnerParameter(tovren::Application::BalancingApplication* app, bool onlyRefresh);
    void balancingTopOwnerSetChanged();

protected:
    QVector<Relay> parameterRelays(const QWidget* topOwner) const override;
    QVector<Relay> setChangeRelays(const QWidget* topOwner) const override;

private:
    // Only its set-number limits are read.
    common_messages::balancing::CSet m_record;
};

} // namespace tovren::Quorvel::calibration
