#pragma once

#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphDataProcessor.h"

namespace tovren::Quorvel::data {

// The data processor of graphs whose samples are signed 16-bit values (the AE graph).
class StandardDataDisplayGraphShortDataProcessor : public StandardDataDisplayGraphDataProcessor<qint16>
{
    Q_OBJECT

public:
    StandardDataDisplayGraphShortDataProcessor(DataDisplayGraphWidget* widget,
                                            StandardDataDisplayGraphValueProcessor* valueProcessor);
    ~StandardDataDisplayGraphShortDataProcessor() override;
};

} // namespace tovren::Quorvel::data
