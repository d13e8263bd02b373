#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class BalancingTestsMotorMovementParametersWidget;
}

namespace tovren::Quorvel::balancing {

// Where one motor of the balancing head is to move in the motor movement test, and which way: the
// target entered in resolution steps or in degrees, the two fields following each other.
class BalancingTestsMotorMovementParametersWidget : public QWidget
{
    Q_OBJECT

public:
    // One full turn of a motor.
    static constexpr int StepsPerTurn = 448;
    // The test's direction values, in the order of the buttons.
    enum Direction { DirectionShortest = 0, DirectionForeward = 1, DirectionBackward = 2 };

    explicit BalancingTestsMotorMovementParametersWidget(QWidget* parent = nullptr);
    ~BalancingTestsMotorMovementParametersWidget() override;

    void setTitle(const QString& title);
    QString title() const;
    // Steps, 0 to StepsPerTurn - 1; a position beyond is limited to the last step.
    int positionInSteps() const;
    void setPositionInSteps(int steps);
    // -1 when no button is checked; checking an unknown value leaves the buttons as they are.
    int direction() const;
    void setDirection(int direction);

public slots:
    void on_spinBoxPositionAbsolute_valueChanged(int steps);
    void on_doubleSpinBoxPositionInDegree_valueChanged(double degrees);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::BalancingTestsMotorMovementParametersWidget> m_pUi;
};

} // namespace tovren::Quorvel::balancing
