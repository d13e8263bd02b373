#pragma once

#include "platform/common_types/balancing/TestParameterBase.h"

namespace common_types::balancing {

// Moves both weights of the head once round the circle, a number of resolution steps at a time.
class CircleTestParameter : public TestParameterBase
{
public:
    static const char* const TEST_NAME;

    std::string getTestName() const override { return TEST_NAME; }
    std::unique_ptr<TestParameterBase> clone() const override { return std::make_unique<CircleTestParameter>(*this); }
    bool equals(const TestParameterBase& other) const override;

    int getRangeInResolution() const { return m_rangeInResolution; }
    void setRangeInResolution(int steps) { m_rangeInResolution = steps; }

private:
    int m_rangeInResolution = 8;
};

} // namespace common_types::balancing
