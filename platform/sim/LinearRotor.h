#pragma once

#include "manual_balancing/PlaneWeightPositions.h"
#include "manual_balancing/WeightPositions.h"
#include "manual_balancing/XYValues.h"

#include <array>
#include <complex>

namespace tovren::Application::sim {

// A rotor that reacts linearly to the weights placed on it: unbalance = initial + M * w, with w per
// plane the sum of its weights as vectors: an angular weight of unit mass at its angle, a screw of
// its mass at its hole's angle (hole 1 at 0 degrees, the holes evenly around the plane), seen
// mirrored on a plane whose weight angles run against the measuring direction. With a12 and a21 at
// 0 the planes do not couple, and a one-plane machine is the first plane alone. Header-only: the
// engine's tests use it without the platform.
struct LinearRotor
{
    using Complex = std::complex<double>;

    static constexpr double Pi = 3.14159265358979323846;

    std::array<Complex, 2> initial;
    // m[0] a11, m[1] a12, m[2] a21, m[3] a22
    std::array<Complex, 4> matrix;
    std::array<bool, 2> mirrored = {false, false};
    // The screw holes around each plane.
    std::array<unsigned, 2> holeCount = {12, 12};

    static Complex weightVector(const manual_balancing::PlaneWeightPositions& positions, unsigned holes = 12)
    {
        holes = holes ? holes : 1;
        Complex sum;
        for (unsigned i = 0; i < positions.size(); ++i) {
            const manual_balancing::WeightPosition* entry = positions.at(i);
            if (entry->kind() == manual_balancing::CompensationMethod::FixedPosition) {
                const double degrees = (double(entry->position()) - 1.0) * 360.0 / holes;
                sum += std::polar(entry->value(), degrees * Pi / 180.0);
            } else {
                sum += std::polar(1.0, entry->position() * Pi / 180.0);
            }
        }
        return sum;
    }

    Complex seen(const manual_balancing::PlaneWeightPositions& positions, int plane) const
    {
        const Complex w = weightVector(positions, holeCount[plane]);
        return mirrored[plane] ? std::conj(w) : w;
    }

    manual_balancing::XYValues measure(const manual_balancing::WeightPositions& positions) const
    {
        const Complex w1 = seen(positions.plane1(), 0);
        const Complex w2 = seen(positions.plane2(), 1);
        const Complex u1 = initial[0] + matrix[0] * w1 + matrix[1] * w2;
        const Complex u2 = initial[1] + matrix[2] * w1 + matrix[3] * w2;
        return manual_balancing::XYValues(u1.real(), u1.imag(), u2.real(), u2.imag());
    }

    // The rotor the pre-balancing cycles of the tests and the demo run on: the first plane counts its
    // weight angles against the measuring direction; for a one-plane cycle the second plane does not
    // move the first, for a two-plane one it counts against it too.
    void shapeForCycle(bool onePlane)
    {
        if (onePlane) {
            matrix[1] = 0;
            mirrored = {true, false};
        } else {
            mirrored = {true, true};
        }
    }

    // The weight vectors (in each plane's own angles) that cancel the initial unbalance.
    std::array<Complex, 2> correction() const
    {
        const Complex det = matrix[0] * matrix[3] - matrix[1] * matrix[2];
        const Complex c1 = -(matrix[3] * initial[0] - matrix[1] * initial[1]) / det;
        const Complex c2 = -(-matrix[2] * initial[0] + matrix[0] * initial[1]) / det;
        return {mirrored[0] ? std::conj(c1) : c1, mirrored[1] ? std::conj(c2) : c2};
    }
};

} // namespace tovren::Application::sim
