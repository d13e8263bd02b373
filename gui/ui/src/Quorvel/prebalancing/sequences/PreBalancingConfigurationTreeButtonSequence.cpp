/*
 * Sets the bar up for moving through the tree or a table: activate() lets the base class bind
 * first and then places the tree's keys with the inherited setTreeKeys(). No state is held here.
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingConfigurationTreeButtonSequence.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::sequence {

namespace {

// The workflow's button-sequence provider builds sequences by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingConfigurationTreeButtonSequence> registrar;

} // namespace

PreBalancingConfigurationTreeButtonSequence::PreBalancingConfigurationTreeButtonSequence(QObject* parent)
    : PreBalancingConfigurationButtonSequence(parent)
{
}

PreBalancingConfigurationTreeButtonSequence::~PreBalancingConfigurationTreeButtonSequence() = default;

void PreBalancingConfigurationTreeButtonSequence::activate(QObject* moderator, menu::IButtonBar* bar)
{
    PreBalancingConfigurationButtonSequence::activate(moderator, bar);
    // Keys are placed only on a bound sequence, so this check has to stay between the base call
    // and setTreeKeys().
    if (!isBound())
        return;
    setTreeKeys();
}

} // namespace tovren::Quorvel::prebalancing::sequence
