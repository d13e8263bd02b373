#pragma once

#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"
#include "platform/common_messages/balancing/CCompensatoryWeightStat.h"
#include "platform/common_messages/balancing/CStrategyStat.h"

#include <QTimer>

#include <memory>

class QButtonGroup;
class QLabel;

namespace Ui {
class CompensatoryWeightInfoWidget;
}

namespace tovren::Quorvel::balancing {

// The capacity and angle of the compensatory weight the balancing strategy reported for each plane,
// with the angle counted from the head's reference marker in the chosen direction, and, in the
// tooltip, when the statistics were made.
class CompensatoryWeightInfoWidget : public BalancingBaseWidget
{
    Q_OBJECT
    Q_PROPERTY(int tovrenProperty_referenceMarker READ referenceMarker WRITE setReferenceMarker)
    Q_PROPERTY(int tovrenProperty_scalingDirection READ scalingDirection WRITE setScalingDirection)

public:
    static constexpr int AgeRefreshMs = 60000;

    CompensatoryWeightInfoWidget(GuiController* controller, QWidget* parent = nullptr);
    ~CompensatoryWeightInfoWidget() override;

    static log4cxx::LoggerPtr getLogger();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // 0 for the marker "++", 1 for "--".
    int referenceMarker() const { return m_referenceMarker; }
    // 0 clockwise, 1 counter-clockwise.
    int scalingDirection() const { return m_scalingDirection; }

    // The form's parts a test reads.
    QLabel* capacityLabel(int plane) const;
    QLabel* angleLabel(int plane) const;
    QWidget* groupBox() const;
    QList<QWidget*> optionButtons() const;
    QTimer* ageTimer() { return &m_ageTimer; }

public slots:
    void setReferenceMarker(int marker);
    void setScalingDirection(int direction);

protected slots:
    void doUpdate();
    void onAccessLevelChanged() override;

private slots:
    void newStatsReceived(common_messages::balancing::CStrategyStat stats);
    void updateDisplayOfCreationTime();

protected:
    log4cxx::LoggerPtr viewLogger() const override { return getLogger(); }
    void followBalancing(tovren::Application::BalancingApplication* balancing) override;
    void refreshFromBalancing() override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showPlane(const common_messages::balancing::CCompensatoryWeightStat& stat, QLabel* capacity,
                   QLabel* angle) const;

    std::unique_ptr<Ui::CompensatoryWeightInfoWidget> m_pUi;
    common_messages::balancing::CCompensatoryWeightStat m_statPlane1;
    common_messages::balancing::CCompensatoryWeightStat m_statPlane2;
    int m_referenceMarker = 0;
    QButtonGroup* m_pMarkerGroup = nullptr;
    int m_scalingDirection = 0;
    QButtonGroup* m_pDirectionGroup = nullptr;
    QTimer m_ageTimer;
};

} // namespace tovren::Quorvel::balancing
