#pragma once

#include "manual_balancing/IPlaneWeightInfoCalculator.h"

#include <cstdint>

#include <log4cxx/logger.h>

namespace manual_balancing {

// Two equal weights clamped at whole-degree angles, placed symmetrically about the correction vector.
class AngularPlaneWeightInfoCalculator : public IPlaneWeightInfoCalculator
{
public:
    // The widest sweep two weights can have and still give a capacity above zero; wider sweeps are
    // taken as this one.
    static constexpr double maxWeightSweep = 179.0;

    AngularPlaneWeightInfoCalculator(double weightSweep, uint32_t testAngle);

    // Test angles of 360 degrees or more are taken modulo 360.
    void setTestAngle(uint32_t degrees);
    uint32_t getTestAngle() const { return m_testAngle; }
    double getWeightSweep() const { return m_weightSweep; }

    CompensationMethod getCompensationMethod() const override { return CompensationMethod::Angular; }
    PlaneWeightPositions initialWeightPositions() const override;
    PlaneWeightPositions testWeightPositions(const PlaneWeightPositions& current) const override;
    PolarVector resultingVector(const PlaneWeightPositions& positions) const override;
    WeightInfo calculateWeightInfo(const PolarVector& compensation) const override;
    double getCapacity() const override;

    static log4cxx::LoggerPtr getLogger();

private:
    double m_weightSweep = 0.0;
    uint32_t m_testAngle = 0;
};

} // namespace manual_balancing
