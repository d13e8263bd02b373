#include "core/BaseWidgetFactory.h"

namespace tovren::Quorvel {

bool BaseWidgetFactory::registerCreator(ViewHelpers::Views id, Creator creator)
{
    if (!creator || m_creators.contains(id))
        return false;
    m_creators.insert(id, creator);
    return true;
}

bool BaseWidgetFactory::contains(ViewHelpers::Views id) const
{
    return m_creators.contains(id);
}

BaseWidgetFactory::Creator BaseWidgetFactory::creator(ViewHelpers::Views id) const
{
    return m_creators.value(id, nullptr);
}

} // namespace tovren::Quorvel
