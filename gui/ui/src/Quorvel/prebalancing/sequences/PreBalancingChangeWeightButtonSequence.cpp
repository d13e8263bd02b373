/*
 * Puts the soft keys for changing a weight on the button bar. activate places the table from
 * keys(), and update uses the same table to rename keys already placed, so the two cannot disagree
 * about positions or actions. The table is built on each call and so takes its captions as the
 * text supplier gives them at that moment.
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingChangeWeightButtonSequence.h"

#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKeys.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"

namespace tovren::Quorvel::prebalancing::sequence {

using Keys = PreBalancingSequenceKeys;
using Key = PreBalancingSequenceKey;
using Text = supplier::PreBalancingTextSupplier;
using menu::CMenuActions;

namespace {

// The workflow's button-sequence provider builds sequences by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingChangeWeightButtonSequence> registrar;

// Positions count from zero, so 0 is F1 and 3 is F4.
constexpr int kMoreKey = 0;
constexpr int kLessKey = 1;
constexpr int kBackKey = 3;

} // namespace

PreBalancingChangeWeightButtonSequence::PreBalancingChangeWeightButtonSequence(QObject* parent)
    : PreBalancingButtonSequence(parent)
{
}

PreBalancingChangeWeightButtonSequence::~PreBalancingChangeWeightButtonSequence() = default;

void PreBalancingChangeWeightButtonSequence::activate(QObject* moderator, menu::IButtonBar* bar)
{
    PreBalancingButtonSequence::activate(moderator, bar);
    // The parameter hides the accessor, so this->bar() asks what the base activation has kept, not
    // what was passed in.
    if (!moderator || !this->bar())
        return;
    Keys::placeKeys(bar, moderator, keys());
}

void PreBalancingChangeWeightButtonSequence::update()
{
    Keys::renameKeys(bar(), keys());
}

PreBalancingSequenceKeyTable PreBalancingChangeWeightButtonSequence::keys() const
{
    // Unlike the turning steps, F1 is the step up.
    return PreBalancingSequenceKeyTable{
               Key::pressed(kMoreKey, CMenuActions::eMenuInc, QString(), Keys::plusIcon, true),
               Key::pressed(kLessKey, CMenuActions::eMenuDec, QString(), Keys::minusIcon, true),
               Key::clicked(kBackKey, CMenuActions::eMenuBack, Text::backCaption()),
           }
        + Keys::goOnKeys();
}

} // namespace tovren::Quorvel::prebalancing::sequence
