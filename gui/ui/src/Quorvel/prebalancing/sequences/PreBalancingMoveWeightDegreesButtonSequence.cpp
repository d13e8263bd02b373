#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingMoveWeightDegreesButtonSequence.h"

#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStaticData.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKeys.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing::sequence {

using Keys = PreBalancingSequenceKeys;
using Text = supplier::PreBalancingTextSupplier;
using menu::CMenuActions;

namespace {

// The workflow's button-sequence provider builds sequences by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingMoveWeightDegreesButtonSequence> registrar;

constexpr int kWeightKey = 2;
constexpr int kDegreesKey = 3;
constexpr int kPlaneKey = 4;
constexpr int kLastWeight = 2;
constexpr int kLastStepKind = 2;

// The value after one of 1..last, wrapping to 1; any other value starts again at 1.
int following(int value, int last)
{
    if (value < 1)
        QUORVEL_WARN_FAILED_CHECK();
    return value >= 1 && value < last ? value + 1 : 1;
}

} // namespace

PreBalancingMoveWeightDegreesButtonSequence::PreBalancingMoveWeightDegreesButtonSequence(QObject* parent)
    : PreBalancingButtonSequence(parent)
{
}

PreBalancingMoveWeightDegreesButtonSequence::~PreBalancingMoveWeightDegreesButtonSequence() = default;

QString PreBalancingMoveWeightDegreesButtonSequence::nextWeightCaption() const
{
    return Text::weightText(following(identificationAttribute(0), kLastWeight));
}

QString PreBalancingMoveWeightDegreesButtonSequence::nextDegreesCaption() const
{
    return Text::degreeText(
        PreBalancingStaticData::degreesPerStep(following(identificationAttribute(1), kLastStepKind)));
}

void PreBalancingMoveWeightDegreesButtonSequence::activate(QObject* moderator, menu::IButtonBar* bar)
{
    PreBalancingButtonSequence::activate(moderator, bar);
    if (!moderator || !this->bar())
        return;
    Keys::setDirectionKeys(bar);
    Keys::setClickedKey(bar, kWeightKey, moderator, CMenuActions::eMenuPreBalancing_Enter_Next_Weight,
                        nextWeightCaption());
    Keys::setClickedKey(bar, kDegreesKey, moderator, CMenuActions::eMenuPreBalancing_Enter_Next_Degrees,
                        nextDegreesCaption());
    if (Keys::wantsPlaneKey(true))
        Keys::setClickedKey(bar, kPlaneKey, moderator, CMenuActions::eMenuPreBalancing_Enter_Next_Plane,
                            Text::planeSwitchCaption());
    Keys::setGoOnKeys(bar, moderator);
}

void PreBalancingMoveWeightDegreesButtonSequence::adaptToState()
{
    Keys::followCountingDirection(bar());
}

void PreBalancingMoveWeightDegreesButtonSequence::update()
{
    if (!bar())
        return;
    bar()->setButtonText(kWeightKey, nextWeightCaption());
    bar()->setButtonText(kDegreesKey, nextDegreesCaption());
    Keys::renameUsedKey(bar(), kPlaneKey, Text::planeSwitchCaption());
    Keys::renameGoOnKeys(bar());
}

} // namespace tovren::Quorvel::prebalancing::sequence
