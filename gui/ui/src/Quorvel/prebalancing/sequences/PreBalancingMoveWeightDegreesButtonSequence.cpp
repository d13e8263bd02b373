/*
 * Runs the bar while an angle weight is turned. The two turning keys are placed on their own by
 * setDirectionKeys(), and the remaining keys come from the table in keys(). Captions for weight
 * and step size are worked out from the identification attributes each time, so update() must run
 * after an attribute changes for them to follow.
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingMoveWeightDegreesButtonSequence.h"

#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStaticData.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKeys.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing::sequence {

using Keys = PreBalancingSequenceKeys;
using Key = PreBalancingSequenceKey;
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
    // Only values below 1 are logged; a value above last restarts at 1 without a warning.
    if (value < 1)
        QUORVEL_WARN_FAILED_CHECK();
    // With last = 2, 1 gives 2 and 2 gives 1; 0 and 3 both give 1.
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
    // The caption names the weight the key switches to: while weight 1 is being turned it shows
    // the text for weight 2.
    return Text::weightText(following(identificationAttribute(0), kLastWeight));
}

QString PreBalancingMoveWeightDegreesButtonSequence::nextDegreesCaption() const
{
    // The attribute is a step kind, not an angle, so the following kind is first turned into
    // degrees by degreesPerStep().
    return Text::degreeText(
        PreBalancingStaticData::degreesPerStep(following(identificationAttribute(1), kLastStepKind)));
}

void PreBalancingMoveWeightDegreesButtonSequence::activate(QObject* moderator, menu::IButtonBar* bar)
{
    PreBalancingButtonSequence::activate(moderator, bar);
    if (!moderator || !this->bar())
        return;
    // The turning keys stay out of keys() because their pictures are changed by adaptToState(),
    // which a caption update must not touch.
    Keys::setDirectionKeys(bar);
    Keys::placeKeys(bar, moderator, keys());
}

void PreBalancingMoveWeightDegreesButtonSequence::adaptToState()
{
    Keys::followCountingDirection(bar());
}

void PreBalancingMoveWeightDegreesButtonSequence::update()
{
    Keys::renameKeys(bar(), keys());
}

PreBalancingSequenceKeyTable PreBalancingMoveWeightDegreesButtonSequence::keys() const
{
    // These rows use indices 2 to 4, between the turning keys at 0 and 1 and the go-on keys at 5
    // and 6. Passing true makes the plane key appear for two angle weights, not for two masses.
    return PreBalancingSequenceKeyTable{
               Key::clicked(kWeightKey, CMenuActions::eMenuPreBalancing_Enter_Next_Weight, nextWeightCaption()),
               Key::clicked(kDegreesKey, CMenuActions::eMenuPreBalancing_Enter_Next_Degrees, nextDegreesCaption()),
               Key::clicked(kPlaneKey, CMenuActions::eMenuPreBalancing_Enter_Next_Plane, Text::planeSwitchCaption())
                   .shownWhen(Keys::wantsPlaneKey(true)),
           }
        + Keys::goOnKeys();
}

} // namespace tovren::Quorvel::prebalancing::sequence
