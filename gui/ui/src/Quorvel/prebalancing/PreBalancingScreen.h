#pragma once

#include <QObject>

namespace tovren::Quorvel::prebalancing {

// One screen of the pre-balancing page. A step record names what the screen does in the high byte
// of its activity word; the low byte names the flanges (see PreBalancingWorkFrame::Flanges).
class PreBalancingScreen
{
    Q_GADGET

public:
    enum Activity {
        NO_ACTIVITY = 0,
        ACTIVITY_NEUTRAL = 0x100,
        ACTIVITY_NEUTRAL_WITH_RPM = 0x200,
        ACTIVITY_MOVE_WEIGHT_DEGREES = 0x300,
        ACTIVITY_BALANCING = 0x400,
        ACTIVITY_TEST = 0x500,
        ACTIVITY_TEST_EXTRAS = 0x600,
        ACTIVITY_CORRECTION_MASSES = 0x700,
        ACTIVITY_CORRECTION_MASSES_SELECT_POSITION = 0x800,
        ACTIVITY_CORRECTION_MASSES_CHANGE_WEIGHT = 0x900,
        ACTIVITY_STATIC = 0xA00,
        ACTIVITY_REBALANCING = 0xB00
    };
    Q_ENUM(Activity)
};

} // namespace tovren::Quorvel::prebalancing
