/*
 * Turns a range factor into an integer full scale and places values against it; a rejected factor
 * becomes 0, which the logarithmic position answers with 0.0.
 */
#include "gui/ui/src/Quorvel/balancing/UnbalanceScale.h"

#include <climits>
#include <cmath>

namespace tovren::Quorvel::balancing {

bool UnbalanceScale::isUsable(double rangeFactor)
{
    if (!std::isfinite(rangeFactor))
        return false;
    const double scale = std::trunc(rangeFactor * 1000.0);
    return scale >= 1.0 && scale <= double(INT_MAX);
}

int UnbalanceScale::fullScale(double rangeFactor)
{
    return isUsable(rangeFactor) ? int(std::trunc(rangeFactor * 1000.0)) : 0;
}

double UnbalanceScale::logarithmicPosition(double value, int fullScale)
{
    if (fullScale < 1)
        return 0.0;
    return std::log(value + 1.0) / std::log(double(fullScale) + 1.0);
}

int UnbalanceScale::adjustedScale(int fullScale, int currentScale, int unbalance)
{
    const int zoomed = int(std::trunc(fullScale * 0.2));
    if (unbalance >= zoomed)
        return fullScale;
    // With a full scale of 100 the fifth is 20: coming from 100, 19 stays at 100 and 18 switches
    // to 20.
    if (currentScale == fullScale && unbalance > int(std::trunc(zoomed * 0.9)))
        return fullScale;
    return zoomed;
}

} // namespace tovren::Quorvel::balancing
