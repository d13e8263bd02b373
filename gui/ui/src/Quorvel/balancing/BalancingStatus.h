#pragma once

#include "gui/ui/src/Quorvel/ProportionalResizePolicy.h"
#include "gui/ui/src/Quorvel/balancing/BalancingPlaneWidget.h"
#include "platform/common_messages/balancing/CStatus.h"

class QHBoxLayout;
class QVBoxLayout;

namespace tovren::Quorvel::balancing {

class BalancingHeadStatusIndicator;
class RotationSpeedStatusIndicator;
class UnbalanceStatusIndicator;
class UngroupedStatusIndicator;

// The balancing status of one plane: the rotation-speed sensor, the unbalance sensor and the
// balancing head side by side above the row of error icons, outlined in dark red while the plane
// carries an error, each group on light red while it is in error.
class BalancingStatus : public BalancingPlaneWidget, private ProportionalResizePolicy
{
    Q_OBJECT

public:
    BalancingStatus(GuiController* controller, QWidget* parent = nullptr);
    ~BalancingStatus() override;

    static log4cxx::LoggerPtr getLogger();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QCursor getCursor(MousePositions position) override;
    bool moveOperationPossible(MousePositions position) const override;
    bool isProportionalWidget() const override;
    void applicationPathChanged() override;

    // The indicators load their pictures again.
    void reloadAssets();

    RotationSpeedStatusIndicator* rotationSpeedIndicator() const { return m_pRotationSpeed; }
    UnbalanceStatusIndicator* unbalanceIndicator() const { return m_pUnbalance; }
    BalancingHeadStatusIndicator* balancingHeadIndicator() const { return m_pBalancingHead; }
    UngroupedStatusIndicator* ungroupedIndicator() const { return m_pUngrouped; }
    const common_messages::balancing::CStatus::Status& shownStatus() const { return m_shown; }

public slots:
    void moduleStatusChanged();
    void updateStylesheets();

protected:
    log4cxx::LoggerPtr viewLogger() const override { return getLogger(); }
    void followBalancing(tovren::Application::BalancingApplication* balancing) override;
    void refreshFromBalancing() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RotationSpeedStatusIndicator* m_pRotationSpeed = nullptr;
    UnbalanceStatusIndicator* m_pUnbalance = nullptr;
    BalancingHeadStatusIndicator* m_pBalancingHead = nullptr;
    UngroupedStatusIndicator* m_pUngrouped = nullptr;
    common_messages::balancing::CStatus::Status m_shown;
    QHBoxLayout* m_pTopRow = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
};

} // namespace tovren::Quorvel::balancing
