#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKey.h"

#include <QString>

class QObject;

namespace tovren::Quorvel::menu {
class IButtonBar;
}

namespace tovren::Quorvel::prebalancing::sequence {

// How the workflow's soft-key sequences put their keys on the bar: a key clicked into the moderator,
// a turning key pressed (and released) into the menu-button dispatcher with press repetition, a
// caption renamed only while its key is in use, and the keys several steps have in common.
class PreBalancingSequenceKeys
{
public:
    PreBalancingSequenceKeys() = delete;

    // The turning pictures of the angle and screw steps.
    static const char* const clockwiseIcon;
    static const char* const counterClockwiseIcon;
    // The stepping pictures of the screw steps and of the configuration pages.
    static const char* const plusIcon;
    static const char* const minusIcon;

    // A key that reaches the moderator's menuButtonClick with action; no picture.
    static void setClickedKey(menu::IButtonBar* bar, int index, QObject* moderator,
                              menu::CMenuActions::MenuAction action, const QString& caption, bool disabled = false);
    // The key connected as setClickedKey does when connect is set, else cleared.
    static void setClickedKeyIf(bool connect, menu::IButtonBar* bar, int index, QObject* moderator,
                                menu::CMenuActions::MenuAction action, const QString& caption);
    // A key whose press and release reach the menu-button dispatcher, with its caption and picture (a
    // null path: none), repeated while it is held when repeat is set. Without a dispatcher the key
    // stays as it was.
    static void setPressedKey(menu::IButtonBar* bar, int index, menu::CMenuActions::MenuAction action,
                              const QString& caption, const char* iconPath, bool repeat);
    // A captionless pressed key with a picture, repeated while it is held.
    static void setTurningKey(menu::IButtonBar* bar, int index, menu::CMenuActions::MenuAction action,
                              const char* iconPath);
    // F1 turns counter-clockwise (eMenuDec), F2 clockwise (eMenuInc).
    static void setDirectionKeys(menu::IButtonBar* bar);
    // On a plane that counts against the turning direction the two turning keys swap their pictures
    // (the actions stay); nothing without an edited plane.
    static void followCountingDirection(menu::IButtonBar* bar);

    // F5 switches the plane with two planes of which at least one carries the step's kind of weights
    // (angle weights or screws), except while the positions are being laid out.
    static bool wantsPlaneKey(bool angleWeights);

    // Renames the key only while it is in use: a key the step left out stays cleared.
    static void renameUsedKey(menu::IButtonBar* bar, int index, const QString& caption);

    // Puts a sequence's table on the bar, row by row in its order: shown keys placed, keys the step does
    // not show now cleared. Without a bar or a moderator nothing is touched.
    static void placeKeys(menu::IButtonBar* bar, QObject* moderator, const PreBalancingSequenceKeyTable& keys);
    static void placeKey(menu::IButtonBar* bar, QObject* moderator, const PreBalancingSequenceKey& key);
    // Renames the table's captioned keys after a language change: keys always shown unconditionally,
    // the others only while in use.
    static void renameKeys(menu::IButtonBar* bar, const PreBalancingSequenceKeyTable& keys);

    // F7 "cancel", which every step has.
    static PreBalancingSequenceKey cancelKey();
    // F6 "next (with weight)" and F7 "cancel" of the steps that place weights.
    static PreBalancingSequenceKeyTable goOnKeys();
    // F3 "apply former positions/weights": only at the initial position while the engine still holds
    // the positions of the last cycle.
    static PreBalancingSequenceKey applyFormerKey();
};

} // namespace tovren::Quorvel::prebalancing::sequence
