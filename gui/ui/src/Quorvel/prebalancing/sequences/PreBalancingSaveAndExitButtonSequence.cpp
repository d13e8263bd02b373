/*
 * Offers rebalancing and the two ways of storing once a compensation has a usable result. keys()
 * derives visibility and the disabled flag from one status object, and placeKeys() applies both.
 * update() passes the same rows to renameKeys(), which reads neither the disabled flag nor clears
 * a key.
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSaveAndExitButtonSequence.h"

#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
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
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingSaveAndExitButtonSequence> registrar;

constexpr int kRebalancingKey = 1;
constexpr int kSaveAndBackKey = 3;
constexpr int kSaveAndExitKey = 4;

} // namespace

PreBalancingSaveAndExitButtonSequence::PreBalancingSaveAndExitButtonSequence(QObject* parent)
    : PreBalancingStatusButtonSequence(parent)
{
}

PreBalancingSaveAndExitButtonSequence::~PreBalancingSaveAndExitButtonSequence() = default;

void PreBalancingSaveAndExitButtonSequence::placeKeys()
{
    Keys::placeKeys(bar(), moderator(), keys());
}

void PreBalancingSaveAndExitButtonSequence::update()
{
    // The captions only: whether rebalancing is possible is the moderator's to show.
    Keys::renameKeys(bar(), keys());
}

PreBalancingSequenceKeyTable PreBalancingSaveAndExitButtonSequence::keys() const
{
    // Read once per table, so the rows cannot disagree because the status changed between them.
    const manual_balancing::ManualBalancingStatus status = Data::manualBalancingStatus();
    // Errors are taken from the status itself here, whereas the measuring step asks the data
    // supplier's isErrorState().
    const bool measured = status.isUnbalanceMeasurementValid() && !status.hasErrors();
    // A good measurement that cannot be rebalanced still shows key 1, but disabled; without a good
    // measurement keys 1, 3 and 4 are cleared and the disabled flag has no effect.
    return {
        Key::clicked(kRebalancingKey, CMenuActions::eMenuPreBalancing_Rebalancing, Text::rebalancingCaption())
            .shownWhen(measured)
            .disabledWhen(!status.canReBalance()),
        Key::clicked(kSaveAndBackKey, CMenuActions::eMenuPreBalancing_Safe_And_Back, Text::saveAndBackCaption())
            .shownWhen(measured),
        Key::clicked(kSaveAndExitKey, CMenuActions::eMenuPreBalancing_Safe_And_Exit, Text::saveAndExitCaption())
            .shownWhen(measured),
        Keys::cancelKey(),
    };
}

} // namespace tovren::Quorvel::prebalancing::sequence
