/*
 * Offers "next" only while the status reports a valid rotation speed, and cancel beside it. The
 * base class calls placeKeys() at activation and after each status change, whereas update() just
 * renames. Because keys() reads the status afresh, a speed that turns invalid again takes "next"
 * away at the following status change.
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingWaitRpmButtonSequence.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKeys.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"

namespace tovren::Quorvel::prebalancing::sequence {

using Keys = PreBalancingSequenceKeys;
using Key = PreBalancingSequenceKey;
using Data = supplier::PreBalancingDataSupplier;
using Text = supplier::PreBalancingTextSupplier;
using menu::CMenuActions;

namespace {

// The workflow's button-sequence provider builds sequences by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingWaitRpmButtonSequence> registrar;

// Counted from zero, so this is F6, where the steps that place weights have their "next" too.
constexpr int kNextKey = 5;

} // namespace

PreBalancingWaitRpmButtonSequence::PreBalancingWaitRpmButtonSequence(QObject* parent)
    : PreBalancingStatusButtonSequence(parent)
{
}

PreBalancingWaitRpmButtonSequence::~PreBalancingWaitRpmButtonSequence() = default;

void PreBalancingWaitRpmButtonSequence::placeKeys()
{
    Keys::placeKeys(bar(), moderator(), keys());
}

void PreBalancingWaitRpmButtonSequence::update()
{
    Keys::renameKeys(bar(), keys());
}

// The row of "next" stays in the table while the speed is invalid, so that placing clears the key.
// Without the row an earlier "next" would remain on the bar.
PreBalancingSequenceKeyTable PreBalancingWaitRpmButtonSequence::keys() const
{
    // "next" follows the rotation speed, so it is renamed whenever it is shown.
    return {
        Key::clicked(kNextKey, CMenuActions::eMenuNext, Text::nextCaption())
            .shownWhen(Data::manualBalancingStatus().isRotationSpeedValid()),
        Keys::cancelKey(),
    };
}

} // namespace tovren::Quorvel::prebalancing::sequence
