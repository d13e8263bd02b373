/*
 * Numbers the window shapes that WindowFunction::fill() accepts.
 */
#pragma once

namespace tovren::Quorvel::spectrum {

enum WindowType { HANN = 0, HAMMING = 1, RECTANGLE = 2 };

} // namespace tovren::Quorvel::spectrum
