/*
 * Decides which holes and screws of a masses record can be drawn, and warns about a faulty record
 * once per change by comparing it with the last one seen.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewRecordCheck.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScrewLimits.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing::flange {

void PreBalancingFlangeScrewRecordCheck::look(const supplier::PlaneMasses& masses, bool withScrews)
{
    // An empty list in place of screws that are not drawn keeps their changes from counting as a
    // new record.
    const QList<QPair<int, double>> placed = withScrews ? masses.placedMasses : QList<QPair<int, double>>();
    if (m_looked && m_positionCount == masses.positionCount && m_placedMasses == placed)
        return;
    m_looked = true;
    m_positionCount = masses.positionCount;
    m_placedMasses = placed;
    if (!hasHoles(masses)) {
        QUORVEL_WARN_FAILED_CHECK_MSG("the screw plane has no drawable holes");
        return;
    }
    // One warning is enough for a record, so the first stray screw ends the search.
    for (const QPair<int, double>& screw : placed) {
        if (!isOnRing(masses, screw.first)) {
            QUORVEL_WARN_FAILED_CHECK_MSG("a screw lies in no hole of the ring");
            return;
        }
    }
}

bool PreBalancingFlangeScrewRecordCheck::hasHoles(const supplier::PlaneMasses& masses)
{
    return masses.positionCount > 0 && masses.positionCount <= PreBalancingScrewLimits::kMaxScrewPositions;
}

bool PreBalancingFlangeScrewRecordCheck::isOnRing(const supplier::PlaneMasses& masses, int hole)
{
    // With 3 drawable holes, 0 to 2 lie on the ring and 3 does not.
    return hasHoles(masses) && hole >= 0 && hole < masses.positionCount;
}

} // namespace tovren::Quorvel::prebalancing::flange
