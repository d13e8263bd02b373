#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/menu/IButtonBarCallback.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/Plane.h"

#include <log4cxx/logger.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSignalMapper>
#include <QString>
#include <QTimer>

class QAction;

namespace tovren::Application {
class BalancingApplication;
class Device;
} // namespace tovren::Application

namespace tovren::Quorvel {
class GuiController;
}

namespace tovren::Quorvel::menu {
class IButtonBar;
}

namespace tovren::Quorvel::balancing {

// The soft keys that move the balancing-head motors by hand in manual control and in balancing-head
// diagnosis: a key that goes down sends one short timed movement, a key held longer keeps the
// motors running with repeated permanent movements, and its release stops them.
class ManualBalancingMenuController : public QObject, public menu::IButtonBarCallback
{
    Q_OBJECT

public:
    // The settings that shape a movement, read from the empty group of the settings store each time
    // they are used, and held within their bounds so that a damaged value can neither flood the
    // device nor wrap in the 16-bit command.
    enum Setting {
        SETTING_INITIAL_MOVEMENT_TIME,
        SETTING_RETRIGGER_MOVEMENT_TIME,
        SETTING_RETRIGGER_INTERVAL,
        SETTING_TRIGGER_COUNT_FOR_SHORT_MOVEMENTS
    };
    static QString settingKey(Setting setting);

    ManualBalancingMenuController(GuiController* controller, QObject* parent = nullptr);
    ~ManualBalancingMenuController() override;

    static log4cxx::LoggerPtr getLogger();

    // Ends a held movement whenever the application changes, so that no key-less movement survives.
    void setBalancing(tovren::Application::BalancingApplication* balancing);
    tovren::Application::BalancingApplication* balancing() const { return m_pBalancing; }

    // True in manual control and balancing-head diagnosis.
    bool canControlMenu() const;

    // The setting's stored value within its bounds; the default without a store.
    unsigned setting(Setting setting) const;

    tovren::Application::Plane plane() const { return m_plane; }
    // 2: the keys move both motors; 1: one motor.
    int motorMovementMode() const { return m_motorMovementMode; }
    QAction* currentMovementAction() const { return m_pCurrentMovementAction; }
    int retriggerCount() const { return m_retriggerCount; }

    // The timers, for whoever must drive them without waiting.
    QTimer* shortMovementBlockTimer() { return &m_shortMovementBlockTimer; }
    QTimer* retriggerTimer() { return &m_retriggerTimer; }

    // Direction words of a movement id: "fw" 1, "bw" 2, "x" 0, anything else -1.
    static int directionFromWord(const QString& word);

    void setButtonBarMenu(menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int index, menu::CMenuActions::MenuAction action) override;
    void onButtonMenuReleased(int index, menu::CMenuActions::MenuAction action) override;

public slots:
    void beforeButtonBarMenuChanging(int oldModuleStateState, int newModuleStateState,
                                     tovren::Quorvel::menu::IButtonBar* pMenuBar);
    void updateMenu(tovren::Quorvel::menu::IButtonBar* pMenuBar);
    void updateMenu();
    void switchPlane();
    void switchMotorMovementMode();
    void updateActionTexts();
    void moveMotors(const QString& directions);
    void moveMotors(QObject* action);
    void retriggerMoveMotors();
    void stopMotors();
    void connectedButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction action);

private:
    struct SettingRule;
    static const SettingRule& rule(Setting setting);

    QAction* createMovementAction(const QString& movementId);
    // Privilege 15, a controller, and a device that is there and not locked.
    bool keysEnabled() const;
    // The key's enable rule once more at the moment of use; false logs WARN.
    bool mayUseKeys(const char* what) const;
    void resetMovement();

    menu::IButtonBar* m_pMenuBar = nullptr;
    // Guarded: the block dies with its device, and a held movement may still want to stop it.
    QPointer<tovren::Application::BalancingApplication> m_pBalancing;
    QPointer<tovren::Application::Device> m_pFollowedDevice;
    tovren::Application::Plane m_plane = tovren::Application::Plane::Plane1;
    int m_motorMovementMode = 2;
    QSignalMapper m_actionMapper;
    QList<QAction*> m_twoMotorActions;
    QList<QAction*> m_oneMotorActions;
    QAction* m_pPlaneAction = nullptr;
    QAction* m_pMotorMovementModeAction = nullptr;
    QAction* m_pCurrentMovementAction = nullptr;
    QTimer m_shortMovementBlockTimer;
    QTimer m_retriggerTimer;
    int m_retriggerCount = 0;
    GuiController* m_pController = nullptr;
    bool m_planeNeedsInitialisation = true;
    // The last stored value reported as corrected, per setting, so that a bad value is reported
    // once and not at every use.
    mutable QString m_reportedCorrections[4];
};

} // namespace tovren::Quorvel::balancing
