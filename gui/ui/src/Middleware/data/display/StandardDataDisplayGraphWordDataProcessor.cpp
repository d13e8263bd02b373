/*
 * Fixes the sample type of the templated data processor to quint16; the work is done in that base,
 * which gets the widget, the value processor and the constant 10.
 */
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphWordDataProcessor.h"

namespace tovren::Quorvel::data {

StandardDataDisplayGraphWordDataProcessor::StandardDataDisplayGraphWordDataProcessor(
    DataDisplayGraphWidget* widget, StandardDataDisplayGraphValueProcessor* valueProcessor)
    : StandardDataDisplayGraphDataProcessor<quint16>(widget, valueProcessor, 10)
{
}

StandardDataDisplayGraphWordDataProcessor::~StandardDataDisplayGraphWordDataProcessor() = default;

} // namespace tovren::Quorvel::data
