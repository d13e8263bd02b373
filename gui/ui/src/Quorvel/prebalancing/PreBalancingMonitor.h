#pragma once

#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingProvidedObject.h"

namespace tovren::Quorvel::prebalancing {

class PreBalancingScreen;
class PreBalancingScreenHandler;

// Watches one kind of pre-balancing step (configuration or workflow): it owns the screen of those
// steps and is the menu-button dispatcher's base receiver while such a step runs. The moderator's
// clicks and the dispatcher's presses and enable queries come in here and go out again through the
// monitor's own signals, to which the screen wires its work frame or pages.
class PreBalancingMonitor : public PreBalancingProvidedObject, public general::GeneralMenuButtonDispatchReceiverInterface
{
    Q_OBJECT

public:
    explicit PreBalancingMonitor(QObject* parent = nullptr);
    ~PreBalancingMonitor() override;

    bool isReleased() const override { return m_released; }
    // Activates the step with its handler; without screen, moderator or handler it stores what it
    // got, connects nothing and stays released.
    virtual void activate(QObject* moderator, PreBalancingScreenHandler* handler);
    virtual void deactivate();

    // general::GeneralMenuButtonDispatchReceiverInterface
    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override;
    bool disconnectMenuButtonDispatch(QObject* sender) override;
    QObject* dispatchReceiver() override { return this; }
    int dispatchReceiverType() override { return RECEIVER_MONITOR; }
    const char* menuButtonUpDownSignal() override;

    PreBalancingScreen* screen() const { return m_pScreen; }

    // The signals the screens connect their work frames and pages to.
    static const char* menuButtonClickedSignal();
    static const char* menuButtonPressedSignal();
    static const char* menuActionDisabledSignal();

signals:
    void menuButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& checkPressEnables);
    void menuActionDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled, bool& handled);
    // A receiver of a press asked for the soft keys' enables to be refreshed.
    void menuButtonEnablesUpdated();
    void menuButtonUpDown(bool down);
    void handlerDeactivated();

public slots:
    void onMenuButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void onMenuButtonPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void onIsMenuActionDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled, bool& handled);
    void deactivateState();
    void destroyScreen(QObject* object);

protected:
    // For the subclass's constructor, which creates the screen of its steps.
    void setScreen(PreBalancingScreen* screen);
    // For the subclass's destructor: deletes the screen unless the container shows it now. A screen
    // the container has taken out keeps the container's frame as its parent and would stay there,
    // hidden, for good; a parent that is no container is left to look after it.
    void deleteUnshownScreen();
    // What the monitor is active with; null while it is released.
    QObject* moderator() const { return m_pModerator; }
    PreBalancingScreenHandler* handler() const { return m_pHandler; }

private:
    bool m_released = true;
    PreBalancingScreen* m_pScreen = nullptr;
    QObject* m_pModerator = nullptr;
    PreBalancingScreenHandler* m_pHandler = nullptr;
};

} // namespace tovren::Quorvel::prebalancing
