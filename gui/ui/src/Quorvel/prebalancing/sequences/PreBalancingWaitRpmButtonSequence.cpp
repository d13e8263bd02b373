#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingWaitRpmButtonSequence.h"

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
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingWaitRpmButtonSequence> registrar;

constexpr int kNextKey = 5;

} // namespace

PreBalancingWaitRpmButtonSequence::PreBalancingWaitRpmButtonSequence(QObject* parent)
    : PreBalancingStatusButtonSequence(parent)
{
}

PreBalancingWaitRpmButtonSequence::~PreBalancingWaitRpmButtonSequence() = default;

void PreBalancingWaitRpmButtonSequence::placeKeys()
{
    Keys::setClickedKeyIf(Data::manualBalancingStatus().isRotationSpeedValid(), bar(), kNextKey, moderator(),
                          CMenuActions::eMenuNext, Text::nextCaption());
    Keys::setCancelKey(bar(), moderator());
}

void PreBalancingWaitRpmButtonSequence::update()
{
    // "next" follows the rotation speed, so it is renamed whenever it is shown.
    Keys::renameUsedKey(bar(), kNextKey, Text::nextCaption());
    Keys::renameCancelKey(bar());
}

} // namespace tovren::Quorvel::prebalancing::sequence
