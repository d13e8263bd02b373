#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeViewItemStyleSet.h"
#include "gui/ui/src/Quorvel/ClickMenuSelectableBaseWidget.h"
#include "gui/ui/src/Quorvel/TreeOwnerViewBehaviour.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationGrantedSend.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "platform/application/Device.h"
#include "platform/common_messages/balancing/CSet.h"

#include <log4cxx/logger.h>

#include <QAction>
#include <QMutex>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace tovren::Application {
class BalancingApplication;
}

namespace tovren::Quorvel::calibration {

class BalancingSettingsWidgetForm;

// The balancing settings of one device: the active set on a set page and the module parameters as a
// record tree, each on a tab. The pages read and send the records themselves; this view is their
// owner: it relays the block's reports to them, says when they may be edited, beats their periodic
// update and commit, turns the soft keys into tree navigation and editing, and runs the send the
// pages announce once their own handling has returned.
class BalancingSettingsWidget : public ClickMenuSelectableBaseWidget, public general::GeneralItemViewOwnerInterface
{
    Q_OBJECT
    Q_PROPERTY(QStringList tovrenProperty_treeColumnWidths READ treeColumnWidths WRITE setTreeColumnWidths)
    Q_PROPERTY(int tovrenProperty_selectedTab READ selectedTab WRITE setSelectedTab)

public:
    enum TabIndex { TAB_SET_CONFIGURATION = 0, TAB_SYSTEM_CONFIGURATION = 1 };

    BalancingSettingsWidget(GuiController* controller, QWidget* parent = nullptr,
                            TabIndex tab = TAB_SET_CONFIGURATION);
    ~BalancingSettingsWidget() override;

    static log4cxx::LoggerPtr getLogger();

    int selectedTab() const { return m_selectedTab; }
    // Tabs 0 and 1 only.
    void setSelectedTab(int tab);
    QStringList treeColumnWidths() const;
    void setTreeColumnWidths(const QStringList& widths);

    QSize sizeHint() const override { return QSize(300, 400); }
    void finalizeLoad(FinalizeMode mode, const QIcon* icon = nullptr) override;
    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    quint64 getTovrenCommunication() const override;
    void setTovrenCommunication(quint64 deviceId) override;
    bool canMenuSelect() const override;

    // Owner interface. While the device's HMI is locked nothing may be edited or switched, as with
    // a module that is not idle.
    const QWidget* ownerWidget() const override { return this; }
    QMutex* updateMutex() const override { return m_pUpdateMutex.get(); }
    bool isActive() const override;
    bool isEdible() const override;
    bool isSwitchable() const override;
    bool isBlocked() const override;
    const QWidget* styleWidget(QStyleOptionViewItem* option, general::GeneralItemViewInterface::ItemViewType type,
                               general::GeneralItemViewInterface::ItemViewState state) const override;

    // Button bar callback
    void setButtonBarMenu(menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int index, menu::CMenuActions::MenuAction action) override;
    void onButtonMenuReleased(int index, menu::CMenuActions::MenuAction action) override;
    void onPressButtonMenuReleased(int index, menu::CMenuActions::MenuAction action) override;
    bool nextButtonBarCallbackAboutToInstall() override { return true; }

    tovren::Application::BalancingApplication* balancing() const { return m_pBalancing; }
    // The ticker that beats the pages; null until the page has loaded the view.
    reflectable::ReflectableDataSettingsWidgetTickerThread* ticker() const { return m_behaviour.ticker(); }
    // 0 navigating, 1 an enumerated or user-type value, 2 a text value.
    int menuEditState() const { return m_menuEditState; }

signals:
    void parameterChanged(tovren::Application::BalancingApplication* application, bool onlyRefresh);
    void balancingSetChanged();
    void activeSetReceived(bool& synchronize);
    void balancingModuleParametersChanged();
    void accessLevelVisibilityChanged();
    void moduleStateChangeReceived(bool enterIdle);
    void setChangeAllowedUpdated();
    void updateViewData(bool force = false);
    void commitViewData();
    void menuSelectChanged(bool isMenuSelected);
    void refreshBalancingSet();
    void menuButtonKeyReleased(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonKeyPressed(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void crementableDataRequested(bool& isCrementable, bool& atMin, bool& atMax);
    void currentMenuStateReport();
    void editCanceled();

public slots:
    void sendWidgetData(QWidget* widget);

protected slots:
    void connectDevice(tovren::Application::DevicePtr device);
    void disconnectDevice(tovren::Application::DevicePtr device);
    void onCurrentSetChanged();
    void onSetValueReceived(const common_messages::balancing::CSet& set);
    void onModuleStateChanged(bool refreshIfActive = true);
    void changeCurrentDisplayWidget(int index);
    void onThreadTick(int tickedId);
    void updateMenu(tovren::Quorvel::menu::IButtonBar* pMenuBar = nullptr);
    void changeMenuEditState(const QObject* object, int propertyIndex);
    void changeMenuCurrentSelected(const QObject* object, int propertyIndex);
    void changeMenuCrementableDataSet(bool atMin, bool atMax);
    void switchTab();

protected:
    void customEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateMenuCrementables(bool isCrementable, bool atMin, bool atMax);
    void fillSwitchKey(menu::IButtonBar* bar, bool disabled);
    void selectWidget(bool selected);
    bool sendDataToDevice(int index);
    CalibrationGrantedSend::Result sendTab(int index);
    // The record of the tab as the device last reported it; null while unbound.
    std::unique_ptr<QObject> deviceRecord(int index) const;
    int cachedModuleState() const;
    void followBalancing();
    void unfollowBalancing();
    bool checkConnection(bool connected, const char* text, const char* file, int line) const;

    std::unique_ptr<BalancingSettingsWidgetForm> m_pUi;
    tovren::Application::BalancingApplication* m_pBalancing = nullptr;
    // The device of the followed block, kept to undo its connection even when the block is gone.
    QPointer<tovren::Application::Device> m_pFollowedDevice;
    int m_selectedTab = -1;
    QAction m_switchTabAction;
    std::unique_ptr<QMutex> m_pUpdateMutex;
    general::GeneralTreeViewItemStyleSet m_styleWidgets{this, 4};
    int m_menuEditState = TreeOwnerViewBehaviour::CREMENT_STEPS;
    TreeOwnerViewBehaviour m_behaviour{this};
};

} // namespace tovren::Quorvel::calibration
