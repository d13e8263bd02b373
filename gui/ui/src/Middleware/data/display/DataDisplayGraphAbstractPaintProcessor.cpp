/*
 * Defines the constructor, which passes the graph to the base class and stores the value input,
 * and the destructor, kept out of line.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractPaintProcessor.h"

namespace tovren::Quorvel::data {

DataDisplayGraphAbstractPaintProcessor::DataDisplayGraphAbstractPaintProcessor(DataDisplayGraphWidget* graph,
                                                                               ValueInput valueInput)
    : DataDisplayGraphProcessor(graph), m_valueInput(valueInput)
{
}

DataDisplayGraphAbstractPaintProcessor::~DataDisplayGraphAbstractPaintProcessor() = default;

} // namespace tovren::Quorvel::data
