/*
 * Answers weight questions by passing them to one calculator per plane and joining the replies.
 * Calculators are built from the stored settings on first use and then kept, so changed settings
 * reach them only after clearCalculators, while a new target speed is handed to existing angular
 * ones. When plane 2 is not in use, plane 1's reply is copied to it, except in the plane 2 test
 * step, which returns the positions unchanged. The storage pointer is used without a null check,
 * so it must be set before the first question.
 */
#include "manual_balancing/WeightInfoCalculator.h"

#include "manual_balancing/AngularPlaneWeightInfoCalculator.h"
#include "manual_balancing/EngineLogger.h"
#include "manual_balancing/FixedPositionPlaneWeightInfoCalculator.h"
#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/Settings.h"
#include "manual_balancing/Storage.h"
#include "manual_balancing/TestUnbalanceDeltaList.h"
#include "manual_balancing/WeightCompensationSettings.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace manual_balancing {

// The pointer is not owned: the storage must outlive its use here or be replaced through
// setStorage.
WeightInfoCalculator::WeightInfoCalculator(Storage* storage) : m_pStorage(storage) {}

WeightInfoCalculator::~WeightInfoCalculator() = default;

const Settings& WeightInfoCalculator::settings() const
{
    return m_pStorage->getSettings();
}

bool WeightInfoCalculator::usesPlane2() const
{
    return settings().usesPlane2();
}

void WeightInfoCalculator::clearCalculators()
{
    // References handed out earlier by plane() dangle after this; the next call to plane() builds
    // new calculators.
    m_pPlane1.reset();
    m_pPlane2.reset();
}

std::unique_ptr<IPlaneWeightInfoCalculator> WeightInfoCalculator::createCalculator(int index) const
{
    // Plane 2's settings are dereferenced unchecked, so index 1 is valid only while usesPlane2()
    // holds; createCalculators tests that first.
    const PlaneSettings& planeSettings = index == 0 ? settings().getPlane1() : *settings().getPlane2();
    const CompensationMethod method = planeSettings.getCompensationMethod();
    if (method == CompensationMethod::Angular) {
        const WeightCompensationSettings* weights = planeSettings.getWeightCompensationSettings();
        // The angle is fixed for the current speed at construction, which is why
        // setTargetRotationSpeed has to update calculators that already exist.
        const uint32_t testAngle = m_pStorage->getTestUnbalanceDeltaList(index).getDelta(m_targetRotationSpeed);
        return std::make_unique<AngularPlaneWeightInfoCalculator>(static_cast<double>(weights->getWeightSweep()),
                                                                  testAngle);
    }
    if (method == CompensationMethod::FixedPosition) {
        const ScrewCompensationSettings* screws = planeSettings.getScrewCompensationSettings();
        return std::make_unique<FixedPositionPlaneWeightInfoCalculator>(
            m_pStorage->getFixedWeights(index), screws->getParameter2(), screws->getParameter1());
    }
    if (index == 0)
        QUORVEL_ERROR(getLogger(), "unknown/unsupported compensation method (%d) on plane 1 - could not create calculator",
                      static_cast<int>(method));
    else
        QUORVEL_ERROR(getLogger(), "unknown/unsupported compensation method (%d) on plane 2 - could not create calculator",
                      static_cast<int>(method));
    // The slot stays empty, so plane() falls back to the dummy and each later call tries, and
    // logs, again.
    return nullptr;
}

void WeightInfoCalculator::createCalculators()
{
    // Only empty slots are filled, so asking for one plane never replaces the other's calculator
    // and references to it stay valid.
    if (!m_pPlane1)
        m_pPlane1 = createCalculator(0);
    if (!m_pPlane2 && usesPlane2())
        m_pPlane2 = createCalculator(1);
}

IPlaneWeightInfoCalculator& WeightInfoCalculator::plane(int index)
{
    std::unique_ptr<IPlaneWeightInfoCalculator>& calculator = index == 0 ? m_pPlane1 : m_pPlane2;
    if (!calculator)
        createCalculators();
    // Reached when the method is unsupported, or when plane 2 is asked for while not in use.
    if (!calculator)
        return m_dummy;
    return *calculator;
}

void WeightInfoCalculator::setTargetRotationSpeed(uint32_t rpm)
{
    if (rpm == m_targetRotationSpeed)
        return;
    m_targetRotationSpeed = rpm;
    IPlaneWeightInfoCalculator* calculators[2] = {m_pPlane1.get(), m_pPlane2.get()};
    for (int index = 0; index < 2; ++index) {
        // A null pointer casts to null, so a plane without a calculator is skipped; it gets the
        // new speed when createCalculator runs.
        auto* angular = dynamic_cast<AngularPlaneWeightInfoCalculator*>(calculators[index]);
        if (angular && angular->getCompensationMethod() == CompensationMethod::Angular)
            angular->setTestAngle(m_pStorage->getTestUnbalanceDeltaList(index).getDelta(rpm));
    }
}

WeightPositions WeightInfoCalculator::getInitialWeightPositions()
{
    WeightPositions result;
    result.plane1() = plane(0).initialWeightPositions();
    result.plane2() = usesPlane2() ? plane(1).initialWeightPositions() : result.plane1();
    return result;
}

WeightPositions WeightInfoCalculator::getTestWeightPositionsPlane1(const WeightPositions& current)
{
    WeightPositions result(current);
    result.plane1() = plane(0).testWeightPositions(current.plane1());
    if (!usesPlane2())
        result.plane2() = result.plane1();
    return result;
}

WeightPositions WeightInfoCalculator::getTestWeightPositionsPlane2(const WeightPositions& current)
{
    // With one plane there is no second test step, and plane 2 already mirrors plane 1 from the
    // step before.
    if (!usesPlane2())
        return current;
    WeightPositions result(current);
    result.plane2() = plane(1).testWeightPositions(current.plane2());
    return result;
}

Unbalance WeightInfoCalculator::getResultingVectors(const WeightPositions& positions)
{
    // Tested first so that positions of a kind other than the configured method never reach a
    // calculator.
    if (!matchesCompensationMethods(positions))
        return Unbalance();
    const PolarVector plane1 = plane(0).resultingVector(positions.plane1());
    const PolarVector plane2 = usesPlane2() ? plane(1).resultingVector(positions.plane2()) : plane1;
    return Unbalance(plane1, plane2);
}

CompensationResults WeightInfoCalculator::calculateCompensationResults(const PolarVector& plane1,
                                                                       const PolarVector& plane2)
{
    CompensationResults results;
    results.plane1() = plane(0).calculateWeightInfo(plane1);
    // With one plane the plane2 argument is ignored and plane 1's result stands for both.
    results.plane2() = usesPlane2() ? plane(1).calculateWeightInfo(plane2) : results.plane1();
    return results;
}

bool WeightInfoCalculator::matchesCompensationMethods(const WeightPositions& positions) const
{
    if (positions.plane1().kind() != settings().getPlane1().getCompensationMethod())
        return false;
    // This return also guards the dereference of plane 2's settings below.
    if (!usesPlane2())
        return true;
    return positions.plane2().kind() == settings().getPlane2()->getCompensationMethod();
}

log4cxx::LoggerPtr WeightInfoCalculator::getLogger()
{
    return engineLogger();
}

} // namespace manual_balancing
