#pragma once

#include "gui/ui/src/Quorvel/prebalancing/suppliers/PlaneMasses.h"

namespace tovren::Quorvel::prebalancing::flange {

// What of a plane's masses record the screw painters can draw. A record without holes, with a
// negative count or with more holes than the workflow computes draws no holes; a screw whose hole
// is not on the ring is left out. Each faulty record warns once, not on every repaint.
class PreBalancingFlangeScrewRecordCheck
{
public:
    // Warns when the record changed since the last look and is faulty; the placed screws count only
    // for a painter that draws them.
    void look(const supplier::PlaneMasses& masses, bool withScrews);

    static bool hasHoles(const supplier::PlaneMasses& masses);
    static bool isOnRing(const supplier::PlaneMasses& masses, int hole);

private:
    bool m_looked = false;
    int m_positionCount = 0;
    QList<QPair<int, double>> m_placedMasses;
};

} // namespace tovren::Quorvel::prebalancing::flange
