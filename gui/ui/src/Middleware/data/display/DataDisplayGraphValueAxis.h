#pragma once

namespace tovren::Quorvel::data {

class DataDisplayGraphWidget;

// The plot geometry of the value axis: the pixel row of the value 0 and the value units per pixel.
struct DataDisplayGraphValueAxis
{
    static DataDisplayGraphValueAxis of(const DataDisplayGraphWidget& widget);

    // The pixel row a value lies on; the maximum Y value gives the plot's top line.
    double row(double value) const { return base - value / valuesPerPixel; }

    double base = 0.0;
    double valuesPerPixel = 1.0;
};

} // namespace tovren::Quorvel::data
