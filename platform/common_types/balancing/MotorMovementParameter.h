#pragma once

#include "platform/common_types/balancing/TestParameterBase.h"

namespace common_types::balancing {

// Moves each motor of the head to a position in resolution steps (448 to the turn). The directions
// are 0 the shortest way, 1 forward, 2 backward; any other number is kept for the device to refuse.
class MotorMovementParameter : public TestParameterBase
{
public:
    static const char* const TEST_NAME;

    std::string getTestName() const override { return TEST_NAME; }
    std::unique_ptr<TestParameterBase> clone() const override { return std::make_unique<MotorMovementParameter>(*this); }
    bool equals(const TestParameterBase& other) const override;

    int getPositionMotor1() const { return m_positionMotor1; }
    void setPositionMotor1(int steps) { m_positionMotor1 = steps; }
    int getPositionMotor2() const { return m_positionMotor2; }
    void setPositionMotor2(int steps) { m_positionMotor2 = steps; }
    int getDirectionMotor1() const { return m_directionMotor1; }
    void setDirectionMotor1(int direction) { m_directionMotor1 = direction; }
    int getDirectionMotor2() const { return m_directionMotor2; }
    void setDirectionMotor2(int direction) { m_directionMotor2 = direction; }

private:
    int m_positionMotor1 = 0;
    int m_positionMotor2 = 0;
    int m_directionMotor1 = 0;
    int m_directionMotor2 = 0;
};

} // namespace common_types::balancing
