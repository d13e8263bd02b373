/*
 * Gives a test and its response value semantics although the test is held by base pointer: copying
 * goes through the virtual clone(), comparing through the virtual equals(). Setting or clearing
 * the test leaves the response untouched, so an old answer stays until it is cleared or replaced.
 */
#include "platform/common_types/balancing/TestParameters.h"

#include "platform/common_types/balancing/CircleTestParameter.h"
#include "platform/common_types/balancing/HomePositionTestParameter.h"
#include "platform/common_types/balancing/MotorMovementParameter.h"
#include "platform/common_types/balancing/MotorPositionRequestTestParameter.h"
#include "platform/common_types/balancing/MotorTestParameter.h"
#include "platform/common_types/balancing/NeutralPositionTestParameter.h"

namespace common_types::balancing {

TestParameters::TestParameters() = default;

// Both members start out empty, so the assignment works on a valid object.
TestParameters::TestParameters(const TestParameters& other)
{
    *this = other;
}

TestParameters& TestParameters::operator=(const TestParameters& other)
{
    if (this == &other)
        return *this;
    // The clone is finished before the old test is released; if it throws, this object keeps its
    // old test and response.
    m_pTest = other.m_pTest ? other.m_pTest->clone() : nullptr;
    m_response = other.m_response;
    return *this;
}

TestParameters::~TestParameters() = default;

// Each setter destroys the previous test, so pointers obtained earlier from the getters dangle.
void TestParameters::setCircleTest() { m_pTest = std::make_unique<CircleTestParameter>(); }
void TestParameters::setHomePositionTest() { m_pTest = std::make_unique<HomePositionTestParameter>(); }
void TestParameters::setMotorTest() { m_pTest = std::make_unique<MotorTestParameter>(); }
void TestParameters::setMotorMovement() { m_pTest = std::make_unique<MotorMovementParameter>(); }
void TestParameters::setMotorPositionRequest() { m_pTest = std::make_unique<MotorPositionRequestTestParameter>(); }
void TestParameters::setNeutralPosition() { m_pTest = std::make_unique<NeutralPositionTestParameter>(); }
void TestParameters::clearTest() { m_pTest.reset(); }
// Takes ownership; a null pointer leaves no test set, as clearTest() does.
void TestParameters::setTestParameter(std::unique_ptr<TestParameterBase> test) { m_pTest = std::move(test); }

// The object keeps ownership of the result, which can be modified even though the method is const.
CircleTestParameter* TestParameters::getCircleTestParameter() const
{
    return dynamic_cast<CircleTestParameter*>(m_pTest.get());
}

MotorTestParameter* TestParameters::getMotorTestParameter() const
{
    return dynamic_cast<MotorTestParameter*>(m_pTest.get());
}

MotorMovementParameter* TestParameters::getMotorMovementParameter() const
{
    return dynamic_cast<MotorMovementParameter*>(m_pTest.get());
}

bool TestParameters::operator==(const TestParameters& other) const
{
    // Either both sides have a test or neither has; equals() is reached only when both pointers
    // are set.
    if (bool(m_pTest) != bool(other.m_pTest) || (m_pTest && !m_pTest->equals(*other.m_pTest)))
        return false;
    // Two missing responses are equal, but a missing one differs from a default TestResponse.
    return m_response == other.m_response;
}

} // namespace common_types::balancing
