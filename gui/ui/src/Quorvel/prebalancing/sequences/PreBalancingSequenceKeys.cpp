/*
 * Turns key tables into calls on the button bar, and holds the keys that several sequences share.
 * Clicked keys go to the moderator's slot; pressed keys go to the menu-button dispatcher and may
 * repeat while held. placeKeys() may place, disable or clear a key, whereas renameKeys() changes
 * text only, so a change in a key's visibility needs a new placing. Conditions for the shared keys
 * are read from the data supplier at the moment a row is built.
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKeys.h"

#include "gui/ui/src/Middleware/utils/ImageHelpers.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingModerator.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcherInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "manual_balancing/ManualBalancingState.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QIcon>
#include <QVariant>

namespace tovren::Quorvel::prebalancing::sequence {

using Data = supplier::PreBalancingDataSupplier;
using Text = supplier::PreBalancingTextSupplier;
using menu::CMenuActions;
using dispatcher::PreBalancingMenuButtonDispatcherInterface;

const char* const PreBalancingSequenceKeys::clockwiseIcon = ":/MenuBar/move_clockwise.png";
const char* const PreBalancingSequenceKeys::counterClockwiseIcon = ":/MenuBar/move_counter_clockwise.png";
const char* const PreBalancingSequenceKeys::plusIcon = ":/settings/plus.png";
const char* const PreBalancingSequenceKeys::minusIcon = ":/settings/minus.png";

namespace {

// A table that uses the shared rows has to keep its own indices clear of these; goOnKeys() takes 5
// and 6, and applyFormerKey() takes 2.
constexpr int kFirstTurningKey = 0;
constexpr int kSecondTurningKey = 1;
constexpr int kApplyFormerKey = 2;
constexpr int kNextWithWeightKey = 5;
constexpr int kCancelKey = 6;

// Both conditions are needed: the state must be InitialPosition_Idle and the status must allow the
// last cycle's positions to be applied.
bool wantsApplyFormerKey()
{
    return Data::appState() == manual_balancing::InitialPosition_Idle
        && Data::manualBalancingStatus().canApplyPositionsFromLastCycle();
}

} // namespace

void PreBalancingSequenceKeys::setClickedKey(menu::IButtonBar* bar, int index, QObject* moderator,
                                             CMenuActions::MenuAction action, const QString& caption, bool disabled)
{
    // Both are required, because the moderator is the receiver of the click; the failure is logged
    // and the key left as it was.
    if (!bar || !moderator) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    bar->setButtonClickedConnection(index, moderator, action, PreBalancingModerator::menuButtonClickSlot(), caption,
                                    disabled, QIcon(), QVariant());
}

void PreBalancingSequenceKeys::setClickedKeyIf(bool connect, menu::IButtonBar* bar, int index, QObject* moderator,
                                               CMenuActions::MenuAction action, const QString& caption)
{
    // A null bar is logged only on the connecting path, through setClickedKey(); the clearing path
    // ignores it.
    if (connect)
        setClickedKey(bar, index, moderator, action, caption);
    else if (bar)
        bar->clearButton(index, true);
}

void PreBalancingSequenceKeys::setPressedKey(menu::IButtonBar* bar, int index, CMenuActions::MenuAction action,
                                             const QString& caption, const char* iconPath, bool repeat)
{
    PreBalancingMenuButtonDispatcherInterface* dispatcher = PreBalancingMenuButtonDispatcherInterface::instance();
    // No moderator is involved: the dispatcher instance receives press and release, so it must
    // exist before a pressed key is placed.
    if (!bar || !dispatcher) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    bar->setButtonPressedConnection(index, dispatcher->dispatcherObject(), action,
                                    PreBalancingMenuButtonDispatcherInterface::menuButtonPressSlot(), caption, false,
                                    iconPath ? sharedIcon(QString::fromLatin1(iconPath)) : QIcon(), QVariant());
    // Written for false as well as true, so the key does not rely on an earlier repeat setting at
    // this index.
    bar->allowButtonActionPressedRepeat(index, repeat);
}

void PreBalancingSequenceKeys::setTurningKey(menu::IButtonBar* bar, int index, CMenuActions::MenuAction action,
                                             const char* iconPath)
{
    setPressedKey(bar, index, action, QString(), iconPath, true);
}

void PreBalancingSequenceKeys::setDirectionKeys(menu::IButtonBar* bar)
{
    // The first key decreases and the second increases; followCountingDirection() changes the
    // pictures but not these actions.
    setTurningKey(bar, kFirstTurningKey, CMenuActions::eMenuDec, counterClockwiseIcon);
    setTurningKey(bar, kSecondTurningKey, CMenuActions::eMenuInc, clockwiseIcon);
}

void PreBalancingSequenceKeys::followCountingDirection(menu::IButtonBar* bar)
{
    const int plane = Data::activePlane();
    // With no bar, or an active plane other than the two known ones, the pictures stay as they
    // are.
    if (!bar || (plane != Data::PLANE_1 && plane != Data::PLANE_2))
        return;
    // The argument picks the plane: false for PLANE_1, true for PLANE_2. If the result tests
    // false, the pictures are left alone.
    if (!Data::compensationInfo(plane == Data::PLANE_2))
        return;
    // The swap is one-way and gives the same result when repeated; setDirectionKeys() is what sets
    // the default pictures again.
    bar->setButtonIcon(kFirstTurningKey, sharedIcon(QString::fromLatin1(clockwiseIcon)));
    bar->setButtonIcon(kSecondTurningKey, sharedIcon(QString::fromLatin1(counterClockwiseIcon)));
}

bool PreBalancingSequenceKeys::wantsPlaneKey(bool angleWeights)
{
    // For example, eDoubleAngle counts as two planes only when angleWeights is true and
    // eDoubleMasses only when it is false, while the two mixed configurations count for both
    // callers.
    const int configuration = Data::actualConfiguration();
    const bool twoPlanes = configuration == (angleWeights ? PreBalancingStateInstructor::eDoubleAngle
                                                          : PreBalancingStateInstructor::eDoubleMasses)
        || configuration == PreBalancingStateInstructor::eLeftMassesRightAngle
        || configuration == PreBalancingStateInstructor::eLeftAngleRightMasses;
    // While weight positions are being customized the key is withheld even with two planes.
    return twoPlanes && Data::appState() != manual_balancing::TestUnbalance_CustomizeWeightPositions;
}

void PreBalancingSequenceKeys::renameUsedKey(menu::IButtonBar* bar, int index, const QString& caption)
{
    // Skipping a cleared key keeps a caption from appearing on a key the step does not show.
    if (bar && !bar->isButtonCleared(index))
        bar->setButtonText(index, caption);
}

void PreBalancingSequenceKeys::placeKeys(menu::IButtonBar* bar, QObject* moderator,
                                         const PreBalancingSequenceKeyTable& keys)
{
    for (const PreBalancingSequenceKey& key : keys)
        placeKey(bar, moderator, key);
}

void PreBalancingSequenceKeys::placeKey(menu::IButtonBar* bar, QObject* moderator, const PreBalancingSequenceKey& key)
{
    // Shown::No comes first, so a hidden row is cleared whether it is clicked or pressed, and a
    // key left from an earlier state disappears. The disabled flag reaches the bar only for
    // clicked keys.
    if (key.shown == PreBalancingSequenceKey::Shown::No) {
        if (bar)
            bar->clearButton(key.index, true);
    } else if (key.isPressed) {
        setPressedKey(bar, key.index, key.action, key.caption, key.iconPath, key.repeat);
    } else {
        setClickedKey(bar, key.index, moderator, key.action, key.caption, key.disabled);
    }
}

void PreBalancingSequenceKeys::renameKeys(menu::IButtonBar* bar, const PreBalancingSequenceKeyTable& keys)
{
    if (!bar)
        return;
    for (const PreBalancingSequenceKey& key : keys) {
        // The test is for a null string, not an empty one: QString() marks a picture-only key,
        // while a caption that is empty but not null would still be written.
        if (key.caption.isNull())
            continue;
        // Yes and No are treated alike here; whether the key is in use is asked of the bar, not of
        // the row.
        if (key.shown == PreBalancingSequenceKey::Shown::Always)
            bar->setButtonText(key.index, key.caption);
        else
            renameUsedKey(bar, key.index, key.caption);
    }
}

PreBalancingSequenceKey PreBalancingSequenceKeys::cancelKey()
{
    return PreBalancingSequenceKey::clicked(kCancelKey, CMenuActions::eMenuCancel, Text::cancelCaption());
}

PreBalancingSequenceKeyTable PreBalancingSequenceKeys::goOnKeys()
{
    // Meant to be appended to a step's own rows, which therefore stay below index 5.
    return {PreBalancingSequenceKey::clicked(kNextWithWeightKey, CMenuActions::eMenuPreBalancing_Next_With_Weight,
                                             Text::nextWithWeightCaption()),
            cancelKey()};
}

PreBalancingSequenceKey PreBalancingSequenceKeys::applyFormerKey()
{
    // Since shownWhen() turns the row into Yes or No, placing it clears index 2 whenever the
    // condition fails.
    return PreBalancingSequenceKey::clicked(kApplyFormerKey,
                                            CMenuActions::eMenuPreBalancing_Apply_Weight_Positions_From_Last_Cycle,
                                            Text::applyFormerCaption())
        .shownWhen(wantsApplyFormerKey());
}

} // namespace tovren::Quorvel::prebalancing::sequence
