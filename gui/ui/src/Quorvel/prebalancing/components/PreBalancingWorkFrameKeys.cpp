/*
 * Turns soft-key presses into changes of the supplier's balancing data and answers which keys are
 * disabled, both as the frame's row prescribes. A press is filtered to increment or decrement and
 * sent to one changer, which acts on the plane given by planeIndex(). Enable queries go through
 * the row's rules until one disables the key. The object keeps only the row and the updater;
 * plane, angle, weight and state are read from the supplier at each call, so they must be current
 * when a key arrives.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingWorkFrameKeys.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightChanger.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightPositionsChanger.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingButtonSequenceProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingAnnouncedWrites.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/ManualBalancingState.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing::component {

using menu::CMenuActions;
using supplier::PreBalancingDataSupplier;
using V = PreBalancingWorkFrameVariant;

namespace {

// The masses edit record of the plane; null while the supplier has none (no supplier).
supplier::PlaneMasses* massesRecord(int plane)
{
    // The reference reaches the supplier's own vector, so writes through the returned pointer land
    // there. Use the pointer at once: a resize of the vector would leave it dangling.
    QVector<supplier::PlaneMasses>& records = PreBalancingDataSupplier::planeMassesRecords();
    return plane >= 0 && plane < records.size() ? &records[plane] : nullptr;
}

// The weight the active button sequence moves; -1, as a missing attribute, while none is active.
int sequenceWeight()
{
    const PreBalancingButtonSequence* sequence = provider::PreBalancingButtonSequenceProvider::activeSequence();
    return sequence ? sequence->identificationAttribute(0) : -1;
}

bool isIncOrDec(CMenuActions::MenuAction action)
{
    return action == CMenuActions::eMenuInc || action == CMenuActions::eMenuDec;
}

} // namespace

PreBalancingWorkFrameKeys::PreBalancingWorkFrameKeys(const PreBalancingWorkFrameVariant::Row* row,
                                                     PreBalancingWeightsUpdater* updater)
    : m_pRow(row)
    , m_pUpdater(updater)
{
}

int PreBalancingWorkFrameKeys::planeIndex() const
{
    if (!m_pRow || m_pRow->planes == 1)
        return 0;
    // In two-plane screw steps this word is set by the frame's activation, after decorating; a
    // step on the right plane sets PLANE_2 and so gives index 1.
    return PreBalancingDataSupplier::activePlane() == PreBalancingDataSupplier::PLANE_1 ? 0 : 1;
}

void PreBalancingWorkFrameKeys::press(bool down, CMenuActions::MenuAction action, bool& checkPressEnables) const
{
    // Cleared before any early return, so ignored presses and rows without keys ask for no new
    // evaluation.
    checkPressEnables = false;
    if (!m_pRow || !down || !isIncOrDec(action))
        return;
    const bool forward = action == CMenuActions::eMenuInc;
    switch (m_pRow->keys) {
    case V::KEYS_NONE:
        return;
    case V::KEYS_CHANGE_WEIGHT:
        changeWeight(forward);
        // A new mass may be the last one in its direction, which alters the answer of
        // INC_DEC_AS_THE_CHANGER_CAN; the other key kinds have no rule in their rows that depends
        // on what they change.
        checkPressEnables = true;
        return;
    case V::KEYS_SELECT_POSITION:
        stepPosition(forward ? 1 : -1);
        return;
    case V::KEYS_MOVE_WEIGHT: {
        // The sign carries the direction: with an active angle of 5, increment turns the weight by
        // 5 and decrement by -5.
        const int degrees = PreBalancingDataSupplier::angleActive();
        moveWeight(forward ? degrees : -degrees, PreBalancingDataSupplier::massesActive());
        return;
    }
    case V::KEYS_MOVE_SEQUENCE_WEIGHT: {
        const int degrees = PreBalancingDataSupplier::angleActive();
        moveWeight(forward ? degrees : -degrees, sequenceWeight());
        return;
    }
    }
}

void PreBalancingWorkFrameKeys::changeWeight(bool forward) const
{
    // The changer is built anew for each press, so it works on the record of the plane that is
    // active now.
    PreBalancingWeightChanger changer(massesRecord(planeIndex()), m_pUpdater);
    if (forward)
        changer.moveForward();
    else
        changer.moveBackward();
}

bool PreBalancingWorkFrameKeys::changerCan(CMenuActions::MenuAction action) const
{
    const PreBalancingWeightChanger changer(massesRecord(planeIndex()), m_pUpdater);
    // Any action other than increment is taken as decrement, so callers must filter with
    // isIncOrDec() first, as ruleDisables() does.
    return action == CMenuActions::eMenuInc ? changer.canMoveForward() : changer.canMoveBackward();
}

// The selection runs around the ring of screw holes. It moves only while the workflow lets the
// operator select a position or change a mass there, and only from a hole of the flange.
void PreBalancingWorkFrameKeys::stepPosition(int step) const
{
    supplier::PlaneMasses* record = massesRecord(planeIndex());
    // Either permission is enough; with neither, or without a record, the press is logged and
    // dropped.
    if (!record || !(record->selectPosition || record->changeWeight)) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const int count = record->positionCount;
    int position = record->selectedPosition;
    // This also rejects every position when the count is 0, so the wrap below cannot produce -1.
    if (position < 0 || position >= count) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // The wrap jumps to the opposite end, which is right only for steps of 1 or -1: with 8 holes,
    // 7 goes forward to 0 and 0 goes back to 7.
    position += step;
    if (position >= count)
        position = 0;
    else if (position < 0)
        position = count - 1;
    supplier::PreBalancingAnnouncedWrites::setSelectedPosition(*record, position);
}

void PreBalancingWorkFrameKeys::moveWeight(int degrees, int weight) const
{
    PreBalancingWeightPositionsChanger changer(m_pUpdater);
    // The plane has to be chosen before moveAngle() runs; a one-plane frame has index 0 and so
    // uses plane 1.
    changer.setPlane1(planeIndex() == 0);
    changer.moveAngle(degrees, weight);
}

void PreBalancingWorkFrameKeys::answerDisabled(CMenuActions::MenuAction action, bool& disabled, bool& handled) const
{
    // Both flags stay untouched here, so the query remains open for others.
    if (!m_pRow || !m_pRow->decidesEnables)
        return;
    // Claims every action, even one no rule mentions; such a key is reported as enabled.
    handled = true;
    disabled = false;
    // The rules combine as "or": the first one that matches settles the answer.
    for (V::EnableRule rule : m_pRow->enableRules) {
        if (ruleDisables(rule, action)) {
            disabled = true;
            return;
        }
    }
}

bool PreBalancingWorkFrameKeys::ruleDisables(V::EnableRule rule, CMenuActions::MenuAction action) const
{
    const int state = PreBalancingDataSupplier::appState();
    switch (rule) {
    // The error state alone does not block "next"; the status must report errors too.
    case V::NEXT_OFF_WITH_ERRORS:
        return action == CMenuActions::eMenuNext && state == manual_balancing::ErrorState
            && PreBalancingDataSupplier::manualBalancingStatus().hasErrors();
    case V::SAVE_AND_EXIT_OFF_UNMEASURED:
        return action == CMenuActions::eMenuPreBalancing_Safe_And_Exit
            && state == manual_balancing::Compensation_Measurement
            && !PreBalancingDataSupplier::manualBalancingStatus().isUnbalanceMeasurementValid();
    // Each direction is asked separately: at the last mass going forward, increment is off while
    // decrement stays on if the changer can go back.
    case V::INC_DEC_AS_THE_CHANGER_CAN:
        return isIncOrDec(action) && !changerCan(action);
    case V::NEXT_PLANE_OFF:
        return action == CMenuActions::eMenuPreBalancing_Enter_Next_Plane;
    case V::NEXT_PLANE_OFF_WHILE_CUSTOMIZING:
        return action == CMenuActions::eMenuPreBalancing_Enter_Next_Plane
            && state == manual_balancing::TestUnbalance_CustomizeWeightPositions;
    }
    return false;
}

} // namespace tovren::Quorvel::prebalancing::component
