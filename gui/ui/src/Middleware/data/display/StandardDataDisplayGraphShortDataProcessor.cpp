/*
 * Binds the data processor template to signed 16-bit samples; the constructor passes on its two
 * arguments and fixes the third at 32, and the rest is inherited.
 */
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphShortDataProcessor.h"

namespace tovren::Quorvel::data {

StandardDataDisplayGraphShortDataProcessor::StandardDataDisplayGraphShortDataProcessor(
    DataDisplayGraphWidget* widget, StandardDataDisplayGraphValueProcessor* valueProcessor)
    : StandardDataDisplayGraphDataProcessor<qint16>(widget, valueProcessor, 32)
{
}

StandardDataDisplayGraphShortDataProcessor::~StandardDataDisplayGraphShortDataProcessor() = default;

} // namespace tovren::Quorvel::data
