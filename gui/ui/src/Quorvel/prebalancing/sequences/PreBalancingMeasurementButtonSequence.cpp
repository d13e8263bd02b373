/*
 * Chooses the keys of a measuring step from the current balancing status and application state.
 * keys() is evaluated afresh on each call: placeKeys() uses the rows to put keys on the bar or
 * clear them, while update() uses them for captions only.
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingMeasurementButtonSequence.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKeys.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "manual_balancing/ManualBalancingState.h"

namespace tovren::Quorvel::prebalancing::sequence {

using Keys = PreBalancingSequenceKeys;
using Key = PreBalancingSequenceKey;
using Data = supplier::PreBalancingDataSupplier;
using Text = supplier::PreBalancingTextSupplier;
using menu::CMenuActions;

namespace {

// The workflow's button-sequence provider builds sequences by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingMeasurementButtonSequence> registrar;

constexpr int kCheckWeightsKey = 0;
constexpr int kNextKey = 5;

} // namespace

PreBalancingMeasurementButtonSequence::PreBalancingMeasurementButtonSequence(QObject* parent)
    : PreBalancingStatusButtonSequence(parent)
{
}

PreBalancingMeasurementButtonSequence::~PreBalancingMeasurementButtonSequence() = default;

void PreBalancingMeasurementButtonSequence::placeKeys()
{
    Keys::placeKeys(bar(), moderator(), keys());
}

void PreBalancingMeasurementButtonSequence::update()
{
    // A key that becomes available after the last placing does not appear here, since a cleared
    // key is skipped; it takes another placeKeys() call.
    Keys::renameKeys(bar(), keys());
}

PreBalancingSequenceKeyTable PreBalancingMeasurementButtonSequence::keys() const
{
    // An error step shows its error, not a measurement to go on with.
    const bool measured = Data::manualBalancingStatus().isUnbalanceMeasurementValid() && !Data::isErrorState();
    // With a valid measurement and no error, ReBalancing_Measurement gives keys 0, 5 and cancel,
    // while another state clears key 0. Without a usable measurement both 0 and 5 are cleared and
    // cancel remains.
    return {
        Key::clicked(kCheckWeightsKey, CMenuActions::eMenuPreBalancing_Enter_Next_Weight, Text::checkWeightsCaption())
            .shownWhen(measured && Data::appState() == manual_balancing::ReBalancing_Measurement),
        Key::clicked(kNextKey, CMenuActions::eMenuNext, Text::nextCaption()).shownWhen(measured),
        Keys::cancelKey(),
    };
}

} // namespace tovren::Quorvel::prebalancing::sequence
