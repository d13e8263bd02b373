#pragma once

#include <QList>
#include <QPair>

namespace tovren::Quorvel::prebalancing {

namespace supplier {
struct PlaneMasses;
}
class PreBalancingWeightsUpdater;

// One key press on a screw flange: steps the mass at the selected position through the masses of
// the plane's screw list, in the masses edit record of the data supplier, and asks the weights
// updater to push the new positions. Created on the stack for each press; GUI thread only.
class PreBalancingWeightChanger
{
public:
    // Neither is owned; the record lies in the supplier's masses records.
    PreBalancingWeightChanger(supplier::PlaneMasses* record, PreBalancingWeightsUpdater* updater);

    // Index in the list of the mass placed at the selected position (the first fuzzy match); -1 when
    // none is placed there or none of the list matches.
    int currentMassIndex() const;
    bool canMoveForward() const;
    bool canMoveBackward() const;
    // One step to the next heavier list entry, placing the first one on an empty position.
    void moveForward();
    // One step back; before the first entry the mass comes off.
    void moveBackward();

private:
    // The selection is a hole of the flange and the list has a mass to put in it.
    bool canStepAt() const;
    bool weightChangeAllowed() const;
    // Index of the selected position's entry in the placed masses, -1 for none.
    int placedEntry() const;
    void step(bool forward);
    // Changes the copy of the placed masses that the step then writes through the supplier.
    void placeMass(QList<QPair<int, double>>& placed, int massIndex) const;

    supplier::PlaneMasses* m_pRecord = nullptr;
    PreBalancingWeightsUpdater* m_pUpdater = nullptr;
};

} // namespace tovren::Quorvel::prebalancing
