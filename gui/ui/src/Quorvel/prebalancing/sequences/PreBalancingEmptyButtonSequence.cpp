/*
 * Offers a single cancel key for steps without any other choice. activate() places it after the
 * base class has taken the bar, and update() renames it from the same one-row table.
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingEmptyButtonSequence.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKeys.h"

namespace tovren::Quorvel::prebalancing::sequence {

using Keys = PreBalancingSequenceKeys;

namespace {

// The workflow's button-sequence provider builds sequences by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingEmptyButtonSequence> registrar;

} // namespace

PreBalancingEmptyButtonSequence::PreBalancingEmptyButtonSequence(QObject* parent)
    : PreBalancingButtonSequence(parent)
{
}

PreBalancingEmptyButtonSequence::~PreBalancingEmptyButtonSequence() = default;

void PreBalancingEmptyButtonSequence::activate(QObject* moderator, menu::IButtonBar* bar)
{
    PreBalancingButtonSequence::activate(moderator, bar);
    // A missing moderator or bar ends the activation quietly; going on would make setClickedKey()
    // log a failed check.
    if (moderator && this->bar())
        Keys::placeKeys(bar, moderator, keys());
}

void PreBalancingEmptyButtonSequence::update()
{
    // The cancel row is Shown::Always, so its caption is rewritten without asking whether the key
    // is in use.
    Keys::renameKeys(bar(), keys());
}

PreBalancingSequenceKeyTable PreBalancingEmptyButtonSequence::keys() const
{
    return {Keys::cancelKey()};
}

} // namespace tovren::Quorvel::prebalancing::sequence
