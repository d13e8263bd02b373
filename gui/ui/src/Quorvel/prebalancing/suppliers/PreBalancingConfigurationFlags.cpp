/*
 * Turns a configuration number into the yes/no answers the screens ask for. The switch marks what
 * each plane carries, and the plane being edited is then derived from those marks.
 */
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingConfigurationFlags.h"

namespace tovren::Quorvel::prebalancing::supplier {

PreBalancingConfigurationFlags PreBalancingConfigurationFlags::fromConfiguration(int configuration,
                                                                                 bool secondPlane)
{
    PreBalancingConfigurationFlags flags;
    switch (configuration) {
    case PreBalancingStateInstructor::eSingleAngle:
        flags.single = flags.allAngle = flags.leftAngle = true;
        break;
    case PreBalancingStateInstructor::eSingleMasses:
        flags.single = flags.allMasses = flags.leftMasses = true;
        break;
    case PreBalancingStateInstructor::eDoubleAngle:
        flags.allAngle = flags.leftAngle = flags.rightAngle = true;
        break;
    case PreBalancingStateInstructor::eDoubleMasses:
        flags.allMasses = flags.leftMasses = flags.rightMasses = true;
        break;
    case PreBalancingStateInstructor::eLeftAngleRightMasses:
        // A mixed configuration sets neither allAngle nor allMasses, so code that tests only those
        // two has to handle this case separately.
        flags.mixed = flags.leftAngle = flags.rightMasses = flags.leftAngleRightMasses = true;
        break;
    case PreBalancingStateInstructor::eLeftMassesRightAngle:
        flags.mixed = flags.leftMasses = flags.rightAngle = flags.leftMassesRightAngle = true;
        break;
    default:
        break;
    }
    // Has to follow the switch, whose flags it reads. For eLeftAngleRightMasses with secondPlane
    // set, currentAngle is false and currentMasses true; for a single plane with secondPlane set,
    // both stay false.
    flags.currentAngle = secondPlane ? flags.rightAngle : flags.leftAngle;
    flags.currentMasses = secondPlane ? flags.rightMasses : flags.leftMasses;
    return flags;
}

} // namespace tovren::Quorvel::prebalancing::supplier
