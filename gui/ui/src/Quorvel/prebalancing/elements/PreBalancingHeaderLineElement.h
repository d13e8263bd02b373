#pragma once

#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingStaticLineElement.h"

namespace tovren::Quorvel::prebalancing::element {

// The header line: configuration set and set name on the left, step and number of steps on the
// right.
class PreBalancingHeaderLineElement : public PreBalancingStaticLineElement
{
    Q_OBJECT

public:
    explicit PreBalancingHeaderLineElement(QWidget* parent = nullptr);
    ~PreBalancingHeaderLineElement() override;
};

} // namespace tovren::Quorvel::prebalancing::element
