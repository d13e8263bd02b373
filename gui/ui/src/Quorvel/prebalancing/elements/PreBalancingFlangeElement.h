#pragma once

#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlange.h"

namespace tovren::Quorvel::prebalancing::element {

// The flange as the work-frame forms place it ("flange", or "flange_1" and "flange_2"), and the type
// the decorators take: a flange with a meta-object of its own.
class PreBalancingFlangeElement : public flange::PreBalancingFlange
{
    Q_OBJECT

public:
    explicit PreBalancingFlangeElement(QWidget* parent = nullptr);
    ~PreBalancingFlangeElement() override;
};

} // namespace tovren::Quorvel::prebalancing::element
