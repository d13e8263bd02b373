/*
 * Constructor and destructor only, defined out of line; behaviour comes from the base flange,
 * which receives the parent.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFlangeElement.h"

namespace tovren::Quorvel::prebalancing::element {

PreBalancingFlangeElement::PreBalancingFlangeElement(QWidget* parent)
    : flange::PreBalancingFlange(parent)
{
}

PreBalancingFlangeElement::~PreBalancingFlangeElement() = default;

} // namespace tovren::Quorvel::prebalancing::element
