#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QObject>

namespace tovren::Quorvel::general {

bool GeneralMenuButtonDispatchReceiverInterface::connectDispatchSlots(QObject* sender, const char* pressedSignal,
                                                                      const char* disabledSignal, QObject* receiver,
                                                                      const char* pressedSlot,
                                                                      const char* disabledSlot)
{
    if (!sender || !pressedSignal || !disabledSignal || !receiver) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    return QObject::connect(sender, pressedSignal, receiver, pressedSlot)
        && QObject::connect(sender, disabledSignal, receiver, disabledSlot);
}

bool GeneralMenuButtonDispatchReceiverInterface::disconnectDispatchSlots(QObject* sender, QObject* receiver,
                                                                         const char* pressedSlot,
                                                                         const char* disabledSlot)
{
    if (!sender || !receiver) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    const bool pressed = QObject::disconnect(sender, nullptr, receiver, pressedSlot);
    const bool disabled = QObject::disconnect(sender, nullptr, receiver, disabledSlot);
    return pressed && disabled;
}

} // namespace tovren::Quorvel::general
