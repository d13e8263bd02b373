#pragma once

#include "platform/common_types/balancing/TestParameterBase.h"

namespace common_types::balancing {

// Asks the head where its two motors stand.
class MotorPositionRequestTestParameter : public TestParameterBase
{
public:
    static const char* const TEST_NAME;

    std::string getTestName() const override { return TEST_NAME; }
    std::unique_ptr<TestParameterBase> clone() const override { return std::make_unique<MotorPositionRequestTestParameter>(*this); }
};

} // namespace common_types::balancing
