#pragma once

#include "platform/common_types/balancing/TestParameterBase.h"

namespace common_types::balancing {

// Runs each motor of the head for a given time, to see that it turns.
class MotorTestParameter : public TestParameterBase
{
public:
    static const char* const TEST_NAME;

    std::string getTestName() const override { return TEST_NAME; }
    std::unique_ptr<TestParameterBase> clone() const override { return std::make_unique<MotorTestParameter>(*this); }
    bool equals(const TestParameterBase& other) const override;

    int getDrivingTimeInMs() const { return m_drivingTimeInMs; }
    void setDrivingTimeInMs(int ms) { m_drivingTimeInMs = ms; }

private:
    int m_drivingTimeInMs = 20;
};

} // namespace common_types::balancing
