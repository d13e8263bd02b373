#pragma once

class QObject;

namespace tovren::Quorvel::general {

// The two slots through which the editors that take soft keys directly (the pre-balancing enum
// picker, the content spin boxes, the std::string line edits) are reached by a dispatcher:
// "onMenuButtonPressed(bool, MenuAction)" and "isMenuButtonDisabled(MenuAction, bool&, bool&)".
class MenuButtonDispatchSlots
{
public:
    // True only when both were connected; the query is not tried once the press signal failed.
    static bool connectTo(QObject* receiver, QObject* sender, const char* pressedSignal, const char* disabledSignal);
    // Every signal of sender from both slots; true only when both disconnections succeeded.
    static bool disconnectFrom(QObject* receiver, QObject* sender);
};

} // namespace tovren::Quorvel::general
