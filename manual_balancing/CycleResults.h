#pragma once

#include "manual_balancing/ComplexMatrixT.h"
#include "manual_balancing/Vector2D.h"

#include <array>
#include <complex>
#include <cstdint>

namespace manual_balancing {

// The 2 x 2 influence matrix of the two-plane calculation; entries 0..3 hold a11, a12, a21, a22.
using InfluenceMatrix = ComplexMatrixT<std::complex<double>, 2, 2>;

// What a saved balancing cycle learned: when, at which speed, the influence matrix and the
// correction vector of each plane; a re-balancing run starts from it.
class CycleResults
{
public:
    using PlaneBlock = std::array<double, 8>;

    CycleResults() = default;
    CycleResults(const CycleResults& other);
    CycleResults& operator=(const CycleResults& other);

    // Seconds since 1970 UTC; 0 means no results.
    int64_t getTime() const { return m_time; }
    void setTime(int64_t seconds) { m_time = seconds; }
    int32_t getTargetRotationSpeed() const { return m_targetRotationSpeed; }
    void setTargetRotationSpeed(int32_t rpm) { m_targetRotationSpeed = rpm; }
    const InfluenceMatrix& getInfluenceMatrix() const { return m_influenceMatrix; }
    void setInfluenceMatrix(const InfluenceMatrix& matrix) { m_influenceMatrix.assign(matrix); }

    // Entries 6 and 7 of a plane's block.
    Vector2D getPlane1CorrectionVector() const { return Vector2D(m_plane1[6], m_plane1[7]); }
    Vector2D getPlane2CorrectionVector() const { return Vector2D(m_plane2[6], m_plane2[7]); }
    void setPlane1CorrectionVector(const Vector2D& vector);
    void setPlane2CorrectionVector(const Vector2D& vector);
    const PlaneBlock& getPlane1Block() const { return m_plane1; }
    const PlaneBlock& getPlane2Block() const { return m_plane2; }

    bool isPresent() const { return m_time != 0; }

    // Exact comparison of every value (0.0 and -0.0 are equal, a NaN never is).
    bool operator!=(const CycleResults& other) const;

private:
    int64_t m_time = 0;
    int32_t m_targetRotationSpeed = 0;
    InfluenceMatrix m_influenceMatrix;
    PlaneBlock m_plane1 = {};
    PlaneBlock m_plane2 = {};
};

} // namespace manual_balancing
