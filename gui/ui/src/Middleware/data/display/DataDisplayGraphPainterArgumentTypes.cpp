/*
 * The initializer of a namespace-scope constant runs the registration, so no caller has to ask for
 * it; each pointer type goes in under the exact text that name lookups use.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPainterArgumentTypes.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

namespace tovren::Quorvel::data {

namespace {

const bool registeredAtLoad = [] {
    registerPainterArgumentTypes();
    return true;
}();

} // namespace

void registerPainterArgumentTypes()
{
    Q_UNUSED(registeredAtLoad);
    qRegisterMetaType<tovren::Quorvel::data::DataDisplayGraphWidget*>(
        "tovren::Quorvel::data::DataDisplayGraphWidget*");
    qRegisterMetaType<QPen*>("QPen*");
    qRegisterMetaType<QBrush*>("QBrush*");
}

} // namespace tovren::Quorvel::data
