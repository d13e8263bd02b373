/*
 * Builds connection menus for one or several views, reads them back as text, triggers entries and
 * checks what gets written to the views. A data row describes views, and in one test devices too;
 * Scene turns them into simulated devices, journalling views and a filled menu. One test compares
 * the menu's lines and log messages, while others look up an entry by its texts and trigger it.
 * The views share one journal, emptied before the menu is built, so it shows only what building
 * and choosing wrote. Some tests change the access level, a view or a device between building and
 * choosing.
 */
#include "gui/ui/src/Quorvel/DeviceWidgetConnector.h"

#include "core/BaseWidget.h"
#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/menu/DMenu.h"
#include "platform/application/Enums.h"
#include "platform/application/Plane.h"
#include "platform/sim/SimDevice.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QDynamicPropertyChangeEvent>
#include <QHostAddress>
#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using tovren::Application::Enums;
using tovren::Application::Plane;
using tovren::Application::RightsManager;
using tovren::Application::sim::SimDevice;
using tovren::Application::sim::SimDevicePtr;
using tovren::DeviceFinder::DeviceInfo;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::DeviceWidgetConnector;
using tovren::Quorvel::GuiController;
using tovren::Quorvel::menu::DMenu;
using tovren::test::FakeApplication;
using tovren::test::LogCapture;

namespace {

// Protocol bits that the rows join with |. The log texts expected below rest on General being 1,
// Balancing 0x10 and Monitoring 0x100.
constexpr unsigned General = DeviceInfo::PROTOCOL_GENERAL;
constexpr unsigned Balancing = DeviceInfo::PROTOCOL_BALANCING;
constexpr unsigned Monitoring = DeviceInfo::PROTOCOL_MONITORING;

// Picks the text by the exact meta type, since QVariant::toString() knows nothing of a custom type
// such as Plane. Anything else, such as the string "x" that some rows put into a plane property,
// is written as QVariant converts it.
QString describe(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<Plane>())
        return value.value<Plane>().toString();
    if (value.userType() == qMetaTypeId<Enums::MonitoringModule>())
        return Enums::toString(value.value<Enums::MonitoringModule>());
    return value.toString();
}

// A device-bound view whose protocols the test chooses. Every write that reaches its binding
// properties goes, in order, into a journal that all views of a test share, as "<name> <what>":
// "communication=<id>", "plane=<plane>", "module=<module>", or for a dynamic property
// "dynamic <property>=<value>" and "dynamic <property> removed".
class BindingView : public BaseWidget
{
    Q_OBJECT

public:
    // The journal is not owned and has to outlive the view, because each setter call appends to
    // it.
    BindingView(unsigned protocols, const QString& name, QStringList* journal)
        : BaseWidget(nullptr, nullptr), m_protocols(protocols), m_name(name), m_pJournal(journal)
    {
    }

    int getTovrenViewType() const override { return 0; }
    int getTovrenViewProtocol() const override { return static_cast<int>(m_protocols); }
    quint64 getTovrenCommunication() const override { return m_deviceId; }
    // Records each call, even one that repeats the current id. The rows rely on this: choosing a
    // plane of the already bound device 13 still expects "communication=13".
    void setTovrenCommunication(quint64 deviceId) override
    {
        m_deviceId = deviceId;
        record(QStringLiteral("communication=%1").arg(deviceId));
    }

    // Used by the subclasses that declare the properties.
    Plane plane() const { return m_plane; }
    // Called through the property system when a subclass declares the plane property. A view
    // without that declaration gets a dynamic property instead, and m_plane keeps its first value.
    void setPlane(Plane plane)
    {
        m_plane = plane;
        record(QStringLiteral("plane=") + plane.toString());
    }
    Enums::MonitoringModule module() const { return m_module; }
    // The counterpart of setPlane() for the module property; it too records a write that changes
    // nothing.
    void setModule(Enums::MonitoringModule module)
    {
        m_module = module;
        record(QStringLiteral("module=") + Enums::toString(module));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { BaseWidget::mousePressEvent(event); }
    // QObject::setProperty() sends this event at once when it adds, changes or removes a property
    // the class does not declare. Declared properties go through their setters and send none, so a
    // write is journalled once, by one way or the other.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::DynamicPropertyChange) {
            const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
            // The event carries only the name, so the value is read back. An invalid variant means
            // that the property has just been removed.
            const QVariant value = property(name.constData());
            record(value.isValid() ? QStringLiteral("dynamic %1=%2").arg(QString::fromLatin1(name), describe(value))
                                   : QStringLiteral("dynamic %1 removed").arg(QString::fromLatin1(name)));
        }
        return BaseWidget::event(event);
    }

private:
    void record(const QString& what) { m_pJournal->append(m_name + QLatin1Char(' ') + what); }

    // Kept as given and handed out by getTovrenViewProtocol(); 0 stands for a view that needs no
    // device.
    unsigned m_protocols;
    QString m_name;
    QStringList* m_pJournal;
    quint64 m_deviceId = 0;
    Plane m_plane = Plane::Unknown;
    Enums::MonitoringModule m_module = Enums::MonitoringModule1;
};

// A per-plane view.
class PlaneView : public BindingView
{
    Q_OBJECT
    Q_PROPERTY(tovren::Application::Plane tovrenPropertyPlane READ plane WRITE setPlane)

public:
    using BindingView::BindingView;
};

// A per-module view.
class ModuleView : public BindingView
{
    Q_OBJECT
    Q_PROPERTY(tovren::Application::Enums::MonitoringModule tovrenPropertyMonitoringModule READ module WRITE setModule)

public:
    using BindingView::BindingView;
};

// Declares both properties, for the rows that show which of the two the menu goes by.
class PlaneAndModuleView : public BindingView
{
    Q_OBJECT
    Q_PROPERTY(tovren::Application::Plane tovrenPropertyPlane READ plane WRITE setPlane)
    Q_PROPERTY(tovren::Application::Enums::MonitoringModule tovrenPropertyMonitoringModule READ module WRITE setModule)

public:
    using BindingView::BindingView;
};

// Decides which class is built, and so which of the two properties are declared and which can only
// be dynamic.
enum class Kind { Plain, Plane, Module, PlaneAndModule };

// How a view starts: a plane or module given to a plain view becomes a dynamic property of it.
struct ViewEntry
{
    // The defaults describe an unbound view without protocols. A bound id of 0 means no device,
    // and an invalid plane or module means that the property is not set at all. Both are variants
    // so that a row can also pass a value of the wrong type.
    Kind kind = Kind::Plain;
    unsigned protocols = 0;
    quint64 bound = 0;
    QVariant plane;
    QVariant module;
};

// The id also becomes the last part of the device's address, so it has to stay within 255.
struct DeviceEntry
{
    quint32 id;
    unsigned protocols;
};

// Which builder a row calls: the first view alone, or all of them.
enum class Form { OneView, SeveralViews };

// Wraps the value as a Plane, not as the bare Plane::Value, so that the declared property accepts
// it and describe() recognises it.
QVariant plane(Plane::Value value)
{
    return QVariant::fromValue(Plane(value));
}

QVariant module(Enums::MonitoringModule value)
{
    return QVariant::fromValue(value);
}

// Devices 11 (general and balancing), 12 (general and monitoring) and 13 (all three), in this order.
QVector<DeviceEntry> standardDevices()
{
    // The mix lets each search give a different list: General finds 11, 12 and 13, Balancing finds
    // 11 and 13, Monitoring finds 12 and 13, and Balancing with Monitoring finds 13 alone.
    return {{11, General | Balancing}, {12, General | Monitoring}, {13, General | Balancing | Monitoring}};
}

// One context menu with its views, devices and connector; the views are named A, B, C, ...
struct Scene
{
    // Members are destroyed in reverse order: first the connector, then the menu and the views,
    // then the journal the views point to, and last the application. Keep this order when adding
    // members.
    FakeApplication fake;
    QStringList journal;
    // Owns the views, which have no parent. An element may become null when a test deletes its
    // view while the menu is open.
    std::vector<std::unique_ptr<BindingView>> views;
    DMenu menu;
    DeviceWidgetConnector connector;

    // Device n is "Balancer n" in lists, named "Head n" at 10.0.0.n, so that list texts and the
    // information entry can be told apart.
    void addDevices(const QVector<DeviceEntry>& devices)
    {
        for (const DeviceEntry& entry : devices) {
            const auto info = tovren::DeviceFinder::DeviceInfoPtr::create(
                entry.id, QStringLiteral("Head %1").arg(entry.id), QHostAddress(QStringLiteral("10.0.0.%1").arg(entry.id)),
                tovren::DeviceFinder::DeviceInfo::FAMILY_KTR410, 0, QStringLiteral("Balancer %1").arg(entry.id));
            SimDevicePtr device(new SimDevice(info));
            device->setProtocols(entry.protocols);
            QVERIFY(fake.deviceManager()->addDevice(device));
        }
    }

    void addViews(const QVector<ViewEntry>& entries)
    {
        for (const ViewEntry& entry : entries) {
            // The name follows from the number of views already stored: 0 gives A, 1 gives B, 2
            // gives C. It is taken before the view is added.
            const QString name(QChar(QLatin1Char('A').unicode() + static_cast<int>(views.size())));
            std::unique_ptr<BindingView> view;
            switch (entry.kind) {
            case Kind::Plain:
                view = std::make_unique<BindingView>(entry.protocols, name, &journal);
                break;
            case Kind::Plane:
                view = std::make_unique<PlaneView>(entry.protocols, name, &journal);
                break;
            case Kind::Module:
                view = std::make_unique<ModuleView>(entry.protocols, name, &journal);
                break;
            case Kind::PlaneAndModule:
                view = std::make_unique<PlaneAndModuleView>(entry.protocols, name, &journal);
                break;
            }
            // Binding goes through the same setters that the connector's writes reach, so setup
            // leaves entries in the journal too.
            view->setTovrenCommunication(entry.bound);
            // An invalid variant is skipped, which leaves a declared property at its default,
            // Plane::Unknown or MonitoringModule1, and a plain view without any such property.
            if (entry.plane.isValid())
                view->setProperty("tovrenPropertyPlane", entry.plane);
            if (entry.module.isValid())
                view->setProperty("tovrenPropertyMonitoringModule", entry.module);
            views.push_back(std::move(view));
        }
        // Drops the writes made by the setup itself. Otherwise a view bound to 13 on plane 1 would
        // start the list with "A communication=13" and "A plane=Plane1", and no expected list
        // would match.
        journal.clear();
    }

    void buildMenu(Form form)
    {
        // This form passes the first view alone, so it needs at least one entry; further views
        // would be left out of the menu.
        if (form == Form::OneView) {
            connector.addConnectionMenu(views.front().get(), &menu, fake.application());
            return;
        }
        // The views are passed in the order A, B, C, which is also the order in which the rows
        // expect them to be written.
        QVector<QWidget*> selected;
        for (const auto& view : views)
            selected.append(view.get());
        connector.addConnectionMenu(selected, &menu, fake.application());
    }

    void setUp(const QVector<DeviceEntry>& devices, const QVector<ViewEntry>& entries, Form form)
    {
        // The devices have to be known before the menu is built, because its entries are made from
        // those that fit at that moment. The views come next, since the menu reads their protocols
        // and bindings.
        addDevices(devices);
        addViews(entries);
        buildMenu(form);
    }

    // The entry reached by following the texts from the top of the menu; null when there is none.
    QAction* entry(const QStringList& path) const
    {
        const QMenu* current = &menu;
        QAction* found = nullptr;
        for (const QString& text : path) {
            // The previous text led to an entry without a sub-menu, so the path is longer than the
            // menu is deep.
            if (!current)
                return nullptr;
            // Reset on each level, so that a text missing here gives null and not the entry found
            // one level higher.
            found = nullptr;
            for (QAction* action : current->actions()) {
                // The whole text has to match, including the mark: a bound device is found as ">
                // Balancer 13", not as "Balancer 13". If a text occurs twice on a level, the last
                // one is taken.
                if (action->text() == text)
                    found = action;
            }
            if (!found)
                return nullptr;
            // Null for an entry that opens no sub-menu; this matters only if the path goes on.
            current = found->menu();
        }
        return found;
    }
};

// The menu as lines, sub-menus indented below their title; a separator is "---", and "[icon]" and
// "[disabled]" follow the text of entries with a picture and of disabled ones.
QStringList lines(const QMenu* menu, const QString& indent = QString())
{
    QStringList result;
    // Goes through the menu in display order and calls itself for each sub-menu with two more
    // spaces, so a plane below a device in "Connection" is indented by four.
    for (const QAction* action : menu->actions()) {
        QString line = indent + (action->isSeparator() ? QStringLiteral("---") : action->text());
        if (!action->icon().isNull())
            line += QStringLiteral(" [icon]");
        if (!action->isEnabled())
            line += QStringLiteral(" [disabled]");
        result << line;
        if (action->menu())
            result << lines(action->menu(), indent + QStringLiteral("  "));
    }
    return result;
}

using Step = std::function<void(Scene&)>;

// The log category that the connector's messages are captured from.
const QString Logger = QStringLiteral("tovren.Quorvel.DeviceWidgetConnector");
// The rows fill in a number, which QString::arg() prints in decimal: 0x11 makes the message end in
// 17, and 0x110 in 272.
const QString Searching = QStringLiteral("TRACE trying to find devices which support the following protocols: %1");
const QString NoDevice = QStringLiteral("DEBUG No device matches all protocols required to connect selected widgets");

} // namespace

// Lets these types travel through test data columns and QFETCH. The macro has to stand at global
// scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(ViewEntry)
Q_DECLARE_METATYPE(QVector<ViewEntry>)
Q_DECLARE_METATYPE(DeviceEntry)
Q_DECLARE_METATYPE(QVector<DeviceEntry>)
Q_DECLARE_METATYPE(Form)
Q_DECLARE_METATYPE(Step)

class TestDeviceWidgetConnector : public QObject
{
    Q_OBJECT

private slots:
    void menus_data();
    void menus();
    void noConnectionEntry();
    void choices_data();
    void choices();
    void refusedPrivilege_data();
    void refusedPrivilege();
    void staleTargets_data();
    void staleTargets();
};

void TestDeviceWidgetConnector::menus_data()
{
    QTest::addColumn<QVector<DeviceEntry>>("devices");
    QTest::addColumn<QVector<ViewEntry>>("views");
    QTest::addColumn<Form>("form");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("log");

    const QVector<DeviceEntry> all = standardDevices();
    const QString info = QStringLiteral("  Info: connected to %1\"Head %2 (10.0.0.%2)\" [disabled]");
    const QString unassigned = QStringLiteral("  Info: no device assigned [disabled]");

    // Protocols of 0 end the building at once: even the view bound to device 11 gets neither an
    // information line nor "Disconnect".
    QTest::newRow("no protocol: nothing, even when bound")
        << all << QVector<ViewEntry>{{Kind::Plane, 0, 11, plane(Plane::Plane1), {}}} << Form::OneView << QStringList()
        << QStringList{QStringLiteral("TRACE the selected widget does not require a device connection to work properly")};
    // A device has to offer all the bits asked for. Device 12 has General but lacks Balancing, so
    // it is left out.
    QTest::newRow("unbound view: the devices with all its protocols")
        << all << QVector<ViewEntry>{{Kind::Plain, General | Balancing, 0, {}, {}}} << Form::OneView
        << QStringList{"Connection [icon]", "  Balancer 11", "  Balancer 13", "  ---", unassigned}
        << QStringList{Searching.arg(0x11)};
    QTest::newRow("bound view: marked device, information, disconnect")
        << all << QVector<ViewEntry>{{Kind::Plain, General, 13, {}, {}}} << Form::OneView
        << QStringList{"Connection [icon]", "  Balancer 11", "  Balancer 12", "  > Balancer 13", "  ---",
                       info.arg(QString(), "13"), "  Disconnect"}
        << QStringList{Searching.arg(1)};
    // A plane property turns each device entry into a sub-menu, and the mark appears twice, on the
    // bound device and on its current plane. The other device's planes stay unmarked.
    QTest::newRow("bound to plane 2")
        << all << QVector<ViewEntry>{{Kind::Plane, Balancing, 11, plane(Plane::Plane2), {}}} << Form::OneView
        << QStringList{"Connection [icon]", "  > Balancer 11", "    plane 1", "    > plane 2", "  Balancer 13",
                       "    plane 1", "    plane 2", "  ---", info.arg("\"plane 2\" of ", "11"), "  Disconnect"}
        << QStringList{Searching.arg(0x10)};
    QTest::newRow("bound to module 1")
        << all << QVector<ViewEntry>{{Kind::Module, Monitoring, 12, {}, module(Enums::MonitoringModule1)}}
        << Form::OneView
        << QStringList{"Connection [icon]", "  > Balancer 12", "    > module 1", "    module 2", "  Balancer 13",
                       "    module 1", "    module 2", "  ---", info.arg("\"module 1\" of ", "12"), "  Disconnect"}
        << QStringList{Searching.arg(0x100)};
    // The view does hold module 2, but without a bound device that is no connection, so nothing is
    // marked and there is no "Disconnect".
    QTest::newRow("unbound module view: nothing marked")
        << all << QVector<ViewEntry>{{Kind::Module, Monitoring, 0, {}, module(Enums::MonitoringModule2)}}
        << Form::OneView
        << QStringList{"Connection [icon]", "  Balancer 12", "    module 1", "    module 2", "  Balancer 13",
                       "    module 1", "    module 2", "  ---", unassigned}
        << QStringList{Searching.arg(0x100)};
    // With both properties present the plane decides the sub-menus and the information text, and
    // module 2 shows up nowhere.
    QTest::newRow("plane and module: plane submenus and the plane in the information")
        << all
        << QVector<ViewEntry>{{Kind::PlaneAndModule, Balancing | Monitoring, 13, plane(Plane::Plane1),
                              module(Enums::MonitoringModule2)}}
        << Form::OneView
        << QStringList{"Connection [icon]", "  > Balancer 13", "    > plane 1", "    plane 2", "  ---",
                       info.arg("\"plane 1\" of ", "13"), "  Disconnect"}
        << QStringList{Searching.arg(0x110)};
    // An unknown plane still counts as having a plane property, so the plane sub-menus are there.
    // The information names the device alone and does not fall back to module 2.
    QTest::newRow("unknown plane: no mark, and the module is not consulted")
        << all
        << QVector<ViewEntry>{{Kind::PlaneAndModule, Balancing, 11, plane(Plane::Unknown),
                              module(Enums::MonitoringModule2)}}
        << Form::OneView
        << QStringList{"Connection [icon]", "  > Balancer 11", "    plane 1", "    plane 2", "  Balancer 13",
                       "    plane 1", "    plane 2", "  ---", info.arg(QString(), "11"), "  Disconnect"}
        << QStringList{Searching.arg(0x10)};
    // The view class declares no plane here; a property set at run time is enough to get the
    // sub-menus and the mark.
    QTest::newRow("dynamic plane property counts")
        << all << QVector<ViewEntry>{{Kind::Plain, Balancing, 13, plane(Plane::Plane1), {}}} << Form::OneView
        << QStringList{"Connection [icon]", "  Balancer 11", "    plane 1", "    plane 2", "  > Balancer 13",
                       "    > plane 1", "    plane 2", "  ---", info.arg("\"plane 1\" of ", "13"), "  Disconnect"}
        << QStringList{Searching.arg(0x10)};
    // What counts is whether the value can be read as a plane or module, not whether the property
    // exists: with "x" and "y" the devices stay plain entries.
    QTest::newRow("dynamic values that read as neither plane nor module")
        << all << QVector<ViewEntry>{{Kind::Plain, Balancing, 11, QStringLiteral("x"), QStringLiteral("y")}}
        << Form::OneView
        << QStringList{"Connection [icon]", "  > Balancer 11", "  Balancer 13", "  ---",
                       info.arg(QString(), "11"), "  Disconnect"}
        << QStringList{Searching.arg(0x10)};
    // The two last lines depend on different things. No device with id 99 is found, so the
    // information says unassigned, yet the id is not 0, so "Disconnect" is offered.
    QTest::newRow("bound to an id no device has")
        << all << QVector<ViewEntry>{{Kind::Plain, General, 99, {}, {}}} << Form::OneView
        << QStringList{"Connection [icon]", "  Balancer 11", "  Balancer 12", "  Balancer 13", "  ---", unassigned,
                       "  Disconnect"}
        << QStringList{Searching.arg(1)};
    // Without a fitting device there is only the disabled entry and a separator. "Disconnect" is
    // missing although the view is bound to 11.
    QTest::newRow("no device fits a bound view")
        << QVector<DeviceEntry>{{11, General | Balancing}} << QVector<ViewEntry>{{Kind::Plain, Monitoring, 11, {}, {}}}
        << Form::OneView << QStringList{"No Connection [icon] [disabled]", "---"}
        << QStringList{Searching.arg(0x100), NoDevice};

    // The search joins the views' bits, 0x10 | 0x100 = 0x110, which only device 13 covers. With
    // several views the plane property brings no sub-menu, and there is no information line.
    QTest::newRow("several: the devices with the joined protocols")
        << all
        << QVector<ViewEntry>{{Kind::Plain, Balancing, 0, {}, {}}, {Kind::Plane, Monitoring, 0, plane(Plane::Plane1), {}}}
        << Form::SeveralViews << QStringList{"Connection [icon]", "  Balancer 13", "  ---"}
        << QStringList{Searching.arg(0x110)};
    // One bound view is enough for "Disconnect". Device 12 is not marked, since the other view is
    // not bound to it.
    QTest::newRow("several: one bound view, no marks, one disconnect")
        << all
        << QVector<ViewEntry>{{Kind::Plane, General, 0, plane(Plane::Plane2), {}}, {Kind::Plain, General, 12, {}, {}}}
        << Form::SeveralViews
        << QStringList{"Connection [icon]", "  Balancer 11", "  Balancer 12", "  Balancer 13", "  ---", "  Disconnect"}
        << QStringList{Searching.arg(1)};
    QTest::newRow("several: none needs a protocol")
        << all << QVector<ViewEntry>{{Kind::Plain, 0, 11, {}, {}}, {Kind::Plain, 0, 0, {}, {}}} << Form::SeveralViews
        << QStringList()
        << QStringList{
               QStringLiteral("TRACE none of the selected widgets requires a device connection to work properly")};
    // Each device would serve one of the two views, but a single device has to serve them all.
    QTest::newRow("several: no device fits")
        << QVector<DeviceEntry>{{11, General | Balancing}, {12, General | Monitoring}}
        << QVector<ViewEntry>{{Kind::Plain, Balancing, 11, {}, {}}, {Kind::Plain, Monitoring, 0, {}, {}}}
        << Form::SeveralViews << QStringList{"No Connection [icon] [disabled]", "---"}
        << QStringList{Searching.arg(0x110), NoDevice};
}

void TestDeviceWidgetConnector::menus()
{
    QFETCH(QVector<DeviceEntry>, devices);
    QFETCH(QVector<ViewEntry>, views);
    QFETCH(Form, form);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, log);

    Scene scene;
    // Started before setUp(), because the messages to compare are written while the menu is being
    // built.
    LogCapture capture(Logger);
    scene.setUp(devices, views, form);
    QCOMPARE(lines(&scene.menu), expected);
    QCOMPARE(capture.textsWithLevel(), log);
    // Building a menu binds nothing.
    QCOMPARE(scene.journal, QStringList());
}

void TestDeviceWidgetConnector::noConnectionEntry()
{
    Scene scene;
    // An empty device list is the simplest way to a menu without a match.
    scene.setUp({}, {{Kind::Plain, General, 0, {}, {}}}, Form::OneView);
    QAction* entry = scene.entry({QStringLiteral("No Connection")});
    QVERIFY(entry);
    QCOMPARE(entry->toolTip(),
             QStringLiteral("No device available which supports all protocols required to connect selected widgets."));
}

void TestDeviceWidgetConnector::choices_data()
{
    QTest::addColumn<QVector<ViewEntry>>("views");
    QTest::addColumn<Form>("form");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("writes");

    // The device id has to be written before the plane; the comparison is by order as well as
    // content.
    QTest::newRow("plane 2 of another device")
        << QVector<ViewEntry>{{Kind::Plane, Balancing, 13, plane(Plane::Plane1), {}}} << Form::OneView
        << QStringList{"Connection", "Balancer 11", "plane 2"} << QStringList{"A communication=11", "A plane=Plane2"};
    // Choosing another plane of the same device writes the id again, not only the plane.
    QTest::newRow("plane 1 of the bound device")
        << QVector<ViewEntry>{{Kind::Plane, Balancing, 13, plane(Plane::Plane2), {}}} << Form::OneView
        << QStringList{"Connection", "> Balancer 13", "plane 1"} << QStringList{"A communication=13", "A plane=Plane1"};
    QTest::newRow("module 2")
        << QVector<ViewEntry>{{Kind::Module, Monitoring, 0, {}, module(Enums::MonitoringModule1)}} << Form::OneView
        << QStringList{"Connection", "Balancer 12", "module 2"}
        << QStringList{"A communication=12", "A module=MonitoringModule2"};
    // A dynamic property is updated in place and keeps its type, so the journal shows it as a
    // module and not as a bare number.
    QTest::newRow("module 1 on a dynamic module")
        << QVector<ViewEntry>{{Kind::Plain, Monitoring, 13, {}, module(Enums::MonitoringModule2)}} << Form::OneView
        << QStringList{"Connection", "> Balancer 13", "module 1"}
        << QStringList{"A communication=13", "A dynamic tovrenPropertyMonitoringModule=MonitoringModule1"};
    // An entry without a sub-menu writes the id and nothing else, even though both dynamic
    // properties hold values.
    QTest::newRow("device entry leaves plane and module alone")
        << QVector<ViewEntry>{{Kind::Plain, General, 11, QStringLiteral("x"), QStringLiteral("y")}} << Form::OneView
        << QStringList{"Connection", "Balancer 13"} << QStringList{"A communication=13"};
    // An empty value does not reach a declared enum property; the plane reads it as the unknown plane.
    QTest::newRow("disconnect one view")
        << QVector<ViewEntry>{{Kind::PlaneAndModule, Balancing, 11, plane(Plane::Plane2), module(Enums::MonitoringModule2)}}
        << Form::OneView << QStringList{"Connection", "Disconnect"}
        << QStringList{"A communication=0", "A plane=Unknown"};
    // A declared plane falls back to Unknown, whereas a dynamic one disappears, because setting an
    // invalid variant removes it.
    QTest::newRow("disconnect one view with a dynamic plane")
        << QVector<ViewEntry>{{Kind::Plain, Balancing, 11, plane(Plane::Plane2), {}}} << Form::OneView
        << QStringList{"Connection", "Disconnect"}
        << QStringList{"A communication=0", "A dynamic tovrenPropertyPlane removed"};
    // Joined bits 0x10 | 0x100 | 1 leave device 13 alone. The first pass sets all ids to 0 and
    // clears the planes, the second binds to 13. A began on plane 2 but ends on plane 1, while C's
    // removed plane is not brought back and B's module is not written.
    QTest::newRow("several: all unbound first, then bound; only a declared plane is put right")
        << QVector<ViewEntry>{{Kind::Plane, Balancing, 11, plane(Plane::Plane2), {}},
                             {Kind::Module, Monitoring, 0, {}, module(Enums::MonitoringModule2)},
                             {Kind::Plain, General, 11, plane(Plane::Plane2), {}}}
        << Form::SeveralViews << QStringList{"Connection", "Balancer 13"}
        << QStringList{"A communication=0",  "A plane=Unknown",   "B communication=0",
                       "C communication=0",  "C dynamic tovrenPropertyPlane removed",
                       "A communication=13", "A plane=Plane1",    "B communication=13",
                       "C communication=13"};
    // B is already unbound but is written all the same, and its plane is cleared too.
    QTest::newRow("several: disconnect unbinds every view")
        << QVector<ViewEntry>{{Kind::Plain, General, 11, {}, {}}, {Kind::Plane, Balancing, 0, plane(Plane::Plane2), {}}}
        << Form::SeveralViews << QStringList{"Connection", "Disconnect"}
        << QStringList{"A communication=0", "B communication=0", "B plane=Unknown"};
}

void TestDeviceWidgetConnector::choices()
{
    QFETCH(QVector<ViewEntry>, views);
    QFETCH(Form, form);
    QFETCH(QStringList, path);
    QFETCH(QStringList, writes);

    Scene scene;
    scene.setUp(standardDevices(), views, form);
    QAction* entry = scene.entry(path);
    // Stops here if the path no longer matches the menu texts; the next line would use a null
    // pointer.
    QVERIFY(entry);
    entry->trigger();
    QCOMPARE(scene.journal, writes);
}

void TestDeviceWidgetConnector::refusedPrivilege_data()
{
    QTest::addColumn<QVector<ViewEntry>>("views");
    QTest::addColumn<Form>("form");
    QTest::addColumn<QStringList>("path");
    // The slot name that the refusal message begins with; it also shows which slot the entry is
    // wired to.
    QTest::addColumn<QString>("slot");

    // Bound to 11, so device 13 appears without a mark in the paths and "Disconnect" exists.
    const QVector<ViewEntry> planeView{{Kind::Plane, Balancing, 11, plane(Plane::Plane2), {}}};
    const QVector<ViewEntry> moduleView{{Kind::Module, Monitoring, 12, {}, module(Enums::MonitoringModule2)}};
    // One of the two views is bound, because a menu for several unbound views has no "Disconnect"
    // to trigger.
    const QVector<ViewEntry> plainViews{{Kind::Plain, General, 11, {}, {}}, {Kind::Plain, General, 0, {}, {}}};
    QTest::newRow("device entry") << QVector<ViewEntry>{{Kind::Plain, General, 0, {}, {}}} << Form::OneView
                                  << QStringList{"Connection", "Balancer 12"} << "connectDevice";
    QTest::newRow("plane 1") << planeView << Form::OneView << QStringList{"Connection", "Balancer 13", "plane 1"}
                             << "connectPlane1";
    QTest::newRow("plane 2") << planeView << Form::OneView << QStringList{"Connection", "Balancer 13", "plane 2"}
                             << "connectPlane2";
    QTest::newRow("module 1") << moduleView << Form::OneView << QStringList{"Connection", "Balancer 13", "module 1"}
                              << "connectMonitoringModule1";
    QTest::newRow("module 2") << moduleView << Form::OneView << QStringList{"Connection", "Balancer 13", "module 2"}
                              << "connectMonitoringModule2";
    QTest::newRow("disconnect") << planeView << Form::OneView << QStringList{"Connection", "Disconnect"}
                                << "disconnectDevice";
    QTest::newRow("several: device entry") << plainViews << Form::SeveralViews
                                           << QStringList{"Connection", "Balancer 13"} << "connectDevice";
    QTest::newRow("several: disconnect") << plainViews << Form::SeveralViews << QStringList{"Connection", "Disconnect"}
                                         << "disconnectDevices";
}

// The level drops while the menu is open: the choice does nothing, and works again once the level is back.
void TestDeviceWidgetConnector::refusedPrivilege()
{
    QFETCH(QVector<ViewEntry>, views);
    QFETCH(Form, form);
    QFETCH(QStringList, path);
    QFETCH(QString, slot);

    Scene scene;
    GuiController controller(scene.fake.application());
    // The other tests set no controller, and their choices go through without any access level
    // being set.
    scene.connector.setGuiController(&controller);
    scene.fake.setAccessLevel(RightsManager::OPERATOR);
    scene.setUp(standardDevices(), views, form);
    QAction* entry = scene.entry(path);
    QVERIFY(entry);

    // Lowered only after the menu is built, so the refusal has to come from a check made when the
    // entry is triggered.
    scene.fake.setAccessLevel(RightsManager::OBSERVER);
    // Started after the menu is built, which keeps the search message out of the expected list.
    LogCapture capture(Logger);
    entry->trigger();
    QCOMPARE(scene.journal, QStringList());
    QCOMPARE(capture.textsWithLevel(),
             QStringList{QStringLiteral("DEBUG %1 refused: the access level does not allow binding views to devices")
                             .arg(slot)});

    scene.fake.setAccessLevel(RightsManager::OPERATOR);
    // The same action is triggered again without rebuilding the menu, so a refusal must not use up
    // or disable the entry.
    entry->trigger();
    QVERIFY(!scene.journal.isEmpty());
}

void TestDeviceWidgetConnector::staleTargets_data()
{
    QTest::addColumn<QVector<ViewEntry>>("views");
    QTest::addColumn<Form>("form");
    QTest::addColumn<QStringList>("path");
    // The step runs between building the menu and triggering the entry, when the connector already
    // holds its targets.
    QTest::addColumn<Step>("whileOpen");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QStringList>("failedChecks");

    // Leaves a null element in the list, so B keeps its place and its name.
    const Step deleteFirstView = [](Scene& scene) { scene.views.front().reset(); };
    const Step removeDevice13 = [](Scene& scene) {
        // A weak pointer, and the shared pointer returned by simDevice() is gone at the end of
        // this statement. The test therefore does not keep the device alive, and the last check
        // can tell whether the menu or the connector does.
        const QPointer<QObject> device = scene.fake.deviceManager()->simDevice(13).data();
        QVERIFY(scene.fake.deviceManager()->removeDevice(13));
        QVERIFY2(!device, "the removed device is still alive");
    };
    // Expected when a menu for one view has lost that view: the choice ends in a failed check,
    // with nothing written.
    const QString impossible = QStringLiteral("WARN check failed: Impossible");

    QTest::newRow("the one view is gone")
        << QVector<ViewEntry>{{Kind::Plane, Balancing, 11, plane(Plane::Plane2), {}}} << Form::OneView
        << QStringList{"Connection", "> Balancer 11", "plane 1"} << deleteFirstView << QStringList()
        << QStringList{impossible};
    QTest::newRow("the one view is gone before disconnect")
        << QVector<ViewEntry>{{Kind::Plane, Balancing, 11, plane(Plane::Plane2), {}}} << Form::OneView
        << QStringList{"Connection", "Disconnect"} << deleteFirstView << QStringList() << QStringList{impossible};
    // With several views a deleted one is passed over without a failed check, and the rest are
    // still unbound and then bound to 12.
    QTest::newRow("one of several views is gone")
        << QVector<ViewEntry>{{Kind::Plane, General, 11, plane(Plane::Plane2), {}}, {Kind::Plain, General, 0, {}, {}}}
        << Form::SeveralViews << QStringList{"Connection", "Balancer 12"} << deleteFirstView
        << QStringList{"B communication=0", "B communication=12"} << QStringList();
    // The choice does nothing at all: the view is not even set to 0, and no check fails.
    QTest::newRow("the device left the network")
        << QVector<ViewEntry>{{Kind::Plain, General, 0, {}, {}}} << Form::OneView
        << QStringList{"Connection", "Balancer 13"} << removeDevice13 << QStringList() << QStringList();
}

void TestDeviceWidgetConnector::staleTargets()
{
    QFETCH(QVector<ViewEntry>, views);
    QFETCH(Form, form);
    QFETCH(QStringList, path);
    QFETCH(Step, whileOpen);
    QFETCH(QStringList, writes);
    QFETCH(QStringList, failedChecks);

    Scene scene;
    scene.setUp(standardDevices(), views, form);
    QAction* entry = scene.entry(path);
    QVERIFY(entry);
    whileOpen(scene);
    // A failed QVERIFY inside a step leaves only the lambda, so the test has to ask for the result
    // itself before it goes on.
    if (QTest::currentTestFailed())
        return;

    // Listens to failed checks instead of the connector's own messages, and only from the moment
    // of the choice.
    LogCapture capture(QStringLiteral("tovren.QtAssert"));
    entry->trigger();
    // The journal belongs to the scene, so it can be read even after the view that wrote to it is
    // deleted.
    QCOMPARE(scene.journal, writes);
    QCOMPARE(capture.textsWithLevel(), failedChecks);
}

QUORVEL_TEST_MAIN(TestDeviceWidgetConnector)
#include "tst_DeviceWidgetConnector.moc"
