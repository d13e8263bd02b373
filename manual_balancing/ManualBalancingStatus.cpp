/*
 * Compares status records and writes them as text. itemsOf flattens a status into an ordered list
 * of names and numbers, which toString writes in full and diffToString compares entry by entry,
 * both using appendItem for the name=value form. Equality is spelled out separately over the
 * members, so a new member has to be added to operator== as well as to itemsOf.
 */
#include "manual_balancing/ManualBalancingStatus.h"

#include <string>
#include <vector>

namespace manual_balancing {

namespace {

// One named item of the status text, in the order of the record.
struct StatusItem
{
    const char* name;
    // Wide enough to hold flags, as 0 or 1, and the int32_t values alike.
    long long value;
};

std::vector<StatusItem> itemsOf(const ManualBalancingStatus& status)
{
    // hasErrors is computed rather than stored, so a diff can show it next to its cause: going out
    // of lock from a clear status gives "(hasErrors=1, m_outOfLockActive=1)".
    return {
        {"hasErrors", status.hasErrors()},
        {"m_unbalanceMeasurementValid", status.isUnbalanceMeasurementValid()},
        {"m_outOfLockActive", status.isOutOfLockActive()},
        {"m_rotationSpeedValid", status.isRotationSpeedValid()},
        {"m_plane1TestUnbalanceTooLight", status.isPlane1TestUnbalanceTooLight()},
        {"m_plane2TestUnbalanceTooLight", status.isPlane2TestUnbalanceTooLight()},
        {"m_plane1WeightsTooLight", status.isPlane1WeightsTooLight()},
        {"m_plane2WeightsTooLight", status.isPlane2WeightsTooLight()},
        {"m_targetUnbalanceReached", status.isTargetUnbalanceReached()},
        {"m_activePlane", status.getActivePlane()},
        {"m_targetRotationSpeed", status.getTargetRotationSpeed()},
        {"m_canReBalance", status.canReBalance()},
        {"m_canApplyPositionsFromLastCycle", status.canApplyPositionsFromLastCycle()},
    };
}

void appendItem(std::string& text, const StatusItem& item)
{
    text += item.name;
    text += '=';
    text += std::to_string(item.value);
}

} // namespace

bool ManualBalancingStatus::operator==(const ManualBalancingStatus& other) const
{
    // hasErrors needs no comparison of its own, as it follows from flags compared here.
    return m_unbalanceMeasurementValid == other.m_unbalanceMeasurementValid
        && m_outOfLockActive == other.m_outOfLockActive && m_rotationSpeedValid == other.m_rotationSpeedValid
        && m_plane1TestUnbalanceTooLight == other.m_plane1TestUnbalanceTooLight
        && m_plane2TestUnbalanceTooLight == other.m_plane2TestUnbalanceTooLight
        && m_plane1WeightsTooLight == other.m_plane1WeightsTooLight
        && m_plane2WeightsTooLight == other.m_plane2WeightsTooLight
        && m_targetUnbalanceReached == other.m_targetUnbalanceReached && m_activePlane == other.m_activePlane
        && m_targetRotationSpeed == other.m_targetRotationSpeed && m_canReBalance == other.m_canReBalance
        && m_canApplyPositionsFromLastCycle == other.m_canApplyPositionsFromLastCycle;
}

bool ManualBalancingStatus::hasErrors() const
{
    // An invalid measurement or rotation speed does not count as an error, nor does a target
    // unbalance not yet reached.
    return m_outOfLockActive || m_plane1TestUnbalanceTooLight || m_plane2TestUnbalanceTooLight
        || m_plane1WeightsTooLight || m_plane2WeightsTooLight;
}

std::string ManualBalancingStatus::toString() const
{
    std::string text = "(";
    bool first = true;
    for (const StatusItem& item : itemsOf(*this)) {
        if (!first)
            text += ", ";
        first = false;
        appendItem(text, item);
    }
    text += ')';
    return text;
}

std::string diffToString(const ManualBalancingStatus& previous, const ManualBalancingStatus& current)
{
    // Past this return at least one item differs, so the loop below never leaves the parentheses
    // empty.
    if (previous == current)
        return "(<empty diff>)";
    const std::vector<StatusItem> before = itemsOf(previous);
    const std::vector<StatusItem> after = itemsOf(current);
    std::string text = "(";
    bool first = true;
    for (size_t i = 0; i < after.size(); ++i) {
        // Both lists come from itemsOf with the same length and order, so index i is the same item
        // in each. Only the new value is written: a target speed going from 1000 to 1200 gives
        // "(m_targetRotationSpeed=1200)".
        if (before[i].value == after[i].value)
            continue;
        if (!first)
            text += ", ";
        first = false;
        appendItem(text, after[i]);
    }
    text += ')';
    return text;
}

} // namespace manual_balancing
