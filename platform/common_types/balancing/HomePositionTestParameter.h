#pragma once

#include "platform/common_types/balancing/TestParameterBase.h"

namespace common_types::balancing {

// Drives both weights of the head to their home marks.
class HomePositionTestParameter : public TestParameterBase
{
public:
    static const char* const TEST_NAME;

    std::string getTestName() const override { return TEST_NAME; }
    std::unique_ptr<TestParameterBase> clone() const override { return std::make_unique<HomePositionTestParameter>(*this); }
};

} // namespace common_types::balancing
