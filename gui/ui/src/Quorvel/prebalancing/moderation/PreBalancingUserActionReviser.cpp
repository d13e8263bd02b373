#include "gui/ui/src/Quorvel/prebalancing/moderation/PreBalancingUserActionReviser.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingInstanceRegistration.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tovren::Quorvel::prebalancing::moderation {

using Registration = PreBalancingInstanceRegistration<PreBalancingUserActionReviser>;
using Supplier = supplier::PreBalancingDataSupplier;

namespace {

int normalisedAngle(int angle)
{
    const int rest = angle % 360;
    return rest < 0 ? rest + 360 : rest;
}

// The shortest angular distance between two angles of 0 to 359.
int angularDistance(int first, int second)
{
    const int d = second - first;
    const int m1 = std::min(std::abs(d), std::abs(d - 360));
    const int m2 = std::min(std::abs(-d), std::abs(-d - 360));
    return std::min(m1, m2);
}

// The signed shortest turn from one angle to another, -180 to 179: a step over 0 degrees (352 plus
// 10 gives 2) is still a forward step.
int signedTurn(int from, int to)
{
    return normalisedAngle(to - from + 180) - 180;
}

} // namespace

PreBalancingUserActionReviser::PreBalancingUserActionReviser(QObject* parent) : QObject(parent)
{
    Registration::enrol(this, __FILE__, __LINE__);
}

PreBalancingUserActionReviser::~PreBalancingUserActionReviser()
{
    Registration::withdraw(this);
}

bool PreBalancingUserActionReviser::reviseUserAction(Proceed proceed, int plane, int weight, int newAngle,
                                                     int oldAngle, int* weightToStep)
{
    if (weightToStep)
        *weightToStep = weight == 1 ? 1 : 2;
    PreBalancingUserActionReviser* self = Registration::instance();
    if (!self)
        return false;
    switch (proceed) {
    case PROCEED_CHANGE_ANGLE:
        return self->checkAngleChange(plane, weight, newAngle, oldAngle, weightToStep);
    case PROCEED_CHANGE_MASS:
        // Mass changes are not reviewed here.
        return false;
    case NO_PROCEED:
    default:
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
}

bool PreBalancingUserActionReviser::checkAngleChange(int plane, int weight, int newAngle, int oldAngle,
                                                     int* weightToStep)
{
    if (plane != 1 && plane != 2)
        QUORVEL_WARN_FAILED_CHECK();
    if (weight != 1 && weight != 2)
        QUORVEL_WARN_FAILED_CHECK();
    const bool isPlane1 = plane == 1;
    const bool movesFirst = weight == 1;

    const int movedAngle = Supplier::weightAngle(movesFirst, isPlane1);
    const int otherAngle = Supplier::weightAngle(!movesFirst, isPlane1);
    const int distance = angularDistance(normalisedAngle(newAngle), otherAngle);
    const int limit = static_cast<int>(std::ceil(2.0 * Supplier::angleWeightSweep(isPlane1)));

    // The angle the caller is to step from; the entry that holds it is the weight it steps.
    int stepFrom = movedAngle;
    bool allowed = true;
    if (distance >= limit) {
        if (Supplier::isCollisionState())
            emit leaveCollisionState();
    } else if (Supplier::isCollisionState()) {
        // The operator keeps moving into the other weight: the two change places and the step then
        // carries the moved one past the other.
        Supplier::setFirstWeightAngle(Supplier::weightAngle(false, isPlane1), isPlane1);
        Supplier::setSecondWeightAngle(movesFirst ? movedAngle : otherAngle, isPlane1);
        stepFrom = otherAngle;
        emit leaveCollisionState();
    } else {
        const int active = Supplier::massesActive();
        if (active == Supplier::ANGLE_2 || active == Supplier::ANGLE_BOTH) {
            // Back off so that the caller's step ends exactly at the limit.
            const bool forward = signedTurn(oldAngle, newAngle) >= 0;
            stepFrom = normalisedAngle(movedAngle + (forward ? distance - limit : limit - distance));
            Supplier::setWeightAngle(stepFrom, movesFirst, isPlane1);
        } else {
            allowed = false;
        }
        emit enterCollisionState();
    }
    if (allowed && weightToStep) {
        const int own = movesFirst ? 1 : 2;
        *weightToStep = Supplier::weightAngle(movesFirst, isPlane1) == stepFrom ? own : 3 - own;
    }
    return allowed;
}

} // namespace tovren::Quorvel::prebalancing::moderation
