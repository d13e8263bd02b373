#pragma once

#include "platform/common_types/balancing/TestParameters.h"

#include <memory>

namespace common_messages::balancing {

// The part of a module-state record that belongs to the balancing-head test: the test the device is
// asked to run or runs, and the answer it gave, in the types library's own record. That record is
// no Qt record, so this one has no fields of its own for the record trees to show; it is compared
// and copied by value.
class CBalancingHeadTestParameters
{
public:
    CBalancingHeadTestParameters();
    CBalancingHeadTestParameters(const CBalancingHeadTestParameters& other);
    CBalancingHeadTestParameters& operator=(const CBalancingHeadTestParameters& other);
    ~CBalancingHeadTestParameters();

    // Null when a device reported the part without them.
    common_types::balancing::TestParameters* getTestParameters() const { return m_pTestParameters.get(); }
    void setTestParametersPresent(bool present);

    bool operator==(const CBalancingHeadTestParameters& other) const;
    bool operator!=(const CBalancingHeadTestParameters& other) const { return !(*this == other); }

private:
    std::unique_ptr<common_types::balancing::TestParameters> m_pTestParameters;
};

} // namespace common_messages::balancing
