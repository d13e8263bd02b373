/*
 * Passes the widget to the base class and frees the sample buffer on destruction.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractValueProcessor.h"

namespace tovren::Quorvel::data {

DataDisplayGraphAbstractValueProcessor::DataDisplayGraphAbstractValueProcessor(DataDisplayGraphWidget* widget)
    : DataDisplayGraphProcessor(widget)
{
}

DataDisplayGraphAbstractValueProcessor::~DataDisplayGraphAbstractValueProcessor()
{
    // May still be null, which delete accepts; the interface's virtual destructor lets the
    // concrete buffer free its rows.
    delete m_pSampleBuffer;
}

} // namespace tovren::Quorvel::data
