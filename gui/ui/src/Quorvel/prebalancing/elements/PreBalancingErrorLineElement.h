#pragma once

#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingInfoLineElement.h"

namespace tovren::Quorvel::prebalancing::element {

// What went wrong in the step, dark red on white, set off from the instruction above it.
class PreBalancingErrorLineElement : public PreBalancingInfoLineElement
{
    Q_OBJECT

public:
    explicit PreBalancingErrorLineElement(QWidget* parent = nullptr);
    ~PreBalancingErrorLineElement() override;

    double fontPointSize() const override;
    void adaptFont() override;
};

} // namespace tovren::Quorvel::prebalancing::element
