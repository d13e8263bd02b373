/*
 * Keeps one snapshot of a run's flags and numbers. The setters store what they are given without
 * checking it or telling anyone, and the getters read it back, while hasErrors is worked out from
 * the flags on each call. A holder of an earlier copy can use the comparison and diffToString to
 * learn whether and where the status has changed.
 */
#pragma once

#include <cstdint>
#include <string>

namespace manual_balancing {

// Where a balancing run stands: validity and error flags, the plane under test and the target speed.
class ManualBalancingStatus
{
public:
    // A fresh status has every flag false and both numbers 0, so it reports no errors but also no
    // valid measurement or speed.
    ManualBalancingStatus() = default;
    // Copies are independent of their source, so one taken before a change can serve as the
    // previous status in diffToString.
    ManualBalancingStatus(const ManualBalancingStatus&) = default;
    ManualBalancingStatus& operator=(const ManualBalancingStatus&) = default;
    virtual ~ManualBalancingStatus() = default;

    bool operator==(const ManualBalancingStatus& other) const;
    // Defined through operator==, so the two cannot disagree when members are added.
    bool operator!=(const ManualBalancingStatus& other) const { return !(*this == other); }

    bool isUnbalanceMeasurementValid() const { return m_unbalanceMeasurementValid; }
    bool isOutOfLockActive() const { return m_outOfLockActive; }
    bool isRotationSpeedValid() const { return m_rotationSpeedValid; }
    bool isPlane1TestUnbalanceTooLight() const { return m_plane1TestUnbalanceTooLight; }
    bool isPlane2TestUnbalanceTooLight() const { return m_plane2TestUnbalanceTooLight; }
    bool isPlane1WeightsTooLight() const { return m_plane1WeightsTooLight; }
    bool isPlane2WeightsTooLight() const { return m_plane2WeightsTooLight; }
    bool isTargetUnbalanceReached() const { return m_targetUnbalanceReached; }
    int32_t getActivePlane() const { return m_activePlane; }
    int32_t getTargetRotationSpeed() const { return m_targetRotationSpeed; }
    bool canReBalance() const { return m_canReBalance; }
    bool canApplyPositionsFromLastCycle() const { return m_canApplyPositionsFromLastCycle; }

    // Each setter touches its own member only: marking the measurement invalid leaves
    // m_targetUnbalanceReached as it was, so related flags have to be reset one by one.
    void setUnbalanceMeasurementValid(bool value) { m_unbalanceMeasurementValid = value; }
    void setOutOfLockActive(bool value) { m_outOfLockActive = value; }
    void setRotationSpeedValid(bool value) { m_rotationSpeedValid = value; }
    void setPlane1TestUnbalanceTooLight(bool value) { m_plane1TestUnbalanceTooLight = value; }
    void setPlane2TestUnbalanceTooLight(bool value) { m_plane2TestUnbalanceTooLight = value; }
    void setPlane1WeightsTooLight(bool value) { m_plane1WeightsTooLight = value; }
    void setPlane2WeightsTooLight(bool value) { m_plane2WeightsTooLight = value; }
    void setTargetUnbalanceReached(bool value) { m_targetUnbalanceReached = value; }
    // Takes any int32_t; keeping to meaningful plane numbers is up to the caller.
    void setActivePlane(int32_t plane) { m_activePlane = plane; }
    void setTargetRotationSpeed(int32_t rpm) { m_targetRotationSpeed = rpm; }
    void setCanReBalance(bool value) { m_canReBalance = value; }
    void setCanApplyPositionsFromLastCycle(bool value) { m_canApplyPositionsFromLastCycle = value; }

    // Out of lock, or a test unbalance or the weights too light on either plane.
    bool hasErrors() const;

    // "(hasErrors=0, m_unbalanceMeasurementValid=1, ...)"
    std::string toString() const;

private:
    // toString writes these member names from string literals in itemsOf, so renaming a member
    // here does not change the text.
    bool m_unbalanceMeasurementValid = false;
    bool m_outOfLockActive = false;
    bool m_rotationSpeedValid = false;
    bool m_plane1TestUnbalanceTooLight = false;
    bool m_plane2TestUnbalanceTooLight = false;
    bool m_plane1WeightsTooLight = false;
    bool m_plane2WeightsTooLight = false;
    bool m_targetUnbalanceReached = false;
    int32_t m_activePlane = 0;
    int32_t m_targetRotationSpeed = 0;
    // Stored like the other flags, not derived from them, so it stays as last set until the owner
    // updates it.
    bool m_canReBalance = false;
    bool m_canApplyPositionsFromLastCycle = false;
};

// The items that changed from previous to current, written as in toString; "(<empty diff>)" for none.
std::string diffToString(const ManualBalancingStatus& previous, const ManualBalancingStatus& current);

} // namespace manual_balancing
