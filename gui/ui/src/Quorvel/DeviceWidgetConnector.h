#pragma once

#include "platform/application/Device.h"

#include <log4cxx/logger.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

class QAction;
class QSignalMapper;
class QWidget;

namespace tovren::Application {
class DeviceInterface;
}

namespace tovren::Quorvel {

class GuiController;

namespace menu {
class DMenu;
}

// Fills the "Connection" part of edit mode's context menu and carries out the operator's choice: binds
// the selected view or views to a device, a plane or a monitoring module, or unbinds them, only by
// writing the views' properties. Lives for one context menu.
class DeviceWidgetConnector : public QObject
{
    Q_OBJECT

public:
    explicit DeviceWidgetConnector(QObject* parent = nullptr);
    ~DeviceWidgetConnector() override;

    static log4cxx::LoggerPtr getLogger();

    // With a controller, every binding and unbinding asks it for the privilege at the moment it runs,
    // since the access level can drop while the menu is open. Without one, nothing is asked.
    void setGuiController(GuiController* controller);

    void addConnectionMenu(QWidget* view, menu::DMenu* menu, tovren::Application::DeviceInterface* devices);
    void addConnectionMenu(QVector<QWidget*> views, menu::DMenu* menu,
                           tovren::Application::DeviceInterface* devices);

public slots:
    void connectDevice(QObject* device);
    void connectPlane1(QObject* device);
    void connectPlane2(QObject* device);
    void connectMonitoringModule1(QObject* device);
    void connectMonitoringModule2(QObject* device);
    void disconnectDevice();
    void disconnectDevices();

private:
    // A plane or a module: the property that selects it and the two mappers of its entries.
    struct Choice;

    bool bindingAllowed(const char* what) const;

    void addNoConnectionBlock(menu::DMenu* menu) const;
    // Asks for the devices that support every one of the protocols and opens the "Connection" submenu
    // for them; with none, the menu gets the no-connection block instead and the result is null.
    menu::DMenu* addConnectionSubmenu(menu::DMenu* menu, tovren::Application::DeviceInterface* devices,
                                      unsigned protocols, tovren::Application::DeviceList* found) const;
    QString deviceText(const tovren::Application::DevicePtr& device, const QWidget* view) const;
    void addDeviceEntry(menu::DMenu* menu, const tovren::Application::DevicePtr& device, const QWidget* view);
    void addChoiceSubmenu(menu::DMenu* menu, const tovren::Application::DevicePtr& device, const QWidget* view,
                          const Choice& choice);
    void registerEntry(QSignalMapper* mapper, QAction* entry, const tovren::Application::DevicePtr& device);
    QString informationText(const QWidget* view, tovren::Application::DeviceInterface* devices) const;

    void connectSingleView(QObject* device, const char* property, const QVariant& value);
    void bindSelectedViews(QObject* device);
    void unbindSelectedViews();
    static void unbind(QWidget* view);

    // Not owned; held weakly because another path can delete a view while the menu is open.
    QPointer<QWidget> m_pSingleView;
    QVector<QPointer<QWidget>> m_selectedViews;
    QSignalMapper* m_pDeviceMapper = nullptr;
    QSignalMapper* m_pPlane1Mapper = nullptr;
    QSignalMapper* m_pPlane2Mapper = nullptr;
    QSignalMapper* m_pModule1Mapper = nullptr;
    QSignalMapper* m_pModule2Mapper = nullptr;
    GuiController* m_pGuiController = nullptr;
};

} // namespace tovren::Quorvel
