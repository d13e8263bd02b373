#pragma once

#include "gui/ui/src/Middleware/controls/TemporaryPageWidget.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreenHost.h"
#include "platform/application/Device.h"

#include <QAction>
#include <QMutex>
#include <QPointer>

#include <array>
#include <memory>

class QFrame;
class QHBoxLayout;
class QResizeEvent;
class QVBoxLayout;

namespace tovren::Application {
class BalancingApplication;
class ManualBalancingApplication;
} // namespace tovren::Application

namespace tovren::Quorvel::general {
class GeneralTreeViewItemStyleWidget;
}

namespace tovren::Quorvel::prebalancing {

class PreBalancingManualBalancingApplicationInterface;
class PreBalancingModerator;
class PreBalancingScreen;
class PreBalancingStateInstructor;
class PreBalancingWeightsUpdater;

// The page that guides the operator through pre-balancing, opened over the current page by the
// balancing soft keys with the device of the view that opened it. It shows one screen of the
// workflow at a time, swapped in by the moderator, holds the bar the steps' soft keys go to, keeps
// the device's balancing module in pre-balancing while it is open and answers the configuration
// pages' owner queries. It makes the workflow's pieces and hands each what it needs of the page.
class PreBalancingContainer : public controls::TemporaryPageWidget,
                              public general::GeneralItemViewOwnerInterface,
                              public PreBalancingScreenHost
{
    Q_OBJECT

public:
    PreBalancingContainer(GuiController* controller, QWidget* parent = nullptr);
    ~PreBalancingContainer() override;

    static const log4cxx::LoggerPtr& getLogger();

    QSize sizeHint() const override;

    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    quint64 getTovrenCommunication() const override;
    void setTovrenCommunication(quint64 deviceId) override;
    bool getTovrenMenuAvailable() const override;
    void applicationPathChanged() override;

    BaseWidget* temporaryPageOwner() override { return m_pOwner; }
    bool setTemporaryPageOwner(BaseWidget* owner) override;
    void temporaryPageImplemented() override;

    // The first bar builds the workflow and stays the container's; nulls and later bars are ignored.
    // The button sequences take the keys straight to the moderator, so presses and releases need
    // nothing here.
    void setButtonBarMenu(menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int index, menu::CMenuActions::MenuAction action) override;
    void onButtonMenuReleased(int index, menu::CMenuActions::MenuAction action) override;
    void onPressButtonMenuReleased(int index, menu::CMenuActions::MenuAction action) override;
    bool nextButtonBarCallbackAboutToInstall() override;

    const QWidget* ownerWidget() const override;
    QMutex* updateMutex() const override;
    bool isActive() const override;
    bool isEdible() const override;
    bool isSwitchable() const override;
    bool isBlocked() const override;
    const QWidget* styleWidget(QStyleOptionViewItem* option, general::GeneralItemViewInterface::ItemViewType type,
                               general::GeneralItemViewInterface::ItemViewState state) const override;
    // The configuration pages take the container itself here, and its bar through buttonBar().
    QObject* ownerExtension() const override;

    // Puts the screen (null: none) in place of the one shown and returns the one taken out (null
    // when none was shown); the monitor that made it keeps it.
    PreBalancingScreen* swapScreen(PreBalancingScreen* screen) override;
    // The shown screen renews its header and message.
    void refreshScreen() override;
    // The screen shown now; null when none.
    PreBalancingScreen* currentScreen() const override;

    // PreBalancingScreenHost
    QObject* hostObject() override { return this; }
    menu::IButtonBar* softKeyBar() const override { return buttonBar(); }
    void attachModerator(PreBalancingModerator* moderator) override;

    // Built once the first bar arrives; null before.
    PreBalancingStateInstructor* stateInstructor() const;
    PreBalancingWeightsUpdater* weightsUpdater() const;
    // Set once the exit has started; the exit runs once.
    bool isLeaving() const { return m_leaving; }
    // The bound device's balancing block; null without device.
    tovren::Application::BalancingApplication* balancingApplication() const;

signals:
    void parameterChanged(tovren::Application::ManualBalancingApplication* app, bool onlyRefresh);
    void accessLevelVisibilityChanged();
    void editCanceled();
    // Pre-balancing can start, with a device bound or in process.
    void enterPreBalancingAction(bool connected);
    // Something asks to leave pre-balancing; the moderator decides and leaves.
    void leavePreBalancingAction();
    // The operator left pre-balancing; the page removes the container next.
    void preBalancingLeft(QObject* thisObject);
    // Once per maximising of the host's window, after the first resize that follows it.
    void topLevelWidgetMaximized(bool update);
    // The language changed; the moderator rebuilds the step's texts.
    void translationChanged();
    void preBalancingSettingsChanged(bool loadFailed, QString errorMessage);
    void menuButtonKeyReleased(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonKeyPressed(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);

public slots:
    // Takes the container off its page, once; its release then reaches temporaryPageWidgetReleased().
    void exitPreBalancing();

private slots:
    void connectDevice(tovren::Application::DevicePtr device);
    void disconnectDevice(tovren::Application::DevicePtr device);
    void onModuleStateChanged();
    void onRightsChanged();
    void setManualBalancingAppState();
    void onSettingsChanged(bool loadFailed, QString errorMessage);
    void onSettingsDataChanged();
    void onCanExitPreBalancing(bool& allowed);
    void onParentResized(QResizeEvent* ev);
    void onTopLevelWindowStatesChanged(Qt::WindowStates oldState, Qt::WindowStates newState, QWidget* topWindow);
    void onTopLevelWindowResized(QWidget* topWindow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Form {
        QHBoxLayout* horizontalLayout = nullptr;
        QFrame* innerFrame = nullptr;
        QVBoxLayout* contentLayout = nullptr;
    };

    void createForm();
    void createDeviceBinding();
    void applyStyleSheet();
    void initialize();
    void connectDataSupplier();
    // Hands the bound device's manual balancing to the workflow, once the workflow exists.
    void bindApplication();
    // Stops following the bound balancing block and its device.
    void unfollowBalancing();
    void requestModuleState(int state);
    // Asks the bound block for pre-balancing unless the view is leaving.
    void requestPreBalancing();
    void returnSwitchedBalancingToIdle();
    bool isPreBalancingModuleState() const;
    int cachedModuleState() const;

    std::unique_ptr<Form> m_pForm;
    QPointer<BaseWidget> m_pOwner;
    QAction m_exitAction{this};
    QPointer<tovren::Application::BalancingApplication> m_pBalancing;
    // The block last asked for pre-balancing and not for idle since; it is owed idle when let go.
    QPointer<tovren::Application::BalancingApplication> m_pSwitchedBalancing;
    mutable QMutex m_updateMutex;
    std::array<general::GeneralTreeViewItemStyleWidget*, 4> m_styleWidgets{};
    // The moderator that enters the steps: the one made here, or one built for the container since.
    QPointer<PreBalancingModerator> m_pModerator;
    QPointer<PreBalancingStateInstructor> m_pStateInstructor;
    QPointer<PreBalancingWeightsUpdater> m_pWeightsUpdater;
    // The device adapter the instructor holds now; replaced ones are deleted.
    QPointer<PreBalancingManualBalancingApplicationInterface> m_pAdapter;
    // The updater was told on a disconnect that the adapter is gone.
    bool m_updaterDetached = false;
    bool m_leaving = false;
    bool m_initialized = false;
    // Asked to leave for want of the pre-balancing privilege; asked once.
    bool m_privilegeLost = false;
};

} // namespace tovren::Quorvel::prebalancing
