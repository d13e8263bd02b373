#pragma once

#include "manual_balancing/IPlaneWeightInfoCalculator.h"
#include "manual_balancing/ScrewCombination.h"

#include <cstdint>
#include <vector>

#include <log4cxx/logger.h>

namespace manual_balancing {

// Screws of graded masses in N equally spaced holes, the best combination found by a search that
// answers as the exhaustive one does.
class FixedPositionPlaneWeightInfoCalculator : public IPlaneWeightInfoCalculator
{
public:
    // masses ascending (the plane's screw list); screwCount 3 places three screws, any other value two.
    FixedPositionPlaneWeightInfoCalculator(const std::vector<double>& masses, uint32_t screwCount,
                                           uint32_t positionCount);

    const std::vector<double>& getMasses() const { return m_masses; }
    uint32_t getScrewCount() const { return m_screwCount; }
    uint32_t getPositionCount() const { return m_positionCount; }

    CompensationMethod getCompensationMethod() const override { return CompensationMethod::FixedPosition; }
    PlaneWeightPositions initialWeightPositions() const override;
    PlaneWeightPositions testWeightPositions(const PlaneWeightPositions& current) const override;
    PolarVector resultingVector(const PlaneWeightPositions& positions) const override;
    WeightInfo calculateWeightInfo(const PolarVector& compensation) const override;
    double getCapacity() const override;

    static log4cxx::LoggerPtr getLogger();

private:
    double relativeMagnitudeOf(const PolarVector& compensation) const;
    // The result of a search: the screws found (none when nothing was found) and the vector they give.
    WeightInfo screwInfo(const PolarVector& compensation, const ScrewCombination& found) const;

    std::vector<double> m_masses;
    uint32_t m_screwCount = 2;
    uint32_t m_positionCount = 0;
};

} // namespace manual_balancing
