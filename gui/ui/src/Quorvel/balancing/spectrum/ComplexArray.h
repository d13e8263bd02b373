#pragma once

#include "gui/ui/src/Quorvel/balancing/spectrum/OwningArray.h"

#include <complex>

namespace tovren::Quorvel::spectrum {

using Complex = std::complex<double>;

// The samples of a block, transformed in place.
class ComplexArray : public OwningArray<Complex>
{
public:
    using OwningArray<Complex>::OwningArray;
};

} // namespace tovren::Quorvel::spectrum
