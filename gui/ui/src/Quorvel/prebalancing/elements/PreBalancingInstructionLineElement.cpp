/*
 * Gives the info line a white background and a window-dependent enlargement of the base point
 * size.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingInstructionLineElement.h"

namespace tovren::Quorvel::prebalancing::element {

PreBalancingInstructionLineElement::PreBalancingInstructionLineElement(QWidget* parent)
    : PreBalancingInfoLineElement(parent)
{
    setBackground(Qt::white);
}

PreBalancingInstructionLineElement::~PreBalancingInstructionLineElement() = default;

double PreBalancingInstructionLineElement::fontPointSize() const
{
    const QSize windowSize = window()->size();
    // A window of 1100 by 800 gives 15 * 1.2 = 18 points, one of 900 by 680 gives 13 * 1.1 = 14.3.
    return basePointSize(windowSize) * (isLargeWindow(windowSize) ? 1.2 : 1.1);
}

} // namespace tovren::Quorvel::prebalancing::element
