/*
 * Adds no behaviour of its own to PreBalancingStaticLineElement: the constructor hands on the
 * parent and the destructor is the default one.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingHeaderLineElement.h"

namespace tovren::Quorvel::prebalancing::element {

PreBalancingHeaderLineElement::PreBalancingHeaderLineElement(QWidget* parent)
    : PreBalancingStaticLineElement(parent)
{
}

PreBalancingHeaderLineElement::~PreBalancingHeaderLineElement() = default;

} // namespace tovren::Quorvel::prebalancing::element
