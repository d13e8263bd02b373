#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

#include <QString>
#include <QVector>

namespace tovren::Quorvel::prebalancing::sequence {

// One soft key as a sequence's table lists it: its index, its action, its caption and whether the step
// shows it. Placing the keys and renaming them read the same row, so the two cannot drift apart.
struct PreBalancingSequenceKey
{
    // Always: the key is on the bar whenever the sequence is; renamed unconditionally. Otherwise the key
    // comes and goes with the step's state: placed when shown, cleared when not, renamed only while in use.
    enum class Shown { Always, Yes, No };

    // A key clicked into the moderator's menuButtonClick.
    static PreBalancingSequenceKey clicked(int index, menu::CMenuActions::MenuAction action, const QString& caption)
    {
        PreBalancingSequenceKey key;
        key.index = index;
        key.action = action;
        key.caption = caption;
        return key;
    }
    // A key whose press and release reach the menu-button dispatcher, with a picture (null: none),
    // repeated while it is held when repeat is set. A key without a caption is never renamed.
    static PreBalancingSequenceKey pressed(int index, menu::CMenuActions::MenuAction action, const QString& caption,
                                           const char* iconPath, bool repeat)
    {
        PreBalancingSequenceKey key = clicked(index, action, caption);
        key.isPressed = true;
        key.iconPath = iconPath;
        key.repeat = repeat;
        return key;
    }

    PreBalancingSequenceKey shownWhen(bool condition) const
    {
        PreBalancingSequenceKey key = *this;
        key.shown = condition ? Shown::Yes : Shown::No;
        return key;
    }
    PreBalancingSequenceKey disabledWhen(bool condition) const
    {
        PreBalancingSequenceKey key = *this;
        key.disabled = condition;
        return key;
    }

    int index = 0;
    menu::CMenuActions::MenuAction action = menu::CMenuActions::eNoAction;
    QString caption;
    Shown shown = Shown::Always;
    bool disabled = false;
    bool isPressed = false;
    const char* iconPath = nullptr;
    bool repeat = false;
};

using PreBalancingSequenceKeyTable = QVector<PreBalancingSequenceKey>;

} // namespace tovren::Quorvel::prebalancing::sequence
