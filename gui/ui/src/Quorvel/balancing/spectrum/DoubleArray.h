#pragma once

#include "gui/ui/src/Quorvel/balancing/spectrum/OwningArray.h"

namespace tovren::Quorvel::spectrum {

// Window coefficients, magnitudes and bin positions.
class DoubleArray : public OwningArray<double>
{
public:
    using OwningArray<double>::OwningArray;

    double sum() const;
};

} // namespace tovren::Quorvel::spectrum
