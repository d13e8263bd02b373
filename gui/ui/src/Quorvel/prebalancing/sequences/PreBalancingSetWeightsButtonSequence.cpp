/*
 * Builds the step's soft keys as one table from the supplier's current application state and puts
 * it on the button bar. Activation places the table, while update() builds it again and only
 * renames, so a key's position, visibility and caption all come from keys(). Nothing in this class
 * listens for state changes: a key changes place or is cleared only when the sequence is activated
 * again.
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSetWeightsButtonSequence.h"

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
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingSetWeightsButtonSequence> registrar;

// The states in which the weights (or their positions) can be changed.
bool canChangeWeights(int state)
{
    // In a state other than these four the change key's row counts as not shown, and placing the
    // table clears that key.
    return state == manual_balancing::Idle || state == manual_balancing::InitialPosition_Idle
        || state == manual_balancing::TestUnbalance_SetWeights || state == manual_balancing::ReBalancing_Idle;
}

// At the initial position F3 applies the former positions, and the change key moves to F2 beside it.
int changeKey()
{
    // Key indices count from zero: 1 is F2 and 0 is F1.
    return Data::appState() == manual_balancing::InitialPosition_Idle ? 1 : 0;
}

} // namespace

PreBalancingSetWeightsButtonSequence::PreBalancingSetWeightsButtonSequence(QObject* parent)
    : PreBalancingButtonSequence(parent)
{
}

PreBalancingSetWeightsButtonSequence::~PreBalancingSetWeightsButtonSequence() = default;

void PreBalancingSetWeightsButtonSequence::activate(QObject* moderator, menu::IButtonBar* bar)
{
    // The check below asks the base for its bar, so the base has to be activated first.
    PreBalancingButtonSequence::activate(moderator, bar);
    if (!moderator || !this->bar())
        return;
    Keys::placeKeys(bar, moderator, keys());
}

void PreBalancingSetWeightsButtonSequence::update()
{
    Keys::renameKeys(bar(), keys());
}

PreBalancingSequenceKeyTable PreBalancingSetWeightsButtonSequence::keys() const
{
    // In Idle this gives the change key on F1, F3 cleared, and F6 and F7 from goOnKeys(). In
    // InitialPosition_Idle the change key sits on F2 and F3 depends on applyFormerKey().
    return PreBalancingSequenceKeyTable{
               Key::clicked(changeKey(), CMenuActions::eMenuPreBalancing_Enter_Next_Weight, Text::changeCaption())
                   .shownWhen(canChangeWeights(Data::appState())),
               Keys::applyFormerKey(),
           }
        + Keys::goOnKeys();
}

} // namespace tovren::Quorvel::prebalancing::sequence
