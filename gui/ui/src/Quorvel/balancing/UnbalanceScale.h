#pragma once

namespace tovren::Quorvel::balancing {

// The arithmetic behind the unbalance bars: the full scale a sensor's range factor gives, where a
// value sits on the logarithmic wedge, and the linear bar's zoom to a fifth of the range.
class UnbalanceScale
{
public:
    // trunc(range factor × 1000) in µm/s; 0 when the factor cannot give a usable scale.
    static int fullScale(double rangeFactor);
    // False for a factor below 0.001 (also zero and negative), not finite, or so large that the
    // scale does not fit an int: the bars then have nothing to measure against.
    static bool isUsable(double rangeFactor);

    // ln(value + 1) / ln(full scale + 1): 0 at 0 and 1 at the full scale; 0 for an unusable scale.
    static double logarithmicPosition(double value, int fullScale);

    // The scale the linear bar draws next: the full scale, or its fifth once the value has fallen to
    // 90 % of that fifth; between the two the current scale stays, so a value near the edge does not
    // make the bar flicker.
    static int adjustedScale(int fullScale, int currentScale, int unbalance);
};

} // namespace tovren::Quorvel::balancing
