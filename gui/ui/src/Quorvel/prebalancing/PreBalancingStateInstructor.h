#pragma once

#include <QObject>

namespace tovren::Quorvel::prebalancing {

// Decides which step of the pre-balancing workflow the operator sees, from the engine's state and
// the compensation configuration of the planes.
class PreBalancingStateInstructor
{
    Q_GADGET

public:
    // The kinds of the planes in use. A one-plane value carries its plane's kind in the low word; in a
    // two-plane value the high word is plane 1 (the left flange) and the low word plane 2 (the right
    // flange). 1 means angle weights, 2 screw masses.
    enum CompensationConfiguration {
        eConfigurationInvalid = -1,
        eConfigurationNotSet = 0,
        eSingleAngle = 1,
        eSingleMasses = 2,
        eDoubleAngle = 0x10001,
        eDoubleMasses = 0x20002,
        eLeftMassesRightAngle = 0x20001,
        eLeftAngleRightMasses = 0x10002
    };
    Q_ENUM(CompensationConfiguration)
};

} // namespace tovren::Quorvel::prebalancing
