#include "gui/ui/src/Quorvel/DeviceWidgetConnector.h"

#include "core/GuiController.h"
#include "core/Privileges.h"
#include "gui/ui/src/Quorvel/menu/DMenu.h"
#include "platform/application/DeviceInterface.h"
#include "platform/application/Enums.h"
#include "platform/application/Plane.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QIcon>
#include <QMetaObject>
#include <QSignalMapper>
#include <QWidget>

#include <optional>

namespace tovren::Quorvel {

using tovren::Application::DeviceInterface;
using tovren::Application::DeviceList;
using tovren::Application::DevicePtr;
using tovren::Application::Enums;
using tovren::Application::Plane;

namespace {

const char* const ProtocolProperty = "tovrenViewProtocol";
const char* const CommunicationProperty = "tovrenCommunication";
const char* const PlaneProperty = "tovrenPropertyPlane";
const char* const ModuleProperty = "tovrenPropertyMonitoringModule";
const char* const DeviceIdProperty = "deviceId";

const char* const ConnectIcon = ":/Menu/connect.png";

// Views and devices are reached only through their properties, so that any view that declares the
// properties can be bound, whatever its class.
unsigned protocolsOf(const QWidget* view)
{
    return view ? view->property(ProtocolProperty).toUInt() : 0u;
}

quint64 boundDeviceId(const QWidget* view)
{
    return view ? view->property(CommunicationProperty).toULongLong() : 0u;
}

std::optional<quint32> deviceIdOf(const QObject* device)
{
    const QVariant id = device ? device->property(DeviceIdProperty) : QVariant();
    if (!id.isValid())
        return std::nullopt;
    return id.toUInt();
}

// Marks the entry that matches the view's current binding.
QString marked(const QString& text)
{
    return QStringLiteral("> ") + text;
}

bool isBoundTo(const QWidget* view, const DevicePtr& device)
{
    const quint64 bound = boundDeviceId(view);
    const std::optional<quint32> id = deviceIdOf(device.data());
    return bound != 0 && id && bound == *id;
}

bool readableAsPlane(const QVariant& value)
{
    return value.isValid() && value.canConvert<Plane>();
}

// 0 and 1 are the two planes, 2 the unknown plane; -1 for a value that does not read as a plane.
int planeValue(const QVariant& value)
{
    return readableAsPlane(value) ? static_cast<int>(value.value<Plane>().value()) : -1;
}

bool readableAsModule(const QVariant& value)
{
    bool ok = false;
    value.toInt(&ok);
    return value.isValid() && ok;
}

// A module value that cannot be read counts as the first module.
int moduleValue(const QVariant& value)
{
    return readableAsModule(value) ? value.toInt() : 0;
}

bool declares(const QObject* object, const char* property)
{
    return object->metaObject()->indexOfProperty(property) >= 0;
}

} // namespace

// The entries of one plane or module submenu: "%1" of the pattern takes the untranslated 1 or 2, and
// the view's current value (0 or 1) marks the matching entry.
struct DeviceWidgetConnector::Choice
{
    const char* pattern;
    QSignalMapper* mappers[2];
    int current;
};

DeviceWidgetConnector::DeviceWidgetConnector(QObject* parent)
    : QObject(parent)
    , m_pDeviceMapper(new QSignalMapper(this))
    , m_pPlane1Mapper(new QSignalMapper(this))
    , m_pPlane2Mapper(new QSignalMapper(this))
    , m_pModule1Mapper(new QSignalMapper(this))
    , m_pModule2Mapper(new QSignalMapper(this))
{
    // Plane and module values travel in variants between the menus and the views.
    Plane::registerMetaType();
    Enums::registerMetaTypes();

    connect(m_pDeviceMapper, &QSignalMapper::mappedObject, this, &DeviceWidgetConnector::connectDevice);
    connect(m_pPlane1Mapper, &QSignalMapper::mappedObject, this, &DeviceWidgetConnector::connectPlane1);
    connect(m_pPlane2Mapper, &QSignalMapper::mappedObject, this, &DeviceWidgetConnector::connectPlane2);
    connect(m_pModule1Mapper, &QSignalMapper::mappedObject, this, &DeviceWidgetConnector::connectMonitoringModule1);
    connect(m_pModule2Mapper, &QSignalMapper::mappedObject, this, &DeviceWidgetConnector::connectMonitoringModule2);
}

DeviceWidgetConnector::~DeviceWidgetConnector() = default;

log4cxx::LoggerPtr DeviceWidgetConnector::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.DeviceWidgetConnector");
    return logger;
}

void DeviceWidgetConnector::setGuiController(GuiController* controller)
{
    m_pGuiController = controller;
}

void DeviceWidgetConnector::addConnectionMenu(QWidget* view, menu::DMenu* menu, DeviceInterface* devices)
{
    if (!view)
        return;
    if (!menu || !devices) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    m_pSingleView = view;
    m_selectedViews.clear();

    const unsigned protocols = protocolsOf(view);
    if (protocols == 0) {
        QUORVEL_TRACE(getLogger(), "the selected widget does not require a device connection to work properly");
        return;
    }
    DeviceList found;
    menu::DMenu* connection = addConnectionSubmenu(menu, devices, protocols, &found);
    if (!connection)
        return;
    const QVariant plane = view->property(PlaneProperty);
    const QVariant module = view->property(ModuleProperty);
    for (const DevicePtr& device : found) {
        if (readableAsPlane(plane))
            addChoiceSubmenu(connection, device, view,
                             {QT_TR_NOOP("plane %1"), {m_pPlane1Mapper, m_pPlane2Mapper}, planeValue(plane)});
        else if (readableAsModule(module))
            addChoiceSubmenu(connection, device, view,
                             {QT_TR_NOOP("module %1"), {m_pModule1Mapper, m_pModule2Mapper}, moduleValue(module)});
        else
            addDeviceEntry(connection, device, view);
    }
    connection->addSeparator();
    connection->addAction(informationText(view, devices))->setEnabled(false);
    if (boundDeviceId(view) != 0)
        connect(connection->addAction(tr("Disconnect")), &QAction::triggered, this,
                &DeviceWidgetConnector::disconnectDevice);
}

void DeviceWidgetConnector::addConnectionMenu(QVector<QWidget*> views, menu::DMenu* menu, DeviceInterface* devices)
{
    if (views.isEmpty())
        return;
    if (!menu || !devices) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    m_pSingleView.clear();
    m_selectedViews.clear();
    unsigned protocols = 0;
    bool anyBound = false;
    for (QWidget* view : views) {
        m_selectedViews.append(view);
        protocols |= protocolsOf(view);
        anyBound = anyBound || boundDeviceId(view) != 0;
    }

    if (protocols == 0) {
        QUORVEL_TRACE(getLogger(), "none of the selected widgets requires a device connection to work properly");
        return;
    }
    DeviceList found;
    menu::DMenu* connection = addConnectionSubmenu(menu, devices, protocols, &found);
    if (!connection)
        return;
    for (const DevicePtr& device : found)
        addDeviceEntry(connection, device, nullptr);
    connection->addSeparator();
    if (anyBound)
        connect(connection->addAction(tr("Disconnect")), &QAction::triggered, this,
                &DeviceWidgetConnector::disconnectDevices);
}

void DeviceWidgetConnector::addNoConnectionBlock(menu::DMenu* menu) const
{
    QUORVEL_DEBUG(getLogger(), "No device matches all protocols required to connect selected widgets");
    QAction* entry = menu->addAction(QIcon(QString::fromLatin1(ConnectIcon)), tr("No Connection"));
    entry->setToolTip(tr("No device available which supports all protocols required to connect selected widgets."));
    entry->setEnabled(false);
    menu->addSeparator();
}

menu::DMenu* DeviceWidgetConnector::addConnectionSubmenu(menu::DMenu* menu, DeviceInterface* devices,
                                                        unsigned protocols, DeviceList* found) const
{
    QUORVEL_TRACE(getLogger(), "trying to find devices which support the following protocols: %d",
                  static_cast<int>(protocols));
    *found = devices->devicesForProtocols(protocols);
    if (found->isEmpty()) {
        addNoConnectionBlock(menu);
        return nullptr;
    }
    return menu->addMenu(QIcon(QString::fromLatin1(ConnectIcon)), tr("Connection"));
}

QString DeviceWidgetConnector::deviceText(const DevicePtr& device, const QWidget* view) const
{
    if (!device || !device->deviceInfo())
        return QString();
    const QString identifier = device->deviceInfo()->getIdentifierString();
    return view && isBoundTo(view, device) ? marked(identifier) : identifier;
}

void DeviceWidgetConnector::addDeviceEntry(menu::DMenu* menu, const DevicePtr& device, const QWidget* view)
{
    registerEntry(m_pDeviceMapper, menu->addAction(deviceText(device, view)), device);
}

void DeviceWidgetConnector::addChoiceSubmenu(menu::DMenu* menu, const DevicePtr& device, const QWidget* view,
                                             const Choice& choice)
{
    const bool boundHere = isBoundTo(view, device);
    menu::DMenu* submenu = menu->addMenu(deviceText(device, view));
    for (int value = 0; value < 2; ++value) {
        const QString text = tr(choice.pattern).arg(value + 1);
        registerEntry(choice.mappers[value],
                      submenu->addAction(boundHere && choice.current == value ? marked(text) : text), device);
    }
}

void DeviceWidgetConnector::registerEntry(QSignalMapper* mapper, QAction* entry, const DevicePtr& device)
{
    mapper->setMapping(entry, device.data());
    connect(entry, &QAction::triggered, mapper, qOverload<>(&QSignalMapper::map));
    if (!device)
        return;
    // The mapper keeps a bare pointer to the device; one that leaves the network while the menu is
    // open must not reach a slot.
    const QPointer<QAction> guardedEntry(entry);
    connect(device.data(), &QObject::destroyed, mapper, [mapper, guardedEntry] {
        if (guardedEntry)
            mapper->removeMappings(guardedEntry);
    });
}

QString DeviceWidgetConnector::informationText(const QWidget* view, DeviceInterface* devices) const
{
    const quint64 bound = boundDeviceId(view);
    // The core knows devices by 32-bit ids.
    const DevicePtr device = bound != 0 ? devices->deviceById(static_cast<quint32>(bound)) : DevicePtr();
    if (!device || !device->deviceInfo())
        return tr("Info: no device assigned");

    QString part;
    const QVariant plane = view->property(PlaneProperty);
    const QVariant module = view->property(ModuleProperty);
    if (plane.isValid()) {
        const int value = planeValue(plane);
        if (value == Plane::Plane1)
            part = tr("\"plane 1\" of ");
        else if (value == Plane::Plane2)
            part = tr("\"plane 2\" of ");
    } else if (module.isValid()) {
        const int value = moduleValue(module);
        if (value == Enums::MonitoringModule1)
            part = tr("\"module 1\" of ");
        else if (value == Enums::MonitoringModule2)
            part = tr("\"module 2\" of ");
    }
    const auto info = device->deviceInfo();
    return tr("Info: connected to ") + part
        + QStringLiteral("\"%1 (%2)\"").arg(info->getDeviceName(), info->getDeviceIP().toString());
}

bool DeviceWidgetConnector::bindingAllowed(const char* what) const
{
    if (!m_pGuiController || m_pGuiController->can(privileges::BindViewDevice))
        return true;
    QUORVEL_DEBUG(getLogger(), "%s refused: the access level does not allow binding views to devices", what);
    return false;
}

void DeviceWidgetConnector::connectDevice(QObject* device)
{
    if (!bindingAllowed("connectDevice"))
        return;
    if (m_pSingleView) {
        if (!device) {
            QUORVEL_WARN_FAILED_CHECK_MSG("Impossible");
            return;
        }
        // A plain device entry leaves the view's plane and module as they are.
        if (const std::optional<quint32> id = deviceIdOf(device))
            m_pSingleView->setProperty(CommunicationProperty, QVariant::fromValue<quint32>(*id));
    } else if (!m_selectedViews.isEmpty()) {
        bindSelectedViews(device);
    } else {
        QUORVEL_ERROR(getLogger(),
                      "something went wrong - no widget or widgets have been set where a device should be connected to");
    }
}

void DeviceWidgetConnector::connectPlane1(QObject* device)
{
    if (bindingAllowed("connectPlane1"))
        connectSingleView(device, PlaneProperty, QVariant::fromValue(Plane(Plane::Plane1)));
}

void DeviceWidgetConnector::connectPlane2(QObject* device)
{
    if (bindingAllowed("connectPlane2"))
        connectSingleView(device, PlaneProperty, QVariant::fromValue(Plane(Plane::Plane2)));
}

void DeviceWidgetConnector::connectMonitoringModule1(QObject* device)
{
    if (bindingAllowed("connectMonitoringModule1"))
        connectSingleView(device, ModuleProperty, QVariant::fromValue(Enums::MonitoringModule1));
}

void DeviceWidgetConnector::connectMonitoringModule2(QObject* device)
{
    if (bindingAllowed("connectMonitoringModule2"))
        connectSingleView(device, ModuleProperty, QVariant::fromValue(Enums::MonitoringModule2));
}

void DeviceWidgetConnector::disconnectDevice()
{
    if (!bindingAllowed("disconnectDevice"))
        return;
    if (!m_pSingleView) {
        QUORVEL_WARN_FAILED_CHECK_MSG("Impossible");
        return;
    }
    unbind(m_pSingleView);
}

void DeviceWidgetConnector::disconnectDevices()
{
    if (bindingAllowed("disconnectDevices"))
        unbindSelectedViews();
}

void DeviceWidgetConnector::connectSingleView(QObject* device, const char* property, const QVariant& value)
{
    if (!device || !m_pSingleView) {
        QUORVEL_WARN_FAILED_CHECK_MSG("Impossible");
        return;
    }
    const std::optional<quint32> id = deviceIdOf(device);
    if (!id)
        return;
    m_pSingleView->setProperty(CommunicationProperty, QVariant::fromValue<quint32>(*id));
    m_pSingleView->setProperty(property, value);
}

// Every view first hears of its unbinding, then of the new device. Only a declared plane or module is
// put right afterwards: a view that carries one as a dynamic property does not depend on it.
void DeviceWidgetConnector::bindSelectedViews(QObject* device)
{
    if (!device) {
        QUORVEL_WARN_FAILED_CHECK_MSG("Impossible");
        return;
    }
    const std::optional<quint32> id = deviceIdOf(device);
    if (!id)
        return;
    unbindSelectedViews();
    for (const QPointer<QWidget>& view : qAsConst(m_selectedViews)) {
        if (!view)
            continue;
        view->setProperty(CommunicationProperty, QVariant::fromValue<quint32>(*id));
        if (declares(view, PlaneProperty)) {
            const int plane = planeValue(view->property(PlaneProperty));
            if (plane != Plane::Plane1 && plane != Plane::Plane2)
                view->setProperty(PlaneProperty, QVariant::fromValue(Plane(Plane::Plane1)));
        }
        if (declares(view, ModuleProperty)) {
            const int module = moduleValue(view->property(ModuleProperty));
            if (module != Enums::MonitoringModule1 && module != Enums::MonitoringModule2)
                view->setProperty(ModuleProperty, QVariant::fromValue(Enums::MonitoringModule1));
        }
    }
}

void DeviceWidgetConnector::unbindSelectedViews()
{
    for (const QPointer<QWidget>& view : qAsConst(m_selectedViews)) {
        if (view)
            unbind(view);
    }
}

void DeviceWidgetConnector::unbind(QWidget* view)
{
    view->setProperty(CommunicationProperty, 0);
    view->setProperty(PlaneProperty, QVariant());
    view->setProperty(ModuleProperty, QVariant());
}

} // namespace tovren::Quorvel
