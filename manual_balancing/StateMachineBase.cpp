/*
 * Turns rotation speed, lock indications, XY samples and ticks into status flags, and supplies the
 * steps of a balancing cycle. Inputs update the members and the adapter, from which
 * evaluateMeasurement derives the measurement flags. The cycle steps hand the runs to the adapter
 * in order: initial run, a test run per plane, target calculation, compensation proposal, saving
 * to storage. Speed validity, lock state, measurement validity and test plane exist both in
 * members here and in the owner's status, so a change has to reach both; syncFromStatus reloads
 * the members after a reset.
 */
#include "manual_balancing/StateMachineBase.h"

#include "common_system/IDateTimeProvider.h"
#include "manual_balancing/Application.h"
#include "manual_balancing/CompensationResults.h"
#include "manual_balancing/CompensationSettings.h"
#include "manual_balancing/CycleResults.h"
#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/Settings.h"
#include "manual_balancing/Storage.h"
#include "manual_balancing/WeightCompensationSettings.h"
#include "manual_balancing/WeightPositionChecks.h"
#include "manual_balancing/WeightPositionsFromLastCycle.h"

#include <algorithm>
#include <cmath>

namespace manual_balancing {

namespace {

using balancing::TargetCalculationResult;

// The error bits that end a cycle in the error state: no or too little test unbalance, or weights
// that cannot give the correction.
constexpr uint32_t kCalculationErrorMask = 0x33;

bool isZero(const Vector2D& vector)
{
    return vector.isEqual(Vector2D());
}

} // namespace

StateMachineBase::StateMachineBase(Application& owner) : m_owner(owner) {}

// The table is indexed by the event number, so its order must follow StateMachineEvent, with
// NO_MSG last. Numbers outside it, such as -1, give an empty string.
const char* StateMachineBase::eventName(int event)
{
    static const char* const names[] = {"evStartPreBalancing", "evCheckWeightPositions", "evError",
                                        "evExit",              "evNextState",            "evSaveAndExit",
                                        "evRpmChanged",        "evStartReBalancing",     "NO_MSG"};
    if (event < 0 || event > NO_MSG)
        return "";
    return names[event];
}

const Settings& StateMachineBase::settings() const
{
    return m_owner.getStorage()->getSettings();
}

Storage& StateMachineBase::storage() const
{
    return *m_owner.getStorage();
}

// Copies the status, lets the change edit the copy and hands the whole copy back to the owner. A
// change must not itself call changeStatus: the outer copy is written last and would undo the
// inner one.
template<typename Change>
void StateMachineBase::changeStatus(Change change)
{
    ManualBalancingStatus status = m_owner.getStatus();
    change(status);
    m_owner.setStatus(status);
}

// True while plane 1 is the test plane of a two-plane balancing. It turns false once nextTestPlane
// has moved m_testPlane to 1.
bool StateMachineBase::isSecondTestRunPending() const
{
    return m_owner.usesPlane2() && m_testPlane == 0;
}

// ---- inputs

bool StateMachineBase::onRotationSpeed(uint32_t rpm)
{
    // A repeated speed raises no event, so the averaging and the states are not disturbed by it.
    if (rpm == m_rotationSpeed)
        return false;
    // Stored before the dispatch, because the validity check made during the dispatch reads this
    // member.
    m_rotationSpeed = rpm;
    return dispatch(evRpmChanged);
}

// Acts on the two edges of the lock signal; an indication that repeats the known state only
// rewrites the flags. The result is that of the dispatched event, or true when there was no edge.
bool StateMachineBase::onOutOfLock(const OutOfLockIndication& indication)
{
    bool speedValid = m_owner.getStatus().isRotationSpeedValid();
    bool consumed = true;
    if (!m_outOfLock && indication.outOfLock) {
        m_measurementValid = false;
        // Set before the dispatch, so that the speed is judged invalid there and the averaging
        // restarts.
        m_outOfLock = true;
        speedValid = false;
        consumed = dispatch(evRpmChanged);
    } else if (m_outOfLock && !indication.outOfLock) {
        m_outOfLock = false;
        // The whole rule of a new speed, not the band alone: the rotation-speed event below judges
        // the speed by it, and the status set afterwards must agree with that (the band does not
        // apply before a target speed is taken, and a standing rotor is never at speed).
        if (rotationSpeedValidity(evRpmChanged)) {
            speedValid = true;
            // Samples averaged before the lock returned must not count towards the new
            // measurement.
            m_adapter.resetAveraging();
            evaluateMeasurement();
        }
        consumed = dispatch(evRpmChanged);
    }
    // Read after the dispatch, which may have evaluated the measurement again and changed these
    // members.
    const bool measurementValid = m_measurementValid;
    const bool outOfLock = m_outOfLock;
    changeStatus([&](ManualBalancingStatus& status) {
        status.setRotationSpeedValid(speedValid);
        status.setUnbalanceMeasurementValid(measurementValid);
        status.setOutOfLockActive(outOfLock);
    });
    return consumed;
}

void StateMachineBase::onXYValues(const XYValues& values)
{
    m_adapter.addSample(values);
    evaluateMeasurement();
}

void StateMachineBase::onTick()
{
    // Ticks outside the measurement states are dropped, so time spent there does not advance the
    // adapter.
    if (!m_owner.isMeasurementState())
        return;
    m_adapter.tick();
    evaluateMeasurement();
}

void StateMachineBase::setTickPeriod(uint16_t milliseconds)
{
    m_adapter.setTickPeriod(milliseconds);
}

// The mask keeps bits 0, 1, 4 and 5: error bits 0x10 give true, while 0x0C alone gives false.
bool StateMachineBase::hasCalculationErrors() const
{
    return (m_adapter.errorBits() & kCalculationErrorMask) != 0;
}

void StateMachineBase::acceptInitialWeightPositions(const WeightPositions& positions)
{
    const Unbalance vectors = m_owner.getWeightInfoCalculator().getResultingVectors(positions);
    changeStatus([](ManualBalancingStatus& status) { status.setActivePlane(0); });
    m_adapter.setWeightsBefore(vectors);
}

void StateMachineBase::acceptTestWeightPositions(const WeightPositions& positions)
{
    const Unbalance vectors = m_owner.getWeightInfoCalculator().getResultingVectors(positions);
    // Balancing method 0 has a single test run, so its weights go to the first slot whatever
    // m_testPlane says. With other methods the slot follows the test plane.
    if (!m_owner.isBalancingMethodZero() && m_testPlane != 0)
        m_adapter.setWeightsAfterSecondTest(vectors);
    else
        m_adapter.setWeightsAfterFirstTest(vectors);
}

WeightPositionsCheckResult StateMachineBase::checkWeightPositions(const WeightPositions& newPositions,
                                                                  const WeightPositions& currentPositions,
                                                                  ManualBalancingState state,
                                                                  const ManualBalancingStatus& status,
                                                                  const Storage& storage) const
{
    return WeightPositionChecks::checkWeightPositions(newPositions, currentPositions, state, status, storage);
}

WeightPositionsCheckResult StateMachineBase::checkWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& last,
                                                                               ManualBalancingState state,
                                                                               const Storage& storage) const
{
    return WeightPositionChecks::checkWeightPositionsFromLastCycle(last, state, storage);
}

// ---- rotation speed and measurement

bool StateMachineBase::isInToleranceBand() const
{
    // Both limits belong to the band: target 1000 with tolerance 10 accepts 990 to 1010. Target 5
    // with tolerance 10 gives 0 to 15.
    const int64_t target = m_owner.getStatus().getTargetRotationSpeed();
    const int64_t tolerance = settings().getRotationSpeedTolerance();
    // Signed, so a target below the tolerance gives a band from 0 instead of wrapping round.
    const int64_t lower = std::max<int64_t>(0, target - tolerance);
    const int64_t upper = target + tolerance;
    const int64_t rpm = m_rotationSpeed;
    return rpm >= lower && rpm <= upper;
}

bool StateMachineBase::rotationSpeedValidity(StateMachineEvent event) const
{
    // A standing rotor or a lost lock is invalid in every state, with or without a band.
    bool valid = m_rotationSpeed > 0 && !m_outOfLock;
    const ManualBalancingState state = currentState();
    // Before a target speed is taken there is no band to check.
    const bool withoutBand = state == InitialPosition_Idle || state == InitialPosition_RPMStart
                          || (state == Idle && event != evStartReBalancing);
    if (!withoutBand)
        valid = valid && isInToleranceBand();
    return valid;
}

void StateMachineBase::updateRotationSpeedValid(bool valid)
{
    // Without a change nothing is reset; otherwise each small speed change within the band would
    // restart the averaging.
    if (valid == m_rotationSpeedValid)
        return;
    // Must be set before evaluateMeasurement, which reads it. The averaging is reset first, so
    // samples from before the change cannot make the measurement valid.
    m_rotationSpeedValid = valid;
    m_adapter.resetAveraging();
    evaluateMeasurement();
    changeStatus([valid](ManualBalancingStatus& status) { status.setRotationSpeedValid(valid); });
}

// Called after whatever may alter the averages or the validity. It publishes the averages, then
// the measurement validity if that changed, then whether the target unbalance is reached.
void StateMachineBase::evaluateMeasurement()
{
    m_owner.setSmoothedXYValues(m_adapter.currentAverages());

    const bool valid = m_adapter.isAveragingComplete() && m_rotationSpeedValid && !m_outOfLock;
    if (valid != m_measurementValid) {
        m_measurementValid = valid;
        changeStatus([valid](ManualBalancingStatus& status) { status.setUnbalanceMeasurementValid(valid); });
    }

    // Until the average is complete and valid, the target check uses the owner's current unbalance
    // instead of the smoothed one, so the reached flag is kept up to date meanwhile.
    const Unbalance unbalance = valid ? m_owner.getSmoothedUnbalance() : m_owner.getUnbalance();
    const Settings& current = settings();
    // The limit itself counts as reached: with a target of 10, a magnitude of 10 passes. With two
    // planes both must pass.
    bool reached = unbalance.plane1().magnitude() <= current.getPlane1().getTargetUnbalance();
    if (const PlaneSettings* plane2 = current.getPlane2())
        reached = reached && unbalance.plane2().magnitude() <= plane2->getTargetUnbalance();
    changeStatus([reached](ManualBalancingStatus& status) { status.setTargetUnbalanceReached(reached); });
}

// Gives the adapter the values already at hand, so that a new cycle need not wait for the next
// sample. With the rotor standing or out of lock and both vectors zero there is nothing worth
// averaging, and no sample is added.
void StateMachineBase::feedCurrentXYValues()
{
    const XYValues& values = m_owner.getXYValues();
    const bool hasValues = !isZero(values.plane1()) || !isZero(values.plane2());
    if ((m_rotationSpeed > 0 && !m_outOfLock) || hasValues) {
        m_adapter.addSample(values);
        evaluateMeasurement();
    }
}

// ---- actions

void StateMachineBase::configureFromSettings()
{
    const Settings& current = settings();
    m_adapter.setDirection(current.getDirection().value());
    if (m_owner.isBalancingMethodZero()) {
        m_adapter.setSinglePlane(true);
        // Method 0 has no second plane, so its direction is passed as 0.
        m_adapter.setPlaneDirections(planeDirectionOf(&current.getPlane1()), 0);
    } else {
        m_adapter.setSinglePlane(false);
        m_adapter.setPlaneDirections(planeDirectionOf(&current.getPlane1()), planeDirectionOf(current.getPlane2()));
    }
    // Follows the direction and plane settings above, so the mode is updated from the new values.
    m_adapter.updateMode();
    m_adapter.setMeasurementTime(current.getMeasurementTime());
    const CycleResults& results = storage().getCycleResults();
    // Without stored results the target speed stays as it was. A negative stored speed becomes 0,
    // since the cast to unsigned would turn it into a huge one.
    if (results.isPresent())
        setTargetRotationSpeed(static_cast<uint32_t>(std::max<int32_t>(0, results.getTargetRotationSpeed())));
}

// The weight calculator and the status each hold the target speed. The tolerance band is taken
// from the status, so setting only the calculator would leave the band at the old speed.
void StateMachineBase::setTargetRotationSpeed(uint32_t rpm)
{
    m_owner.getWeightInfoCalculator().setTargetRotationSpeed(rpm);
    changeStatus([rpm](ManualBalancingStatus& status) { status.setTargetRotationSpeed(static_cast<int32_t>(rpm)); });
}

void StateMachineBase::enterPreBalancing()
{
    configureFromSettings();
    // Has to follow configureFromSettings, which may just have put the stored speed of the last
    // cycle into the status. This cycle takes its own in acceptTargetRotationSpeed.
    changeStatus([](ManualBalancingStatus& status) { status.setTargetRotationSpeed(0); });
    m_adapter.setForceNewMatrix(true);
    feedCurrentXYValues();
    m_owner.proposeInitialWeightPositions();
}

// Starts from the stored results of the last cycle instead of new test runs. They are loaded
// before proposeCompensation, which works from the adapter's correction vectors.
void StateMachineBase::enterReBalancing()
{
    configureFromSettings();
    m_adapter.setForceNewMatrix(false);
    feedCurrentXYValues();
    restartAveraging();
    loadCycleResults();
    proposeCompensation();
}

// Like enterReBalancing but without configuring or proposing, so the weight positions already set
// are left alone.
void StateMachineBase::resumeReBalancing()
{
    m_adapter.setForceNewMatrix(false);
    restartAveraging();
    loadCycleResults();
}

void StateMachineBase::loadCycleResults()
{
    const CycleResults& results = storage().getCycleResults();
    if (m_owner.isBalancingMethodZero())
        m_adapter.loadStoredResults(results.getInfluenceMatrix(), results.getPlane1CorrectionVector());
    else
        m_adapter.loadStoredResults(results.getInfluenceMatrix(), results.getPlane1CorrectionVector(),
                                    results.getPlane2CorrectionVector());
}

// The speed the rotor has now becomes the centre of the tolerance band for the runs that follow.
void StateMachineBase::acceptTargetRotationSpeed()
{
    setTargetRotationSpeed(m_rotationSpeed);
}

void StateMachineBase::restartAveraging()
{
    m_adapter.resetAveraging();
    evaluateMeasurement();
}

void StateMachineBase::storeInitialRun()
{
    // The run is taken before the averaging restarts; the other way round there would be no
    // average left to take.
    m_adapter.takeInitialRun();
    restartAveraging();
}

void StateMachineBase::proposeTestWeights()
{
    m_owner.proposeTestUnbalanceWeightPositions(m_testPlane);
}

void StateMachineBase::takeTestRun()
{
    if (m_testPlane == 0) {
        m_adapter.takeFirstTestRun();
        // This step only raises the too-light flag. Clearing it is left to
        // publishCalculationFlags, which writes it either way.
        if (m_adapter.errorBits() & TargetCalculationResult::NoTestUnbalancePlane1)
            changeStatus([](ManualBalancingStatus& status) { status.setPlane1TestUnbalanceTooLight(true); });
    } else {
        m_adapter.takeSecondTestRun();
        if (m_adapter.errorBits() & TargetCalculationResult::NoTestUnbalancePlane2)
            changeStatus([](ManualBalancingStatus& status) { status.setPlane2TestUnbalanceTooLight(true); });
    }
    restartAveraging();
}

// Moves on to the next plane's test run. The status is kept in step because syncFromStatus reads
// m_testPlane back from the active plane.
void StateMachineBase::nextTestPlane()
{
    ++m_testPlane;
    const int32_t plane = m_testPlane;
    changeStatus([plane](ManualBalancingStatus& status) { status.setActivePlane(plane); });
}

void StateMachineBase::calculateTargets()
{
    m_adapter.calculate();
}

// Turns the last correction vectors into weight positions. The positions and results are handed to
// the owner even when the weights fall short; the shortfall is recorded as error bits, which
// hasCalculationErrors then reports.
void StateMachineBase::proposeCompensation()
{
    const Unbalance corrections = m_adapter.lastCorrectionVectors();
    const CompensationResults results =
        m_owner.getWeightInfoCalculator().calculateCompensationResults(corrections.plane1(), corrections.plane2());
    if (results.plane1().getMissingCapacity() > 0.0)
        m_adapter.addErrorBits(TargetCalculationResult::CorrectionTooLargePlane1);
    // The second plane's shortfall counts only when that plane is balanced.
    if (m_owner.usesPlane2() && results.plane2().getMissingCapacity() > 0.0)
        m_adapter.addErrorBits(TargetCalculationResult::CorrectionTooLargePlane2);
    m_owner.applyWeightPositions(weightPositionsOf(results));
    m_owner.setCompensationResults(results);
}

void StateMachineBase::publishCalculationFlags()
{
    const uint32_t bits = m_adapter.errorBits();
    // Bits 4 and 5 also stand for a first calculation without enough test unbalance; the adapter
    // tells the two apart so the operator is not sent to heavier weights in that case.
    const uint32_t weightBits = m_adapter.weightsTooLightBits();
    const bool plane1TestLight =
        (bits & TargetCalculationResult::NoTestUnbalancePlane1) != 0 || m_adapter.isTestUnbalanceInsufficient(0);
    const bool plane1WeightsLight = (weightBits & TargetCalculationResult::CorrectionTooLargePlane1) != 0;
    const bool twoPlanes = m_owner.usesPlane2();
    // With one plane the plane 2 flags repeat those of plane 1, so both sets always agree.
    const bool plane2TestLight =
        twoPlanes ? (bits & TargetCalculationResult::NoTestUnbalancePlane2) != 0 || m_adapter.isTestUnbalanceInsufficient(1)
                  : plane1TestLight;
    const bool plane2WeightsLight =
        twoPlanes ? (weightBits & TargetCalculationResult::CorrectionTooLargePlane2) != 0 : plane1WeightsLight;
    changeStatus([&](ManualBalancingStatus& status) {
        status.setPlane1TestUnbalanceTooLight(plane1TestLight);
        status.setPlane1WeightsTooLight(plane1WeightsLight);
        status.setPlane2TestUnbalanceTooLight(plane2TestLight);
        status.setPlane2WeightsTooLight(plane2WeightsLight);
    });
}

// Takes the finished compensation run first, then reloads the stored matrix and corrections and
// tells the adapter to use that matrix before it prepares the next rebalancing. The averaging
// restarts last, for the next run.
void StateMachineBase::takeReBalancingRun()
{
    m_adapter.takeCompensationRun();
    loadCycleResults();
    m_adapter.setUseStoredMatrix(true);
    m_adapter.prepareReBalancing();
    restartAveraging();
}

// Collects the adapter's matrix and correction vectors with the target speed and the time, and
// stores them as the results loadCycleResults reads later.
void StateMachineBase::saveCycleResults()
{
    InfluenceMatrix matrix;
    Vector2D plane1;
    Vector2D plane2;
    m_adapter.getResults(matrix, plane1, plane2);

    CycleResults results;
    results.setTargetRotationSpeed(m_owner.getStatus().getTargetRotationSpeed());
    results.setTime(m_owner.getDateTimeProvider()->now());
    results.setInfluenceMatrix(matrix);
    results.setPlane1CorrectionVector(plane1);
    results.setPlane2CorrectionVector(plane2);
    storage().storeCycleResults(results);
    // The positions are stored together with the current settings, so a later check can see both.
    storage().storeWeightPositionsFromLastCycle(WeightPositionsFromLastCycle(m_owner.getWeightPositions(), settings()));
    restartAveraging();
}

void StateMachineBase::resetRun()
{
    // A new adapter drops all runs, averages, error bits and configuration at once;
    // configureFromSettings has to run again before the next cycle.
    m_adapter = TargetCalculationAdapter();
    // The fresh buffers must count ticks in the period the caller's timer runs at.
    m_adapter.setTickPeriod(m_owner.getTickPeriod());
    m_owner.resetToIdle();
    // Comes after resetToIdle, so the members take the reset status and not the flags of the
    // abandoned run.
    syncFromStatus();
}

void StateMachineBase::syncFromStatus()
{
    const ManualBalancingStatus& status = m_owner.getStatus();
    m_rotationSpeed = m_owner.getRotationSpeed().rpm();
    m_rotationSpeedValid = status.isRotationSpeedValid();
    m_measurementValid = status.isUnbalanceMeasurementValid();
    m_outOfLock = status.isOutOfLockActive();
    m_testPlane = static_cast<uint16_t>(status.getActivePlane());
}

} // namespace manual_balancing
