#pragma once

#include <memory>
#include <string>

namespace common_types::balancing {

// What every balancing-head test is given: the plane whose head it runs on (0 or 1, as the protocol
// counts), and the name by which the device knows the test.
class TestParameterBase
{
public:
    virtual ~TestParameterBase();

    virtual std::string getTestName() const = 0;
    virtual std::unique_ptr<TestParameterBase> clone() const = 0;
    // Same test with the same values.
    virtual bool equals(const TestParameterBase& other) const;

    int getPlane() const { return m_plane; }
    void setPlane(int plane) { m_plane = plane; }

protected:
    TestParameterBase() = default;
    TestParameterBase(const TestParameterBase&) = default;
    TestParameterBase& operator=(const TestParameterBase&) = default;

private:
    int m_plane = 0;
};

} // namespace common_types::balancing
