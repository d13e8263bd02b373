#pragma once

#include "manual_balancing/CompensationResults.h"
#include "manual_balancing/DummyPlaneWeightInfoCalculator.h"
#include "manual_balancing/IPlaneWeightInfoCalculator.h"
#include "manual_balancing/PolarVector.h"
#include "manual_balancing/Unbalance.h"
#include "manual_balancing/WeightPositions.h"

#include <cstdint>
#include <memory>

#include <log4cxx/logger.h>

namespace manual_balancing {

class Settings;
class Storage;

// Answers every weight question for both planes at once, with one calculator per plane made from the
// plane's compensation settings when first needed; with one plane, plane 2 mirrors plane 1.
class WeightInfoCalculator
{
public:
    explicit WeightInfoCalculator(Storage* storage);
    WeightInfoCalculator(const WeightInfoCalculator&) = delete;
    WeightInfoCalculator& operator=(const WeightInfoCalculator&) = delete;
    virtual ~WeightInfoCalculator();

    // Existing calculators stay until clearCalculators.
    void setStorage(Storage* storage) { m_pStorage = storage; }
    void clearCalculators();
    void setTargetRotationSpeed(uint32_t rpm);
    uint32_t getTargetRotationSpeed() const { return m_targetRotationSpeed; }

    WeightPositions getInitialWeightPositions();
    WeightPositions getTestWeightPositionsPlane1(const WeightPositions& current);
    WeightPositions getTestWeightPositionsPlane2(const WeightPositions& current);
    // The vectors the positions produce on plane 1 and plane 2; zero when the list kinds do not fit.
    Unbalance getResultingVectors(const WeightPositions& positions);
    CompensationResults calculateCompensationResults(const PolarVector& plane1, const PolarVector& plane2);
    bool matchesCompensationMethods(const WeightPositions& positions) const;

    // The calculator answering for the plane (0 or 1): the dummy when none could be made.
    IPlaneWeightInfoCalculator& plane(int index);

    static log4cxx::LoggerPtr getLogger();

private:
    const Settings& settings() const;
    bool usesPlane2() const;
    void createCalculators();
    std::unique_ptr<IPlaneWeightInfoCalculator> createCalculator(int index) const;

    Storage* m_pStorage = nullptr;
    uint32_t m_targetRotationSpeed = 0;
    DummyPlaneWeightInfoCalculator m_dummy;
    std::unique_ptr<IPlaneWeightInfoCalculator> m_pPlane1;
    std::unique_ptr<IPlaneWeightInfoCalculator> m_pPlane2;
};

} // namespace manual_balancing
