#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingErrorLineElement.h"

namespace tovren::Quorvel::prebalancing::element {

PreBalancingErrorLineElement::PreBalancingErrorLineElement(QWidget* parent)
    : PreBalancingInfoLineElement(parent)
{
    setBackground(Qt::white);
    setColor(QColor(133, 1, 1));
}

PreBalancingErrorLineElement::~PreBalancingErrorLineElement() = default;

double PreBalancingErrorLineElement::fontPointSize() const
{
    const QSize windowSize = window()->size();
    return basePointSize(windowSize) * (isLargeWindow(windowSize) ? 1.1 : 1.0);
}

void PreBalancingErrorLineElement::adaptFont()
{
    PreBalancingInfoLineElement::adaptFont();
    // The gap above grows with the font, so that the error stands apart from the instruction.
    QMargins margins = contentsMargins();
    margins.setTop(int(fontPointSize() * 0.2));
    setContentsMargins(margins);
}

} // namespace tovren::Quorvel::prebalancing::element
