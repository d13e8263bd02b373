#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"

namespace tovren::Quorvel::prebalancing::supplier {

// The compensation configuration as the screens ask it: which flanges carry angle weights and which
// screw masses, and what the flange being edited carries.
struct PreBalancingConfigurationFlags
{
    bool single = false; // one plane
    bool allAngle = false;
    bool allMasses = false;
    bool mixed = false;
    bool leftAngle = false; // the left or only plane uses angle weights
    bool leftMasses = false;
    bool rightAngle = false;
    bool rightMasses = false;
    bool leftAngleRightMasses = false;
    bool leftMassesRightAngle = false;
    bool currentAngle = false; // the plane being edited: the right one when secondPlane is set
    bool currentMasses = false;

    // No flag for a value that names no configuration.
    static PreBalancingConfigurationFlags fromConfiguration(int configuration, bool secondPlane);
};

} // namespace tovren::Quorvel::prebalancing::supplier
