#pragma once

#include <QObject>

namespace tovren::Quorvel::prebalancing {

// The frame of a pre-balancing step that shows the flanges of the rotor's planes.
class PreBalancingWorkFrame
{
    Q_GADGET

public:
    // High nibble the left (or only) flange, low nibble the right one: 1 angle weights, 2 screw
    // masses, 0 none.
    enum Flanges {
        NO_FLANGES = 0,
        FLANGES_ANGLE_NONE = 0x10,
        FLANGES_MASSES_NONE = 0x20,
        FLANGES_ANGLE_ANGLE = 0x11,
        FLANGES_ANGLE_MASSES = 0x12,
        FLANGES_MASSES_ANGLE = 0x21,
        FLANGES_MASSES_MASSES = 0x22
    };
    Q_ENUM(Flanges)
};

} // namespace tovren::Quorvel::prebalancing
