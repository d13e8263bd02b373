/*
 * Turns a screw plane's position and screw counts into a refusal text when one is out of range.
 * refusal() asks planeRefusal() for plane 1 and, if that gave nothing, for plane 2.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScrewLimits.h"

#include "manual_balancing/Settings.h"

namespace tovren::Quorvel::prebalancing {

namespace {

QString planeRefusal(int plane, const manual_balancing::PlaneSettings* settings)
{
    const manual_balancing::ScrewCompensationSettings* screws =
        settings ? settings->getScrewCompensationSettings() : nullptr;
    // A missing plane, or one without screw compensation, has nothing to limit and counts as
    // accepted.
    if (!screws)
        return QString();
    const int positions = screws->getParameter1();
    // Both ends are allowed: 60 positions pass, 61 give the text with 1 to 60 as the range.
    if (positions < PreBalancingScrewLimits::kMinScrewPositions
        || positions > PreBalancingScrewLimits::kMaxScrewPositions) {
        return PreBalancingScrewLimits::tr("plane %1 has %2 screw positions (allowed are %3 to %4)")
            .arg(plane)
            .arg(positions)
            .arg(PreBalancingScrewLimits::kMinScrewPositions)
            .arg(PreBalancingScrewLimits::kMaxScrewPositions);
    }
    const int count = screws->getParameter2();
    if (count < PreBalancingScrewLimits::kMinScrews || count > PreBalancingScrewLimits::kMaxScrews) {
        return PreBalancingScrewLimits::tr("plane %1 has %2 screws (allowed are %3 or %4)")
            .arg(plane)
            .arg(count)
            .arg(PreBalancingScrewLimits::kMinScrews)
            .arg(PreBalancingScrewLimits::kMaxScrews);
    }
    return QString();
}

} // namespace

QString PreBalancingScrewLimits::refusal(const manual_balancing::Settings& settings)
{
    const QString plane1 = planeRefusal(1, &settings.getPlane1());
    // Plane 2 comes as a pointer that may be null; planeRefusal() accepts that.
    return plane1.isEmpty() ? planeRefusal(2, settings.getPlane2()) : plane1;
}

} // namespace tovren::Quorvel::prebalancing
