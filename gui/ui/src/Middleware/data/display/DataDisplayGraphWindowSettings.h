#pragma once

#include <QtGlobal>

namespace tovren::Quorvel::data {

// What a data processor knows when it turns sample windows into points.
struct DataDisplayGraphWindowSettings
{
    quint32 blockSize = 0;
    quint32 sampleOffset = 0;
    quint32 samplesPerPoint = 1; // never 0: a window of no samples has no reduction
    double xScale = 40.0;        // pixels per second
    double timeBase = 1000.0;    // samples per second
};

} // namespace tovren::Quorvel::data
