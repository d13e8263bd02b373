#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSelectPositionButtonSequence.h"

#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKeys.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"

namespace tovren::Quorvel::prebalancing::sequence {

using Keys = PreBalancingSequenceKeys;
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
    Keys::setDirectionKeys(bar);
    Keys::setClickedKey(bar, kSelectScrewKey, moderator, CMenuActions::eMenuPreBalancing_Enter_Extras,
                        Text::selectScrewCaption());
    if (Keys::wantsPlaneKey(false))
        Keys::setClickedKey(bar, kPlaneKey, moderator, CMenuActions::eMenuPreBalancing_Enter_Next_Plane,
                            Text::planeSwitchCaption());
    Keys::setGoOnKeys(bar, moderator);
}

void PreBalancingSelectPositionButtonSequence::adaptToState()
{
    Keys::followCountingDirection(bar());
}

void PreBalancingSelectPositionButtonSequence::update()
{
    if (!bar())
        return;
    bar()->setButtonText(kSelectScrewKey, Text::selectScrewCaption());
    Keys::renameUsedKey(bar(), kPlaneKey, Text::planeSwitchCaption());
    Keys::renameGoOnKeys(bar());
}

} // namespace tovren::Quorvel::prebalancing::sequence
