#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcherInterface.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace tovren::Quorvel::general {
class GeneralMenuButtonDispatchReceiverInterface;
}

namespace tovren::test {

using PreBalancingMenuButtonDispatcherInterface =
    Quorvel::prebalancing::dispatcher::PreBalancingMenuButtonDispatcherInterface;

// A pre-balancing menu-button dispatcher for tests: installed through the dispatcher interface while
// it lives, it keeps the editor and pop-up receivers the way the real one does (the old receiver is
// disconnected, the new one connected with the level's signals and dropped when that fails) and
// records every change of the editor level with the receiver type seen at that moment.
class RecordingMenuButtonDispatcher : public QObject, public PreBalancingMenuButtonDispatcherInterface
{
    Q_OBJECT

public:
    using Receiver = Quorvel::general::GeneralMenuButtonDispatchReceiverInterface;
    using MenuAction = Quorvel::menu::CMenuActions::MenuAction;

    // One call of setEditorDispatchee: the receiver's object (null for clearing), its type then
    // (-1 for clearing) and whether it was kept.
    struct EditorCall
    {
        QObject* receiver = nullptr;
        int type = -1;
        bool kept = false;
    };

    explicit RecordingMenuButtonDispatcher(QObject* parent = nullptr);
    ~RecordingMenuButtonDispatcher() override;

    QObject* dispatcherObject() override { return this; }
    void setEditorDispatchee(Receiver* receiver) override;
    void setPopupDispatchee(Receiver* receiver) override;

    QList<EditorCall> editorCalls() const { return m_editorCalls; }
    void clearCalls() { m_editorCalls.clear(); }
    // The editor-level receiver's object now; null when the level is empty.
    QObject* editor() const { return m_pEditorObject; }
    QObject* popup() const { return m_pPopupObject; }

    // A soft key pressed (down) or released, sent to the editor level.
    void press(MenuAction action, bool down) { emit menuButtonEditorPressed(down, action); }
    void click(MenuAction action);
    // The editor level's answer; handled tells whether anybody answered.
    bool isDisabled(MenuAction action, bool* handled = nullptr);

signals:
    void menuButtonEditorPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void isMenuActionEditorDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled,
                                    bool& handled);
    void menuButtonPopupPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void isMenuActionPopupDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled,
                                   bool& handled);

private:
    struct Level
    {
        Receiver* receiver = nullptr;
        QPointer<QObject> object;
    };
    bool replace(Level& level, Receiver* receiver, const char* pressedSignal, const char* disabledSignal);

    Level m_editor;
    Level m_popup;
    QPointer<QObject> m_pEditorObject;
    QPointer<QObject> m_pPopupObject;
    QList<EditorCall> m_editorCalls;
};

} // namespace tovren::test
