#pragma once

#include "manual_balancing/PlaneWeightPositions.h"
#include "manual_balancing/Settings.h"
#include "manual_balancing/WeightPositions.h"
#include "manual_balancing/XYValues.h"

#include <array>
#include <complex>

namespace tovren::Application::sim {

// A rotor that reacts linearly to the weights placed on it: unbalance = initial + M * w, with w per
// plane the sum of its weights as vectors: an angular weight of unit mass at its angle, a screw of
// its mass at its hole's angle (hole 1 at 0 degrees, the holes evenly around the plane), seen
// mirrored on a plane whose weight angles run against the measuring direction. With a12 and a21 at
// 0 the planes do not couple; on a one-plane machine the second plane carries no weights. Header-only:
// the engine's tests use it without the platform.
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
    // False on a one-plane machine: whatever stands on the second plane's list weighs nothing.
    bool secondPlaneWeighs = true;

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
        const Complex w2 = secondPlaneWeighs ? seen(positions.plane2(), 1) : Complex();
        const Complex u1 = initial[0] + matrix[0] * w1 + matrix[1] * w2;
        const Complex u2 = initial[1] + matrix[2] * w1 + matrix[3] * w2;
        return manual_balancing::XYValues(u1.real(), u1.imag(), u2.real(), u2.imag());
    }

    // Makes the rotor the machine a settings record describes: one plane or two, as many screw holes
    // as a screw plane has positions, and each plane's weight angles counted with or against the
    // measuring direction. The first plane counts against it when its angle direction equals the
    // rotation direction; the second plane is seen from the rotor's other end, so there they count
    // against it when the two directions differ.
    void shapeFor(const manual_balancing::Settings& settings)
    {
        const int direction = settings.getDirection().value();
        const manual_balancing::PlaneSettings* second = settings.getPlane2();
        secondPlaneWeighs = second != nullptr;
        mirrored = {manual_balancing::planeDirectionOf(&settings.getPlane1()) == direction,
                    second && manual_balancing::planeDirectionOf(second) != direction};
        const manual_balancing::PlaneSettings* planes[2] = {&settings.getPlane1(), second};
        for (int plane = 0; plane < 2; ++plane) {
            const manual_balancing::ScrewCompensationSettings* screws =
                planes[plane] ? planes[plane]->getScrewCompensationSettings() : nullptr;
            if (screws)
                holeCount[plane] = screws->getParameter1();
        }
    }

    // The weight vectors (in each plane's own angles) that cancel the initial unbalance.
    std::array<Complex, 2> correction() const
    {
        Complex c1 = -initial[0] / matrix[0];
        Complex c2;
        if (secondPlaneWeighs) {
            const Complex det = matrix[0] * matrix[3] - matrix[1] * matrix[2];
            c1 = -(matrix[3] * initial[0] - matrix[1] * initial[1]) / det;
            c2 = -(-matrix[2] * initial[0] + matrix[0] * initial[1]) / det;
        }
        return {mirrored[0] ? std::conj(c1) : c1, mirrored[1] ? std::conj(c2) : c2};
    }
};

} // namespace tovren::Application::sim
