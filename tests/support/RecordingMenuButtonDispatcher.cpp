/*
 * Routes emitted soft-key signals to at most one receiver on each of two levels, editor and
 * pop-up, and logs every change asked of the editor level. Both setters go through replace(),
 * which lets the old receiver go before it connects the new one, and then mirror the outcome in
 * the guarded pointers the accessors read. Clicks and disabled queries travel on the editor
 * signals alone.
 */
#include "tests/support/RecordingMenuButtonDispatcher.h"

#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"

namespace tovren::test {

RecordingMenuButtonDispatcher::RecordingMenuButtonDispatcher(QObject* parent)
    : QObject(parent)
{
}

RecordingMenuButtonDispatcher::~RecordingMenuButtonDispatcher() = default;

bool RecordingMenuButtonDispatcher::replace(Level& level, Receiver* receiver, const char* pressedSignal,
                                            const char* disabledSignal)
{
    if (level.receiver && level.object) {
        // Also drops the destroyed hook made below; if it stayed, deleting the old receiver later
        // would empty a level that already holds its successor.
        level.object->disconnect(this);
        level.receiver->disconnectMenuButtonDispatch(this);
    }
    level = Level();
    if (!receiver || !receiver->connectMenuButtonDispatch(this, pressedSignal, disabledSignal))
        return false;
    level.receiver = receiver;
    level.object = receiver->dispatchReceiver();
    // A deleted receiver is forgotten, as the real dispatcher does.
    Level* kept = &level;
    connect(level.object, &QObject::destroyed, this, [kept]() { *kept = Level(); });
    return true;
}

void RecordingMenuButtonDispatcher::setEditorDispatchee(Receiver* receiver)
{
    EditorCall call;
    if (receiver) {
        // Read before replace(), so a refused receiver is still logged with its object and type,
        // but with kept false.
        call.receiver = receiver->dispatchReceiver();
        call.type = receiver->dispatchReceiverType();
    }
    call.kept = replace(
        m_editor, receiver, SIGNAL(menuButtonEditorPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction)),
        SIGNAL(isMenuActionEditorDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&)));
    m_pEditorObject = m_editor.object;
    m_editorCalls.append(call);
}

void RecordingMenuButtonDispatcher::setPopupDispatchee(Receiver* receiver)
{
    replace(m_popup, receiver,
            SIGNAL(menuButtonPopupPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction)),
            SIGNAL(isMenuActionPopupDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&)));
    m_pPopupObject = m_popup.object;
}

void RecordingMenuButtonDispatcher::click(MenuAction action)
{
    press(action, true);
    press(action, false);
}

bool RecordingMenuButtonDispatcher::isDisabled(MenuAction action, bool* handled)
{
    // Receivers answer through these references; with nobody connected both stay false, which
    // reads as enabled and unanswered.
    bool disabled = false;
    bool answered = false;
    emit isMenuActionEditorDisabled(action, disabled, answered);
    if (handled)
        *handled = answered;
    return disabled;
}

} // namespace tovren::test
