#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Quorvel/ClickMenuSelectableBaseWidget.h"
#include "gui/ui/src/Quorvel/TreeOwnerViewBehaviour.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "platform/application/Device.h"

#include <QMutex>
#include <QStringList>
#include <QTimer>

#include <log4cxx/logger.h>

#include <memory>

class QAction;

namespace Ui {
class DeviceIdentificationDataWidget;
}

namespace tovren::Quorvel {
namespace core {
class MenuStateViewHandshake;
}
namespace general {
class GeneralTreeViewItemStyleWidget;
}
} // namespace tovren::Quorvel

namespace tovren::Quorvel::info {

// The device identification view: the identification record of the bound device as a tree on one
// tab, walked with the soft keys, with F5 asking the device for fresh data. The view binds the
// device, relays its reports to the tree under its update mutex and beats the tree's refresh.
class DeviceIdentificationDataWidget : public ClickMenuSelectableBaseWidget,
                                       public general::GeneralItemViewOwnerInterface
{
    Q_OBJECT
    Q_PROPERTY(QStringList tovrenProperty_treeColumnWidths READ treeColumnWidths WRITE setTreeColumnWidths)

public:
    // How long F5 waits for the record before it is offered again.
    static constexpr int recordWaitMs = 2500;

    DeviceIdentificationDataWidget(GuiController* controller, QWidget* parent);
    ~DeviceIdentificationDataWidget() override;

    static log4cxx::LoggerPtr getLogger();

    // Page contract
    void finalizeLoad(FinalizeMode mode, const QIcon* icon = nullptr) override;
    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    quint64 getTovrenCommunication() const override;
    void setTovrenCommunication(quint64 deviceId) override;
    bool getTovrenMenuAvailable() const override { return true; }
    bool canMenuSelect() const override;
    QSize sizeHint() const override;

    // Soft keys
    void setButtonBarMenu(menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int index, menu::CMenuActions::MenuAction action) override;
    void onButtonMenuReleased(int index, menu::CMenuActions::MenuAction action) override;
    void onPressButtonMenuReleased(int index, menu::CMenuActions::MenuAction action) override;
    bool nextButtonBarCallbackAboutToInstall() override { return true; }

    // Owner interface
    const QWidget* ownerWidget() const override { return this; }
    QMutex* updateMutex() const override { return &m_updateMutex; }
    bool isActive() const override;
    bool isEdible() const override { return isActive(); }
    bool isSwitchable() const override { return isActive(); }
    bool isBlocked() const override { return !m_pDevice; }
    const QWidget* styleWidget(QStyleOptionViewItem* option, general::GeneralItemViewInterface::ItemViewType type,
                               general::GeneralItemViewInterface::ItemViewState state) const override;
    QObject* ownerExtension() const override { return nullptr; }

    QStringList treeColumnWidths() const;
    void setTreeColumnWidths(const QStringList& widths);

    void selectWidget(bool selected);
    void updateMenuCrementables(bool isCrementable, bool atMin, bool atMax);
    void updateMenuRefreshButton();
    void setCurrentSelectedMenu(const QObject* object, int propertyIndex);
    void setCurrentDisplayWidget();
    // The record property of the tree's current row; empty without one.
    QString getCurrentPropertyName() const;
    bool doesCurrentRowRequestAdditionalBalancingIdentificationData() const;
    void updateTick();

    bool isRefreshPending() const { return m_refreshPending; }
    QAction* refreshAction() const { return m_pRefreshAction; }
    // Ends a refresh that no record answers; tests fire it.
    QTimer* recordWaitTimer() { return &m_recordWaitTimer; }
    int crementMode() const { return m_crementMode; }

public slots:
    void sendWidgetData(QWidget*) {}

signals:
    void parameterChanged(tovren::Application::Device* device, bool onlyRefresh);
    void identificationParametersChanged();
    void activeSetReceived(bool& synchronize);
    void accessLevelVisibilityChanged();
    void updateViewData(bool force);
    void updateViewData();
    void menuSelectChanged(bool isMenuSelected);
    void refreshIdentificationSet();
    void menuButtonKeyReleased(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonKeyPressed(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void crementableDataRequested(bool& isCrementable, bool& atMin, bool& atMax);
    void currentMenuStateReport();
    void moduleStateChangeReceived(bool enterIdle);
    void commitViewData();
    void editCanceled();

private slots:
    void connectDevice(tovren::Application::DevicePtr device);
    void disconnectDevice(tovren::Application::DevicePtr device);
    void onSetValueReceived(common_messages::general::CIdentification record);
    void onBalancingStateChanged();
    void refreshIdentificationTriggered();
    void onThreadTick(int tickedId);
    void updateMenu(tovren::Quorvel::menu::IButtonBar* pMenuBar);
    void updateMenu();
    void changeMenuEditState(const QObject*, int) {}
    void changeMenuCurrentSelected(const QObject* object, int propertyIndex);
    void changeMenuCrementableDataSet(bool atMin, bool atMax);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool isGreyed() const;
    // The wait for the record ends: with the record, with the device gone, or when none came.
    void endRefreshWait();

    std::unique_ptr<Ui::DeviceIdentificationDataWidget> m_pUi;
    tovren::Application::Device* m_pDevice = nullptr;
    mutable QMutex m_updateMutex;
    general::GeneralTreeViewItemStyleWidget* m_pStyleWidgets[2] = {};
    int m_crementMode = TreeOwnerViewBehaviour::CREMENT_STEPS;
    QAction* m_pRefreshAction = nullptr;
    bool m_refreshPending = false;
    QTimer m_recordWaitTimer;
    core::MenuStateViewHandshake* m_pHandshake = nullptr;
    QVector<QMetaObject::Connection> m_deviceConnections;
    TreeOwnerViewBehaviour m_behaviour{this};
};

} // namespace tovren::Quorvel::info
