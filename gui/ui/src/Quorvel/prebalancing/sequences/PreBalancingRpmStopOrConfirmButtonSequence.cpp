/*
 * Fills the bar for the step that ends by a stop or a confirmation. keys() joins the conditional
 * key for the former positions with the common go-on keys; activate() places them and update()
 * refreshes their captions.
 */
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
    Keys::placeKeys(bar, moderator, keys());
}

void PreBalancingRpmStopOrConfirmButtonSequence::update()
{
    // If taking over former positions becomes possible only after activation, this does not add
    // the key, because renaming skips a cleared index.
    Keys::renameKeys(bar(), keys());
}

PreBalancingSequenceKeyTable PreBalancingRpmStopOrConfirmButtonSequence::keys() const
{
    // Index 2 is cleared unless wantsApplyFormerKey() holds, while 5 and 6 are filled in either
    // case.
    return PreBalancingSequenceKeyTable{Keys::applyFormerKey()} + Keys::goOnKeys();
}

} // namespace tovren::Quorvel::prebalancing::sequence
