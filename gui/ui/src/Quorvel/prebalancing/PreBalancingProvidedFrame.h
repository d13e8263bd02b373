#pragma once

#include "gui/ui/src/Quorvel/prebalancing/IdentificationAttributes.h"

#include <QFrame>

namespace tovren::Quorvel::prebalancing {

// The base of the work frames the providers hand out: a frame that is released while no step shows
// it; providers free only released frames.
class PreBalancingProvidedFrame : public QFrame, public IdentificationAttributes<PreBalancingProvidedFrame>
{
    Q_OBJECT

public:
    explicit PreBalancingProvidedFrame(QWidget* parent = nullptr);
    ~PreBalancingProvidedFrame() override;

    virtual bool isReleased() const = 0;
};

} // namespace tovren::Quorvel::prebalancing
