#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSaveAndExitButtonSequence.h"

#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKeys.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"

namespace tovren::Quorvel::prebalancing::sequence {

using Keys = PreBalancingSequenceKeys;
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
    const manual_balancing::ManualBalancingStatus status = Data::manualBalancingStatus();
    if (status.isUnbalanceMeasurementValid() && !status.hasErrors()) {
        Keys::setClickedKey(bar(), kRebalancingKey, moderator(), CMenuActions::eMenuPreBalancing_Rebalancing,
                            Text::rebalancingCaption(), !status.canReBalance());
        Keys::setClickedKey(bar(), kSaveAndBackKey, moderator(), CMenuActions::eMenuPreBalancing_Safe_And_Back,
                            Text::saveAndBackCaption());
        Keys::setClickedKey(bar(), kSaveAndExitKey, moderator(), CMenuActions::eMenuPreBalancing_Safe_And_Exit,
                            Text::saveAndExitCaption());
    } else {
        for (int key : {kRebalancingKey, kSaveAndBackKey, kSaveAndExitKey})
            bar()->clearButton(key, true);
    }
    Keys::setCancelKey(bar(), moderator());
}

void PreBalancingSaveAndExitButtonSequence::update()
{
    // The captions only: whether rebalancing is possible is the moderator's to show.
    Keys::renameUsedKey(bar(), kRebalancingKey, Text::rebalancingCaption());
    Keys::renameUsedKey(bar(), kSaveAndBackKey, Text::saveAndBackCaption());
    Keys::renameUsedKey(bar(), kSaveAndExitKey, Text::saveAndExitCaption());
    Keys::renameCancelKey(bar());
}

} // namespace tovren::Quorvel::prebalancing::sequence
