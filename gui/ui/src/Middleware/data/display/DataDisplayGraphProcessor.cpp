/*
 * Hands the widget to QObject as parent, so destroying the widget also deletes the processor,
 * which frees nothing itself.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphProcessor.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

namespace tovren::Quorvel::data {

DataDisplayGraphProcessor::DataDisplayGraphProcessor(DataDisplayGraphWidget* widget)
    : QObject(widget)
    , m_pWidget(widget)
{
}

DataDisplayGraphProcessor::~DataDisplayGraphProcessor() = default;

} // namespace tovren::Quorvel::data
