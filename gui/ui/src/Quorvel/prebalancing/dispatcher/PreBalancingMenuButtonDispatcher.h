#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcherInterface.h"

#include <QObject>

namespace tovren::Quorvel::prebalancing::dispatcher {

// Hands the soft-key presses of the pre-balancing view, and the questions whether a key's action is
// disabled, to one receiver chosen by focus: an open pop-up list before an item editor, an item
// editor before the base receiver (the step's monitor). Without a base receiver no press goes
// anywhere. Every change of the receiver in front is reported, so that the moderator installs the
// matching soft keys.
class PreBalancingMenuButtonDispatcher : public QObject, public PreBalancingMenuButtonDispatcherInterface
{
    Q_OBJECT
    // The function-key buttons recognise the dispatcher by this property and keep in the other two
    // which of their keys are connected to it (without and with payload).
    Q_PROPERTY(bool isDispatcher READ isDispatcher CONSTANT)
    Q_PROPERTY(int menuButtonsConnected READ menuButtonsConnected WRITE setMenuButtonsConnected NOTIFY
                   menuButtonsConnectedChanged)
    Q_PROPERTY(int menuButtonsDataConnected READ menuButtonsDataConnected WRITE setMenuButtonsDataConnected NOTIFY
                   menuButtonsDataConnectedChanged)

public:
    using Receiver = general::GeneralMenuButtonDispatchReceiverInterface;

    explicit PreBalancingMenuButtonDispatcher(QObject* parent = nullptr);
    ~PreBalancingMenuButtonDispatcher() override;

    bool isDispatcher() const { return m_isDispatcher; }
    int menuButtonsConnected() const { return m_menuButtonsConnected; }
    void setMenuButtonsConnected(int buttons);
    int menuButtonsDataConnected() const { return m_menuButtonsDataConnected; }
    void setMenuButtonsDataConnected(int buttons);

    // PreBalancingMenuButtonDispatcherInterface
    QObject* dispatcherObject() override { return this; }
    void setEditorDispatchee(Receiver* receiver) override;
    void setPopupDispatchee(Receiver* receiver) override;

    // The step's own receiver; null clears it. Setting it always reports the receiver in front when
    // it ends up null, since the moderator clears and sets it at every step.
    void setBaseDispatchee(Receiver* receiver);
    // Asks the receivers from the front back until one handles the question; returns whether one did.
    bool isMenuActionDisabled(menu::CMenuActions::MenuAction action, bool& disabled);

signals:
    void menuButtonBasePressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonEditorPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonPopupPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void isMenuActionBaseDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled,
                                  bool& handled);
    void isMenuActionEditorDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled,
                                    bool& handled);
    void isMenuActionPopupDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled,
                                   bool& handled);
    // The receiver in front changed; null when there is none.
    void dispatcheeChanged(tovren::Quorvel::general::GeneralMenuButtonDispatchReceiverInterface* receiver);
    void menuButtonsConnectedChanged();
    void menuButtonsDataConnectedChanged();

public slots:
    void menuButtonPress(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void objectDestroyed(QObject* obj);

private:
    // One level of receivers: the interface and its object, kept apart because a destroyed
    // receiver can no longer be asked for its object.
    struct Level
    {
        Receiver* receiver = nullptr;
        QObject* object = nullptr;
    };

    // None without base receiver, else the one in front.
    Receiver* effectiveReceiver() const;
    // Lets the level's old receiver go and connects the new one with the level's signals; false when
    // the new one is null or refuses, and the level stays empty then.
    bool replace(Level& level, Receiver* receiver, const char* pressedSignal, const char* disabledSignal);

    const bool m_isDispatcher = true;
    int m_menuButtonsConnected = 0;
    int m_menuButtonsDataConnected = 0;
    Level m_base;
    Level m_editor;
    Level m_popup;
};

} // namespace tovren::Quorvel::prebalancing::dispatcher
