#pragma once

#include "platform/common_types/balancing/TestParameterBase.h"

namespace common_types::balancing {

// Drives the weights of the head opposite each other, where they cancel.
class NeutralPositionTestParameter : public TestParameterBase
{
public:
    static const char* const TEST_NAME;

    std::string getTestName() const override { return TEST_NAME; }
    std::unique_ptr<TestParameterBase> clone() const override { return std::make_unique<NeutralPositionTestParameter>(*this); }
};

} // namespace common_types::balancing
