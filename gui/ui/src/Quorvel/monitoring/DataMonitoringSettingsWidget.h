#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Quorvel/ClickMenuSelectableBaseWidget.h"
#include "gui/ui/src/Quorvel/TreeOwnerViewBehaviour.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationGrantedSend.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "platform/application/Device.h"
#include "platform/application/Enums.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"

#include <QMutex>
#include <QStringList>

#include <log4cxx/logger.h>

#include <memory>

class QAction;

namespace Ui {
class DataMonitoringSettingsWidget;
}

namespace tovren::Application {
class DataMonitoringApplication;
}

namespace tovren::Quorvel {
namespace core {
class MenuStateViewHandshake;
}
namespace general {
class GeneralTreeViewItemStyleWidget;
}
} // namespace tovren::Quorvel

namespace tovren::Quorvel::monitoring {

// The AE settings view: the active monitoring set and the AE parameters of one monitoring module of
// a device, as two record trees on two tabs that the operator walks and edits with the soft keys.
// The pages read and send the records; the view binds the device, relays its reports to the pages
// under its update mutex, beats their refresh and commit, fills the soft keys for the shown tree
// and decides when a page's data goes to the device.
class DataMonitoringSettingsWidget : public ClickMenuSelectableBaseWidget,
                                     public general::GeneralItemViewOwnerInterface
{
    Q_OBJECT
    Q_PROPERTY(QStringList tovrenProperty_treeColumnWidths READ treeColumnWidths WRITE setTreeColumnWidths)
    Q_PROPERTY(int tovrenProperty_selectedTab READ selectedTab WRITE setSelectedTab)
    Q_PROPERTY(tovren::Application::Enums::MonitoringModule tovrenPropertyMonitoringModule READ assignedMonitoringModule
                   WRITE assignMonitoringModule)

public:
    // Other values stand for no valid tab.
    enum TabIndex : int { TAB_SET_CONFIGURATION = 0, TAB_AE_PARAMETER = 1 };
    Q_ENUM(TabIndex)

    DataMonitoringSettingsWidget(GuiController* controller, QWidget* parent, TabIndex tab);
    ~DataMonitoringSettingsWidget() override;

    static log4cxx::LoggerPtr getLogger();
    // The number of the event that sends the shown page's data, registered once per process.
    static int sendEventType();

    // Page contract
    void finalizeLoad(FinalizeMode mode, const QIcon* icon = nullptr) override;
    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    quint64 getTovrenCommunication() const override;
    void setTovrenCommunication(quint64 deviceId) override;
    bool canMenuSelect() const override;
    QSize sizeHint() const override;

    // Soft keys
    void setButtonBarMenu(menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int index, menu::CMenuActions::MenuAction action) override;
    void onButtonMenuReleased(int index, menu::CMenuActions::MenuAction action) override;
    void onPressButtonMenuReleased(int index, menu::CMenuActions::MenuAction action) override;
    bool nextButtonBarCallbackAboutToInstall() override { return true; }

    // Owner interface. While the device's HMI is locked the pages take no edit, switch no set and
    // show themselves blocked: the lock holds for mouse and keyboard as for the soft keys.
    const QWidget* ownerWidget() const override { return this; }
    QMutex* updateMutex() const override { return &m_updateMutex; }
    bool isActive() const override;
    bool isEdible() const override;
    bool isSwitchable() const override;
    bool isBlocked() const override;
    const QWidget* styleWidget(QStyleOptionViewItem* option, general::GeneralItemViewInterface::ItemViewType type,
                               general::GeneralItemViewInterface::ItemViewState state) const override;
    QObject* ownerExtension() const override { return nullptr; }

    int selectedTab() const { return m_selectedTab; }
    // Only 0 and 1; other values are ignored.
    void setSelectedTab(int tab);
    QStringList treeColumnWidths() const;
    void setTreeColumnWidths(const QStringList& widths);

    Application::Enums::MonitoringModule assignedMonitoringModule() const { return m_assignedModule; }
    // A number that names none of the device's modules gives way to module 1, with a WARN.
    void assignMonitoringModule(tovren::Application::Enums::MonitoringModule module);
    void reinstateMonitoringModule();

    // Sends the record of the page at the tab; false for an invalid tab, a locked HMI or when the
    // page's tree sent nothing.
    bool sendDataToDevice(TabIndex tab);
    void updateMenuCrementables(bool isCrementable, bool atMin, bool atMax);
    void selectWidget(bool selected);
    void setEditorMenu(const QObject* object, int propertyIndex);
    void setCurrentSelectedMenu(const QObject* object, int propertyIndex);
    // Steps to the next tab without cancelling an edit.
    void nextStackedWidget();
    void updateTick();
    void commitTick();

    int crementMode() const { return m_crementMode; }
    QAction* switchTabAction() const { return m_pSwitchTabAction; }
    tovren::Application::DataMonitoringApplication* monitoringApplication() const { return m_pApplication; }

public slots:
    void sendWidgetData(QWidget* widget);

signals:
    void parameterChanged(tovren::Application::DataMonitoringApplication* app, bool onlyRefresh);
    void monitoringSetChanged();
    void activeSetReceived(bool& synchronize);
    void monitoringParametersChanged();
    void accessLevelVisibilityChanged();
    void moduleStateChangeReceived(bool enterIdle);
    void assignedMonitoringModuleChanged(Application::Enums::MonitoringModule module);
    void setChangeAllowedUpdated();
    void updateViewData(bool force = false);
    void commitViewData();
    void menuSelectChanged(bool isMenuSelected);
    void refreshMonitoringSet(tovren::Application::Enums::MonitoringModule moduleId);
    void menuButtonKeyReleased(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonKeyPressed(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void crementableDataRequested(bool& isCrementable, bool& atMin, bool& atMax);
    void currentMenuStateReport();
    void editCanceled();

private slots:
    void connectDevice(tovren::Application::DevicePtr device);
    void disconnectDevice(tovren::Application::DevicePtr device);
    void onMonitoringSetChanged(tovren::Application::Enums::MonitoringModule moduleId);
    void onActiveSetReceived(common_messages::monitoring::CMonitoringSet set,
                             tovren::Application::Enums::MonitoringModule moduleId);
    void onModuleStateChanged(bool refreshIfActive = true);
    void changeCurrentDisplayWidget(int index);
    void onThreadTick(int tickedId);
    void updateMenu(tovren::Quorvel::menu::IButtonBar* pMenuBar = nullptr);
    void changeMenuEditState(const QObject* object, int propertyIndex);
    void changeMenuCurrentSelected(const QObject* object, int propertyIndex);
    void changeMenuCrementableDataSet(bool atMin, bool atMax);
    void switchTab();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    bool isBound() const { return m_pApplication != nullptr; }
    calibration::CalibrationGrantedSend::Result sendTab(TabIndex tab);
    // The record of the tab as the device last reported it; null while unbound or without a module.
    std::unique_ptr<QObject> deviceRecord(TabIndex tab) const;
    // The current page is disabled or the device's HMI is locked.
    bool isLocked() const;
    void fillSwitchTabKey(menu::IButtonBar* bar);
    void runCrementableTest();
    // Requests the module's records and tells the pages; with the reinstatement also the set-change
    // permission.
    void announceModule(bool reinstating);
    void retranslate();

    std::unique_ptr<Ui::DataMonitoringSettingsWidget> m_pUi;
    tovren::Application::DataMonitoringApplication* m_pApplication = nullptr;
    Application::Enums::MonitoringModule m_assignedModule = static_cast<Application::Enums::MonitoringModule>(-1);
    int m_selectedTab = -1;
    QAction* m_pSwitchTabAction = nullptr;
    mutable QMutex m_updateMutex;
    // While the send holds the mutex; reports of a device that answers at once wait for its end.
    bool m_sending = false;
    general::GeneralTreeViewItemStyleWidget* m_pStyleWidgets[3] = {};
    int m_crementMode = TreeOwnerViewBehaviour::CREMENT_STEPS;
    QVector<core::MenuStateViewHandshake*> m_handshakes;
    QVector<QMetaObject::Connection> m_applicationConnections;
    TreeOwnerViewBehaviour m_behaviour{this};
};

} // namespace tovren::Quorvel::monitoring
