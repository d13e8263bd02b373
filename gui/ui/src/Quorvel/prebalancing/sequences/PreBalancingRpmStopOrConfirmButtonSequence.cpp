#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingRpmStopOrConfirmButtonSequence.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKeys.h"

namespace tovren::Quorvel::prebalancing::sequence {

using Keys = PreBalancingSequenceKeys;

namespace {

// The workflow's button-sequence provider builds sequences by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingRpmStopOrConfirmButtonSequence> registrar;

} // namespace

PreBalancingRpmStopOrConfirmButtonSequence::PreBalancingRpmStopOrConfirmButtonSequence(QObject* parent)
    : PreBalancingButtonSequence(parent)
{
}

PreBalancingRpmStopOrConfirmButtonSequence::~PreBalancingRpmStopOrConfirmButtonSequence() = default;

void PreBalancingRpmStopOrConfirmButtonSequence::activate(QObject* moderator, menu::IButtonBar* bar)
{
    PreBalancingButtonSequence::activate(moderator, bar);
    if (!moderator || !this->bar())
        return;
    Keys::setApplyFormerKey(bar, moderator);
    Keys::setGoOnKeys(bar, moderator);
}

void PreBalancingRpmStopOrConfirmButtonSequence::update()
{
    Keys::renameApplyFormerKey(bar());
    Keys::renameGoOnKeys(bar());
}

} // namespace tovren::Quorvel::prebalancing::sequence
