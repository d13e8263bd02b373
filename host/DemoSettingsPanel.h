#pragma once

#include "core/BaseWidget.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "platform/application/Device.h"
#include "platform/application/Enums.h"

#include <QMutex>
#include <QVector>

class QTabWidget;

namespace tovren::Application {
class BalancingApplication;
class DataMonitoringApplication;
}

namespace tovren::Quorvel {
class BaseWidgetDeviceConnectionFilter;
namespace calibration {
class CalibrationDataTreeView;
}
namespace core {
class MenuStateViewHandshake;
}
namespace general {
class GeneralItemViewInterface;
}
namespace reflectable {
class ReflectableDataSettingsWidgetTickerThread;
}
} // namespace tovren::Quorvel

namespace tovren::Oxma {

// Stands in for the balancing and the AE monitoring settings views until the library brings them:
// the set page and the parameter tree of one device as tabs, owned as a settings view owns them.
// The panel answers the views' owner questions, relays the device's reports to them, hands the
// soft keys to the current tab and beats a ticker whose ticks refresh the trees' header state.
class DemoSettingsPanel : public Quorvel::BaseWidget, public Quorvel::general::GeneralItemViewOwnerInterface
{
    Q_OBJECT

public:
    enum Kind { BalancingSettings, MonitoringSettings };
    // The soft keys of the panel, by button.
    enum Key { UpKey = 0, DownKey = 1, IncrementKey = 2, DecrementKey = 3, SendKey = 4, TabKey = 5 };

    // Registers both kinds under the settings views' ids unless the library has views of them.
    static void registerInFactory();

    DemoSettingsPanel(Kind kind, Quorvel::GuiController* controller, QWidget* parent = nullptr);
    ~DemoSettingsPanel() override;

    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    quint64 getTovrenCommunication() const override;
    void setTovrenCommunication(quint64 deviceId) override;
    bool getTovrenMenuAvailable() const override { return true; }
    void setButtonBarMenu(Quorvel::menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int index, Quorvel::menu::CMenuActions::MenuAction action) override;
    void onButtonMenuReleased(int index, Quorvel::menu::CMenuActions::MenuAction action) override;
    QSize sizeHint() const override;

    QTabWidget* tabs() const { return m_pTabs; }

    // Owner interface
    const QWidget* ownerWidget() const override { return this; }
    QMutex* updateMutex() const override { return const_cast<QMutex*>(&m_updateMutex); }
    // Active while the page hands the panel the soft keys.
    bool isActive() const override { return buttonBar() != nullptr; }
    bool isEdible() const override { return true; }
    bool isSwitchable() const override { return true; }
    bool isBlocked() const override { return false; }

public slots:
    void sendWidgetData(QWidget* widget);
    void onThreadTick(int tickedId);
    void changeMenuEditState(const QObject* object, int propertyIndex);
    void changeMenuCurrentSelected(const QObject* object, int propertyIndex);
    void changeMenuCrementableDataSet(bool atMin, bool atMax);

signals:
    void moduleStateChangeReceived(bool enterIdle);
    void accessLevelVisibilityChanged();
    void updateViewData(bool force);
    void commitViewData();
    void menuButtonKeyPressed(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonKeyReleased(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuSelectChanged(bool active);
    void editCanceled();
    void parameterChanged(tovren::Application::BalancingApplication* application, bool onlyRefresh);
    void parameterChanged(tovren::Application::DataMonitoringApplication* application, bool onlyRefresh);
    void balancingSetChanged();
    void balancingModuleParametersChanged();
    void monitoringSetChanged();
    void monitoringParametersChanged();
    void activeSetReceived(bool& synchronize);
    void setChangeAllowedUpdated();
    void assignedMonitoringModuleChanged(Application::Enums::MonitoringModule module);
    void crementableDataRequested(bool& isCrementable, bool& atMin, bool& atMax);
    void currentMenuStateReport();

protected slots:
    // The trees rebuild for the new level's rules.
    void onAccessLevelChanged() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void connectDevice(tovren::Application::DevicePtr device);
    void disconnectDevice(tovren::Application::DevicePtr device);
    void onCurrentTabChanged(int index);
    void askActiveSet();

private:
    // Places the view as a settings view places its tabs: a handshake whose menu side is the panel
    // in its property first, then the attachment.
    void addTab(QWidget* view, Quorvel::general::GeneralItemViewInterface* itemView, const QString& title);

    Kind m_kind;
    Quorvel::BaseWidgetDeviceConnectionFilter* m_pFilter = nullptr;
    QTabWidget* m_pTabs = nullptr;
    QVector<Quorvel::core::MenuStateViewHandshake*> m_handshakes;
    // The trees whose header state the ticks refresh.
    QVector<Quorvel::calibration::CalibrationDataTreeView*> m_trees;
    QMutex m_updateMutex;
    Quorvel::reflectable::ReflectableDataSettingsWidgetTickerThread* m_pTicker = nullptr;
    QVector<QMetaObject::Connection> m_deviceConnections;
};

} // namespace tovren::Oxma
