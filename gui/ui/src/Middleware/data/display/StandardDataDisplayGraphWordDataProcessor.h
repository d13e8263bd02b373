#pragma once

#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphDataProcessor.h"

namespace tovren::Quorvel::data {

// The data processor of graphs whose samples are unsigned 16-bit values (the setup graph).
class StandardDataDisplayGraphWordDataProcessor : public StandardDataDisplayGraphDataProcessor<quint16>
{
    Q_OBJECT

public:
    StandardDataDisplayGraphWordDataProcessor(DataDisplayGraphWidget* widget,
                                            StandardDataDisplayGraphValueProcessor* valueProcessor);
    ~StandardDataDisplayGraphWordDataProcessor() override;
};

} // namespace tovren::Quorvel::data
