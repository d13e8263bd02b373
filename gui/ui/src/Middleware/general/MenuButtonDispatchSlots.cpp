#include "gui/ui/src/Middleware/general/MenuButtonDispatchSlots.h"

#include <QObject>

namespace tovren::Quorvel::general {

namespace {

const char* const pressedSlot = "1onMenuButtonPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction)";
const char* const disabledSlot =
    "1isMenuButtonDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction,bool&,bool&)";

} // namespace

bool MenuButtonDispatchSlots::connectTo(QObject* receiver, QObject* sender, const char* pressedSignal,
                                        const char* disabledSignal)
{
    return QObject::connect(sender, pressedSignal, receiver, pressedSlot)
        && QObject::connect(sender, disabledSignal, receiver, disabledSlot);
}

bool MenuButtonDispatchSlots::disconnectFrom(QObject* receiver, QObject* sender)
{
    const bool pressed = QObject::disconnect(sender, nullptr, receiver, pressedSlot);
    const bool disabled = QObject::disconnect(sender, nullptr, receiver, disabledSlot);
    return pressed && disabled;
}

} // namespace tovren::Quorvel::general
