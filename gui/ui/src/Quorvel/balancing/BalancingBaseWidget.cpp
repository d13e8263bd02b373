/*
 * Binds a balancing view to the balancing block of one device and answers mouse presses from a
 * fixed table of views. The connection manager made in the constructor signals when a device
 * arrives or goes. Both handlers first drop the connections to the old block and device, then
 * store the new block or null, and last let the view reread its values and repaint. Views hook in
 * through followBalancing, which runs only when there is a block, and refreshFromBalancing, which
 * runs without one too. The table entry found at construction decides menu availability and press
 * handling for the widget's whole life.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"

#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/WidgetStatusOverlay.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/DeviceInterface.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace tovren::Quorvel::balancing {

namespace {

using V = ViewHelpers;
using B = BalancingBaseWidget;

// Which view of this family can own the soft-key bar and how it answers a press; the levels to see
// and create each view live in the controller's view tables.
const B::ViewEntry s_views[] = {
    {V::VIEW_LOGARITHMIC_BALANCING, "LogarithmicBalancingWidget", QT_TRANSLATE_NOOP("BalancingViews", "Unbalance Display (log.)"), true, B::PRESS_CONNECT_IN_PARENT_ELSE_SELECT},
    {V::VIEW_LINEAR_BAR_GRAPH_BALANCING, "LinearBarGraphBalancingWidget", QT_TRANSLATE_NOOP("BalancingViews", "Unbalance Bar Graph"), true, B::PRESS_CONNECT_IN_PARENT_ELSE_SELECT},
    {V::VIEW_BAL_XY, "BalXYWidget", QT_TRANSLATE_NOOP("BalancingViews", "XY-Diagram"), false, B::PRESS_OWN},
    {V::VIEW_BALANCING_SETTINGS, "BalancingSettingsWidget", QT_TRANSLATE_NOOP("BalancingViews", "Balancing Settings"), true, B::PRESS_OWN},
    {V::VIEW_SENDER_CONTROL, "SenderControlWidget", QT_TRANSLATE_NOOP("BalancingViews", "Balancing Head Control"), true, B::PRESS_IGNORED},
    {V::VIEW_DIAGNOSIS, "DiagnosisWidget", QT_TRANSLATE_NOOP("BalancingViews", "Diagnosis Data"), false, B::PRESS_CONNECT_ONLY},
    {V::VIEW_BALANCING_STATE, "BalancingState", QT_TRANSLATE_NOOP("BalancingViews", "State"), false, B::PRESS_CONNECT_ELSE_SELECT},
    {V::VIEW_BALANCING_STATUS, "BalancingStatus", QT_TRANSLATE_NOOP("BalancingViews", "Status (Errors)"), false, B::PRESS_SELECT_ONLY},
    {V::VIEW_BALANCING_MOVEMENT, "BalancingMovement", QT_TRANSLATE_NOOP("BalancingViews", "Balancing Head State"), false, B::PRESS_CONNECT_ELSE_SELECT},
    {V::VIEW_AUTOMATIC_BALANCING_MATRICES, "AutomaticBalancingMatricesWidget", QT_TRANSLATE_NOOP("BalancingViews", "Matrices"), false, B::PRESS_IGNORED},
    {V::VIEW_COMPENSATORY_WEIGHT_INFO, "CompensatoryWeightInfoWidget", QT_TRANSLATE_NOOP("BalancingViews", "Compensatory Weight Info"), false, B::PRESS_CONNECT_ELSE_SELECT},
    {V::VIEW_BALANCING_WEIGHT_POSITIONS, "BalancingWeightPositionsWidget", QT_TRANSLATE_NOOP("BalancingViews", "Balancing Head Weight Positions"), true, B::PRESS_CONNECT_ELSE_SELECT},
    {V::VIEW_BALANCING_SPECTRUM, "BalancingSpectrumWidget", QT_TRANSLATE_NOOP("BalancingViews", "Spectrum"), true, B::PRESS_CONNECT_ONLY},
    {V::VIEW_BALANCING_TESTS, "BalancingTestsWidget", QT_TRANSLATE_NOOP("BalancingViews", "Balancing Tests"), false, B::PRESS_IGNORED},
};

} // namespace

int BalancingBaseWidget::viewProtocol()
{
    return tovren::DeviceFinder::DeviceInfo::PROTOCOL_BALANCING;
}

const BalancingBaseWidget::ViewEntry* BalancingBaseWidget::viewEntry(int viewId)
{
    // A linear search in which the first match wins, so an id should appear in the table once. The
    // result points into the static table, so callers may keep it and must not delete it.
    for (const ViewEntry& entry : s_views) {
        if (entry.id == viewId)
            return &entry;
    }
    return nullptr;
}

QString BalancingBaseWidget::catalogueName(int viewId)
{
    const ViewEntry* entry = viewEntry(viewId);
    // The lookup happens on each call, so the text follows the translator installed at that
    // moment. The context has to stay "BalancingViews", the same as in the table's
    // QT_TRANSLATE_NOOP entries; otherwise Qt finds no translation and returns the English source
    // text.
    return entry ? QCoreApplication::translate("BalancingViews", entry->catalogueName) : QString();
}

BalancingBaseWidget::BalancingBaseWidget(GuiController* controller, QWidget* parent, ViewHelpers::Views viewId)
    : BaseWidget(controller, parent)
    , m_pEntry(viewEntry(viewId))
    , m_viewId(viewId)
{
    // Construction goes on after the warning. The unknown id is still kept in m_viewId and
    // reported by getTovrenViewType, while code that reads m_pEntry has to allow for null.
    if (!m_pEntry)
        QUORVEL_WARN_FAILED_CHECK_MSG("no balancing view id");
    // The manager exists before the overlay, which follows it from its first paint.
    auto* manager = DeviceConnectionManager::createForView(this);
    setConnectionManager(manager);
    setStatusOverlay(new WidgetStatusOverlay(this, manager));
    // While this constructor runs, virtual calls still end in this class, so a connect that fails
    // here is logged on the base logger and not on the derived view's.
    QUORVEL_BALANCING_CONNECT(manager, &DeviceConnectionManager::deviceConnected, this,
                              &BalancingBaseWidget::connectDevice);
    QUORVEL_BALANCING_CONNECT(manager, &DeviceConnectionManager::deviceDisconnected, this,
                              &BalancingBaseWidget::disconnectDevice);
    setBackground(true, backgroundMarkerColor());
}

BalancingBaseWidget::~BalancingBaseWidget() = default;

log4cxx::LoggerPtr BalancingBaseWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.balancing.BalancingBaseWidget");
    return logger;
}

log4cxx::LoggerPtr BalancingBaseWidget::viewLogger() const
{
    return getLogger();
}

int BalancingBaseWidget::getTovrenViewType() const
{
    return m_viewId;
}

int BalancingBaseWidget::getTovrenViewProtocol() const
{
    return viewProtocol();
}

quint64 BalancingBaseWidget::getTovrenCommunication() const
{
    // 0 stands for no connection manager.
    return connectionManager() ? connectionManager()->deviceId() : 0;
}

void BalancingBaseWidget::setTovrenCommunication(quint64 deviceId)
{
    if (!connectionManager()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // The widget keeps no copy of the id. The manager holds it, and a block is bound only once
    // deviceConnected reaches connectDevice.
    connectionManager()->setDeviceId(deviceId);
}

bool BalancingBaseWidget::getTovrenMenuAvailable() const
{
    // For example, the entry of VIEW_SENDER_CONTROL gives true and that of VIEW_BAL_XY false; an
    // id without an entry gives false.
    return m_pEntry && m_pEntry->menuAvailable;
}

bool BalancingBaseWidget::isViewStillGranted() const
{
    const GuiController* controller = guiController();
    // The controller is asked afresh on each call, so a changed access level counts at once.
    // Without a controller the view counts as not granted.
    return controller && controller->canSeeView(getTovrenViewType());
}

void BalancingBaseWidget::connectDevice(tovren::Application::DevicePtr device)
{
    // Has to run before m_pBalancing is overwritten, because the old pointer is the only way to
    // find the old block's connections. Left in place, they would keep updating this view with
    // another device's values.
    unfollowBalancing();
    m_pBalancing = device ? device->balancing() : nullptr;
    if (m_pBalancing) {
        m_pFollowedDevice = m_pBalancing->device();
        followBalancing(m_pBalancing);
    }
    // Runs without a block too, so a view bound to a device that has none drops the previous
    // device's values. Signals are connected before this read, so later changes arrive through
    // them.
    refreshFromBalancing();
    update();
}

void BalancingBaseWidget::disconnectDevice(tovren::Application::DevicePtr)
{
    unfollowBalancing();
    // Cleared before the refresh, so that the view finds balancing() null and shows its unbound
    // state.
    m_pBalancing = nullptr;
    refreshFromBalancing();
    update();
}

void BalancingBaseWidget::unfollowBalancing()
{
    // A connection per signal would be undone one by one; the block and its device talk to this
    // view through nothing else, so everything from them goes at once.
    if (m_pBalancing)
        disconnect(m_pBalancing, nullptr, this, nullptr);
    // The QPointer turns null by itself when the device is destroyed, and Qt has then already
    // removed its connections. m_pBalancing is left set here; both callers replace it straight
    // afterwards.
    if (m_pFollowedDevice)
        disconnect(m_pFollowedDevice.data(), nullptr, this, nullptr);
    m_pFollowedDevice.clear();
}

void BalancingBaseWidget::followBalancing(tovren::Application::BalancingApplication*) {}

void BalancingBaseWidget::refreshFromBalancing() {}

bool BalancingBaseWidget::checkConnection(bool connected, const char* file, int line) const
{
    return reportUnless(connected, "connect failed!", file, line);
}

bool BalancingBaseWidget::checkDisconnection(bool disconnected, const char* file, int line) const
{
    return reportUnless(disconnected, "disconnect failed!", file, line);
}

bool BalancingBaseWidget::reportUnless(bool ok, const char* text, const char* file, int line) const
{
    // viewLogger is virtual, so the message appears under the concrete view's logger once that
    // view is constructed.
    return reportConnectionResult(viewLogger(), ok, text, file, line);
}

// Hands ok back unchanged, so a caller can wrap a connect and still test its result. The text is
// passed through "%s", so a percent sign in it is printed as it stands.
bool BalancingBaseWidget::reportConnectionResult(const log4cxx::LoggerPtr& logger, bool ok, const char* text,
                                                 const char* file, int line)
{
    // The caller's place, not this one, tells which connection failed.
    if (!ok)
        delete log4cxx::Log4CxxPrintWrapper::print(logger, log4cxx::Level::getWarn(), file, line,
                                                   tovren::format::FormattedString::fromFormatting("%s", text));
    return ok;
}

// The event is neither ignored nor passed to the base class, so it stays accepted and Qt does not
// offer it to the parent widget.
void BalancingBaseWidget::mousePressEvent(QMouseEvent* event)
{
    if (!event)
        return;
    const PressHandling press = m_pEntry ? m_pEntry->press : PRESS_IGNORED;
    const bool left = event->button() == Qt::LeftButton;
    switch (press) {
    // Any button asks for a device while unbound inside a parent. Unbound without a parent, a left
    // press falls through to selecting, and other buttons do nothing.
    case PRESS_CONNECT_IN_PARENT_ELSE_SELECT:
        if (!m_pBalancing && parentWidget())
            emit connectRequired(this, event->pos());
        else if (left)
            emit selectRequired(this);
        break;
    // Here the parent plays no part: an unbound view asks for a device even when it stands alone.
    case PRESS_CONNECT_ELSE_SELECT:
        if (!m_pBalancing)
            emit connectRequired(this, event->pos());
        else if (left)
            emit selectRequired(this);
        break;
    case PRESS_CONNECT_ONLY:
        if (!m_pBalancing)
            emit connectRequired(this, event->pos());
        break;
    case PRESS_SELECT_ONLY:
        if (left)
            emit selectRequired(this);
        break;
    // PRESS_OWN does nothing here because such a view reacts in its own override of this handler.
    case PRESS_IGNORED:
    case PRESS_OWN:
        break;
    }
}

} // namespace tovren::Quorvel::balancing
