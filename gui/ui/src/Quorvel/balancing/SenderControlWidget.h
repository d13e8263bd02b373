#pragma once

#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"
#include "gui/ui/src/Quorvel/balancing/ManualBalancingMenuController.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "platform/application/Plane.h"
#include "platform/common_messages/balancing/CModuleState.h"

#include <QString>
#include <QTimer>

#include <memory>

class QPushButton;

namespace Ui {
class SenderControlWidget;
}

namespace tovren::Quorvel::menu {
class IButtonBar;
}

namespace tovren::Quorvel::balancing {

// The service view of the balancing head: sends single commands to the head's sender (initialise,
// amplifier off, moves for a time or to a position, position requests, a test command, the old
// operating modes while their buttons are held) and shows the command sent last and the one the
// device reports back. Its soft keys switch the module between idle, manual control and head
// diagnosis; in the two latter the bar belongs to the embedded manual controller.
class SenderControlWidget : public BalancingBaseWidget
{
    Q_OBJECT

public:
    // How often a held old operating mode is sent again, and the time each of its commands asks for.
    static constexpr int RetriggerIntervalMs = 500;
    static constexpr unsigned OldOperatingModeTime = 1500;
    // The value ranges of the dials and spin boxes in position and in time mode.
    static constexpr int MaximumPosition = 447;
    static constexpr int MaximumTime = 1500;

    SenderControlWidget(GuiController* controller, QWidget* parent = nullptr);
    ~SenderControlWidget() override;

    static log4cxx::LoggerPtr getLogger();

    QSize sizeHint() const override { return QSize(400, 320); }

    void setButtonBarMenu(menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int index, menu::CMenuActions::MenuAction action) override;
    void onButtonMenuReleased(int index, menu::CMenuActions::MenuAction action) override;
    void onPressButtonMenuReleased(int index, menu::CMenuActions::MenuAction action) override;
    bool nextButtonBarCallbackAboutToInstall() override { return true; }
    void applicationPathChanged() override {}

    tovren::Application::Plane plane() const { return m_plane; }
    bool motorsLinked() const { return m_motorsLinked; }
    bool isPositionBased() const { return m_positionBased; }
    int directionMotor1() const { return m_directionMotor1; }
    int directionMotor2() const { return m_directionMotor2; }
    // The old operating mode whose button is held (100 to 103), 0 when none.
    int runningOldOperatingMode() const { return m_runningOldOperatingMode; }
    // For whoever must drive the repetition without waiting.
    QTimer* retriggerTimer() { return &m_retriggerTimer; }
    ManualBalancingMenuController& manualController() { return m_manualController; }

signals:
    void changingButtonBarMenu(int oldModuleStateState, int newModuleStateState,
                               tovren::Quorvel::menu::IButtonBar* pMenuBar);

protected:
    log4cxx::LoggerPtr viewLogger() const override { return getLogger(); }
    void followBalancing(tovren::Application::BalancingApplication* balancing) override;
    void refreshFromBalancing() override;
    void onAccessLevelChanged() override {}

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private slots:
    void moduleStateChanged();
    void initClicked();
    void endstufeOffClicked();
    void bothMotorsToggled(bool disabled);
    void moveOptionToggled(bool positionBased);
    void planeToggled(bool plane1);
    void value1Changed(int value);
    void value2Changed(int value);
    void direction1Clicked();
    void direction2Clicked();
    void move1Clicked();
    void move2Clicked();
    void moveClicked();
    void requestPosition1Clicked();
    void requestPosition2Clicked();
    void useOldSenderOperatingModes(bool enabled);
    void buttonSenderOperatingMode1Pressed();
    void buttonSenderOperatingMode2Pressed();
    void buttonSenderOperatingMode3Pressed();
    void buttonSenderOperatingMode4Pressed();
    void buttonSenderOperatingModeReleased();
    void retriggerOldSenderOperatingMode();
    void buttonSendSenderTestCommandPressed();
    void updateDialerAndSpinner();
    void onLockChanged();

private:
    bool sendRequest(unsigned char command, unsigned long parameter1, unsigned long parameter2,
                     unsigned long parameter3, unsigned long parameter4, unsigned long parameter5);
    bool sendOldOperatingModeRequest(unsigned char mode, bool retriggered);
    void updateData();
    void updateMenu(menu::IButtonBar* bar);
    void idleStateHandler(menu::CMenuActions::MenuAction action);
    void defaultStateHandler(menu::CMenuActions::MenuAction action);
    void applyInvertedIcon(QPushButton* button, const QString& imagePath);

    // Commands and the view's own soft keys need an unlocked device and a level that still sees the
    // view; false logs WARN with what was refused.
    bool mayCommand(const char* what) const;
    bool isLocked() const;
    // The form's command keys follow the lock.
    void updateCommandKeys();
    // A held old operating mode whose release may never come (the view hidden, disabled or unbound)
    // ends here: with the amplifier off while the device can still take it.
    void endOldOperatingMode(bool sendAmplifierOff);
    QList<QPushButton*> commandKeys() const;
    QList<QPushButton*> oldOperatingModeButtons() const;

    bool m_updatingFromDevice = false;
    bool m_motorsLinked = false;
    tovren::Application::Plane m_plane = tovren::Application::Plane::Plane1;
    bool m_positionBased = true;
    int m_directionMotor1 = 1;
    int m_directionMotor2 = 1;
    std::unique_ptr<Ui::SenderControlWidget> m_pUi;
    common_messages::balancing::CModuleState m_command{common_messages::balancing::CModuleState::STATE_INITIALISATION};
    int m_lastModuleState = -1;
    ManualBalancingMenuController m_manualController;
    int m_runningOldOperatingMode = 0;
    QTimer m_retriggerTimer;
    menu::IButtonBar* m_pButtonBar = nullptr;
};

} // namespace tovren::Quorvel::balancing
