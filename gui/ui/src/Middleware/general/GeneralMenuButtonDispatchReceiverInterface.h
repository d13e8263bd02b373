#pragma once

class QObject;

namespace tovren::Quorvel::general {

// A receiver of soft keys handed on by a dispatcher (an editor, a picker, a pop-up list, a
// pre-balancing monitor). Signals and slots are named in the toolkit's string form.
class GeneralMenuButtonDispatchReceiverInterface
{
public:
    enum ReceiverType {
        RECEIVER_MONITOR = 0,
        RECEIVER_SPIN_BOX = 1,
        RECEIVER_LINE_EDIT = 2,
        RECEIVER_PICKER = 3,
        RECEIVER_POPUP_LIST = 4
    };

    // Connects the dispatcher's press signal (bool down, MenuAction) and its disabled query
    // (MenuAction, bool& disabled, bool& handled) to the receiver; true only when both were made,
    // and the second is not tried once the first failed. A receiver that takes no soft keys
    // connects nothing and answers false, so the dispatcher does not keep it. The query is
    // answered synchronously: the receiver sets handled when it answers, and disabled.
    virtual bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) = 0;
    // Disconnects every signal of sender from the receiver's two slots; true only when both
    // disconnections succeeded, so false for a receiver that was never connected.
    virtual bool disconnectMenuButtonDispatch(QObject* sender) = 0;
    // The object behind the interface; the dispatcher watches its destruction.
    virtual QObject* dispatchReceiver() = 0;
    // One of ReceiverType; the pre-balancing container chooses the soft-key labels from it.
    virtual int dispatchReceiverType() = 0;
    // The receiver's up/down request signal, or null when it has none.
    virtual const char* menuButtonUpDownSignal() = 0;

protected:
    // Receivers are never deleted through the interface.
    ~GeneralMenuButtonDispatchReceiverInterface() = default;
};

} // namespace tovren::Quorvel::general
