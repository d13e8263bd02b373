/*
 * Builds a tabbed settings panel for one device and keeps it wired up. A connection manager
 * announces the device, the panel ties that device's balancing or monitoring application to its
 * own signals, and the views in the tabs work from those. The kind given at construction decides
 * the view id, the two tabs and the application used. Soft keys arrive from the button bar and
 * leave as signals, while one handshake per tab limits menu reports to the current tab. A ticker
 * refreshes the trees under a mutex, so it starts once they exist and stops before the members are
 * destroyed.
 */
#include "host/DemoSettingsPanel.h"

#include "core/BaseWidgetDeviceConnectionFilter.h"
#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/MenuStateViewHandshake.h"
#include "core/WidgetStatusOverlay.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableDataSettingsWidgetTickerThread.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCAEParametersTreeView.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCModuleParametersTreeView.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCMonitoringSetWidget.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCSetWidget.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/DataMonitoringApplication.h"
#include "platform/application/DeviceInterface.h"
#include "platform/devicefinder/DeviceInfo.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace tovren::Oxma {

namespace {

using Quorvel::calibration::CalibrationCAEParametersTreeView;
using Quorvel::calibration::CalibrationCModuleParametersTreeView;
using Quorvel::calibration::CalibrationCMonitoringSetWidget;
using Quorvel::calibration::CalibrationCSetWidget;
using Quorvel::calibration::CalibrationDataTreeView;
using MenuAction = Quorvel::menu::CMenuActions::MenuAction;

// As the settings views start theirs once their page has loaded them.
constexpr unsigned long tickerInitialDelayMs = 1000;

// Used for the factory registration and for getTovrenViewType(), so a panel reports the same id
// under which it was created.
Quorvel::ViewHelpers::Views viewType(DemoSettingsPanel::Kind kind)
{
    return kind == DemoSettingsPanel::BalancingSettings ? Quorvel::ViewHelpers::VIEW_BALANCING_SETTINGS
                                                        : Quorvel::ViewHelpers::VIEW_DATA_MONITORING_SETTINGS;
}

} // namespace

void DemoSettingsPanel::registerInFactory()
{
    // The factory takes plain functions, one per id.
    Quorvel::ViewHelpers::baseWidgetFactory().registerCreator(
        viewType(BalancingSettings), [](QWidget* parent, Quorvel::GuiController* controller) -> Quorvel::BaseWidget* {
            // The kind is written out in each lambda because a lambda that captured it could not
            // become a plain function pointer.
            return new DemoSettingsPanel(BalancingSettings, controller, parent);
        });
    Quorvel::ViewHelpers::baseWidgetFactory().registerCreator(
        viewType(MonitoringSettings), [](QWidget* parent, Quorvel::GuiController* controller) -> Quorvel::BaseWidget* {
            return new DemoSettingsPanel(MonitoringSettings, controller, parent);
        });
}

DemoSettingsPanel::DemoSettingsPanel(Kind kind, Quorvel::GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
    , m_kind(kind)
{
    m_pFilter = new Quorvel::BaseWidgetDeviceConnectionFilter(this);
    // Stays null without a controller or a device interface; the panel is still built completely,
    // with a manager that has no device source.
    tovren::Application::DeviceManager* deviceManager = nullptr;
    if (controller && controller->deviceInterface())
        deviceManager = controller->deviceInterface()->deviceManager();
    auto* manager = new Quorvel::DeviceConnectionManager(this, deviceManager, m_pFilter);
    setConnectionManager(manager);
    connect(manager, &Quorvel::DeviceConnectionManager::deviceConnected, this, &DemoSettingsPanel::connectDevice);
    connect(manager, &Quorvel::DeviceConnectionManager::deviceDisconnected, this,
            &DemoSettingsPanel::disconnectDevice);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_pTabs);
    if (kind == BalancingSettings) {
        // The set page contains its value tree, so the tree is fetched from it for m_trees. The
        // parameter page is itself the tree and is appended directly. Both are passed to addTab
        // twice, once as the widget and once as its item view interface.
        auto* setPage = new CalibrationCSetWidget(m_pTabs);
        addTab(setPage, setPage, tr("Set"));
        m_trees.append(setPage->valueTreeView());
        auto* parameters = new CalibrationCModuleParametersTreeView(m_pTabs);
        addTab(parameters, parameters, tr("Module parameters"));
        m_trees.append(parameters);
    } else {
        auto* setPage = new CalibrationCMonitoringSetWidget(m_pTabs);
        addTab(setPage, setPage, tr("Monitoring set"));
        m_trees.append(setPage->valueTreeView());
        auto* parameters = new CalibrationCAEParametersTreeView(m_pTabs);
        addTab(parameters, parameters, tr("AE parameters"));
        m_trees.append(parameters);
    }
    // Connected only after the tabs are in place, because QTabWidget already emits currentChanged
    // when the first tab is inserted. The direct call below then sets the starting state: with
    // index 0, handshake 1 is disconnected and handshake 0 connected.
    connect(m_pTabs, &QTabWidget::currentChanged, this, &DemoSettingsPanel::onCurrentTabChanged);
    onCurrentTabChanged(m_pTabs->currentIndex());
    // Over the tabs, so that a missing device shows as the other views show it.
    setStatusOverlay(new Quorvel::WidgetStatusOverlay(this, manager));

    // Created last, when m_trees is complete, since a tick walks that list. The slot is named by a
    // string, so renaming onThreadTick or changing its parameter would only show at run time.
    m_pTicker = new Quorvel::reflectable::ReflectableDataSettingsWidgetTickerThread(this, SLOT(onThreadTick(int)),
                                                                                   tickerInitialDelayMs);
    m_pTicker->start();
}

DemoSettingsPanel::~DemoSettingsPanel()
{
    // Stopped here in the destructor body, while m_trees, m_updateMutex and the child views still
    // exist. Cleanup of QObject children comes later, after the members are gone, which would be
    // too late for a tick that uses them.
    m_pTicker->stop();
    delete m_pTicker;
}

void DemoSettingsPanel::addTab(QWidget* view, Quorvel::general::GeneralItemViewInterface* itemView,
                               const QString& title)
{
    // One handshake per view, appended in the same order as the tabs, so that position n in
    // m_handshakes belongs to tab n. onCurrentTabChanged relies on this; inserting, removing or
    // moving a tab elsewhere would connect the wrong one.
    auto* handshake = new Quorvel::core::MenuStateViewHandshake(this);
    handshake->setMenuSide(this, SLOT(changeMenuEditState(const QObject*, int)),
                           SLOT(changeMenuCurrentSelected(const QObject*, int)),
                           SLOT(changeMenuCrementableDataSet(bool, bool)),
                           SIGNAL(crementableDataRequested(bool&, bool&, bool&)), SIGNAL(currentMenuStateReport()),
                           nullptr);
    view->setProperty("handshake", QVariant::fromValue(handshake));
    itemView->setItemViewOwner(this);
    m_handshakes.append(handshake);
    m_pTabs->addTab(view, title);
}

void DemoSettingsPanel::onCurrentTabChanged(int index)
{
    // Only the current tab reports its menu state, as in a settings view.
    for (int tab = 0; tab < m_handshakes.size(); ++tab) {
        // The others are disconnected before the current one is connected, so two tabs do not
        // report at the same time during a change. Index -1, which QTabWidget uses for no current
        // tab, disconnects them all and connects none.
        if (tab != index)
            m_handshakes[tab]->setConnected(false);
    }
    if (index >= 0 && index < m_handshakes.size())
        m_handshakes[index]->setConnected(true);
}

int DemoSettingsPanel::getTovrenViewType() const
{
    return viewType(m_kind);
}

int DemoSettingsPanel::getTovrenViewProtocol() const
{
    return tovren::DeviceFinder::DeviceInfo::PROTOCOL_GENERAL;
}

quint64 DemoSettingsPanel::getTovrenCommunication() const
{
    // The device id lives in the connection manager alone; the panel keeps no copy that could
    // differ from it.
    return connectionManager()->deviceId();
}

void DemoSettingsPanel::setTovrenCommunication(quint64 deviceId)
{
    connectionManager()->setDeviceId(deviceId);
}

QSize DemoSettingsPanel::sizeHint() const
{
    return QSize(480, 420);
}

void DemoSettingsPanel::connectDevice(tovren::Application::DevicePtr device)
{
    using namespace tovren::Application;
    // Drops the connections of an earlier device first, otherwise a repeated connect would relay
    // each change twice. If the device is null or lacks the application for this kind, the panel
    // stays unconnected and emits nothing.
    disconnectDevice(nullptr);
    if (!device)
        return;
    if (m_kind == BalancingSettings) {
        BalancingApplication* balancing = device->balancing();
        if (!balancing)
            return;
        // Signals are connected to signals, so a report passes straight through to the views. The
        // handles are kept because disconnectDevice cuts exactly these and leaves the panel's
        // other connections alone.
        m_deviceConnections = {
            connect(balancing, &BalancingApplication::setValueChanged, this, &DemoSettingsPanel::balancingSetChanged),
            connect(balancing, &BalancingApplication::moduleParametersValueChanged, this,
                    &DemoSettingsPanel::balancingModuleParametersChanged),
            connect(balancing, &BalancingApplication::currentSetChanged, this, &DemoSettingsPanel::askActiveSet)};
        // The signal is overloaded, and the pointer type picks the balancing or the monitoring
        // form. It follows the connections, so a change reported while the views load is relayed
        // too.
        emit parameterChanged(balancing, false);
    } else {
        DataMonitoringApplication* monitoring = device->dataMonitoring();
        if (!monitoring)
            return;
        m_deviceConnections = {
            connect(monitoring, &DataMonitoringApplication::activeSetChanged, this,
                    [this] { emit monitoringSetChanged(); }),
            connect(monitoring, &DataMonitoringApplication::parametersChanged, this,
                    &DemoSettingsPanel::monitoringParametersChanged)};
        // The module goes out before the parameters, so that it is known when the views receive
        // the application.
        emit assignedMonitoringModuleChanged(Enums::MonitoringModule1);
        emit parameterChanged(monitoring, false);
    }
    // The stand-in does not follow the module state: the simulated modules start in idle.
    emit moduleStateChangeReceived(true);
}

void DemoSettingsPanel::disconnectDevice(tovren::Application::DevicePtr)
{
    // The device argument is not used, which lets connectDevice call this with null. On an empty
    // list, as at the first connect, nothing happens.
    for (const QMetaObject::Connection& connection : qAsConst(m_deviceConnections))
        disconnect(connection);
    m_deviceConnections.clear();
}

void DemoSettingsPanel::askActiveSet()
{
    bool synchronize = false;
    emit activeSetReceived(synchronize);
}

void DemoSettingsPanel::sendWidgetData(QWidget* widget)
{
    Quorvel::calibration::findValueTreeView(widget);
}

void DemoSettingsPanel::onThreadTick(int tickedId)
{
    // A tick that meets a tree rebuilding under the mutex is skipped; the next one comes soon.
    if (tickedId != 0 || !m_updateMutex.tryLock())
        return;
    // Reached only with the mutex held. The id is tested before tryLock above; the other way
    // round, a tick with another id would take the mutex and return without releasing it.
    for (CalibrationDataTreeView* tree : qAsConst(m_trees))
        tree->changeSavingFlags();
    m_updateMutex.unlock();
}

void DemoSettingsPanel::changeMenuEditState(const QObject*, int) {}

void DemoSettingsPanel::changeMenuCurrentSelected(const QObject*, int) {}

void DemoSettingsPanel::changeMenuCrementableDataSet(bool atMin, bool atMax)
{
    // The limits cross over: at the minimum only "-" is blocked, at the maximum only "+". Without
    // a button bar there is nothing to update.
    if (Quorvel::menu::IButtonBar* bar = buttonBar()) {
        bar->setButtonDisabled(IncrementKey, atMax);
        bar->setButtonDisabled(DecrementKey, atMin);
    }
}

void DemoSettingsPanel::setButtonBarMenu(Quorvel::menu::IButtonBar* bar)
{
    // Read before the new bar is stored, since the signal below is meant for a change between
    // having a bar and having none. Replacing one bar by another only writes the key texts again.
    const bool wasSelected = m_pButtonBar != nullptr;
    m_pButtonBar = bar;
    // The views place the focus and their editors follow the selection, as in a settings view.
    if (wasSelected != (bar != nullptr))
        emit menuSelectChanged(bar != nullptr);
    if (!bar)
        return;
    bar->setButtonText(UpKey, eMenuUp, tr("Up"), 0);
    bar->setButtonText(DownKey, eMenuDown, tr("Down"), 0);
    bar->setButtonText(IncrementKey, eMenuInc, tr("+"), 0);
    bar->setButtonText(DecrementKey, eMenuDec, tr("-"), 0);
    bar->setButtonText(SendKey, eMenuOK, tr("Send"), 0);
    bar->setButtonText(TabKey, eMenuNext, tr("Next tab"), 0);
}

void DemoSettingsPanel::onButtonMenuPressed(int index, MenuAction action)
{
    // Relies on the numeric order of Key: indices 0 to 3 pass their press on, while Send (4) and
    // Next tab (5) act on release alone.
    if (index <= DecrementKey)
        emit menuButtonKeyPressed(index, action);
}

void DemoSettingsPanel::onButtonMenuReleased(int index, MenuAction action)
{
    switch (index) {
    case SendKey:
        emit commitViewData();
        break;
    case TabKey:
        // An open editor ends while its tab is still shown; closed by the hiding, it would report its
        // menu state from a hidden tree.
        emit editCanceled();
        // Wraps round: with two tabs, index 1 gives (1 + 1) % 2 = 0. The constructor has added two
        // tabs for either kind, so the count is not zero. The change also runs
        // onCurrentTabChanged, which moves the menu reports to the new tab.
        m_pTabs->setCurrentIndex((m_pTabs->currentIndex() + 1) % m_pTabs->count());
        break;
    default:
        emit menuButtonKeyReleased(index, action);
        break;
    }
}

void DemoSettingsPanel::onAccessLevelChanged()
{
    BaseWidget::onAccessLevelChanged();
    emit accessLevelVisibilityChanged();
}

void DemoSettingsPanel::mousePressEvent(QMouseEvent* event)
{
    BaseWidget::mousePressEvent(event);
}

} // namespace tovren::Oxma
