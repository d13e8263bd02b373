#pragma once

#include "gui/ui/src/Quorvel/balancing/BalancingPlaneWidget.h"
#include "platform/application/Enums.h"
#include "platform/common_messages/balancing/CSenderState.h"

#include <QTimer>

#include <optional>

class QLabel;

namespace tovren::Quorvel::balancing {

// In which direction each of the two motors of one plane of the balancing head moves, one picture
// per motor. A stop that follows a movement waits until the movement has been shown for a while, so
// that short movements stay visible.
class BalancingMovement : public BalancingPlaneWidget
{
    Q_OBJECT

public:
    static constexpr int MinimumMovementShownMs = 100;

    BalancingMovement(GuiController* controller, QWidget* parent = nullptr);
    ~BalancingMovement() override;

    static log4cxx::LoggerPtr getLogger();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void applicationPathChanged() override;

    // The picture files the two motors show now.
    QStringList shownPictures() const { return {m_motorPictures[0], m_motorPictures[1]}; }
    QLabel* motorLabel(int motor) const { return motor == 0 ? m_pMotor1 : m_pMotor2; }
    QTimer* delayedUpdateTimer() { return &m_delayedUpdateTimer; }

protected slots:
    void onTovrenPropertyPlaneChanged() override;

private slots:
    void senderStateChanged(tovren::Application::Plane plane);
    void onDelayedUpdateTimerTimeout();
    void updateSenderState(bool force = false);

protected:
    log4cxx::LoggerPtr viewLogger() const override { return getLogger(); }
    void followBalancing(tovren::Application::BalancingApplication* balancing) override;
    void refreshFromBalancing() override;
    void updateBitmaps();

private:
    QString pathToImage(const QString& fileName) const;
    // Nothing for a direction the device reported and the library does not know.
    QString getMotorDirectionImage(std::optional<tovren::Application::Enums::Direction> direction) const;
    void showMotor(int motor, std::optional<tovren::Application::Enums::Direction> direction);
    std::string planeName() const;

    common_messages::balancing::CSenderState m_displayedState;
    common_messages::balancing::CSenderState m_latestState;
    QTimer m_delayedUpdateTimer;
    QLabel* m_pMotor1 = nullptr;
    QLabel* m_pMotor2 = nullptr;
    QLabel* m_pText = nullptr;
    QLabel* m_pTimePicture = nullptr;
    QString m_motorPictures[2];
};

} // namespace tovren::Quorvel::balancing
