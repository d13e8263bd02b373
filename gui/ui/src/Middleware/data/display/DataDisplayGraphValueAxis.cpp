#include "gui/ui/src/Middleware/data/display/DataDisplayGraphValueAxis.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

namespace tovren::Quorvel::data {

DataDisplayGraphValueAxis DataDisplayGraphValueAxis::of(const DataDisplayGraphWidget& widget)
{
    // The plot height counts in whole pixels here, so the value 0 sits on a pixel row.
    return {double(int(widget.plotHeight()) - widget.bottomMargin()), widget.yScale()};
}

} // namespace tovren::Quorvel::data
