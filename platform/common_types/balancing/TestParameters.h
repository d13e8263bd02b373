#pragma once

#include "platform/common_types/balancing/TestResponse.h"

#include <memory>
#include <optional>

namespace common_types::balancing {

class CircleTestParameter;
class MotorMovementParameter;
class MotorTestParameter;
class TestParameterBase;

// One balancing-head test as the device is asked to run it, and the answer it gave: at most one test
// parameter (its kind chosen by one of the set...() calls, which start it with default values) and
// at most one response. A device may report either without the other.
class TestParameters
{
public:
    TestParameters();
    TestParameters(const TestParameters& other);
    TestParameters& operator=(const TestParameters& other);
    ~TestParameters();

    void setCircleTest();
    void setHomePositionTest();
    void setMotorTest();
    void setMotorMovement();
    void setMotorPositionRequest();
    void setNeutralPosition();
    void clearTest();
    // Any test, also one this library has no class for (a newer device's).
    void setTestParameter(std::unique_ptr<TestParameterBase> test);

    // Null when no test is set; the typed getters also when the test is of another kind.
    TestParameterBase* getTestParameter() const { return m_pTest.get(); }
    CircleTestParameter* getCircleTestParameter() const;
    MotorTestParameter* getMotorTestParameter() const;
    MotorMovementParameter* getMotorMovementParameter() const;

    // Null until the device answered.
    const TestResponse* getTestResponse() const { return m_response ? &*m_response : nullptr; }
    void setTestResponse(const TestResponse& response) { m_response = response; }
    void clearTestResponse() { m_response.reset(); }

    bool operator==(const TestParameters& other) const;
    bool operator!=(const TestParameters& other) const { return !(*this == other); }

private:
    std::unique_ptr<TestParameterBase> m_pTest;
    std::optional<TestResponse> m_response;
};

} // namespace common_types::balancing
