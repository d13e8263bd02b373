/*
 * Decides whether weight positions may be used and answers with one code per plane. The entry
 * points checkWeightPositions and checkWeightPositionsFromLastCycle read settings and mass lists
 * from the storage and pick the angular or the screw check by the plane's compensation method.
 * Those plane checks chain the small ones and stop at the first failure, so a later check can rely
 * on what an earlier one established. Conditions on state or settings are looked at after the
 * planes themselves have passed. No state is kept between calls.
 */
#include "manual_balancing/WeightPositionChecks.h"

#include "manual_balancing/ManualBalancingStatus.h"
#include "manual_balancing/PlaneWeightPositions.h"
#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/Settings.h"
#include "manual_balancing/Storage.h"
#include "manual_balancing/WeightCompensationSettings.h"
#include "manual_balancing/WeightPositions.h"
#include "manual_balancing/WeightPositionsFromLastCycle.h"

#include <algorithm>

namespace manual_balancing {

namespace {

using Code = PlaneWeightPositionsCheckResult;

// The plane's own check for entered positions; a plane without a supported method is not checked.
PlaneWeightPositionsCheckResult checkPlane(const PlaneWeightPositions& positions, const PlaneSettings& plane,
                                           const std::vector<double>& masses)
{
    // The method decides which settings object is dereferenced, so the plane settings must hold
    // the object that belongs to their method.
    switch (plane.getCompensationMethod()) {
    case CompensationMethod::Angular:
        return WeightPositionChecks::checkAngularPlane(positions, *plane.getWeightCompensationSettings());
    case CompensationMethod::FixedPosition:
        return WeightPositionChecks::checkScrewPlane(positions, *plane.getScrewCompensationSettings(), masses);
    default:
        return PlaneWeightPositionsCheckResult();
    }
}

// The check for positions of an earlier cycle: the screws must also be as many as are to be placed.
PlaneWeightPositionsCheckResult checkLastCyclePlane(const PlaneWeightPositions& positions, const PlaneSettings& plane,
                                                    const std::vector<double>& masses)
{
    switch (plane.getCompensationMethod()) {
    case CompensationMethod::Angular:
        return WeightPositionChecks::checkAngularPlane(positions, *plane.getWeightCompensationSettings());
    case CompensationMethod::FixedPosition: {
        const ScrewCompensationSettings& screws = *plane.getScrewCompensationSettings();
        PlaneWeightPositionsCheckResult result = WeightPositionChecks::checkScrewPlane(positions, screws, masses);
        // The count is compared only after the screws have passed; otherwise its result would
        // replace the more specific code found before.
        if (result.isOk())
            result = WeightPositionChecks::checkWeightCount(positions, screws.getParameter2());
        return result;
    }
    // Unlike checkPlane, an unsupported method is an error here, so old positions are not offered
    // for a plane that cannot use them.
    default:
        return PlaneWeightPositionsCheckResult(Code::CompensationMethodNotSupported);
    }
}

// For findings that concern the set as a whole and cannot be pinned on one plane.
void setBoth(WeightPositionsCheckResult& result, int32_t code)
{
    result.plane1().setCode(code);
    result.plane2().setCode(code);
}

} // namespace

// Tells a list of the wrong kind from a list of the right kind holding a foreign entry, each with
// its own code. An empty list of the right kind passes, because the count is checked elsewhere.
// For screws isValid() accepts any values, so their limits come from checkScrewPositions and
// checkMassesInList.
PlaneWeightPositionsCheckResult WeightPositionChecks::checkKindAndValues(const PlaneWeightPositions& positions,
                                                                         CompensationMethod expectedKind)
{
    if (positions.kind() != expectedKind)
        return PlaneWeightPositionsCheckResult(Code::InconsistentPlaneWeightInfoTypes);
    for (unsigned i = 0; i < positions.size(); ++i) {
        const WeightPosition* entry = positions.at(i);
        if (entry->kind() != expectedKind)
            return PlaneWeightPositionsCheckResult(Code::InconsistentWeightInfo);
        if (!entry->isValid())
            return PlaneWeightPositionsCheckResult(Code::ValuesOutOfBounds);
    }
    return PlaneWeightPositionsCheckResult();
}

// Measures the shorter way round the circle between the first two entries. Both angles must
// already be below 360, which checkKindAndValues ensures for angular weights; the subtractions are
// unsigned and would wrap to huge values otherwise. Fewer than two entries cannot overlap and
// pass.
PlaneWeightPositionsCheckResult WeightPositionChecks::checkWeightDistance(const PlaneWeightPositions& positions,
                                                                          uint32_t sweep)
{
    if (positions.size() < 2)
        return PlaneWeightPositionsCheckResult();
    // The entries are sorted, so the second never lies below the first.
    uint32_t distance = positions.at(1)->position() - positions.at(0)->position();
    // Weights at 10 and 350 degrees are 340 apart by subtraction, but 360 - 340 = 20 degrees apart
    // across zero.
    if (distance > 180)
        distance = 360 - distance;
    // A distance equal to the sweep is accepted: the weights then just touch. With 20 degrees
    // between them, a sweep of 20 passes and one of 21 overlaps.
    if (distance < sweep)
        return PlaneWeightPositionsCheckResult(Code::WeightsOverlap);
    return PlaneWeightPositionsCheckResult();
}

// Hole numbers start at 1, so with a positionCount of 8 the holes 1 to 8 pass while 0 and 9 are
// out of bounds.
PlaneWeightPositionsCheckResult WeightPositionChecks::checkScrewPositions(const PlaneWeightPositions& positions,
                                                                          uint16_t positionCount)
{
    for (unsigned i = 0; i < positions.size(); ++i) {
        const uint32_t position = positions.at(i)->position();
        if (position == 0 || position > positionCount)
            return PlaneWeightPositionsCheckResult(Code::ValuesOutOfBounds);
    }
    return PlaneWeightPositionsCheckResult();
}

PlaneWeightPositionsCheckResult WeightPositionChecks::checkWeightCount(const PlaneWeightPositions& positions,
                                                                       unsigned expected)
{
    if (positions.size() != expected)
        return PlaneWeightPositionsCheckResult(Code::InvalidWeightCount);
    return PlaneWeightPositionsCheckResult();
}

// The masses are compared exactly, without a tolerance, so an entered mass has to be the very
// value from the list. With an empty list every screw is refused, while a plane without screws
// still passes.
PlaneWeightPositionsCheckResult WeightPositionChecks::checkMassesInList(const PlaneWeightPositions& positions,
                                                                        const std::vector<double>& masses)
{
    for (unsigned i = 0; i < positions.size(); ++i) {
        if (std::find(masses.begin(), masses.end(), positions.at(i)->value()) == masses.end())
            return PlaneWeightPositionsCheckResult(Code::WeightsNotInList);
    }
    return PlaneWeightPositionsCheckResult();
}

// The count comes first because checkWeightDistance looks at no more than two entries and lets
// shorter lists pass. The kinds and ranges come next, as the distance is meaningful only for
// angles below 360.
PlaneWeightPositionsCheckResult WeightPositionChecks::checkAngularPlane(const PlaneWeightPositions& positions,
                                                                        const WeightCompensationSettings& settings)
{
    if (positions.size() != 2)
        return PlaneWeightPositionsCheckResult(Code::InvalidWeightCount);
    PlaneWeightPositionsCheckResult result = checkKindAndValues(positions, CompensationMethod::Angular);
    if (result.isOk())
        result = checkWeightDistance(positions, settings.getWeightSweep());
    return result;
}

// Checks kind, then hole numbers, then masses; each step runs only while the result is still ok,
// so the first failing code survives. The number of screws is left open here, and
// checkLastCyclePlane adds that check.
PlaneWeightPositionsCheckResult WeightPositionChecks::checkScrewPlane(const PlaneWeightPositions& positions,
                                                                      const ScrewCompensationSettings& settings,
                                                                      const std::vector<double>& masses)
{
    PlaneWeightPositionsCheckResult result = checkKindAndValues(positions, CompensationMethod::FixedPosition);
    if (result.isOk())
        result = checkScrewPositions(positions, settings.getParameter1());
    if (result.isOk())
        result = checkMassesInList(positions, masses);
    return result;
}

// Checks what the operator entered against the current settings. Without settings for plane 2 its
// result stays at the default, which counts as ok, and the entered plane 2 positions are ignored.
// The comparison with currentPositions happens only if both planes passed.
WeightPositionsCheckResult WeightPositionChecks::checkWeightPositions(const WeightPositions& newPositions,
                                                                      const WeightPositions& currentPositions,
                                                                      ManualBalancingState state,
                                                                      const ManualBalancingStatus& status,
                                                                      const Storage& storage)
{
    const Settings& settings = storage.getSettings();
    WeightPositionsCheckResult result;
    result.plane1() = checkPlane(newPositions.plane1(), settings.getPlane1(), storage.getFixedWeights(0));
    const PlaneSettings* plane2 = settings.getPlane2();
    if (plane2)
        result.plane2() = checkPlane(newPositions.plane2(), *plane2, storage.getFixedWeights(1));

    // While the test weights are customised, only the plane under test may change.
    if (result.isOk() && state == TestUnbalance_CustomizeWeightPositions && plane2) {
        // The code goes to the plane that was changed without permission, not to the active one:
        // with active plane 0, a changed plane 2 is reported on plane 2.
        if (status.getActivePlane() == 0 && newPositions.plane2() != currentPositions.plane2())
            result.plane2().setCode(Code::ChangingWeightsNotAllowed);
        else if (status.getActivePlane() == 1 && newPositions.plane1() != currentPositions.plane1())
            result.plane1().setCode(Code::ChangingWeightsNotAllowed);
    }
    return result;
}

// Checks in three stages: the positions against the current settings, the old settings against the
// current ones, and finally the state. A later stage runs only if the earlier ones passed, so a
// code from a plane check is never overwritten by a general one.
WeightPositionsCheckResult WeightPositionChecks::checkWeightPositionsFromLastCycle(
    const WeightPositionsFromLastCycle& last, ManualBalancingState state, const Storage& storage)
{
    const Settings& settings = storage.getSettings();
    WeightPositionsCheckResult result;
    result.plane1() = checkLastCyclePlane(last.getPositions().plane1(), settings.getPlane1(), storage.getFixedWeights(0));
    if (const PlaneSettings* plane2 = settings.getPlane2())
        result.plane2() = checkLastCyclePlane(last.getPositions().plane2(), *plane2, storage.getFixedWeights(1));
    // Positions can fit the current limits and still have been made under other conditions, which
    // this comparison finds.
    if (result.isOk())
        result = checkRelevantSettings(last.getSettings(), settings);
    // They are offered only before the initial run, where they replace the initial weights.
    if (result.isOk() && state != InitialPosition_Idle)
        setBoth(result, Code::ChangingWeightsNotAllowed);
    return result;
}

// Works on a copy and overwrites the ignored fields with fixed values, so that the ordinary
// comparison of two results sees only the remaining fields. Whatever is not neutralised here
// counts as relevant; a new setting that may differ between compatible settings has to be added.
Settings WeightPositionChecks::relevantSettings(const Settings& settings)
{
    Settings result(settings);
    result.setId(SettingsId(1));
    result.setName(BoundedName(Settings::nameMaxLength));
    result.setMeasurementTime(0);
    result.setRotationSpeedTolerance(0);
    // A plane may lack either settings object, so both pointers are tested. The list identifier is
    // dropped from the comparison because the masses themselves are checked against the current
    // list.
    auto neutralise = [](PlaneSettings& plane) {
        plane.setTargetUnbalance(0);
        if (WeightCompensationSettings* weights = plane.getWeightCompensationSettings())
            weights->setListId(1);
        if (ScrewCompensationSettings* screws = plane.getScrewCompensationSettings())
            screws->setListId(1);
    };
    neutralise(result.getPlane1());
    if (PlaneSettings* plane2 = result.getPlane2())
        neutralise(*plane2);
    return result;
}

// Both sides go through relevantSettings, so two settings differing only in name or identifier are
// compatible. A difference is reported on both planes.
WeightPositionsCheckResult WeightPositionChecks::checkRelevantSettings(const Settings& a, const Settings& b)
{
    WeightPositionsCheckResult result;
    if (relevantSettings(a) != relevantSettings(b))
        setBoth(result, Code::RelevantSettingsDiffer);
    return result;
}

} // namespace manual_balancing
