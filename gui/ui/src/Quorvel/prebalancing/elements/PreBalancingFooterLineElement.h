#pragma once

#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingStaticLineElement.h"

namespace tovren::Quorvel::prebalancing::element {

// The footer line: the balancing rotation speed on the left in a smaller font, the actual one on
// the right in a column as wide as the widest speed, so that the line stands still while the
// speed changes.
class PreBalancingFooterLineElement : public PreBalancingStaticLineElement
{
    Q_OBJECT

public:
    explicit PreBalancingFooterLineElement(QWidget* parent = nullptr);
    ~PreBalancingFooterLineElement() override;

    void adaptFont() override;
};

} // namespace tovren::Quorvel::prebalancing::element
