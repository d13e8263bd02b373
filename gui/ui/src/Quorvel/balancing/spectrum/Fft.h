#pragma once

#include "gui/ui/src/Quorvel/balancing/spectrum/ComplexArray.h"

namespace tovren::Quorvel::spectrum {

// In-place radix-2 transform X[k] = sum x[n] e^(+2 pi i k n / N) of an array of N = 2^exponent
// values, unnormalised, natural order in and out; every twiddle its own sine and cosine, so that no
// error builds up from one twiddle to the next. An array of another length, or an exponent outside 1
// to 30, is left untouched.
void fft(ComplexArray& values, int exponent);

} // namespace tovren::Quorvel::spectrum
