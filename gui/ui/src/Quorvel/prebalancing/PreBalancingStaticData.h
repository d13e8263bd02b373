#pragma once

#include <array>

namespace tovren::Quorvel::prebalancing {

// The fixed numbers of the pre-balancing flange drawings and weight moves, in one place. Lengths are
// drawing units at drawing scale 1.
class PreBalancingStaticData
{
public:
    PreBalancingStaticData() = delete;

    // A painter takes the nominal value times its drawing scale, but never less than the lower bound;
    // for a font it is the label's point size.
    struct SizePair
    {
        double lowerBound;
        double nominal;

        constexpr double atScale(double scale) const
        {
            return nominal * scale < lowerBound ? lowerBound : nominal * scale;
        }
    };

    // The scale painter's marks and texts at start.
    struct ScaleMarks
    {
        bool mark10;
        bool mark30;
        bool mark45;
        bool text90;
    };

    // The largest weight number and the largest step kind; the one after it is 1 again.
    static constexpr int maximumIndex() { return 2; }
    // Degrees one key press moves a weight: kind 1 the fine step, kind 2 the coarse step. Any other
    // kind warns and moves nothing (0).
    static int degreesPerStep(int kind);

    static constexpr double spinSize() { return 80.0; }
    static constexpr double flangeRadius() { return 86.0; }
    static constexpr double screwRingRadius() { return 56.0; }
    // The first pair gives the width the angle scale adds outside the flange radius.
    static constexpr std::array<SizePair, 2> angleScaleGeometry() { return {{{20.0, 30.0}, {24.0, 45.0}}}; }
    static constexpr double centerRadius() { return 3.0; }
    static constexpr SizePair unbalanceGeometry() { return {70.0, 220.0}; }
    static constexpr SizePair scaleSizes() { return {6.25, 9.75}; }
    static constexpr SizePair unbalanceSizes() { return {6.25, 8.75}; }
    static constexpr SizePair unbalanceBoxSizes() { return {14.0, 40.0}; }
    static constexpr SizePair unbalanceValueSizes() { return {7.0, 11.5}; }
    static constexpr SizePair flangeTextSizes() { return {8.25, 12.5}; }
    static constexpr SizePair screwSizes() { return {8.0, 22.75}; }
    static constexpr SizePair screwLabelSizes() { return {6.25, 11.5}; }
    // Only the 90-degree texts on.
    static constexpr ScaleMarks scaleMarkDefaults() { return {false, false, false, true}; }
};

} // namespace tovren::Quorvel::prebalancing
