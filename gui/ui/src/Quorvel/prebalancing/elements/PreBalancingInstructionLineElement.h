#pragma once

#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingInfoLineElement.h"

namespace tovren::Quorvel::prebalancing::element {

// The instruction of the step, on white, a little larger than the other lines.
class PreBalancingInstructionLineElement : public PreBalancingInfoLineElement
{
    Q_OBJECT

public:
    explicit PreBalancingInstructionLineElement(QWidget* parent = nullptr);
    ~PreBalancingInstructionLineElement() override;

    double fontPointSize() const override;
};

} // namespace tovren::Quorvel::prebalancing::element
