/*
 * Runs the bar while a screw position is picked. activate() first places the turning keys and then
 * the table from keys(); adaptToState() may swap the turning pictures, and update() refreshes the
 * captions of the table's keys. Turning keys carry no caption, so the two updates do not overlap.
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSelectPositionButtonSequence.h"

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
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingSelectPositionButtonSequence> registrar;

constexpr int kSelectScrewKey = 3;
constexpr int kPlaneKey = 4;

} // namespace

PreBalancingSelectPositionButtonSequence::PreBalancingSelectPositionButtonSequence(QObject* parent)
    : PreBalancingButtonSequence(parent)
{
}

PreBalancingSelectPositionButtonSequence::~PreBalancingSelectPositionButtonSequence() = default;

void PreBalancingSelectPositionButtonSequence::activate(QObject* moderator, menu::IButtonBar* bar)
{
    PreBalancingButtonSequence::activate(moderator, bar);
    if (!moderator || !this->bar())
        return;
    // This puts the default pictures on keys 0 and 1; followCountingDirection() only exchanges
    // them later, in adaptToState().
    Keys::setDirectionKeys(bar);
    Keys::placeKeys(bar, moderator, keys());
}

void PreBalancingSelectPositionButtonSequence::adaptToState()
{
    Keys::followCountingDirection(bar());
}

void PreBalancingSelectPositionButtonSequence::update()
{
    Keys::renameKeys(bar(), keys());
}

PreBalancingSequenceKeyTable PreBalancingSelectPositionButtonSequence::keys() const
{
    // Passing false makes the plane key appear for two masses or a mixed setup, not for two angle
    // weights. Index 2 has no row here, so placing this table leaves that key untouched.
    return PreBalancingSequenceKeyTable{
               Key::clicked(kSelectScrewKey, CMenuActions::eMenuPreBalancing_Enter_Extras, Text::selectScrewCaption()),
               Key::clicked(kPlaneKey, CMenuActions::eMenuPreBalancing_Enter_Next_Plane, Text::planeSwitchCaption())
                   .shownWhen(Keys::wantsPlaneKey(false)),
           }
        + Keys::goOnKeys();
}

} // namespace tovren::Quorvel::prebalancing::sequence
