/*
 * Defines the frame base's constructor, which hands the parent to QFrame for ownership, and its
 * defaulted destructor.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingProvidedFrame.h"

namespace tovren::Quorvel::prebalancing {

PreBalancingProvidedFrame::PreBalancingProvidedFrame(QWidget* parent)
    : QFrame(parent)
{
}

PreBalancingProvidedFrame::~PreBalancingProvidedFrame() = default;

} // namespace tovren::Quorvel::prebalancing
